/*
 * Exercises the display layer with plain coloured boxes in place of real art: images cut to fit
 * textures, clips whose buttons become separate objects, windows that close themselves, vector
 * buttons and the object pool. The fixture sets up the stage and the root before each test, and
 * taps counts what the listeners hear. Input comes through the driver or as a broadcast back key,
 * and waits let the game react.
 */
#include "ormelin/display/ClassicButton.h"
#include "ormelin/display/SlidingWindow.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/GpuGame.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/gpu/ImageObject.h"
#include "ormelin/mobile/MobileButtonEvent.h"
#include "ormelin/pool/PoolController.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Texture.h"
#include "platform/vector/Container.h"
#include "support/HostTest.h"
#include "velloqengine/device/DeviceUtil.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/utils/GraphicsUtil.h"

using namespace ormelin;

namespace {

// The rectangle is drawn from its own origin and then moved, so the place is relative to the
// parent. The name is what the tests look buttons up by.
ContainerPtr box(std::string_view name, Rect place)
{
    auto shape = GraphicsUtil::getRectangle(0x336699, 1, place.width, place.height);
    shape->setName(name);
    shape->setPosition(place.x, place.y);
    return shape;
}

ContainerPtr windowClip()
{
    auto clip = box("", {0, 0, 201, 100});
    clip->addChild(box("$ok", {20, 40, 50, 30}));
    clip->addChild(box("$close", {160, 0, 40, 40}));
    clip->addChild(box("$booster_button_1", {100, 40, 50, 50}));
    return clip;
}

struct Window : SlidingWindow {
    Window() : SlidingWindow("TestWindow") {}

    // Both buttons share one counter and both hide the window. The counter is held by reference,
    // so it has to outlive the window.
    void open(int& taps)
    {
        dim(GpuGlobal::CONTAINER, 0.4);
        present(windowClip(), 2);
        for (const char* name : {"$ok", "$close"}) {
            onTap(name, {this, [this, &taps] {
                             ++taps;
                             hide();
                         }});
        }
    }
};

struct DisplayLayer : support::HostTest {
    DisplayLayer()
    {
        DeviceUtil::isAndroid = true;
        StageUtil::init();
        gpu::Engine::setRoot(GpuGame::create());
    }

    static void pressBack() { EventBroadcaster::broadcastEvent(MobileButtonEvent(MobileButtonEvent::BACK)); }

