#pragma once
// The record store. Every data file of the game is one sealed file: the file's text enciphered
// in CBC mode (zero IV) with TSealCipher, followed by the CRC-32 of the text, little-endian.
// The store also holds the Top10 records, one line each in the text of "table.dat":
// date TAB name TAB category TAB score LF.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Tsealcipher.h"

struct TScoresTableRec {
  std::string date;
  std::string name;
  std::string category;
};

class TScoresTable {
 public:
  TScoresTable();

  // True with the plaintext; false with an empty text when the file is missing, unreadable or
  // damaged. A checksum mismatch also writes the one "CRC error! " line to standard output.
  bool ReadSealedFile(const std::string& fileName, std::string& text) const;
  // Replaces the file as a whole or not at all: true when the new file is in place, false when
  // it could not be written, which leaves the old file.
  bool WriteSealedFile(const std::string& fileName, const std::string& text) const;

  // False when the file is missing, unreadable or damaged (the table then gains nothing).
  bool LoadTable(const std::string& fileName);
  void AddRecordLine(std::string_view line);
  // Writes at most ten records per name-and-category, the highest scores; true when written.
  bool SaveTable(const std::string& fileName);

  std::vector<uint8_t> SealBuffer(std::string_view text) const;
  // False when the count byte of the last block is not 0 to 7: the bytes were not sealed with
  // this key, or are damaged.
  bool UnsealBuffer(std::span<const uint8_t> bytes, std::string& text) const;

  // ReadSealedFile's checks on the bytes of a whole file, without the file.
  bool OpenSealedBytes(std::span<const uint8_t> file, std::string& text) const;
  // LoadTable's work on a text already read.
  void AddTableText(std::string_view text);
  // The text SaveTable writes; it recounts the tallies.
  std::string TableText();

  // Ascending by score; equal scores keep their insertion order.
  std::multimap<int32_t, TScoresTableRec> records;
  // Records written per name followed directly by category, counted by TableText.
  std::map<std::string, int32_t> tallies;
  TSealCipher::Key sealKey;

 private:
  void InsertRecord(int32_t key, TScoresTableRec rec);
};
