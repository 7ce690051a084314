/*
 * Shows a texture as a display object and reports the texts drawn into it. The constructor goes
 * through setTexture(), which refuses null, so the other methods use texture_ unchecked.
 */
#include "platform/gpu/Image.h"

namespace platform::gpu {

std::shared_ptr<Image> Image::create(std::shared_ptr<Texture> texture, Smoothing smoothing)
{
    auto image = std::make_shared<Image>(std::move(texture));
    image->setSmoothing(smoothing);
    return image;
}

Image::Image(std::shared_ptr<Texture> texture)
{
    setTexture(std::move(texture));
}

void Image::setTexture(std::shared_ptr<Texture> texture)
{
    if (!texture) {
        throw std::invalid_argument("an image needs a texture");
    }
    // Setting the same texture again reports no change, so a MovieClip may set its frame on every
    // advance() even while that frame stays.
    if (texture != texture_) {
        texture_ = std::move(texture);
        contentChanged();
    }
}

void Image::setSmoothing(Smoothing smoothing)
{
    smoothing_ = smoothing;
    contentChanged();
}

Rect Image::localBounds() const
{
    return {0, 0, texture_->width(), texture_->height()};
}

void Image::draw(Renderer& renderer, const Placement& placement) const
{
    if (!texture_->isDisposed() && placement.shows(localBounds())) {
        renderer.drawTexture(*texture_, smoothing_, placement);
    }
}

void Image::collectTexts(const Placement& placement, std::vector<DrawnText>& texts) const
{
    // The texture's texts are measured in its pixels: at scale 2, x = 100 is 50 points. Parts
    // outside the image are cut off.
    const Matrix toPoints = Matrix::scaling(1 / texture_->scale());
    for (const DrawnText& drawn : texture_->texts()) {
        const Rect local = toPoints.apply(drawn.bounds).intersected(localBounds());
        if (placement.shows(local)) {
            texts.push_back({drawn.text, placement.matrix.apply(local), drawn.overflows});
        }
    }
}

} // namespace platform::gpu
