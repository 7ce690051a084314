#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Where a moving part is at a moment, in the stage's pixels, and how much of it shows.
struct Pose {
    float x = 0;
    float y = 0;
    float alpha = 1;
    bool isShown = true;

    bool operator==(const Pose&) const = default;
};

// The pixels of a picture, where they are not those of the place that it is drawn in: the game draws some of its
// pictures scaled, from rasters of their own size, so that the driver samples them between their pixels.
struct Raster {
    int width = 0;
    int height = 0;
};

// A picture of a screen's small animation: its size in the stage's pixels, and where it is at each moment.
struct MovingPart {
    float width = 0;
    float height = 0;
    std::function<Pose(double seconds)> poseAt;
    Raster raster{};
};

// A picture that lies still over the backdrop, under or over the moving parts, so that each pixel shown is drawn as
// many times as the game draws it there. A fill has no picture.
struct Layer {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float alpha = 1;
    bool isFill = false;
    Raster raster{};
};

// What one of the game's screens draws again 60 times a second, at the least: its moving parts over an opaque
// backdrop, with the layers that lie under and over them there.
struct Scene {
    // The window whole, unless the game's backdrop there is a raster of its own.
    Layer backdrop{};
    std::vector<Layer> under;
    std::vector<MovingPart> parts;
    std::vector<Layer> over;

    // Whether the pictures are sampled between their pixels, as the game samples its own.
    bool isSmoothed = false;
};

// The scene of the name given on the command line: "arrow", "prize" or "lesson", each of pictures of the sizes that
// they are drawn at, in whole pixels of the stage; or "arrow-as-drawn" or "lesson-as-drawn", the same screens drawn
// from the pictures that the game draws there, of their own sizes and at its places. Throws std::invalid_argument for
// another.
Scene sceneNamed(std::string_view name);
