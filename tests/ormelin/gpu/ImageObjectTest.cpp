#include "ormelin/gpu/ImageObject.h"
#include "ormelin/gpu/TextureUtil.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Frames.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/vector/Clip.h"
#include "support/HostTest.h"

using namespace ormelin;

namespace {

struct ImageObjectTest : support::HostTest {
    ImageObjectTest() : HostTest(withPixels()) {}
};

// The windows with the richest art, at the scale of a large screen. Drawn a few parts a frame, each gives the picture
// that it gives when drawn at once, keeps its size meanwhile, and calls back once.
TEST_F(ImageObjectTest, DrawsLargeArtOverSeveralFramesIntoTheSamePicture)
{
    constexpr double SCALE = 2.25;
    driver.start();
    for (const char* name : {"mcHeartsBuy", "mcLevelDetail", "mcDaily", "mcInvite", "mcInbox", "mcReward"}) {
        const auto art = vec::Clip::create(name);
        art->scaleBy(SCALE);
        const auto whole = TextureUtil::getBitmapDataWithScale(*art, SCALE);

        int calls = 0;
        const auto picture = ImageObject::createInParts(*art, SCALE, {programOwner(), [&] { ++calls; }});
        const auto holder = gpu::Sprite::create();
        picture->show(holder);
        EXPECT_EQ(picture->width(), whole->width()) << name;
        EXPECT_EQ(picture->height(), whole->height()) << name;
        int frames = 0;
        for (; !picture->isDrawn() && frames < 100; ++frames) {
            EXPECT_EQ(calls, 0) << name;
            // As a headless run does: the art is drawn ahead on another thread.
            platform::BackgroundWork::waitForAll();
            platform::Frames::run();
        }
        EXPECT_GT(frames, 1) << name;
        EXPECT_EQ(calls, 1) << name;

        const auto& image = static_cast<const gpu::Image&>(*holder->getChildAt(0));
        const Bitmap& drawn = *image.texture()->bitmap();
        ASSERT_EQ(drawn.width(), whole->width());
        ASSERT_EQ(drawn.height(), whole->height());
        EXPECT_TRUE(
            std::equal(whole->pixels(), whole->pixels() + size_t(whole->width()) * whole->height(), drawn.pixels()))
            << name;
        EXPECT_EQ(image.texture()->texts().size(), whole->texts.size()) << name;
    }
}

} // namespace
