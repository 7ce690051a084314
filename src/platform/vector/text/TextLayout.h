#pragma once

#include "platform/vector/TextFormat.h"

#include <pango/pango.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::vec {

class Canvas;

// A text broken into lines and shrunk until it fits a room. Texts are shaped at one size, unhinted, and scaled,
// so they break and measure alike at every scale.
class TextLayout {
public:
    // The height of capitals, as a multiple of the size. Lines are centred on them.
    static constexpr double CAP_HEIGHT = 0.72;

    struct Request {
        std::string text;
        Font font = Font::heading;
        double size = 0;
        double lineHeight = 0;
        double letterSpacing = 0;
        bool wraps = false;

        // May be infinite. A single line fits any height.
        double width = 0;
        double height = 0;

        auto operator<=>(const Request&) const = default;
    };

    struct Glyph {
        PangoFont* font = nullptr;
        PangoGlyph index = 0;

        // From the start of the baseline, in multiples of the size.
        Point position;

        // Where its character starts in the text.
        size_t byte = 0;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        double width = 0;
    };

    // Layouts are shared: asking again for a recent one costs a look-up.
    static std::shared_ptr<const TextLayout> of(const Request& request);

    explicit TextLayout(const Request& request);

    const std::vector<Line>& lines() const { return lines_; }
    double size() const { return size_; }
    double lineAdvance() const { return lineAdvance_; }
    double width() const { return width_; }
    double height() const { return lineAdvance_ * static_cast<double>(lines_.size()); }
    bool overflows() const { return overflows_; }

    // Adds a glyph to the canvas's path, for a line whose baseline starts at the point.
    void trace(Canvas& canvas, const Glyph& glyph, Point lineStart) const;

private:
    // Breaks the lines at a share of the size asked for, and tells whether they fit.
    bool arrange(PangoLayout* layout, const Request& request, double share);

    std::vector<Line> lines_;
    double size_ = 0;
    double lineAdvance_ = 0;
    double width_ = 0;
    bool overflows_ = false;
};

} // namespace platform::vec
