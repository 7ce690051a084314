/*
 * Builds a modal question card from plates, labels and buttons, and puts it on the stage. show()
 * only queues the work; open() then lays the card out in fixed units, adds one button per choice
 * and scales the whole to the stage. Nothing here keeps the dialog in a variable: the stage holds
 * it until a pressed button takes it off and passes control to that choice's callback.
 */
#include "platform/services/sandbox/SandboxDialog.h"

#include "platform/core/Frames.h"
#include "platform/vector/Shape.h"
#include "platform/vector/Stage.h"
#include "platform/vector/TextField.h"

namespace platform {

namespace {

// On a screen 480 wide.
constexpr double SCREEN_WIDTH = 480;
constexpr double WIDTH = 380;
constexpr double MARGIN = 24;
// The message label ends at 94 + 80 = 174, which leaves 12 units above the first button. Moving
// the labels in open() means changing this too.
constexpr double HEAD_HEIGHT = 186;
constexpr double BUTTON_HEIGHT = 46;
// One button's height and a gap of 8.
constexpr double BUTTON_PITCH = 54;
constexpr Color INK = 0x1F3550;
constexpr Color ACCENT = 0x2490E8;

void addPlate(vec::Container& parent, const Rect& place, double radius, vec::Fill fill)
{
    const auto plate = vec::Shape::create();
    plate->addRoundRect(place, radius, std::move(fill));
    parent.addChild(plate);
}

void addLabel(vec::Container& parent, const Rect& place, std::string_view text, vec::Font font, double size,
              Color color)
{
    const auto label = vec::TextField::create(place.width, place.height, {.font = font, .size = size, .fill = {color}});
    label->setPosition(place.x, place.y);
    label->setText(text);
    parent.addChild(label);
}

std::shared_ptr<vec::Container> makeButton(const SandboxDialog::Choice& choice,
                                           const std::shared_ptr<vec::Container>& dialog)
{
    const Rect face{0, 0, WIDTH - 2 * MARGIN, BUTTON_HEIGHT};
    auto button = vec::Container::create();
    addPlate(*button, face, BUTTON_HEIGHT / 2, {choice.isMain ? ACCENT : 0xDCEAF7});
    addLabel(*button, face.inflated(-6), choice.label, vec::Font::heading, 18, choice.isMain ? 0xFFFFFF : INK);
    button->setName("sandbox_" + choice.name);
    button->setButton(true);
    // The handler holds a plain pointer, since a shared one would close a cycle from dialog to
    // card to button to handler and keep the dialog alive. The dialog goes before the callback
    // runs, because the answer may itself ask for another dialog.
    button->clicked.add({dialog.get(), [shown = dialog.get(), onChosen = choice.onChosen] {
                             shown->removeFromParent();
                             onChosen();
                         }});
    return button;
}

void open(const std::string& title, const std::string& message, const std::vector<SandboxDialog::Choice>& choices)
{
    const auto& stage = vec::Stage::instance();
    const auto dialog = vec::Container::create();
    dialog->setName("SandboxWindow");
    addPlate(*dialog, {0, 0, double(stage->stageWidth()), double(stage->stageHeight())}, 0, {0x0B1A2B, 0.7});

    // The card grows with its choices: five of them give 186 + 5 * 54 + 24 = 480.
    const double height = HEAD_HEIGHT + BUTTON_PITCH * static_cast<double>(choices.size()) + MARGIN;
    const auto card = vec::Container::create();
    addPlate(*card, {0, 0, WIDTH, height}, 22, {0xFAFDFF});
    addPlate(*card, {WIDTH / 2 - 56, 18, 112, 26}, 13, {0xFFD23C});
    addLabel(*card, {WIDTH / 2 - 56, 18, 112, 26}, "Sandbox", vec::Font::heading, 15, 0x6B3418);
    addLabel(*card, {MARGIN, 54, WIDTH - 2 * MARGIN, 36}, title, vec::Font::heading, 24, INK);
    addLabel(*card, {MARGIN, 94, WIDTH - 2 * MARGIN, 80}, message, vec::Font::body, 17, INK);
    for (size_t i = 0; i < choices.size(); ++i) {
        const auto button = makeButton(choices[i], dialog);
        button->setPosition(MARGIN, HEAD_HEIGHT + BUTTON_PITCH * static_cast<double>(i));
        card->addChild(button);
    }

    // The smaller ratio wins, so that the card fits both ways. With two choices the height is 318,
    // and a stage of 960 by 1280 gives min(2, 3.74) = 2.
    card->setScale(std::min(stage->stageWidth() / SCREEN_WIDTH, stage->stageHeight() / (height + MARGIN)));
    card->setPosition((stage->stageWidth() - card->width()) / 2, (stage->stageHeight() - card->height()) / 2);
    dialog->addChild(card);
    stage->addChild(dialog);
}

} // namespace

void SandboxDialog::show(std::string title, std::string message, std::vector<Choice> choices)
{
    post({programOwner(), [title = std::move(title), message = std::move(message), choices = std::move(choices)] {
              open(title, message, choices);
          }});
}

} // namespace platform
