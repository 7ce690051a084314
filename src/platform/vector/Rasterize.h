#pragma once

#include "platform/vector/DisplayObject.h"

#include <atomic>

#include <filesystem>

namespace platform::vec {

// Draws an object in its own space through the matrix, over what the bitmap holds, and adds the texts drawn to the
// bitmap's. The object's own placement, alpha and visibility are ignored; its children's are obeyed.
void rasterize(const DisplayObject& object, Bitmap& bitmap, const Matrix& matrix = {});

// The same into a new, transparent bitmap. Throws std::length_error for a size that no bitmap can have.
std::shared_ptr<Bitmap> rasterize(const DisplayObject& object, int width, int height, const Matrix& matrix = {});

// Draws what rasterize() draws a few parts at a time, for art that would take several frames' time in one. The parts
// are the objects that a group without effects of its own holds; they are drawn in rasterize()'s order, with its steps,
// into the same bitmap, so that the pixels come out the same. The object must not change until the last step.
class PartwiseRaster {
public:
    // The pixels of art that one frame draws: about a sixteenth of a large screen, well under a frame's time.
    static constexpr double FRAME_PIXELS = 1 << 17;

    PartwiseRaster(const DisplayObject& object, std::shared_ptr<Bitmap> bitmap, const Matrix& matrix = {});
    // Waits for the drawing ahead.
    ~PartwiseRaster();
    PartwiseRaster(PartwiseRaster&&) = default;
    PartwiseRaster& operator=(PartwiseRaster&&) = delete;

    // Draws the static art of the parts on another thread; until that is done, step() draws nothing, and then it only
    // copies that art.
    void drawAhead();

    // Draws the next parts, until they have covered about that many pixels, and at least one. When the last is drawn,
    // the texts are added too, and this is done.
    void step(double pixels);
    // Draws all that is left, once the drawing ahead is over.
    void finish();
    bool isDone() const { return next_ == parts_.size(); }

    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }

private:
    // The groups that hold a part, from the outermost, then the part; none for the object as a whole.
    using Part = std::vector<const DisplayObject*>;

    void collect(const Container& group, Part& held);
    void waitForAhead() const;
    static void draw(const DisplayObject& object, Canvas& canvas, const Part& part, size_t depth);
    double areaOf(const Part& part) const;

    const DisplayObject& object_;
    std::shared_ptr<Bitmap> bitmap_;
    Matrix matrix_;
    std::vector<Part> parts_;
    size_t next_ = 0;
    // Set by the other thread once it has drawn the art ahead.
    std::shared_ptr<std::atomic<bool>> isDrawnAhead_;
};

// Throws std::runtime_error when the file cannot be written or the bitmap has no pixels.
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace platform::vec
