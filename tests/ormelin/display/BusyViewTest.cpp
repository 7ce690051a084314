#include "ormelin/language/LanguageData.h"
#include "ormelin/mobile/persist/States.h"
#include "platform/vector/Stage.h"
#include "support/HostTest.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

using testing::Contains;
using testing::Not;

struct BusyViewTest : support::HostTest {
    BusyViewTest() : HostTest(withPixels())
    {
        startWith({{std::string(ormelin::States::USER_DATA_MAX_LEVEL), 24}});
        EXPECT_TRUE(driver.waitUntil([this] { return driver.hasButton("settings") && !driver.isBusy(); }, 30));
        driver.wait(2);
    }

    struct Showing {
        std::weak_ptr<vec::DisplayObject> view;
        std::vector<std::string> texts;
        // The stage's picture in each frame of its fade, and once it covers the stage.
        std::vector<std::vector<uint32_t>> frames;
    };

    // What the stage shows while the game waits for a moment.
    Showing show()
    {
        Showing showing;
        velloqengine::DataLoaderEvent::raise();
        for (int frame = 0; frame < 16; ++frame) {
            driver.runFrames();
            const Bitmap& picture = vec::Stage::instance()->picture();
            const auto size = static_cast<std::ptrdiff_t>(picture.width()) * picture.height();
            showing.frames.emplace_back(picture.pixels(), picture.pixels() + size);
        }
        showing.view = findOnStage("DataLoaderView");
        showing.texts = driver.texts();
        velloqengine::DataLoaderEvent::lower();
        driver.wait(1);
        EXPECT_EQ(findOnStage("DataLoaderView"), nullptr);
        return showing;
    }

    static bool isSame(const Showing& one, const Showing& other)
    {
        return !one.view.expired() && one.view.lock() == other.view.lock() && one.frames == other.frames;
    }
};

// Each showing shows the one clip whose fading picture the stage keeps, so that none draws it in its first frame; after
// a change of language that clip is made again, once, before the busy view next shows, and the old one goes.
TEST_F(BusyViewTest, ShowsTheClipItKeepsInTheLanguageOfTheGame)
{
    const Showing first = show();
    ASSERT_FALSE(first.view.expired());
    EXPECT_THAT(first.texts, Contains("Loading..."));
    EXPECT_TRUE(isSame(show(), first));

    for (const char* button : {"settings", "language", "de_DE"}) {
        driver.tapWhenReady(button);
    }
    ASSERT_TRUE(driver.waitUntil([this] { return driver.hasButton("settings") && !driver.isBusy(); }, 30));
    driver.wait(2);
    ASSERT_EQ(ormelin::LanguageData::LANGUAGE, "de");

    const Showing inGerman = show();
    EXPECT_TRUE(first.view.expired());
    EXPECT_THAT(inGerman.texts, Contains("Lädt..."));
    EXPECT_THAT(inGerman.texts, Not(Contains("Loading...")));
    EXPECT_TRUE(isSame(show(), inGerman));
}

} // namespace
