#pragma once
// GameStart: the starts that the whole-process benches share, so that each measures the
// same thing its label says. A start "to the café" runs the boot screen (its half second of
// game time, in which the content is read and the save opened) and the café's first frames;
// a returning player's save is one in which a level has really been won and saved.

#include <string>
#include <vector>

#include "bench/ProcessRun.h"

namespace bench {

// The frame (counted from 1) that first steps the café rather than the boot screen, and the
// game seconds that end a run just after it: the boot screen's 30 frames, the scene change
// and the café's first three frames.
inline constexpr int kCafeFirstFrame = 31;
inline const std::string kToCafeSeconds = "0.55";

// `save` emptied and, unless `fresh`, holding a returning player's save: level 1 won and
// saved. Throws std::runtime_error when the game did not save it.
void PrepareSave(const ScratchDir& save, bool fresh);

// Empty when the café still starts at kCafeFirstFrame; otherwise what the game does instead
// (the boot screen got longer or shorter), for the benches to stop on rather than mislabel.
std::string CheckCafeFirstFrame();

// "saved game" or "new save", for the benches' labels.
const char* SaveLabel(bool fresh);

}  // namespace bench
