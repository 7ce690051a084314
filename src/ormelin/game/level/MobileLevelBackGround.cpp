/*
 * Shows one section's picture scaled to cover the stage, and lets the slow decoding run ahead of
 * time. prepare starts a decode and leaves its future in one shared slot; create takes that result
 * if section and stage size still match, and otherwise decodes on the spot. The texture is made in
 * create, not in the decoding task.
 */
#include "ormelin/game/level/MobileLevelBackGround.h"

#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Pictures.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"

#include <future>

namespace ormelin {

namespace {

// A section's picture, decoded and fitted to a stage.
struct Decoded {
    std::shared_ptr<const Bitmap> picture;
    Point size;
    double scale = 1;
    double pixelsPerPoint = 1;
};

Decoded decode(int section, Point stage)
{
    Decoded decoded;
    const std::string file = fmt::format("assets/scenery/bBG{:02}.jpg", section);
    try {
        decoded.picture = loadPicture(file);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", file, error.what()));
    }
    decoded.size = {double(decoded.picture->width()), double(decoded.picture->height())};
    // The larger ratio covers the stage and lets the other side overhang. A 1000x500 picture on an
    // 800x600 stage gets max(0.8, 1.2) = 1.2 and is drawn 1200x600.
    decoded.scale = std::max(stage.x / decoded.size.x, stage.y / decoded.size.y);
    // A pixel is a point, and the texture keeps that size however few pixels it keeps.
    decoded.pixelsPerPoint = fitPictureToScreen(decoded.picture, 1, decoded.scale);
    return decoded;
}

struct Prepared {
    int section = 0;
    Point stage;
    std::future<Decoded> decoded;
};

Prepared& prepared()
{
    static Prepared prepared;
    return prepared;
}

Point stageSize()
{
    return {double(StageUtil::STAGE_WIDTH), double(StageUtil::STAGE_HEIGHT)};
}

} // namespace

void MobileLevelBackGround::prepare(int section)
{
    Prepared& state = prepared();
    const Point stage = stageSize();
    // The stage size is part of the match because the scale was worked out from it.
    if ((image_ && section == section_) ||
        (state.decoded.valid() && state.section == section && state.stage == stage)) {
        return;
    }
    // Without pixels there is only a header to read, and no thread is needed.
    const auto policy = Bitmap::drawsPixels() ? std::launch::async : std::launch::deferred;
    // Replacing an async decode that is still running waits here until that one ends.
    state = {section, stage, std::async(policy, [section, stage] { return decode(section, stage); })};
}

void MobileLevelBackGround::create(int section)
{
    if (!image_ || section != section_) {
        destroy();
        section_ = section;
        Prepared& state = prepared();
        const Point stage = stageSize();
        const bool isPrepared = state.decoded.valid() && state.section == section && state.stage == stage;
        // get() waits for an unfinished decode, throws its FormatError here, and leaves the future
        // invalid, so a prepared picture is used once.
        Decoded decoded = isPrepared ? state.decoded.get() : decode(section, stage);
        image_ = gpu::Image::create(
            std::make_shared<gpu::Texture>(std::move(decoded.picture), decoded.pixelsPerPoint, decoded.size));
        image_->setScale(decoded.scale);
        // Centres the overhang: 1200 wide on a stage of 800 gives x = -200.
        image_->setPosition((stage - Point{image_->width(), image_->height()}) * 0.5);
    }
    GpuGlobal::CONTAINER->addChild(image_);
}

void MobileLevelBackGround::destroy()
{
    DestroyUtil::remove(image_);
}

void MobileLevelBackGround::addImageOverBG(const GpuPtr& image)
{
    if (gpu::Sprite* layer = image_ ? image_->parent() : nullptr) {
        image->removeFromParent();
        // The index is read after the image has left its old parent, since leaving this same layer
        // can shift the picture's index.
        layer->addChildAt(image, layer->getChildIndex(image_) + 1);
    }
}

} // namespace ormelin
