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
#include "platform/gpu/Texture.h"
#include "platform/vector/Clip.h"
#include "support/HostTest.h"

using namespace ormelin;

namespace {

struct ImageObjectTest : support::HostTest {
    ImageObjectTest() : HostTest(withPixels()) {}
};

constexpr double SCALE = 2.25;

bool samePixels(const Bitmap& one, const Bitmap& other)
{
    return one.width() == other.width() && one.height() == other.height() && one.hasPixels() && other.hasPixels() &&
           std::equal(one.pixels(), one.pixels() + size_t(one.width()) * one.height(), other.pixels());
}

// A window's art at the scale of a large screen, drawn at once, and begun in parts.
struct ArtInParts {
    explicit ArtInParts(const char* name) : art(vec::Clip::create(name))
    {
        art->scaleBy(SCALE);
        whole = TextureUtil::getBitmapDataWithScale(*art, SCALE);
        picture = ImageObject::createInParts(*art, SCALE, {programOwner(), [this] { ++calls; }});
        picture->show(holder);
    }
    ArtInParts(const ArtInParts&) = delete;
    ArtInParts& operator=(const ArtInParts&) = delete;

    const gpu::Texture& drawn() const { return *static_cast<const gpu::Image&>(*holder->getChildAt(0)).texture(); }

    const ClipPtr art;
    std::shared_ptr<Bitmap> whole;
    int calls = 0;
    std::shared_ptr<ImageObject> picture;
    const SpritePtr holder = gpu::Sprite::create();
};

// The windows with the richest art. Drawn a few parts a frame, each gives the picture that it gives when drawn at once,
// keeps its size meanwhile, and calls back once.
TEST_F(ImageObjectTest, DrawsLargeArtOverSeveralFramesIntoTheSamePicture)
{
    driver.start();
    for (const char* name : {"mcHeartsBuy", "mcLevelDetail", "mcDaily", "mcInvite", "mcInbox", "mcReward"}) {
        ArtInParts art(name);
        EXPECT_EQ(art.picture->width(), art.whole->width()) << name;
        EXPECT_EQ(art.picture->height(), art.whole->height()) << name;
        int frames = 0;
        for (; !art.picture->isDrawn() && frames < 100; ++frames) {
            EXPECT_EQ(art.calls, 0) << name;
            // As a headless run does: the art is drawn ahead on another thread.
            platform::BackgroundWork::waitForAll();
            platform::Frames::run();
        }
        EXPECT_GT(frames, 1) << name;
        EXPECT_EQ(art.calls, 1) << name;
        EXPECT_TRUE(samePixels(*art.drawn().bitmap(), *art.whole)) << name;
        EXPECT_EQ(art.drawn().texts().size(), art.whole->texts.size()) << name;
    }
}

// What is left of a picture in parts can be drawn at once, to the same pixels, with the one call.
TEST_F(ImageObjectTest, APictureInPartsCanBeFinishedAtOnce)
{
    driver.start();
    ArtInParts art("mcInvite");
    platform::Frames::run();
    art.picture->finish();
    art.picture->finish();
    EXPECT_TRUE(art.picture->isDrawn());
    EXPECT_EQ(art.calls, 1);
    EXPECT_TRUE(samePixels(*art.drawn().bitmap(), *art.whole));
}

// A window drawn in parts draws its buttons once its picture is whole: until then they have their size and show
// nothing; then they show what they would have at once.
TEST_F(ImageObjectTest, AWindowInPartsDrawsItsButtonsOnceItsPictureIsWhole)
{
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
