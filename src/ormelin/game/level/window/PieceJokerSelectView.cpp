#include "ormelin/game/level/window/PieceJokerSelectView.h"

#include "ormelin/display/Dimmer.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/rules/LevelRealTimeValidationUtil.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/gpu/ImageUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "ormelin/util/DestroyUtil.h"
#include "ormelin/util/StageUtil.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"

#include <cmath>

namespace ormelin {

namespace {

constexpr double GRID_TOP = 110;
constexpr double TILE_GAP = 4;
constexpr double ARROW_GAP = 20;
constexpr double SLIDE_DELAY = 0.1;
constexpr double SLIDE_IN_SECONDS = 0.5;
constexpr double SLIDE_OUT_SECONDS = 0.4;
constexpr double DROP_SECONDS = 0.3;
constexpr double DROP_STAGGER = 0.02;

// The lesson on blanks.
constexpr int LESSON_LEVEL = 4;
constexpr char LESSON_LETTER = 'O';
constexpr double LESSON_DARKNESS = 0.8;

struct Alphabet {
    std::string_view letters;
    int columns;
};

Alphabet currentAlphabet()
{
    return LanguageData::LANGUAGE == "pt" ? Alphabet{"ABCDEFGHIJLMNOPQRSTUVXZ", 6}
                                          : Alphabet{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 7};
}

std::shared_ptr<Dimmer> createVeil(double darkness)
{
    auto veil = Dimmer::create(GpuGlobal::FRONT, darkness);
    veil->sheet->setTouchable(false);
    return veil;
}

} // namespace

void PieceJokerSelectView::create(PiecePtr blank, Answer answer)
{
    dismiss();
    const auto window = std::make_shared<PieceJokerSelectView>(std::move(blank), std::move(answer));
    current_ = window;
    window->open();
}

void PieceJokerSelectView::dismiss()
{
    if (const auto window = current_.lock()) {
        window->destroy();
    }
}

std::string_view PieceJokerSelectView::offeredLetters()
{
    return currentAlphabet().letters;
}

PieceJokerSelectView::PieceJokerSelectView(PiecePtr blank, Answer answer)
    : BasicWindow("PieceJokerSelectView"), blank_(std::move(blank)), answer_(std::move(answer))
{
}

void PieceJokerSelectView::open()
{
    lockAndDim();
    opened = true;
    overlay_ = createVeil(Dimmer::USUAL_DARKNESS);

    const auto art = vec::Clip::create("mcJokerSelect");
    art->text("$title")->setText(LanguageData::localize(LanguageKey::CHOOSE_A_LETTER));
    build(art, LevelData::SCALE);
    GpuGlobal::CONTAINER->setTouchable(false);
    createLetters();
    gpuObject->getButton("$close")->addEvent({this, [this] { pick(PieceModel::BLANK); }});

    Tween::from(this, gpuObject->container, SLIDE_IN_SECONDS)
        .y(StageUtil::STAGE_HEIGHT)
        .delay(SLIDE_DELAY)
        .ease(ease::elasticOut(1))
        .onComplete({this, &PieceJokerSelectView::checkTutorial});
}

void PieceJokerSelectView::createLetters()
{
    const auto [alphabet, columns] = currentAlphabet();
    const int side = LevelData::SCALE_NORMAL;
    const int pitch = toInt(side + TILE_GAP * LevelData::SCALE);
    const double left = std::floor((gpuObject->container->width() - (pitch * (columns - 1) + side)) / 2);
    const double top = std::floor(GRID_TOP * LevelData::SCALE);
    const bool isLesson = TutorialController::getInstance().level &&
                          LevelController::getInstance().currLevelModel->number == LESSON_LEVEL;

    for (const char letter : alphabet) {
        const int index = std::ssize(letters_);
        const int row = index / columns;
        const PiecePtr& tile = letters_.emplace_back(PieceView::create(letter));
        tile->createImage();
        tile->refreshMobileParent(gpuObject->container);
        const SpritePtr& sprite = tile->piece;
        sprite->setPosition(left + index % columns * pitch, top + row * pitch);
        sprite->setButtonName(fmt::format("letter_{}", letter));
        sprite->touched.add({this, [this, letter](const gpu::Touch& touch) {
                                 if (touch.phase == gpu::TouchPhase::began &&
                                     (!lessonTile_ || letter == LESSON_LETTER)) {
                                     pick(letter);
                                 }
                             }});
        Tween::from(this, sprite, DROP_SECONDS)
            .y(sprite->y() - side)
            .alpha(0)
            .delay(DROP_STAGGER * (index + 1))
            .ease(ease::bounceOut);
        if (isLesson && letter == LESSON_LETTER) {
            lessonTile_ = tile;
        }
    }
}

void PieceJokerSelectView::pick(char letter)
{
    if (!choice_) {
        choice_ = letter;
        hide();
    }
}

void PieceJokerSelectView::checkTutorial()
{
    const auto& view = LevelController::getInstance().view;
    if (lessonTile_ && view && view->turn == 0) {
        callWhen([this] { return !Tween::isTweening(lessonTile_->piece); },
                 {this, &PieceJokerSelectView::pointAtLessonTile});
    }
}

void PieceJokerSelectView::pointAtLessonTile()
{
    if (choice_) {
        return;
    }
    darkening_ = createVeil(LESSON_DARKNESS);
    const Rect tile = lessonTile_->piece->globalBounds();
    lessonTile_->refreshMobileParent(GpuGlobal::FRONT);
    lessonTile_->piece->setPosition(tile.x, tile.y);

    arrow_ = ImageUtil::getImageAndAplyScaleToDisplay(*vec::Clip::create("mcTutorialArrow"), LevelData::SCALE);
    arrow_->setPosition(tile.center().x - arrow_->width() / 2,
                        tile.y - arrow_->height() - ARROW_GAP * LevelData::SCALE);
    arrow_->setTouchable(false);
    GpuGlobal::FRONT->addChild(arrow_);
}

void PieceJokerSelectView::hide()
{
    choice_ = choice_.value_or(PieceModel::BLANK);
    dimmer->fadeOut();
    gpuObject->removeEvents();
    DestroyUtil::remove(arrow_);
    if (lessonTile_) {
        Tween::to(this, lessonTile_->piece, SLIDE_OUT_SECONDS).alpha(0).ease(ease::quintOut);
    }
    Tween::killTweensOf(gpuObject->container);
    Tween::to(this, gpuObject->container, SLIDE_OUT_SECONDS)
        .y(StageUtil::STAGE_HEIGHT)
        .ease(ease::elasticIn(1))
        .onComplete({this, &PieceJokerSelectView::finish});
}

void PieceJokerSelectView::finish()
{
    destroy();
    GpuGlobal::CONTAINER->setTouchable(true);
    answer_(choice_.value_or(PieceModel::BLANK), blank_);
    LevelRealTimeValidationUtil::scheduleCheck();
}

void PieceJokerSelectView::destroy()
{
    if (isDestroyed()) {
        return;
    }
    opened = false;
    DestroyUtil::destroy(darkening_);
    DestroyUtil::destroy(overlay_);
    DestroyUtil::remove(arrow_);
    for (const PiecePtr& tile : letters_) {
        tile->destroy();
    }
    BasicWindow::destroy();
}

} // namespace ormelin
