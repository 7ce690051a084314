/*
 * Keeps the stage's size and the shift that the margins give, and works out centred positions from
 * both. init() comes first, as the size is 0 until then; it also resets the margins, so
 * addBoundary() belongs after it.
 */
#include "ormelin/util/StageUtil.h"

#include "platform/vector/Stage.h"

namespace ormelin {

namespace {

// How far the margins move the centre.
int shiftX = 0;
int shiftY = 0;

} // namespace

void StageUtil::init()
{
    const auto& stage = vec::Stage::instance();
    STAGE = stage;
    STAGE_WIDTH = stage->stageWidth();
    STAGE_HEIGHT = stage->stageHeight();
    addBoundary(0);
}

void StageUtil::addBoundary(int top, int bottom, int left, int right)
{
    // Half of each margin counts: 40 on the left and 10 on the right move the centre by 20 - 5 =
    // 15.
    shiftX = (left >> 1) - (right >> 1);
    shiftY = (top >> 1) - (bottom >> 1);
}

int StageUtil::getCenterX(const vec::DisplayObject& object)
{
    return (STAGE_WIDTH >> 1) - (toInt(object.width()) >> 1) + shiftX;
}

int StageUtil::getCenterY(const vec::DisplayObject& object)
{
    return (STAGE_HEIGHT >> 1) - (toInt(object.height()) >> 1) + shiftY;
}

void StageUtil::centerX(vec::DisplayObject& object)
{
    object.setX(getCenterX(object));
}

void StageUtil::centerY(vec::DisplayObject& object)
{
    object.setY(getCenterY(object));
}

void StageUtil::centerXY(vec::DisplayObject& object)
{
    centerX(object);
    centerY(object);
}

} // namespace ormelin
