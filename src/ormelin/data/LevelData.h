#pragma once

namespace ormelin {

// The number of levels, and the sizes of the board and its tiles.
struct LevelData {
    static constexpr int DEFAULT_MAX_LEVEL = 540;
    static constexpr int LEVELS_PER_SECTION = 10;
    static inline int MAX_LEVEL = DEFAULT_MAX_LEVEL;
    static inline int MAX_SECTION = DEFAULT_MAX_LEVEL / LEVELS_PER_SECTION;

    // Start-up sets these from the screen: the layout factor, then in pixels a board cell, a hand tile, a dragged tile.
    static inline double SCALE = 1;
    static inline int SCALE_GRID = 35;
    static inline int SCALE_NORMAL = 40;
    static inline int SCALE_SELECTED = 44;

    static constexpr int MAX_COL = 15;
    static constexpr int MAX_ROW = 15;
    static constexpr double MOBILE_ZOOM = 1.5;

    // Of the level being played.
    static inline int COL = 9;
    static inline int ROW = 9;
    static inline int TOTAL_PIECES_HAND = 6;
    static inline bool isCurrentLevelSaved = false;

    static void setMaxLevel(int level);

    // The section that holds a level, kept to those that exist.
    static int sectionOf(int level);

    // Moves a player who stands on a gate level that is already won into the next section.
    static void adjust();
};

} // namespace ormelin
