/*
 * Makes a new clip at each call, writes the text and its colour into the clip's field, and then
 * fits the field to that text.
 */
#include "ormelin/game/level/piece/FloatingText.h"

#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

constexpr double SPARE_WIDTH = 10;

} // namespace

ClipPtr FloatingText::createArt(std::string_view clipName, std::string_view value, Color color)
{
    auto art = vec::Clip::create(clipName);
    const auto field = art->text("$value");
    field->setText(value);
    field->setColor(color);
    // Measured after setText, since the width depends on the text: one 30 wide gets a box of 40.
    field->setBoxWidth(field->textWidth() + SPARE_WIDTH);
    return art;
}

} // namespace ormelin
