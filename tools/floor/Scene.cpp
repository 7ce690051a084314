#include "Scene.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The map's arrow over the next level, as the game draws it, glow and all: its size, where it bobs, how far and how
// fast.
constexpr float ARROW_WIDTH = 60;
constexpr float ARROW_HEIGHT = 57;
constexpr float ARROW_X = 178;
constexpr float ARROW_Y = 388;
constexpr float BOB = 13;
constexpr double BOB_SECONDS = 0.5;

// The day's prize over the map: the map dimmed, and the prize's window over it, which hides the arrow.
constexpr Layer PRIZE_DIMMING{.width = 540, .height = 960, .alpha = 0.4F, .isFill = true};
constexpr Layer PRIZE_WINDOW{.x = 22, .y = 142, .width = 495, .height = 675};

// The first level's lesson: the board and the tray of letters under a dimming, the word to spell, which pulses over
// the board, the hand that shows the drag from the tray to the board, and the mascot, which blinks now and then.
constexpr Layer LESSON_TRAY{.y = 831, .width = 540, .height = 129};
constexpr Layer LESSON_DIMMING{.width = 540, .height = 960, .alpha = 0.6F, .isFill = true};
constexpr Layer LESSON_BOARD{.x = 65, .y = 247, .width = 409, .height = 409};

constexpr float WORD_WIDTH = 163;
constexpr float WORD_HEIGHT = 56;
constexpr Pose WORD_AT{.x = 189, .y = 426};
constexpr float WORD_LEAST_ALPHA = 0.1F;
constexpr float WORD_MOST_ALPHA = 0.4F;
constexpr double WORD_PULSE_SECONDS = 1;

constexpr float HAND_WIDTH = 72;
constexpr float HAND_HEIGHT = 77;
constexpr Pose HAND_IN_TRAY{.x = 208, .y = 866};
constexpr Pose HAND_ON_BOARD{.x = 263, .y = 488};
constexpr double HAND_UP_SECONDS = 1.4;
constexpr double HAND_RESTING_SECONDS = 1.25;
constexpr double HAND_DOWN_SECONDS = 0.9;
constexpr double HAND_HIDDEN_SECONDS = 0.5;

constexpr float MASCOT_WIDTH = 186;
constexpr float MASCOT_HEIGHT = 179;
constexpr Pose MASCOT_AT{.x = 5, .y = 83};
constexpr double BLINK_EVERY_SECONDS = 3.5;
constexpr double BLINK_SECONDS = 0.1;
constexpr float BLINKING_ALPHA = 0.9F;

// The same screens as the game draws them, from its own pictures. The map: the arrow over its section of the map, a
// raster wider than the stage at a place between the stage's pixels, and the two level buttons that it reaches.
constexpr Layer MAP_SECTION{.y = 322.352F, .width = 1026, .height = 203.502F, .raster = {1026, 203}};
constexpr Raster LEVEL_BUTTON{92, 103};
constexpr Layer LEVEL_BUTTON_BESIDE{.x = 93.15F, .y = 332.5F, .width = 92, .height = 103, .raster = LEVEL_BUTTON};
constexpr Layer LEVEL_BUTTON_BELOW{.x = 162, .y = 458.05F, .width = 92, .height = 103, .raster = LEVEL_BUTTON};

// The lesson: the level's backdrop, wider than the stage; the board, between the stage's rows; the word to spell, its
// three tiles drawn at half the size of their rasters.
constexpr Layer LESSON_BACKDROP{.x = -90, .width = 720, .height = 960, .raster = {720, 960}};
constexpr Layer LESSON_BOARD_AS_DRAWN{.x = 66, .y = 248.571F, .width = 409, .height = 409, .raster = {409, 409}};
constexpr int WORD_TILES = 3;
constexpr Pose FIRST_TILE_AT{.x = 189.429F, .y = 426};
constexpr float TILE_WIDTH = 54;
constexpr float TILE_HEIGHT = 55.5F;
constexpr Raster TILE{108, 108};

