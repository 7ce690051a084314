/*
 * Runs the end of a level as a chain of delayed calls: start() pays out the moves left as bonus
 * tiles, explodeSpecials() scores the stack one tile at a time, and closeLevel() destroys the
 * level and asks for the result. Each stage counts its times from its own start and schedules the
 * next one behind its last step.
 */
#include "ormelin/game/level/play/EndBonus.h"

#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/data/MobileLevelDataGenericView.h"
#include "ormelin/game/level/data/MobileLevelDataView.h"
#include "ormelin/game/level/piece/PieceScoreValue.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/result/LevelResultController.h"
#include "ormelin/media/SoundController.h"
#include "platform/gpu/TextField.h"
#include "platform/tween/Tween.h"

#include <ranges>

namespace ormelin {

namespace {

constexpr double BEAT = 0.5;
constexpr double OFFBEAT = 0.1;
constexpr double CLOSE_DELAY = 1;
constexpr double RESULT_DELAY = 2;
constexpr int TILE_VALUE = 500;
constexpr int SCORE_VOLUME = 40;

} // namespace

EndBonus::EndBonus(LevelView& view) : Owner(&view), view_(view) {}

void EndBonus::start()
{
    LevelModel& level = *view_.levelModel;
    const int moves = level.challengeCurrentValue();
    if (moves == 0) {
        explodeSpecials();
        return;
    }
    level.setChallengeCurrentValue(0);

    const auto panel = LevelController::getInstance().data;
    const Rect counter = panel->challenge->textField->globalBounds();
    const Point origin{counter.center().x - 16, counter.y};
    const Callback<> addTile{
        this, [this, origin] { view_.addExtraPiece(origin, PieceScoreValue::getRandomPieceByScore(TILE_VALUE)); }};
    // With 3 moves, pairs of tiles come at 0 and 0.1, 0.5 and 0.6, 1 and 1.1 s, while the counter
    // shows 2, 1, 0. The scoring starts at (3 + 1) * 0.5 = 2 s.
    for (int step = 0; step < moves; ++step) {
        delayedCall(step * BEAT, addTile);
        delayedCall(step * BEAT + OFFBEAT, addTile);
        delayedCall(step * BEAT + OFFBEAT, {this, [panel, &level, left = moves - 1 - step] {
                                                panel->refreshChallenge(std::to_string(left), level.number, true);
                                            }});
    }
    delayedCall((moves + 1) * BEAT, {this, &EndBonus::explodeSpecials});
}

void EndBonus::explodeSpecials()
{
    view_.isExplodingSpecials = true;
    int beats = 0;
    // The tile added last goes first. Four tiles score at 0.5, 1, 1.5 and 2 s, and the level
    // closes at 3 s; an empty stack closes it after 1 s.
    for (const auto& tile : view_.vPiecesExtra | std::views::reverse) {
        delayedCall(++beats * BEAT, {this, [tile] {
                                         tile->hideAndScore();
                                         SoundController::getInstance().playSoundFX("sPieceSpecial1", SCORE_VOLUME);
                                     }});
    }
    delayedCall(beats * BEAT + CLOSE_DELAY, {this, [] { closeLevel(); }});
}

void EndBonus::closeLevel()
{
    // The result comes when the view is gone, so the call is not the view's.
    auto& results = LevelResultController::getInstance();
    delayedCall(RESULT_DELAY, {&results, [&results] { results.showResult(); }});
    LevelController::getInstance().destroy();
}

} // namespace ormelin
