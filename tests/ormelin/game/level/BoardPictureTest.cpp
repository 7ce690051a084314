/*
 * Checks that a board picture prepared ahead never changes what a level shows. Each case builds
 * the picture once as a reference, prepares a picture for the same or another board, builds again
 * and compares all pixels.
 */
#include "ormelin/game/level/view/BoardPicture.h"
#include "DrawnBoard.h"
#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/view/BoardDrawing.h"
#include "ormelin/gpu/ImageObject.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "platform/vector/Container.h"

#include <gtest/gtest.h>

namespace ormelin {
namespace {

// The picture that the build of the level takes, as pixels.
std::vector<uint32_t> builtPicture(const LevelModel& level)
{
    const auto drawing = vec::Container::create();
    BoardDrawing::draw(level, *drawing);
    const auto picture = BoardPicture::take(level, *drawing);
    const auto holder = gpu::Sprite::create();
    picture->show(holder);
    const Bitmap& bitmap = *dynamic_cast<const gpu::Image&>(*holder->getChildAt(0)).texture()->bitmap();
    // The pixels are copied out because the picture is destroyed before the function returns.
    std::vector<uint32_t> pixels(bitmap.pixels(), bitmap.pixels() + size_t(bitmap.width()) * bitmap.height());
    // The width tells apart pictures with equally many pixels in another shape, as 2 by 3 and 3 by
    // 2.
    pixels.push_back(bitmap.width());
    picture->destroy();
    return pixels;
}

// Whatever was drawn ahead, a level's build shows its own board.
TEST(BoardPicture, ABuildShowsItsOwnBoardWhateverWasDrawnAhead)
{
    Bitmap::setDrawsPixels(true);
    StageUtil::STAGE_WIDTH = 480;
    LevelData::SCALE_GRID = StageUtil::STAGE_WIDTH / LevelData::MAX_COL;
    // The pairs are the same board, a moved start cell, a gap in place of an empty cell, and 5 by
    // 3 cells after 3 by 2.
    const struct {
        std::string_view ahead;
        std::string_view built;
    } cases[] = {
        {"..*/...", "..*/..."},
        {"..*/...", ".*./..."},
        {"..*/...", "..*/..-"},
        {"..*/...", "...../..*../....."},
    };
    for (const auto& [ahead, built] : cases) {
        const DrawnBoard board(built);
        const std::vector<uint32_t> drawnNow = builtPicture(board.level);
        // This board is gone at the end of the statement, so whatever prepare keeps has to stand
        // without it.
        BoardPicture::prepare(DrawnBoard(ahead).level);
        EXPECT_EQ(builtPicture(board.level), drawnNow) << ahead << " then " << built;
    }
}

} // namespace
} // namespace ormelin
