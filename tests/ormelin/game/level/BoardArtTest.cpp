#include "ormelin/game/level/piece/BoardArt.h"
#include "DrawnBoard.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/piece/PieceBox.h"
#include "ormelin/game/level/view/LevelGridView.h"
#include "ormelin/gpu/TextureData.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/MovieClip.h"
#include "platform/gpu/Sprite.h"

#include <gtest/gtest.h>

#include <cstring>

namespace ormelin {
namespace {

LevelModel levelOfLayout(std::string_view layout)
{
    LevelModel level;
    level.deserializeDetails(levelFile(fmt::format(R"({{"layout": {}}})", layout)));
    return level;
}

// The crate of a box has a few dozen frames, too many to draw in the frame that builds the level: they are drawn while
// the loading screen shows, and the build takes those very textures. A level without boxes draws none of them.
TEST(BoardArt, TheCratesOfALevelAreDrawnBeforeItsBuild)
{
    Bitmap::setDrawsPixels(true);
    StageUtil::STAGE_WIDTH = 480;
    LevelData::SCALE_GRID = StageUtil::STAGE_WIDTH / LevelData::MAX_COL;
    TextureData::clean();

    LevelGridView::prepare(levelOfLayout(R"([[0, "s", 0], [0, "A", 0]])"));
    EXPECT_TRUE(TextureData::dTexture.empty());

    LevelGridView::prepare(levelOfLayout(R"([[0, "s", 0], [0, 0, "b"]])"));
    const auto drawnAhead = TextureData::dTexture;
    EXPECT_GT(drawnAhead.size(), 1u);
    const auto tile = gpu::Sprite::create();
    const PieceBox box(*tile, false);
    EXPECT_EQ(TextureData::dTexture, drawnAhead);
    TextureData::clean();
}

// Until a crate breaks, its frames drawn ahead wait packed, and they give the pixels that drawing them then would.
TEST(BoardArt, TheFramesDrawnAheadWaitPackedAndGiveTheirPixels)
{
    Bitmap::setDrawsPixels(true);
    StageUtil::STAGE_WIDTH = 480;
    LevelData::SCALE_GRID = StageUtil::STAGE_WIDTH / LevelData::MAX_COL;
    TextureData::clean();
    BoardArt::drawAhead("mcPieceBox");
    auto drawnAhead = TextureData::dTexture;
    TextureData::clean();
    const auto drawnNow = BoardArt::animation("mcPieceBox", 1);
    ASSERT_EQ(size_t(drawnNow->numFrames()), drawnAhead.size());

    for (int frame = 1; frame <= drawnNow->numFrames(); ++frame) {
        const gpu::Texture& ahead = *drawnAhead.at(fmt::format("mcPieceBox_{}", frame));
        const gpu::Texture& now = *drawnNow->frames().at(frame - 1);
        ASSERT_NE(now.bitmap(), nullptr);
        const size_t bytes = now.heldBytes();
        EXPECT_LT(ahead.heldBytes(), bytes / 2) << frame;
        ASSERT_NE(ahead.bitmap(), nullptr);
        EXPECT_EQ(ahead.heldBytes(), bytes) << frame;
        EXPECT_EQ(std::memcmp(ahead.bitmap()->pixels(), now.bitmap()->pixels(), bytes), 0) << frame;
    }
    TextureData::clean();
}

} // namespace
} // namespace ormelin
