/*
 * Drives a game without a window and checks what a player could reach, and what the application is
 * told. Buttons, tweens and application signals write their names into one list, so its order
 * shows the order of events. The last test stands apart: it checks that a data folder has one
 * holder at a time and that others can leave links for it.
 */
#include "platform/gpu/Button.h"
#include "platform/gpu/Engine.h"
#include "platform/gpu/Quad.h"
#include "platform/host/Application.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Stage.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

class HeadlessHostTest : public support::HostTest {
protected:
    Callback<> note(const std::string& event)
    {
        return {this, [this, event] { heard.push_back(event); }};
    }

    std::shared_ptr<gpu::Button> addButton(const std::string& name, Point position)
    {
        auto button = gpu::Button::create(gpu::Texture::fromBitmap(std::make_shared<Bitmap>(100, 50)));
        button->setButtonName(name);
        button->setPosition(position);
        // The name is both what the driver looks up and what is heard when the button fires.
        button->triggered.add(note(name));
        gpu::Engine::stage()->addChild(button);
        return button;
    }

    std::vector<std::string> heard;
};

TEST_F(HeadlessHostTest, TheVectorListIsHitFirstAndOnlyReachableButtonsAreListed)
{
    addButton("covered", {0, 0});
    addButton("half covered", {0, 100});
    // Its left edge is on the stage's right border, so no part of it can be tapped.
    addButton("off screen", {480, 0});
    // With no listener a button does nothing, so it is not listed.
    addButton("deaf", {0, 300})->triggered.clear();
    // Added last, it lies over the buttons up to x = 60. That hides the centre of the half covered
    // one, at x = 50, and leaves 60 to 100 free, so the driver has to find a free point to tap.
    const auto dimmer = gpu::Quad::create(60, 200);
    gpu::Engine::stage()->addChild(dimmer);

    const auto dialog = vec::Shape::create();
    dialog->addRect({0, 0, 100, 50}, {0, 0});
    dialog->setName("$ok");
    dialog->setButton(true);
    dialog->clicked.add(note("$ok"));
    vec::Stage::instance()->addChild(dialog);

    EXPECT_THAT(driver.buttonNames(), ElementsAre("$ok", "half covered"));
    // Beyond the dimmer, where both the dialog and the covered button lie; the vector list must
    // win.
    driver.tap(Point{80, 20});
    driver.tap("half covered");
    EXPECT_THAT(heard, ElementsAre("$ok", "half covered"));
    EXPECT_THROW(driver.tap("covered"), std::runtime_error);
}

TEST_F(HeadlessHostTest, AButtonThatSlidesInIsTappedOnceItRests)
{
    const auto button = addButton("play", {300, 0});
    // The tap may come only after the delay and the slide, which the order of what is heard
    // confirms.
    Tween::from(this, button, 0.1).x(-2000).delay(2).onComplete(note("arrived"));
    driver.tapWhenReady("play");
    EXPECT_THAT(heard, ElementsAre("arrived", "play"));
}

TEST_F(HeadlessHostTest, TheGameHearsEachChangeOfItsLifeOnceAndHasTimeToWindUp)
{
    Application& application = Application::instance();
    application.activated.add(note("activated"));
    application.deactivated.add(note("deactivated"));
    application.invoked.add({this, [this](const std::vector<std::string>& links) { heard.push_back(links.at(0)); }});
    // The call is due half a second after the signal, so it is heard only if frames go on running
    // while the application exits.
    application.exiting.add({this, [this] { delayedCall(0.5, note("wound up")); }});

    // The game is in front already, so this is no change and must not be heard; nor is the second
    // move to the background.
    host.setInBackground(false);
    host.setInBackground(true);
    host.setInBackground(true);
    // Opening a link brings the game back to the front, so "activated" is heard before the link.
    host.openLink("ormelin://redeem?id=A");
    driver.runFrames();
    host.quit();

    EXPECT_THAT(heard, ElementsAre("deactivated", "activated", "ormelin://redeem?id=A", "wound up"));
}

TEST(DataFolderTest, IsPrivateHeldByOneAndPassesLinksToItsHolder)
{
    const TemporaryFolder parent;
    const auto path = parent.path() / "deep" / "ormelin";
    // Makes the missing parent folder too. It is optional so that the test can let go of the
    // folder later.
    std::optional<DataFolder> first(path);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_all);

    EXPECT_FALSE(DataFolder(path).isHeld());
    // The line break must arrive within one link, and the empty link below as an entry of its own,
    // so neither can serve to separate links.
    DataFolder(path).handOver("a://b?c=d\ne");
    DataFolder(path).handOver("");
    EXPECT_THAT(first->takeHandedLinks(), ElementsAre("a://b?c=d\ne", ""));
    // Taking the links removes them, so none is delivered twice.
    EXPECT_THAT(first->takeHandedLinks(), ElementsAre());

    // Destroying the holder frees the folder for the next one.
    first.reset();
    EXPECT_TRUE(DataFolder(path).isHeld());
}

} // namespace
