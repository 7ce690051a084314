#pragma once

#include "platform/vector/DisplayObject.h"
#include "platform/vector/TextFormat.h"

namespace platform::vec {

class TextLayout;

// Text in a box, which starts at the field's origin and is its bounds. Text too long for the box shrinks to fit.
// Outline and shadow are set as on any display object.
class TextField : public DisplayObject {
public:
    static std::shared_ptr<TextField> create(double width, double height, TextFormat format = {});

    // What is shown, without markup; a line break reads "\n".
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    // Knows <br>, <font color="#RRGGBB"> and entities. Other tags are dropped.
    void setHtmlText(std::string_view markup);

    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format) { change(format_, std::move(format)); }

    // Takes the place of a gradient.
    void setColor(Color color);
    void setGradient(Gradient gradient);
    void setFontSize(double size);
    void setAlign(Align align);
    void setVerticalAlign(VerticalAlign align);
    void setWraps(bool wraps);

    // These give the text more or less room, whereas setWidth() and setHeight() stretch it.
    void setBoxWidth(double width) { change(boxWidth_, width); }
    void setBoxHeight(double height) { change(boxHeight_, height); }

    // From now on the box is as wide as the text, and at least as high; the text neither wraps nor shrinks.
    // The given side of the box stays where it is, so x changes unless that is the left.
    void setAutoSize(std::optional<Align> anchor) { change(autoSize_, anchor); }

    // Of the text as it is shown, shrunk or not, in the field's own space.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    // Whether the text does not fit even at 70 % of its size. It is then shown smaller still.
    bool overflows() const;

    Rect localBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
    void collectTexts(const Matrix& matrix, std::vector<DrawnText>& texts) const override;

    // A stretch of the text, in bytes, that markup has given a colour.
    struct ColorSpan {
        size_t begin = 0;
        size_t end = 0;
        Color color = 0;

        bool operator==(const ColorSpan&) const = default;
    };

protected:
    void drawContent(Canvas& canvas) const override;
    void drawOutlineAndShadow(Canvas& canvas) const override;
    Rect contentBounds() const override;
    void lookChanged() override;

private:
    template <class T>
    void changeFormat(T TextFormat::*field, T value);

    const TextLayout& layout() const;
    double margin() const;
    Rect textBounds() const;

    std::string text_;
    std::vector<ColorSpan> spans_;
    TextFormat format_;
    double boxWidth_ = 0;
    double boxHeight_ = 0;
    std::optional<Align> autoSize_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

} // namespace platform::vec
