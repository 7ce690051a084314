#pragma once

#include "platform/vector/TextFormat.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::vec {

class Leaf;

// What a clip's file says about the clip or about one of its named groups. Instances are made from it.
struct Blueprint {
    static constexpr int EVERY_FRAME = 0;

    struct Text {
        std::string text;
        TextFormat format;
        double width = 0;
        double height = 0;
        bool autoSizes = false;
        std::optional<Outline> outline;
        std::optional<Shadow> shadow;
    };

    struct Part {
        std::variant<std::shared_ptr<const Leaf>, Text, std::shared_ptr<const Blueprint>> content;
        int frame = EVERY_FRAME;
        std::string name;
        Point position;
        Point scale{1, 1};
        double rotation = 0;
        double alpha = 1;
        bool visible = true;
    };

    struct Label {
        std::string name;
        int frame = 1;
    };

    // Such as "mcQuit/$ok", for error messages.
    std::string path;

    // Bottom first.
    std::vector<Part> parts;
    std::shared_ptr<const Leaf> mask;
    int totalFrames = 1;
    std::vector<Label> labels;

    // A frame's own entry comes before that of EVERY_FRAME.
    std::map<int, Rect> statedBounds;
};

} // namespace platform::vec
