#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/vector/TextFormat.h"

namespace platform::vec {
class TextField;
}

namespace platform::gpu {

// Text in a box, centred unless told otherwise, and shrunk where it is too long. It is rasterised when it is drawn,
// at the scale it has on the stage.
class TextField : public DisplayObject {
public:
    // The font is a name of FontStyle.
    static std::shared_ptr<TextField> create(double width, double height, std::string_view text = {},
                                             std::string_view fontName = {}, double fontSize = 12,
                                             Color color = 0xFFFFFF);
    TextField(double width, double height);

    const std::string& text() const;
    void setText(std::string_view text);

    void setFont(std::string_view name, double size);
    void setFontSize(double size);
    void setColor(Color color);
    void setAlign(vec::Align align);
    void setVerticalAlign(vec::VerticalAlign align);

    // These give the text more or less room, whereas setWidth() and setHeight() stretch it.
    void setBoxWidth(double width);
    void setBoxHeight(double height);

    double textWidth() const;
    double textHeight() const;

    Rect localBounds() const override;
    void draw(Renderer& renderer, const Placement& placement) const override;
    void collectTexts(const Placement& placement, std::vector<DrawnText>& texts) const override;

private:
    void applyStyle(double size);
    void lookChanged();
    void rasterize(double scale) const;

    std::shared_ptr<vec::TextField> field_;
    std::string fontName_;
    Color color_ = 0xFFFFFF;
    mutable std::shared_ptr<Texture> texture_;
    mutable Point textureOrigin_;
};

} // namespace platform::gpu
