/*
 * Shows text in a box by way of a layout that is made when first needed and kept until
 * lookChanged() drops it. Measuring, drawing and bounds all read that one layout, so they agree on
 * line breaks and on the shrunk size. textBounds() places the block of text in the box and
 * lineStart() each line in the block. Colours from markup are kept beside the plain text as ranges
 * of bytes.
 */
#include "platform/vector/TextField.h"

#include "platform/core/Text.h"
#include "platform/vector/Canvas.h"
#include "platform/vector/text/Markup.h"
#include "platform/vector/text/TextLayout.h"

#include <cmath>
#include <limits>

namespace platform::vec {

namespace {

// How much of the spare room lies before the text.
double shareBefore(Align align)
{
    // A text 60 wide in a box of 100 starts at 0, 20 or 40.
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

double shareBefore(VerticalAlign align)
{
    return align == VerticalAlign::top ? 0 : align == VerticalAlign::middle ? 0.5 : 1;
}

// Where the baseline of a line starts, in a block of text.
Point lineStart(const TextLayout& layout, size_t line, const Rect& block, Align align)
{
    const double middle = block.y + layout.lineAdvance() * (static_cast<double>(line) + 0.5);
    return {block.x + (block.width - layout.lines()[line].width) * shareBefore(align),
            middle + layout.size() * TextLayout::CAP_HEIGHT / 2};
}

std::optional<Color> colorAt(const std::vector<TextField::ColorSpan>& spans, size_t byte)
{
    // The end of a span is exclusive, and where spans overlap the last in the list wins. Without a
    // value the format's own fill applies.
    std::optional<Color> color;
    for (const auto& span : spans) {
        if (byte >= span.begin && byte < span.end) {
            color = span.color;
        }
    }
    return color;
}

} // namespace

std::shared_ptr<TextField> TextField::create(double width, double height, TextFormat format)
{
    auto field = std::make_shared<TextField>();
    field->boxWidth_ = width;
    field->boxHeight_ = height;
    field->format_ = std::move(format);
    return field;
}

void TextField::setText(std::string_view text)
{
    // The spans count bytes of the old text and would colour the wrong letters of a new one.
    change(spans_, {});
    change(text_, text::validUtf8(text));
}

void TextField::setHtmlText(std::string_view markup)
{
    StyledText styled = parseMarkup(markup);
    change(spans_, std::move(styled.spans));
    change(text_, std::move(styled.text));
}

// The member pointer picks one field of the format, so a setter leaves the others as they are.
template <class T>
void TextField::changeFormat(T TextFormat::*field, T value)
{
    change(format_.*field, std::move(value));
}

void TextField::setColor(Color color)
{
    changeFormat(&TextFormat::fill, Fill{color});
}

void TextField::setGradient(Gradient gradient)
{
    changeFormat(&TextFormat::fill, Fill{.gradient = std::move(gradient)});
}

void TextField::setFontSize(double size)
{
    changeFormat(&TextFormat::size, size);
}

void TextField::setAlign(Align align)
{
    changeFormat(&TextFormat::align, align);
}

void TextField::setVerticalAlign(VerticalAlign align)
{
    changeFormat(&TextFormat::verticalAlign, align);
}

void TextField::setWraps(bool wraps)
{
    changeFormat(&TextFormat::wraps, wraps);
}

double TextField::textWidth() const
{
    return layout().width();
}

double TextField::textHeight() const
{
    return layout().height();
}

int TextField::numLines() const
{
    return static_cast<int>(layout().lines().size());
}

bool TextField::overflows() const
{
    return layout().overflows();
}

void TextField::collectTexts(const Matrix& matrix, std::vector<DrawnText>& texts) const
{
    // Text of nothing but blanks is not reported.
    if (!text::trim(text_).empty()) {
        texts.push_back({text_, matrix.apply(textBounds()), overflows()});
    }
}

void TextField::drawContent(Canvas& canvas) const
{
    const TextLayout& layout = this->layout();
    const Rect block = textBounds();
    const double capHeight = layout.size() * TextLayout::CAP_HEIGHT;
    for (size_t line = 0; line < layout.lines().size(); ++line) {
        const Point start = lineStart(layout, line, block, format_.align);
        for (const auto& glyph : layout.lines()[line].glyphs) {
            const auto color = colorAt(spans_, glyph.byte);
            layout.trace(canvas, glyph, start);
            // The box reaches from the top of the capitals to the baseline of this line, so a
            // gradient starts afresh on each line instead of running down the whole block.
            canvas.setFill(color ? Fill{*color} : format_.fill, {0, start.y - capHeight, 0, capHeight});
            cairo_fill(canvas.cairo());
        }
    }
}

void TextField::drawOutlineAndShadow(Canvas& canvas) const
{
    const TextLayout& layout = this->layout();
    const Rect block = textBounds();
    const auto drawSilhouette = [&](Color color) {
        // The glyphs of all lines are gathered into one path, which is then stroked and filled
        // once.
        for (size_t line = 0; line < layout.lines().size(); ++line) {
            for (const auto& glyph : layout.lines()[line].glyphs) {
                layout.trace(canvas, glyph, lineStart(layout, line, block, format_.align));
            }
        }
        canvas.setFill({color});
        // The outline thins with a shrunk text, or it would drown the letters.
        cairo_set_line_width(canvas.cairo(), 2 * margin() * layout.size() / format_.size);
        cairo_set_line_join(canvas.cairo(), CAIRO_LINE_JOIN_ROUND);
        // A stroke straddles the edge of the letters, so its width is twice the outline's and half
        // of it shows. An outline of 4 on size 20, shrunk to 15, is stroked 6 wide and shows 3.
        // The path is preserved for the fill, which closes the inside of the letters.
        cairo_stroke_preserve(canvas.cairo());
        cairo_fill(canvas.cairo());
    };
    if (layout.lines().empty()) {
        return;
    }
    // Drawn before the outline, which must lie over it. The alpha goes to fade() for the
    // silhouette as a whole, not into its colour, since stroke and fill overlap and would come out
    // denser there.
    if (const auto& shadow = this->shadow()) {
        canvas.within(Matrix::translation(shadow->offset.x, shadow->offset.y),
                      [&] { canvas.fade(shadow->alpha, paintedBounds(), [&] { drawSilhouette(shadow->color); }); });
    }
    if (const auto& outline = this->outline()) {
        drawSilhouette(outline->color);
    }
}

Rect TextField::contentBounds() const
{
    // Accents and tails reach beyond their line.
    return textBounds().inflated(layout().size() / 2);
}

void TextField::lookChanged()
{
    // Must come first, or textWidth() below would measure the old layout.
    layout_ = nullptr;
    if (autoSize_) {
        const double width = std::ceil(textWidth() + 2 * margin());
        // Moves the field by the change in width, in the parent's units, so that the anchored side
        // stays put. When the box grows from 100 to 140 at scale 1, x changes by 0 for left, -20
        // for center and -40 for right. This needs the old width, which is replaced only
        // afterwards.
        setX(x() + (boxWidth_ - width) * scaleX() * shareBefore(*autoSize_));
        boxWidth_ = width;
        // The height only grows here. The layout just made stays valid, as it does not depend on
        // the box while autoSize_ is set.
        boxHeight_ = std::max(boxHeight_, textHeight());
    }
    contentChanged();
}

const TextLayout& TextField::layout() const
{
    if (!layout_) {
        // An automatic box gives the text endless room, so nothing makes it wrap or shrink.
        // Otherwise the outline's margin is taken off both sides, and a box narrower than that
        // counts as 0 wide, not negative.
        constexpr double unlimited = std::numeric_limits<double>::infinity();
        layout_ = TextLayout::of({.text = text_,
                                  .font = format_.font,
                                  .size = format_.size,
                                  .lineHeight = format_.lineHeight,
                                  .letterSpacing = format_.letterSpacing,
                                  .wraps = format_.wraps,
                                  .width = autoSize_ ? unlimited : std::max(0.0, boxWidth_ - 2 * margin()),
                                  .height = autoSize_ ? unlimited : std::max(0.0, boxHeight_)});
    }
    return *layout_;
}

// The room left and right of the text that keeps its outline inside the box.
double TextField::margin() const
{
    const auto& line = outline();
    return line ? line->width : 0;
}

Rect TextField::textBounds() const
{
    // Only the room between the margins is shared out. In a box 200 wide with an outline of 3, a
    // text of 100 starts at 3, 50 or 97, and in the last case ends at 197, which leaves the
    // outline its 3.
    return {margin() + (boxWidth_ - 2 * margin() - textWidth()) * shareBefore(format_.align),
            (boxHeight_ - textHeight()) * shareBefore(format_.verticalAlign), textWidth(), textHeight()};
}

} // namespace platform::vec
