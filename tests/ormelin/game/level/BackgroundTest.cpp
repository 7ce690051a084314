#include "ormelin/game/level/MobileLevelBackGround.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"

#include <gtest/gtest.h>

namespace ormelin {
namespace {

// The shipped picture is 1440 x 1920. Shown at half its size or less, it is kept at half size; either way it covers
// the stage in the same place.
TEST(LevelBackground, CoversTheStageAndKeepsNoMorePixelsThanItShows)
{
    const struct {
        int section;
        int width, height;
        int pixelsAcross;
    } cases[] = {{1, 1080, 1920, 1440}, {2, 720, 1280, 1440}, {3, 540, 960, 720}, {4, 270, 480, 360}};
    for (const auto& [section, width, height, pixelsAcross] : cases) {
        GpuGlobal::CONTAINER = gpu::Sprite::create();
        StageUtil::STAGE_WIDTH = width;
        StageUtil::STAGE_HEIGHT = height;
        MobileLevelBackGround::create(section);
        const auto& image = GpuGlobal::CONTAINER->getChildAt(0);
        const auto* texture = dynamic_cast<const gpu::Image&>(*image).texture().get();
        EXPECT_EQ(texture->bitmap()->width(), pixelsAcross) << width;
        EXPECT_DOUBLE_EQ(image->bounds().height, height) << width;
        EXPECT_DOUBLE_EQ(image->bounds().center().x, width / 2.0) << width;
        MobileLevelBackGround::destroy();
    }
}

} // namespace
} // namespace ormelin
