#include "ormelin/gpu/ImageObject.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/gpu/TextureUtil.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/Bitmap.h"
#include "platform/core/Frames.h"
#include "platform/gpu/Button.h"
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

bool samePixels(const Bitmap& one, const Bitmap& other)
{
    return one.width() == other.width() && one.height() == other.height() && one.hasPixels() && other.hasPixels() &&
           std::equal(one.pixels(), one.pixels() + size_t(one.width()) * one.height(), other.pixels());
}

// What is left of a picture in parts can be drawn at once, to the same pixels, with the one call.
TEST_F(ImageObjectTest, APictureInPartsCanBeFinishedAtOnce)
{
    constexpr double SCALE = 2.25;
    driver.start();
    const auto art = vec::Clip::create("mcInvite");
    art->scaleBy(SCALE);
    const auto whole = TextureUtil::getBitmapDataWithScale(*art, SCALE);
    int calls = 0;
    const auto picture = ImageObject::createInParts(*art, SCALE, {programOwner(), [&] { ++calls; }});
    const auto holder = gpu::Sprite::create();
    picture->show(holder);
    platform::Frames::run();
    picture->finish();
    picture->finish();
    EXPECT_TRUE(picture->isDrawn());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(samePixels(*static_cast<const gpu::Image&>(*holder->getChildAt(0)).texture()->bitmap(), *whole));
}

// A window drawn in parts draws its buttons once its picture is whole: until then they have their size and show
// nothing; then they show what they would have at once.
TEST_F(ImageObjectTest, AWindowInPartsDrawsItsButtonsOnceItsPictureIsWhole)
{
    constexpr double SCALE = 2.25;
    driver.start();
    const auto at = [](const GpuObject& window) { return window.getButton("$play")->button->upTexture(); };
    // A texture that shows nothing has let go of its pixels.
    const auto showsTheSame = [&](const GpuObject& one, const GpuObject& other) {
        return at(one)->bitmap() && samePixels(*at(one)->bitmap(), *at(other)->bitmap());
    };
    const auto atOnce = GpuObject::create(vec::Clip::create("mcLevelDetail"), SCALE);
    bool isWhole = false;
    const auto inParts =
        GpuObject::create(vec::Clip::create("mcLevelDetail"), SCALE, true, {programOwner(), [&] { isWhole = true; }});
    ASSERT_FALSE(inParts->isDrawn());
    EXPECT_EQ(at(*inParts)->width(), at(*atOnce)->width());
    EXPECT_EQ(at(*inParts)->height(), at(*atOnce)->height());
    EXPECT_FALSE(showsTheSame(*inParts, *atOnce));

    for (int frame = 0; frame < 100 && !isWhole; ++frame) {
        platform::BackgroundWork::waitForAll();
        platform::Frames::run();
    }
    ASSERT_TRUE(isWhole);
    EXPECT_TRUE(showsTheSame(*inParts, *atOnce));
    atOnce->destroy();
    inParts->destroy();
}

} // namespace
