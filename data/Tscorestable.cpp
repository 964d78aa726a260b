/*
 * Builds and writes the Top10 records of a TScoresTable. LoadTable unseals a file and AddTableText
 * splits it into lines of date, name, category and score, while AddRecordLine takes a single such
 * line. Both pass through InsertRecord into the multimap keyed by score. TableText walks it from
 * the highest score and keeps at most ten lines per name and category, and SaveTable seals that
 * text into the file.
 */
#include "data/Tscorestable.h"

#include <string>

#include "data/Decimaltext.h"
#include "data/SealKey.h"

// sealKey is the key that SealBuffer and UnsealBuffer use for every file this table reads or
// writes.
TScoresTable::TScoresTable() : sealKey(kSealKey) {}

void TScoresTable::InsertRecord(int32_t key, TScoresTableRec rec) {
  // A multimap inserts after every record of an equal key, which keeps file order.
  records.emplace(key, std::move(rec));
}

bool TScoresTable::LoadTable(const std::string& fileName) {
  std::string text;
  const bool opened = ReadSealedFile(fileName, text);
  // A file that could not be opened still adds its empty text, which adds nothing, so the return
  // value is the only sign of failure.
  AddTableText(text);
  return opened;
}

void TScoresTable::AddTableText(std::string_view text) {
  TScoresTableRec rec;
  std::string field;
  int tabs = 0;
  std::string* const stored[] = {&rec.date, &rec.name, &rec.category};
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool last = i + 1 == text.size();
    if (last && c != '\n') {
      field += c;  // the closing LF is optional; whatever ends the text belongs to the field
    } else if (c == '\t') {
      if (tabs < 3) *stored[tabs] = std::move(field);
      ++tabs;
      field.clear();
    } else if (c != '\r' && c != '\n') {
      field += c;
    }
    if (c != '\n' && !last) continue;
    // A line counts only with exactly three TABs: "d\tAnn\t45\t1200" becomes score key 1200 in
    // category "45", and a line with two or four TABs is dropped.
    if (tabs == 3) InsertRecord(ReadDecimal(field), rec);
    rec = {};
    field.clear();
    tabs = 0;
  }
}

void TScoresTable::AddRecordLine(std::string_view line) {
  TScoresTableRec rec;
  std::string* const stored[] = {&rec.date, &rec.name, &rec.category};
  int tabs = 0;
  size_t start = 0;
  for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
    // Unlike AddTableText, TABs past the third are not rejected here; the score is whatever
    // follows the last TAB.
    if (tabs < 3) *stored[tabs] = line.substr(start, tab - start);
    ++tabs;
    start = tab + 1;
  }
  InsertRecord(ReadDecimal(line.substr(start)), std::move(rec));
}

std::string TScoresTable::TableText() {
  // The counts restart on each call, so calling it twice gives the same text.
  for (auto& [key, count] : tallies) count = 0;
  std::string text;
  // Highest score first; among equal scores the later-inserted record comes first.
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    const auto& [key, rec] = *it;
    // The walk runs from the highest score, so the records skipped past the tenth of a name and
    // category are its lowest.
    if (++tallies[rec.name + rec.category] > 10) continue;
    text += rec.date + '\t' + rec.name + '\t' + rec.category + '\t' + std::to_string(key) + '\n';
  }
  return text;
}

bool TScoresTable::SaveTable(const std::string& fileName) {
  return WriteSealedFile(fileName, TableText());
}
