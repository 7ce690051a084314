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
    const auto drawing = vec::Container::create();
    BoardDrawing::draw(level, *drawing);
    // A level whose layout has not come yet has nothing to draw.
    if (drawing->width() >= 1 && drawing->height() >= 1) {
        prepared_ = draw(*drawing);
        preparedLayout_ = layoutOf(level);
    }
}

std::shared_ptr<ImageObject> BoardPicture::take(const LevelModel& level, vec::Container& drawing)
{
    if (prepared_ && preparedLayout_ == layoutOf(level)) {
        return std::exchange(prepared_, nullptr);
    }
    DestroyUtil::destroy(prepared_);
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
    std::string layout = fmt::format("{}x{}", level.col, level.row);
    for (int row = 0; row < level.row; ++row) {
        for (int column = 0; column < level.col; ++column) {
            layout += fmt::format(" {}", level.codeAt({column, row}));
        }
    }
    return layout;
}

} // namespace ormelin
