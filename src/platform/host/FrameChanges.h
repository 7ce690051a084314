#pragma once

#include "platform/host/DrawnQuad.h"

#include <vector>

namespace platform {

// The parts of the stage whose pixels may differ between two frames, found from the quads that each drew: those of
// the quads that moved, changed, came or went, or that now lie in another order with the others. A pixel outside
// them is covered by the same quads, in the same order, in both frames. What the same quads, drawn after all that
// changed, paint over whole in both frames is left out.
std::vector<SDL_Rect> framesDiffer(const std::vector<DrawnQuad>& before, const std::vector<DrawnQuad>& after);

// Joins the rectangles that overlap, and gives a single one when too many are left. Empty ones are dropped.
std::vector<SDL_Rect> joinRegions(const std::vector<SDL_Rect>& regions);

} // namespace platform
