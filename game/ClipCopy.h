#pragma once
// Cloning of the game's clip classes. A subclass's Clone makes an object of its own type and
// then copies the clip part into it exactly as OClip::Clone copies a clip.

class OClip;

// Makes `copy` a clone of `model`: placement and settings (CopyFrom), the frame rate of the clip
// whose content it shares, a clone of each of that clip's frames and its current frame.
// False when CopyFrom refuses.
bool CopyClipInto(OClip& copy, OClip& model);
