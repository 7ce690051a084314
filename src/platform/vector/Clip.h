#pragma once

#include "platform/vector/Container.h"
#include "platform/vector/TextField.h"

namespace platform::vec {

struct Blueprint;

// A piece of art with named children and frames, made from an SVG file (see docs/clips.md). A clip never plays by
// itself. Every named child that is not a text is a clip too.
class Clip : public Container {
public:
    // Throws MissingArt for an unknown name and FormatError for a malformed file.
    static std::shared_ptr<Clip> create(std::string_view name);
    static bool exists(std::string_view name);

    explicit Clip(std::shared_ptr<const Blueprint> blueprint);

    // Frames count from 1; one out of range shows the nearest.
    void gotoAndStop(int frame);

    // Throws MissingArt for an unknown label.
    void gotoAndStop(std::string_view label);
    bool hasLabel(std::string_view label) const;

    int currentFrame() const { return frame_; }
    int totalFrames() const;

    // Empty when the frame has none.
    std::string currentLabel() const;

protected:
    std::string describe() const override;

private:
    void removePartsOf(int frame);
    void addPartsOf(int frame);
    int indexForPart(size_t part) const;

    std::shared_ptr<const Blueprint> blueprint_;
    int frame_ = 1;

    // One for each part of the blueprint, made when its frame is first shown.
    std::vector<Child> parts_;
};

} // namespace platform::vec
