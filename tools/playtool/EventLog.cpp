/*
 * Turns the game's event callbacks into JSON lines for the playing tool. Each override formats its
 * fields with the helpers below into a string that begins with a comma and hands it to Add. Add
 * puts the current tick and the event name in front, keeps the line and, when an echo stream was
 * given, writes it out. The tick is a public field that the caller must set before events arrive;
 * Result writes the closing line with the board.
 */
#include "tools/playtool/EventLog.h"

#include <array>

#include "game/Agametetris.h"
#include "game/Atetrisball.h"
#include "game/Atetrisfigure.h"

namespace playtool {

namespace {

// Gives "[]" for an empty list and "[3,0,5]" for three values.
std::string IntList(const std::vector<int>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(values[i]);
  }
  return text + "]";
}

// A missing figure, such as an absent preview, gives an empty list.
std::vector<int> ColoursOf(const ATetrisFigure* figure) {
  std::vector<int> colours;
  if (figure == nullptr) return colours;
  for (const ATetrisBall* ball : figure->balls) colours.push_back(ball->colour);
  return colours;
}

// Field("score", 40) gives ,"score":40; the leading comma joins it to the fields before it.
std::string Field(const char* name, int value) {
  return std::string(",\"") + name + "\":" + std::to_string(value);
}

const char* ReasonName(int reason) {
  static constexpr std::array<const char*, 4> kNames = {"none", "pushed_out", "board_cleared",
                                                        "no_room"};
  const char* name = "none";
  // Reasons out of range are named none.
  if (reason >= 0 && reason < static_cast<int>(kNames.size())) name = kNames[reason];
  return name;
}

}  // namespace

void EventLog::Add(const std::string& event, const std::string& fields) {
  // For tick 12 and a lines event with count 2 this gives {"tick":12,"event":"lines","count":2}.
  lines.push_back("{\"tick\":" + std::to_string(tick) + ",\"event\":\"" + event + "\"" + fields +
                  "}");
  if (echo_ != nullptr) *echo_ << lines.back() << '\n';
}

void EventLog::FigureStarted(const AGameTetris& game) {
  Add("figure", ",\"colours\":" + IntList(ColoursOf(game.figure.get())) +
                    ",\"next\":" + IntList(ColoursOf(game.previewFigure.get())));
}

void EventLog::FigureLanded(const AGameTetris&, const std::vector<int>& cells) {
  Add("landing", ",\"cells\":" + IntList(cells));
}

void EventLog::BallExploded(const AGameTetris& game, int cell, int colour, int points) {
  Add("explosion", Field("cell", cell) + Field("colour", colour) + Field("points", points) +
                       Field("score", game.score));
}

void EventLog::LinesOrdered(const AGameTetris&, int count) {
  Add("lines", Field("count", count));
}

void EventLog::ColourCleared(const AGameTetris& game, int colour, int points) {
  Add("colour_cleared",
      Field("colour", colour) + Field("bonus", points) + Field("colours_left", game.coloursInPlay));
}

void EventLog::GameEnded(const AGameTetris& game, int reason) {
  Add("end", std::string(",\"reason\":\"") + ReasonName(reason) + "\"" +
                 Field("score", game.score) + Field("bonus", game.bonus));
}

void EventLog::Result(const AGameTetris& game, bool ended) {
  std::string board = ",\"board\":[";
  const std::vector<std::string> rows = BoardRows(game);
  // Each row becomes a quoted string, with a comma before every row but the first.
  for (std::size_t r = 0; r < rows.size(); ++r) board += (r > 0 ? ",\"" : "\"") + rows[r] + "\"";
  Add("result", std::string(",\"ended\":") + (ended ? "true" : "false") +
                    Field("score", game.score) + Field("bonus", game.bonus) + board + "]");
}

std::vector<std::string> EventLog::BoardRows(const AGameTetris& game) {
  std::vector<std::string> rows;
  for (int r = 0; r < AGameTetris::Rows; ++r) {
    std::string row;
    for (int c = 0; c < AGameTetris::Columns; ++c) {
      // cells is row-major: row r, column c is at r * Columns + c.
      const ATetrisBall* ball = game.cells[r * AGameTetris::Columns + c];
      // Colour 3 is written as the character '3'.
      row += ball != nullptr ? static_cast<char>('0' + ball->colour) : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace playtool
