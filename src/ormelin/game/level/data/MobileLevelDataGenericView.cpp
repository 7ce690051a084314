/*
 * Draws the limit's field as one picture with its label baked in, and lays a live text field over
 * it for the value. Later values go to that text field alone, so the picture is made once.
 */
#include "ormelin/game/level/data/MobileLevelDataGenericView.h"

#include "ormelin/game/level/data/PanelArt.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

namespace ormelin {

namespace {

constexpr double FONT_SIZE = 26;
constexpr double TEXT_HEIGHT = 36;
constexpr double TEXT_MARGIN = 2;
constexpr double TEXT_TOP = 5;

} // namespace

MobileLevelDataGenericView::MobileLevelDataGenericView(gpu::Sprite& parent, int centerX, double scale,
                                                       std::string_view label, int moves)
{
    const auto art = vec::Clip::create("mcLevelDataMoves");
    art->text("$text")->setText(label);
    const auto image = PanelArt::add(parent, *art, scale);
    // centerX is the middle of the field: a picture 100 wide at 200 starts at 150.
    image->setX(centerX - PanelArt::half(image->width()));

    // The margin is taken off both sides, so at a scale of 1 a picture 100 wide gets a text 96
    // wide that starts 2 in.
    textField = gpu::TextField::create(image->width() - 2 * TEXT_MARGIN * scale, TEXT_HEIGHT * scale,
                                       std::to_string(moves), "fontGamePlayUI2", FONT_SIZE * scale);
    textField->setPosition(image->x() + TEXT_MARGIN * scale, TEXT_TOP * scale);
    parent.addChild(textField);
}

void MobileLevelDataGenericView::refreshValue(std::string_view value)
{
    textField->setText(PanelArt::formatCount(value));
}

} // namespace ormelin
