/*
 * Plays one level to its win, returns to the map and opens the level again, to check that tile
 * textures and the parsed board are released in between and rebuilt on the next visit. The shared
 * texture table shows what is still cached, and a weak pointer shows whether a tile's texture is
 * held anywhere at all.
 */
#include "PlayTest.h"
#include "ormelin/gpu/TextureData.h"
#include "platform/gpu/Image.h"
#include "velloqengine/core/ScreenManager.h"

using namespace ormelin;

namespace {

using LevelEnd = PlayTest;

int tileLooks()
{
    return std::ranges::count_if(TextureData::dTexture,
                                 [](const auto& entry) { return entry.first.starts_with("piece_"); });
}

// What a level drew and read is let go once the player is back on the map, so that memory does not grow with the levels
// played.
TEST_F(LevelEnd, ItsTileLooksAndItsBoardGoWithItAndTheBoardComesBackWithIt)
{
    play(R"("goals": [{"type": "points", "amount": 500}], "layout": [["E", 0, "Exn2"], [0, "s", 0], [0, 0, 0]])");
    // A shared pointer here would keep the texture alive and spoil the check after the return to
    // the map.
    const std::weak_ptr<gpu::Texture> look = tileAt({0, 0})->image->texture();
    EXPECT_GT(tileLooks(), 2);

    levels.notifyWordMatch("AT");
    levels.addPoints(500);
    ASSERT_TRUE(driver.waitUntil([this] { return shows("LevelResultView"); }, 20));
    driver.tapWhenReady("$continue", 10);
    ASSERT_TRUE(driver.waitUntil([] { return ScreenManager::getInstance().getCurrentScreenId() == "map"; }, 10));
    driver.wait(2);

    EXPECT_EQ(tileLooks(), 0);
    EXPECT_TRUE(look.expired()) << "nothing holds the texture of a tile any longer";
    EXPECT_TRUE(ResourceManager::getInstance().exists("level_024")) << "a file put in place of the shipped one stays";
    EXPECT_TRUE(level().vvLayout.empty());

    driver.tapWhenReady("level_24", 20);
    driver.tapWhenReady("$play");
    driver.wait(9);
    ASSERT_TRUE(tileAt({2, 0}));
    // The "n2" of the layout code gives the countdown of 2.
    EXPECT_EQ(tileAt({2, 0})->countdown(), 2) << "a level chosen again has its board back";
}

} // namespace
