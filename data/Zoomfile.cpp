/*
 * Keeps the width as one decimal field, written by AppendField and read by TabFields, through
 * TScoresTable's sealed-file calls; a failed read or a missing number gives 0.
 */
#include "data/Zoomfile.h"

#include "data/Decimaltext.h"
#include "data/Tscorestable.h"

int ReadZoomWidth(const std::string& path) {
  std::string text;
  if (!TScoresTable().ReadSealedFile(path, text)) return 0;
  return TabFields(text).Next().value_or(0);
}

void WriteZoomWidth(int width, const std::string& path) {
  std::string text;
  AppendField(text, width);
  TScoresTable().WriteSealedFile(path, text);
}
