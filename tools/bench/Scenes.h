#pragma once

#include <vector>

// What is measured. Each scene plays the game in a process of its own, gives times in milliseconds, and throws when
// the game does not go along.
namespace bench {

using Times = std::vector<double>;

// The launch and every frame of a fresh install, until the first level is in view.
Times startUp(bool listsSteps);

// The frames of dragging tiles about a full board of 15 by 15.
Times dragOnFullBoard(bool listsSteps);

// The frames of opening the windows, playing moves and scrolling the map from end to end.
Times tour(bool listsSteps);

Times checkWords(bool listsSteps);

} // namespace bench