// Down and up again, easing at both ends, as the arrow bobs.
Pose bobbing(double seconds)
{
    const double phase = std::fmod(seconds, 2 * BOB_SECONDS) / BOB_SECONDS;
    const double along = phase < 1 ? phase : 2 - phase;
    return {.x = ARROW_X, .y = ARROW_Y + BOB * float(std::sin(along * std::numbers::pi / 2))};
}

MovingPart arrow()
{
    return {ARROW_WIDTH, ARROW_HEIGHT, bobbing};
}

Pose between(const Pose& from, const Pose& to, double share)
{
    const auto along = [share](float one, float other) { return one + float(share) * (other - one); };
    return {.x = along(from.x, to.x), .y = along(from.y, to.y)};
}

Pose handAt(double seconds)
{
    const double time =
        std::fmod(seconds, HAND_UP_SECONDS + HAND_RESTING_SECONDS + HAND_DOWN_SECONDS + HAND_HIDDEN_SECONDS);
    const double resting = time - HAND_UP_SECONDS, down = resting - HAND_RESTING_SECONDS;
    if (time < HAND_UP_SECONDS) {
        return between(HAND_IN_TRAY, HAND_ON_BOARD, time / HAND_UP_SECONDS);
    }
    if (resting < HAND_RESTING_SECONDS) {
        return HAND_ON_BOARD;
    }
    if (down < HAND_DOWN_SECONDS) {
        return between(HAND_ON_BOARD, HAND_IN_TRAY, down / HAND_DOWN_SECONDS);
    }
    return {.isShown = false};
}

Pose wordAt(double seconds)
{
    const double wave = (1 - std::cos(2 * std::numbers::pi * seconds / WORD_PULSE_SECONDS)) / 2;
    Pose pose = WORD_AT;
    pose.alpha = WORD_LEAST_ALPHA + float(wave) * (WORD_MOST_ALPHA - WORD_LEAST_ALPHA);
    return pose;
}

Pose mascotAt(double seconds)
{
    Pose pose = MASCOT_AT;
    if (std::fmod(seconds, BLINK_EVERY_SECONDS) < BLINK_SECONDS) {
        pose.alpha = BLINKING_ALPHA;
    }
    return pose;
}

// The word's tiles, which pulse together.
std::vector<MovingPart> wordTiles()
{
    std::vector<MovingPart> tiles;
    for (int index = 0; index < WORD_TILES; ++index) {
        const auto tileAt = [index](double seconds) {
            Pose pose = wordAt(seconds);
            pose.x = FIRST_TILE_AT.x + float(index) * TILE_WIDTH;
            pose.y = FIRST_TILE_AT.y;
            return pose;
        };
        tiles.push_back({TILE_WIDTH, TILE_HEIGHT, tileAt, TILE});
    }
    return tiles;
}

} // namespace

Scene sceneNamed(std::string_view name)
{
    if (name == "arrow") {
        return {.parts = {arrow()}};
    }
    if (name == "prize") {
        return {.parts = {arrow()}, .over = {PRIZE_DIMMING, PRIZE_WINDOW}};
    }
    if (name == "lesson") {
        return {.under = {LESSON_TRAY, LESSON_DIMMING, LESSON_BOARD},
                .parts = {{WORD_WIDTH, WORD_HEIGHT, wordAt},
                          {HAND_WIDTH, HAND_HEIGHT, handAt},
                          {MASCOT_WIDTH, MASCOT_HEIGHT, mascotAt}}};
    }
    if (name == "arrow-as-drawn") {
        return {.backdrop = MAP_SECTION,
                .under = {LEVEL_BUTTON_BESIDE, LEVEL_BUTTON_BELOW},
                .parts = {arrow()},
                .isSmoothed = true};
    }
    if (name == "lesson-as-drawn") {
        std::vector<MovingPart> parts = wordTiles();
        parts.push_back({HAND_WIDTH, HAND_HEIGHT, handAt});
        parts.push_back({MASCOT_WIDTH, MASCOT_HEIGHT, mascotAt});
        return {.backdrop = LESSON_BACKDROP,
                .under = {LESSON_TRAY, LESSON_DIMMING, LESSON_BOARD_AS_DRAWN},
                .parts = std::move(parts),
                .isSmoothed = true};
    }
    throw std::invalid_argument("no scene is named " + std::string(name));
}
