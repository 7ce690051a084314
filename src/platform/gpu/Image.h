#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

// Shows a texture. At scale 1 it has the texture's size.
class Image : public DisplayObject {
public:
    // These throw std::invalid_argument for a null texture.
    static std::shared_ptr<Image> create(std::shared_ptr<Texture> texture, Smoothing smoothing = Smoothing::trilinear);
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);

    Smoothing smoothing() const { return smoothing_; }
    void setSmoothing(Smoothing smoothing);

    Rect localBounds() const override;
    void draw(Renderer& renderer, const Placement& placement) const override;
    void collectTexts(const Placement& placement, std::vector<DrawnText>& texts) const override;

private:
    std::shared_ptr<Texture> texture_;
    Smoothing smoothing_ = Smoothing::trilinear;
};

} // namespace platform::gpu
