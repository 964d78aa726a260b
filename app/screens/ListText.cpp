/*
 * Builds a list text: a new OText with the bold Courier New font of the lists, placed and added to
 * the window, which then holds it.
 */
#include "app/screens/ListText.h"

#include "engine/Owindow.h"
#include "graphics/Otext.h"

namespace screens {

OText* AddListText(OWindow& window, double x, double y, double depth, int32_t height) {
  auto* text = new OText;
  FontDesc font;
  font.Face = "Courier New";
  font.Height = height;
  font.Weight = ListTextWeight;
  font.Colour = ListTextColour;
  text->SetFontDesc(font);
  text->MoveTo(x, y, depth);
  window.AddObject(text);
  return text;
}

}  // namespace screens
