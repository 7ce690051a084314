/*
 * Turns a board's drawing into a picture, ahead of time where it can. prepare() starts the picture
 * in parts and notes the layout it is for, and take() hands it over when the level has that same
 * layout, or drops it and draws at once. The state is static, so there is one prepared picture at
 * a time and it is given out once.
 */
#include "ormelin/game/level/view/BoardPicture.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/view/BoardDrawing.h"
#include "ormelin/gpu/ImageObject.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/vector/Container.h"

namespace ormelin {

void BoardPicture::prepare(const LevelModel& level)
{
    DestroyUtil::destroy(prepared_);
    preparedDrawing_ = vec::Container::create();
    BoardDrawing::draw(level, *preparedDrawing_);
    // A level whose layout has not come yet has nothing to draw.
    if (preparedDrawing_->width() >= 1 && preparedDrawing_->height() >= 1) {
        preparedDrawing_->setScale(LevelData::MOBILE_ZOOM);
        // Its squares are drawn once for each kind, and copied.
        prepared_ =
            ImageObject::createInParts(*preparedDrawing_, LevelData::MOBILE_ZOOM, {}, 4 * ImageObject::PART_PIXELS);
        preparedDrawing_->setScale(1);
        preparedLayout_ = layoutOf(level);
    }
}

std::shared_ptr<ImageObject> BoardPicture::take(const LevelModel& level, vec::Container& drawing)
{
    if (prepared_ && preparedLayout_ == layoutOf(level)) {
        // The remaining parts are drawn from preparedDrawing_, so the picture is finished before
        // that drawing is let go.
        prepared_->finish();
        preparedDrawing_ = nullptr;
        return std::exchange(prepared_, nullptr);
    }
    DestroyUtil::destroy(prepared_);
    preparedDrawing_ = nullptr;
    return draw(drawing);
}

std::shared_ptr<ImageObject> BoardPicture::draw(vec::Container& drawing)
{
    drawing.setScale(LevelData::MOBILE_ZOOM);
    auto picture = ImageObject::create(drawing, LevelData::MOBILE_ZOOM);
    drawing.setScale(1);
    return picture;
}

// All that the drawing depends on.
std::string BoardPicture::layoutOf(const LevelModel& level)
{
    // The size comes first because boards of 2x3 and 3x2 cells can list the same six codes.
    std::string layout = fmt::format("{}x{}", level.col, level.row);
    for (int row = 0; row < level.row; ++row) {
        for (int column = 0; column < level.col; ++column) {
            layout += fmt::format(" {}", level.codeAt({column, row}));
        }
    }
    return layout;
}

} // namespace ormelin
