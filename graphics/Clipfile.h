#pragma once
// Loading clip files into clips. OClip::LoadFile and OClip::Load live in Clipfile.cpp; this
// header gives the start-up helpers that turn a failed load into a LoadFileError.

#include <stdexcept>
#include <string>

class OClip;

// A clip file that could not be loaded; holds the file name as the caller gave it.
class LoadFileError : public std::runtime_error {
 public:
  explicit LoadFileError(const std::string& fileName);
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};

// Loads the file into the clip; on failure destroys the clip and throws LoadFileError.
bool LoadClipFile(OClip* clip, const std::string& fileName);
// A new clip loaded from the file, standing still (frame rate 0) and visible. Throws
// LoadFileError when the file cannot be loaded.
OClip* LoadClip(const std::string& fileName);

// Places a clip or data file name: names of one character or less are empty, names with a colon
// or two backslashes in a row are used as given, others are taken in the program's picture folder
// (beside the executable, or under <prefix>/share for an installed copy).
std::string PlaceFileName(const std::string& name);
