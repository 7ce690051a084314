/*
 * Lays out text through a vector text field and shows it as a texture made on demand. The setters
 * change the vector field and drop the texture; the next draw() that shows the text rasterises it
 * again at the scale of its placement. Later draws reuse that texture while the scale stays near
 * the one it was made for. Font, size and colour all go through applyStyle(), which rebuilds the
 * whole look from the stored font name and colour.
 */
#include "platform/gpu/TextField.h"

#include "platform/gpu/FontStyle.h"
#include "platform/gpu/Texture.h"
#include "platform/vector/Rasterize.h"
#include "platform/vector/TextField.h"

#include <cmath>

namespace platform::gpu {

namespace {

// A text that shrinks or grows by less than these factors is stretched, so that a tween does not rasterise each frame.
constexpr double LEAST_STRETCH = 0.6;
constexpr double MOST_STRETCH = 1.15;

} // namespace

std::shared_ptr<TextField> TextField::create(double width, double height, std::string_view text,
                                             std::string_view fontName, double fontSize, Color color)
{
    auto field = std::make_shared<TextField>(width, height);
    // Set before setFont(), whose applyStyle() call reads it for the fill.
    field->color_ = color;
    field->setFont(fontName, fontSize);
    field->setText(text);
    return field;
}

TextField::TextField(double width, double height) : field_(vec::TextField::create(width, height)) {}

const std::string& TextField::text() const
{
    return field_->text();
}

void TextField::setText(std::string_view text)
{
    // Setting the same text again keeps the texture, so callers may do so in each frame at little
    // cost.
    if (text != field_->text()) {
        field_->setText(text);
        lookChanged();
    }
}

void TextField::setFont(std::string_view name, double size)
{
    fontName_ = name;
    applyStyle(size);
}

void TextField::setFontSize(double size)
{
    applyStyle(size);
}

void TextField::setColor(Color color)
{
    color_ = color;
    // The fill holds the colour together with the style's gradient, so the style is applied anew
    // at the size the format already has.
    applyStyle(field_->format().size);
}

void TextField::setAlign(vec::Align align)
{
    field_->setAlign(align);
    lookChanged();
}

void TextField::setVerticalAlign(vec::VerticalAlign align)
{
    field_->setVerticalAlign(align);
    lookChanged();
}

void TextField::setBoxWidth(double width)
{
    field_->setBoxWidth(width);
    lookChanged();
}

void TextField::setBoxHeight(double height)
{
    field_->setBoxHeight(height);
    lookChanged();
}

double TextField::textWidth() const
{
    return field_->textWidth();
}

double TextField::textHeight() const
{
    return field_->textHeight();
}

Rect TextField::localBounds() const
{
    return field_->localBounds();
}

void TextField::draw(Renderer& renderer, const Placement& placement) const
{
    if (text().empty() || !placement.shows(localBounds())) {
        return;
    }
    const Matrix& matrix = placement.matrix;
    // The lengths of the two transformed axes, so that rotation does not count. The larger one
    // wins: stretched by 2 across and 1 down, the text is rasterised at 2.
    const double scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    // A texture made at scale 2 serves from 1.2 to 2.3.
    if (!texture_ || scale < texture_->scale() * LEAST_STRETCH || scale > texture_->scale() * MOST_STRETCH) {
        rasterize(scale);
    }
    // Text with empty painted bounds leaves no texture behind.
    if (!texture_) {
        return;
    }

    // On whole pixels, where the letters are sharpest.
    Placement own = placement;
    // The texture starts at the corner of the painted bounds, which need not be that of the box.
    own.matrix = Matrix::translation(textureOrigin_.x, textureOrigin_.y).then(matrix);
    own.matrix.tx = std::round(own.matrix.tx);
    own.matrix.ty = std::round(own.matrix.ty);
    renderer.drawTexture(*texture_, Smoothing::bilinear, own);
}

void TextField::collectTexts(const Placement& placement, std::vector<DrawnText>& texts) const
{
    if (placement.shows(localBounds())) {
        field_->collectTexts(placement.matrix, texts);
    }
}

void TextField::applyStyle(double size)
{
    // A copy of the style, so the factors below do not pile up from call to call. Outline width
    // and shadow offset are given per unit of font size: 0.1 at size 20 becomes 2.
    FontStyle style = FontStyle::named(fontName_);
    if (style.outline) {
        style.outline->width *= size;
    }
    if (style.shadow) {
        style.shadow->offset = style.shadow->offset * size;
    }
    // Starts from the present format, so that fields not set here keep their values.
    vec::TextFormat format = field_->format();
    format.font = style.face;
    format.size = size;
    format.fill = {.color = color_, .gradient = style.gradient};
    field_->setFormat(format);
    field_->setOutline(style.outline);
    field_->setShadow(style.shadow);
    lookChanged();
}

void TextField::lookChanged()
{
    texture_.reset();
    contentChanged();
}

void TextField::rasterize(double scale) const
{
    const Rect painted = field_->paintedBounds();
    if (painted.isEmpty()) {
        return;
    }
    // One pixel is held back because pixels() adds one. With a limit of 4096 and 2000 units of
    // width, the scale stops at 2.0475, and the bitmap is at most 4096 wide.
    scale = std::min(scale, (Texture::maxSide() - 1) / std::max(painted.width, painted.height));
    const Matrix toPixels = Matrix::translation(-painted.x, -painted.y).then(Matrix::scaling(scale));
    const auto pixels = [scale](double length) { return static_cast<int>(length * scale) + 1; };
    texture_ =
        Texture::fromBitmap(vec::rasterize(*field_, pixels(painted.width), pixels(painted.height), toPixels), scale);
    textureOrigin_ = {painted.x, painted.y};
}

} // namespace platform::gpu
