#include "ormelin/gpu/ImageObject.h"

#include "ormelin/gpu/ImageUtil.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "platform/vector/Rasterize.h"

#include <cmath>

namespace ormelin {

std::shared_ptr<ImageObject> ImageObject::create(vec::DisplayObject& display, double scale)
{
    return std::make_shared<ImageObject>(display, scale);
}

ImageObject::ImageObject(vec::DisplayObject& display, double scale)
{
    try {
        parts_.push_back(ImageUtil::getImage(display, scale));
    } catch (const std::length_error&) {
        cutIntoFour(display, scale);
    }
}

void ImageObject::cutIntoFour(vec::DisplayObject& display, double scale)
{
    partWidth_ = toInt(std::ceil(display.width() / 2));
    partHeight_ = toInt(std::ceil(display.height() / 2));
    display.setSize(2 * partWidth_, 2 * partHeight_);

    for (const int top : {0, partHeight_}) {
        for (const int left : {0, partWidth_}) {
            const Matrix matrix = Matrix::scaling(scale).then(Matrix::translation(-left, -top));
            const auto texture = gpu::Texture::fromBitmap(vec::rasterize(display, partWidth_, partHeight_, matrix));
            parts_.emplace_back(ImageUtil::getImageWithTexture(texture))->setPosition(left, top);
        }
    }
}

gpu::Sprite* ImageObject::parent() const
{
    return parts_.empty() ? nullptr : parts_[0]->parent();
}

double ImageObject::x() const
{
    return parts_.empty() ? 0 : parts_[0]->x();
}

double ImageObject::y() const
{
    return parts_.empty() ? 0 : parts_[0]->y();
}

double ImageObject::alpha() const
{
    return parts_.empty() ? 0 : parts_[0]->alpha();
}

void ImageObject::setX(double x)
{
    for (int i = 0; i < imagesAmount(); ++i) {
        parts_[i]->setX(x + i % 2 * partWidth_);
    }
}

void ImageObject::setY(double y)
{
    for (int i = 0; i < imagesAmount(); ++i) {
        parts_[i]->setY(y + (i < 2 ? 0 : partHeight_));
    }
}

void ImageObject::setAlpha(double alpha)
{
    for (const auto& part : parts_) {
        part->setAlpha(alpha);
    }
}

void ImageObject::setTouchable(bool touchable)
{
    for (const auto& part : parts_) {
        part->setTouchable(touchable);
    }
}

double ImageObject::width() const
{
    return parts_.empty() ? 0 : isCut() ? 2 * partWidth_ : parts_[0]->width();
}

double ImageObject::height() const
{
    return parts_.empty() ? 0 : isCut() ? 2 * partHeight_ : parts_[0]->height();
}

void ImageObject::setWidth(double width)
{
    for (const auto& part : parts_) {
        part->setWidth(isCut() ? std::trunc(width / 2) : width);
    }
}

void ImageObject::setHeight(double height)
{
    for (const auto& part : parts_) {
        part->setHeight(isCut() ? std::trunc(height / 2) : height);
    }
}

void ImageObject::show(const SpritePtr& container)
{
    if (container) {
        for (const auto& part : parts_) {
            container->addChild(part);
        }
    }
}

void ImageObject::hide()
{
    for (const auto& part : parts_) {
        part->removeFromParent();
    }
}

void ImageObject::destroy()
{
    dropCallbacks();
    for (const auto& part : std::exchange(parts_, {})) {
        part->dispose();
        part->texture()->dispose();
    }
}

void ImageObject::refreshIndex(int index)
{
    for (const auto& part : parts_) {
        if (gpu::Sprite* container = part->parent()) {
            container->setChildIndex(part, index);
        }
    }
}

int ImageObject::getIndex() const
{
    int highest = -1;
    for (const auto& part : parts_) {
        highest = std::max(highest, part->parent() ? part->parent()->getChildIndex(part) : -1);
    }
    return highest;
}

void ImageObject::addClickEvent(Callback<> callback, std::string_view buttonName)
{
    removeClickEvent();
    for (const auto& part : parts_) {
        part->setButtonName(buttonName);
        part->touched.add({&clicks_, [callback](const gpu::Touch& touch) {
                               if (touch.phase != gpu::TouchPhase::hover) {
                                   callback();
                               }
                           }});
    }
}

void ImageObject::removeClickEvent()
{
    clicks_.dropCallbacks();
    for (const auto& part : parts_) {
        part->setButtonName("");
    }
}

} // namespace ormelin
