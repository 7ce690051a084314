#include "ormelin/game/GameController.h"

#include "ormelin/error/BrokenFileView.h"
#include "ormelin/game/GameEvent.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/gpu/TextureData.h"
#include "ormelin/media/SoundController.h"
#include "ormelin/ui/UserInterfaceController.h"
#include "platform/tween/Tween.h"
#include "velloqengine/events/EventBroadcaster.h"

namespace ormelin {

namespace {

constexpr double MUSIC_DELAY = 1;

void playLevelMusic()
{
    SoundController::getInstance().playGame(toInt(LevelController::getInstance().currentLevelID));
}

} // namespace

void GameController::init(const ContainerPtr& /*parent*/, const std::shared_ptr<AbstractScreen>& /*screen*/)
{
    initGame();
}

void GameController::hide()
{
    LevelController& levels = LevelController::getInstance();
    levels.destroyBG();
    // What the level read and drew goes with its screen; the next level reads and draws its own.
    levels.forgetLevel();
    TextureData::clean();
}

void GameController::initGame()
{
    // A level whose picture, art or dictionary is damaged is left before it costs anything.
    if (!BrokenFileView::guard(BrokenFileView::Kind::game, [] { LevelController::getInstance().initLevel(); })) {
        return;
    }
    delayedCall(MUSIC_DELAY, {this, &playLevelMusic});
    EventBroadcaster::addEventListener(GameEvent::GAME_OVER, {this, &GameController::onGameOver});
    UserInterfaceController::getInstance().initGame();
}

void GameController::onGameOver(const GameEvent& event)
{
    EventBroadcaster::removeEventListener(GameEvent::GAME_OVER, {this, &GameController::onGameOver});
    UserInterfaceController::getInstance().endGame();
    delayedCall(MUSIC_DELAY, {this, [] { SoundController::getInstance().stopMusic(); }});
    LevelController::getInstance().showResult(event.discountHeart);
}

} // namespace ormelin