    int taps = 0;
};

TEST_F(DisplayLayer, ArtTooLargeForOneTextureIsCutIntoFourThatMoveTogether)
{
    gpu::Texture::setMaxSide(128);
    // Only the height of 201 passes the limit of 128, yet the cut goes both ways and gives four
    // parts.
    const auto image = ImageObject::create(*box("", {0, 0, 101.3, 201}));
    image->show(GpuGlobal::CONTAINER);
    image->setX(10);
    image->setWidth(103);
    ASSERT_EQ(image->imagesAmount(), 4);
    // The last part starts at 10 + 51. The requested width of 103 is shared out as two whole 51s,
    // so the width reads back as 102.
    EXPECT_EQ(GpuGlobal::CONTAINER->getChildAt(3)->bounds(), (Rect{61, 101, 51, 101}));
    EXPECT_EQ(image->width(), 102);

    image->destroy();
    // A second destroy has to be harmless.
    image->destroy();
    EXPECT_EQ(GpuGlobal::CONTAINER->numChildren(), 0);
    EXPECT_EQ(image->getIndex(), -1);
}

TEST_F(DisplayLayer, AClipsButtonsAreSplitOffPlacedRedrawnAndGivenBack)
{
    const auto clip = windowClip();
    const auto object = GpuObject::create(clip, 2);
    GpuGlobal::FRONT->addChild(object->container);
    object->center(100);
    EXPECT_EQ(object->container->position(), (Point{39, 350}));
    // The position is the clip's 100, 40 at scale 2, while the side is expected to be 84 and not
    // the doubled 50.
    EXPECT_EQ(object->getButton("$booster_button_1")->button->bounds(), (Rect{200, 80, 84, 84}));

    const auto close = windowClip()->child("$close");
    object->addEventToButton("$close", {this, [this] { ++taps; }});
    driver.wait(0.5);
    // The new picture comes from another copy of the clip. The tap below shows that the listener
    // added earlier outlives the redraw, and the count of 0 that the back key does not reach this
    // button.
    object->updateButtonVisual(close);
    pressBack();
    EXPECT_EQ(taps, 0);
    driver.tap("$close");
    EXPECT_EQ(taps, 1);

    object->destroy();
    // The buttons were taken out of the clip for separate drawing; destroy must put them back, as
    // the clip belongs to the caller.
    EXPECT_TRUE(clip->findChild("$ok"));
    EXPECT_EQ(GpuGlobal::FRONT->numChildren(), 0);
}

TEST_F(DisplayLayer, AForgottenWindowLivesUntilItsOneTapHasClosedIt)
{
    for (const bool byBackKey : {false, true}) {
        taps = 0;
        std::weak_ptr<Window> watcher;
        {
            const auto window = std::make_shared<Window>();
            window->open(taps);
            // Once this block ends the test holds only a weak pointer, so the window has to be
            // kept alive elsewhere until it closes.
            watcher = window;
        }
        // A back key pressed right after opening must be ignored, or the count below would not be
        // 0.
        pressBack();
        driver.wait(0.6);
        ASSERT_EQ(taps, 0);

        // At scale 2 the button lies at 40, 80 and measures 100 by 60, so its middle is 90, 110
        // from the window's corner.
        const Point ok = Point{39, 300} + Point{90, 110};
        // The second attempt follows at once, while the window is closing, and must not count.
        for (int attempt = 0; attempt < 2; ++attempt) {
            byBackKey ? pressBack() : driver.tap(ok);
        }
        driver.wait(0.5);
        EXPECT_EQ(taps, 1);
        EXPECT_TRUE(watcher.expired());
        EXPECT_EQ(GpuGlobal::FRONT->numChildren() + GpuGlobal::CONTAINER->numChildren(), 0);
    }
}

TEST_F(DisplayLayer, AVectorButtonClicksOnceWhereverInItsRestingAreaItIsReleased)
{
    const auto clip = box("$ok", {100, 100, 200, 100});
    StageUtil::STAGE->addChild(clip);
    const auto button = std::make_shared<ClassicButton>(clip, Callback<>{this, [this] { ++taps; }}, nullptr, true);

    // The resting area runs from x 100 to 300: a release at 102 still clicks, one at 90 does not.
    for (const auto& [releaseX, clicks] : {std::pair{200, 1}, {102, 1}, {90, 0}}) {
        taps = 0;
        driver.drag({200, 150}, {double(releaseX), 150});
        driver.wait(0.6);
        EXPECT_EQ(taps, clicks) << releaseX;
        EXPECT_EQ(clip->bounds(), (Rect{100, 100, 200, 100}));
    }
    pressBack();
    button->removeEvents();
    pressBack();
    // The last case left the count at 0, so this 1 comes from the first back key alone; after
    // removeEvents the second is not heard.
    EXPECT_EQ(taps, 1);
}

TEST(Pool, LendsTheOldestAvailableObjectAndForgetsAllAtAClean)
{
    PoolController& pool = PoolController::getInstance();
    const auto first = pool.lend("tile", gpu::Sprite::create);
    const auto second = pool.lend("tile", gpu::Sprite::create);
    // Returning an object under a different id must not make it available under its own.
    pool.releaseObject("other", first);
    EXPECT_FALSE(pool.isThereAnyObjectAvailable("tile"));

    pool.releaseObject("tile", second);
    pool.releaseObject("tile", first);
    // The oldest is judged by when it was first lent, not by when it came back: second was
    // released earlier, yet first is given.
    EXPECT_EQ(pool.getObjectById<gpu::Sprite>("tile"), first);

    pool.clean();
    // After a clean the pool no longer knows the object, so releasing it adds nothing.
    pool.releaseObject("tile", first);
    EXPECT_FALSE(pool.getObjectById<gpu::Sprite>("tile"));
}

} // namespace
