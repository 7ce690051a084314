/*
 * Plays the current level to its end by the same touches as a person. Each turn either follows the
 * running lesson or reads a fresh Position, lets choose pick a move with a Judge, and lays and
 * plays it. waitForTurn stands between the turns, so the next decision and the test for the end of
 * the game see a settled board. The game's own state is the only guide to whether a tap took
 * effect.
 */
#include "drive/bot/Player.h"

#include "drive/Driver.h"
#include "drive/bot/Judge.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/LevelView.h"
#include "ormelin/game/level/goal/LevelGoal.h"
#include "ormelin/game/level/mechanics/LevelFireworksUtil.h"
#include "ormelin/game/level/piece/PieceUtil.h"
#include "ormelin/game/level/piece/PieceView.h"
#include "ormelin/game/level/play/Unlocks.h"
#include "ormelin/game/level/rules/LevelWordUtil.h"
#include "ormelin/game/tutorial/ITutorialLevel.h"
#include "ormelin/game/tutorial/LessonScript.h"
#include "ormelin/game/tutorial/TutorialController.h"
#include "platform/gpu/Sprite.h"
#include "platform/tween/Tween.h"

#include <fmt/format.h>

namespace drive::bot {

using namespace ormelin;

namespace {

// By then a turn has dealt its tiles, broken its boxes, moved its owls and regrown its moss.
constexpr double TURN_SECONDS = 1.2;
// Hats fall a moment after a rocket has landed.
constexpr double AFTER_ROCKET = 0.2;
// Longer than a bomb waits before it tries again to count down.
constexpr double BOMB_RETRY = 1.1;
constexpr double LESSON_SECONDS = 1.5;
constexpr double PATIENCE = 30;
// The level whose lesson is answered by changing the tiles, when its step asks for no letters.
constexpr int CHANGE_LESSON = 5;

// A tile may have no piece to show, so that is tested before its tweens are looked up.
bool isInMotion(const PiecePtr& tile)
{
    return tile->isFalling || (tile->piece && Tween::isTweening(tile->piece));
}

// Having no view counts as rest, so a wait ends when the level has closed instead of running out
// of patience.
bool isAtRest()
{
    const auto& view = LevelController::getInstance().view;
    return !view ||
           (LevelGoal::isNull && !LevelFireworksUtil::isActive && std::ranges::none_of(view->vPieces, isInMotion) &&
            std::ranges::none_of(view->vPiecesExtra, isInMotion) &&
            std::ranges::none_of(view->vPiecesGrid, &PieceModel::isFalling));
}

// A bomb that has turned gold no longer counts.
bool isLiveBomb(const PiecePtr& tile)
{
    return tile->isBomb() && !tile->isGold;
}

bool hasLiveBomb()
{
    const auto& view = LevelController::getInstance().view;
    return view &&
           (std::ranges::any_of(view->vPiecesGrid, isLiveBomb) || std::ranges::any_of(view->vPieces, isLiveBomb) ||
            std::ranges::any_of(view->vPiecesExtra, isLiveBomb));
}

} // namespace

// Reads the current view, so a level has to be open already, or this throws.
Player::Player(Driver& driver, const Lexicon& lexicon, std::optional<int> glances, uint64_t seed)
    : driver_(driver), lexicon_(lexicon), glances_(glances), random_(seed), level_(TilePlacer::currentView().levelModel)
{
}

// False means either that no turn could be played or that the level ended without its goals.
bool Player::playToTheEnd()
{
    waitForTurn();
    while (!level_->isGameOver()) {
        if (!playTurn()) {
            return false;
        }
    }
    // The game being over comes before the level having ended, so the result is read only after
    // this wait.
    if (!driver_.waitUntil([] { return LevelController::getInstance().isLevelEnded; }, PATIENCE)) {
        throw std::runtime_error("the level is over, and does not end");
    }
    return level_->goalsAchieved();
}

bool Player::playTurn()
{
    if (!followLesson()) {
        // Taken after followLesson, which may have closed a menu and let the board move on. The
        // rack indices of the move belong to this very position.
        const Position position(TilePlacer::currentView());
        if (const auto move = choose(position)) {
            for (const Placement& placement : move->placements) {
                placer_.placeTile(position.rack[placement.tile].piece, placement.cell, placement.letter);
            }
            pressPlay(move->word);
        } else if (Unlocks::has(Unlocks::CHANGE)) {
            pressChange();
        } else {
            // No move and no way to change tiles: the player is stuck.
            return false;
        }
    }
    ++moves_;
    waitForTurn();
    return true;
}

void Player::waitForTurn()
{
    // Has to be read before the waiting, during which the goal display may go away.
    const bool isOpening = !LevelGoal::isNull;
    bool hasRocket = false;
    const auto noteRockets = [&] {
        hasRocket |= LevelFireworksUtil::isActive;
        // Being false, it keeps the wait going for its whole time, so that a rocket which comes
        // and goes within it is still noted.
        return false;
    };
    driver_.waitUntil(noteRockets, TURN_SECONDS);
    if (!driver_.waitUntil([&] { return noteRockets() || isAtRest(); }, PATIENCE)) {
        throw std::runtime_error("the board does not come to rest");
    }
    // A bomb does not count down while a rocket flies, and tries again a while later: until then the turn is not over.
    const bool mayTick = hasRocket && hasLiveBomb();
    // The first case that fits sets the pause: a rocket with a live bomb on the board or in the
    // hand takes 1.1, a rocket alone 0.2, and a plain turn adds nothing.
    driver_.wait(isOpening ? TURN_SECONDS : mayTick ? BOMB_RETRY : hasRocket ? AFTER_ROCKET : 0);
}

// True when the lesson has taken the turn.
bool Player::followLesson()
{
    TutorialController& lessons = TutorialController::getInstance();
    const LevelView& view = TilePlacer::currentView();
    const LessonScript* script = LessonScript::find(level_->number);
    const LessonStep* step = script && lessons.level ? script->step(lessons.level->current) : nullptr;
    // Until its word is played the game takes the lesson's letters only on the lesson's cells, even once the lesson
    // has moved on from them.
    if (const LessonStep* forced = script && view.isPlacementForced() ? script->step(view.turn) : nullptr;
        forced && forced->kind == LessonStep::Kind::letters) {
        step = forced;
    }
    if (!step) {
        return false;
    }
    driver_.wait(LESSON_SECONDS);
    if (step->kind == LessonStep::Kind::letters) {
        for (const LessonStep::Placement& placement : step->placements()) {
            const PiecePtr present = PieceUtil::getPieceByGrid(placement.cell, view.vPiecesGrid);
            // Letters already in place are left alone, so only the gaps of the lesson's word are
            // filled.
            if (present && present->letter == placement.letter) {
                continue;
            }
            const Pieces tiles = TilePlacer::freeTiles();
            // The letter to look for in the hand is asked for separately from the one to show on
            // the board, which placeTile gets below.
            const auto tile = std::ranges::find(tiles, placement.handLetter(), &PieceModel::letter);
            if (tile == tiles.end()) {
                throw std::runtime_error(fmt::format("the lesson's {} is not in the hand", placement.letter));
            }
            placer_.placeTile(*tile, placement.cell, placement.letter);
        }
        pressPlay(step->word());
        return true;
    }
    if (level_->number == CHANGE_LESSON) {
        pressChange();
        return true;
    }
    if (step->kind == LessonStep::Kind::power) {
        // Closing the menu ends the lesson, and uses no power.
        driver_.tapWhenReady("powers");
        driver_.wait(LESSON_SECONDS);
        // The lesson has not used the turn, so the board has to settle before playTurn goes on to
        // an ordinary move.
        waitForTurn();
    }
    return false;
}

std::optional<Move> Player::choose(const Position& position)
{
    // Each move has the same chance to be among those looked at.
    std::vector<Move> seen;
    int count = 0;
    forEachMove(position, lexicon_, [&](const Move& move) {
        ++count;
        // Without a limit the comparison is count <= count, so all moves are kept. With a limit of
        // 10 the first ten fill the list, and the 20th draws one of 20 places and replaces a kept
        // move if it falls among the first ten. A limit of 0 keeps none, which playTurn takes for
        // having no move.
        if (count <= glances_.value_or(count)) {
            seen.push_back(move);
        } else if (const int place = random_.below(count); place < *glances_) {
            seen[place] = move;
        }
    });

    const Judge judge(position);
    std::optional<Move> best;
    double bestWorth = 0;
    for (const Move& move : seen) {
        // The first move is taken whatever its worth, since crowded moss can make it negative.
        // Among equals the earlier one stays.
        if (const double worth = judge.worth(move); !best || worth > bestWorth) {
            best = move;
            bestWorth = worth;
        }
    }
    return best;
}

void Player::pressPlay(std::string_view word)
{
    const LevelView& view = TilePlacer::currentView();
    // Noted before the tap, since a higher turn number is the sign that the game took the word.
    // The word passed in serves only the error message.
    const int turn = view.turn;
    driver_.tapWhenReady("play");
    if (!driver_.waitUntil([&] { return view.turn > turn; }, TURN_SECONDS)) {
        throw std::runtime_error(fmt::format("the game refused {} ({}), reading {}", word, LevelWordUtil::wrongType,
                                             fmt::join(LevelWordUtil::aCurrentWords, " ")));
    }
}

void Player::pressChange()
{
    driver_.tapWhenReady("change");
}

} // namespace drive::bot
