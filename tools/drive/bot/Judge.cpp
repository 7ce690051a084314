/*
 * Predicts what a move would do to the board and turns that into one number for comparing moves.
 * The constructor lists the squares worth getting near, once for the position. worth then has
 * foresee tally an Outcome through turnGold, and adds up the share of each goal from gain, the
 * nearness from approach, the bombs and a trace of points. The position is held by reference and
 * is not changed, so it must outlive the judge, and newly laid tiles show up only in the Outcome.
 */
#include "drive/bot/Judge.h"

#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/piece/PieceScoreValue.h"

#include <algorithm>

namespace drive::bot {

using namespace ormelin;

namespace {

constexpr int BOX_POINTS = 250;
// Both the distance used when no gold tile is on the board and the cap on larger ones.
constexpr int FAR = 12;
// Against the worth of a goal: a point; standing next to all of its things; a bomb that is about to explode.
constexpr double POINT_WORTH = 1e-6;
constexpr double APPROACH_WORTH = 0.6;
constexpr double BOMB_WORTH = 3;
// What is left of the pull of a moss, by the number of tiles beside it: they have to make words with the one on it.
constexpr double MOSS_ACCESS[] = {1, 0.6, -1, -2, -2.5};

// Counts steps along rows and columns, no diagonals: from (2,3) to (4,4) is 3.
int stepsBetween(Cell one, Cell other)
{
    return std::abs(one.x - other.x) + std::abs(one.y - other.y);
}

// Units beyond what the goal still lacks earn nothing: at 6 of 10, two units give 0.5, and four or
// eight give 1.
double shareOf(const LevelGoalModel& goal, double units)
{
    return std::min(1.0, units / (goal.amount - goal.current));
}

// Falls with the square of the countdown: 3 at one turn left, 0.75 at two, about 0.33 at three. A
// tile without a countdown gives 0.
double urgencyOf(const Tile& tile)
{
    return tile.countdown > 0 ? BOMB_WORTH / (tile.countdown * tile.countdown) : 0;
}

// Y counts as a vowel, and gain takes the remaining letters for consonants, so this choice shifts
// both goals.
bool isVowel(char letter)
{
    return std::string_view("AEIOUY").find(letter) != std::string_view::npos;
}

} // namespace

// The tally of one move. letters and cells grow together in turnGold, one entry for each tile
// turned gold, while boxes holds no box twice.
struct Judge::Outcome {
    std::string letters;
    std::vector<Cell> cells;
    std::vector<Cell> boxes;
    int words = 0;
    int points = 0;
    int illusions = 0;
    int mosses = 0;
    int rockets = 0;
    double bombs = 0;
};

Judge::Judge(const Position& position) : position_(position)
{
    const std::vector<Cell> cells = position.cells();
    for (const Cell cell : cells) {
        if (const double weight = pullOf(position[cell]); weight > 0) {
            // The distance from the gold already there is the same for all moves, so it is worked
            // out once and approach only has to shorten it.
            int distance = FAR;
            for (const Cell other : cells) {
                distance = position[other].isGold ? std::min(distance, stepsBetween(cell, other)) : distance;
            }
            targets_.push_back({cell, distance, weight});
        }
    }
}

double Judge::worth(const Move& move) const
{
    const Outcome outcome = foresee(move);
    double total = outcome.bombs + approach(outcome) + outcome.points * POINT_WORTH;
    for (const LevelGoalModel& goal : position_.goals) {
        total += shareOf(goal, gain(goal, outcome));
    }
    return total;
}

Judge::Outcome Judge::foresee(const Move& move) const
{
    Outcome outcome;
    const auto addWord = [&](const std::vector<Cell>& run) {
        // With a wordSize of 3, a two-letter word still turns its tiles gold but is not counted as
        // a word. A run of one cell is no word at all.
        outcome.words += run.size() > 1 && std::ssize(run) >= position_.wordSize;
        for (const Cell cell : run) {
            // Cells about to be filled have no letter in the position yet, so they are skipped
            // here and counted once, by the loop over the placements.
            if (const Square& square = position_[cell]; square.tile.letter && !square.isGold) {
                turnGold(outcome, cell, square.tile, square.tile.letter);
            }
        }
    };
    std::vector<Cell> word{move.first};
    while (word.size() < move.word.size()) {
        word.push_back(word.back() + move.step);
    }
    addWord(word);
    for (const Placement& placement : move.placements) {
        // The letter comes from the placement, because a blank's own tile does not tell what it
        // stands for.
        turnGold(outcome, placement.cell, position_.rack[placement.tile], placement.letter);
        addWord(runThrough(position_, placement.cell, move.crossStep()));
    }
    return outcome;
}

void Judge::turnGold(Outcome& outcome, Cell cell, const Tile& tile, char letter) const
{
    const Square& square = position_[cell];
    outcome.letters += letter;
    outcome.cells.push_back(cell);
    // A letter worth 4 on a tile with multiplier 3 gives 12, or 24 on a square with moss or a
    // rocket. Having both still only doubles it.
    outcome.points +=
        PieceScoreValue::getScoreByChar(letter) * tile.multiplier * (square.hasMoss || square.hasRocket ? 2 : 1);
    outcome.illusions += tile.isIllusion;
    outcome.mosses += square.hasMoss;
    outcome.rockets += square.hasRocket;
    outcome.bombs += urgencyOf(tile);
    for (const Cell side : cell.neighbours()) {
        // A box beside two of the tiles turned gold breaks once, so it is counted once.
        if (position_[side].isBox && std::ranges::count(outcome.boxes, side) == 0) {
            outcome.boxes.push_back(side);
            outcome.points += BOX_POINTS;
        }
    }
}

// Answers in the goal's own units, which shareOf then sets against what is missing. A goal type
// that is not handled here gives 0, so it does not sway the choice.
double Judge::gain(const LevelGoalModel& goal, const Outcome& outcome) const
{
    const auto vowels = std::ranges::count_if(outcome.letters, isVowel);
    if (goal.type == LevelGoalType::CHARS) {
        return goal.letter.empty() ? outcome.letters.size() : std::ranges::count(outcome.letters, goal.letter[0]);
    }
    if (goal.type == LevelGoalType::HOLES) {
        // A rocket is reckoned as half a hat here, but as a whole box or moss in the table below.
        return std::ranges::count_if(outcome.boxes, [&](Cell box) { return position_[box].holdsHat; }) +
               outcome.rockets / 2.0;
    }
    const std::pair<std::string_view, double> gains[] = {
        {LevelGoalType::VOGAL, vowels},
        {LevelGoalType::CONSONANT, outcome.letters.size() - vowels},
        {LevelGoalType::WORDS, outcome.words},
        {LevelGoalType::POINTS, outcome.points},
        {LevelGoalType::ILUSION, outcome.illusions},
        {LevelGoalType::MOSS, outcome.mosses + outcome.rockets},
        {LevelGoalType::BOXES, outcome.boxes.size() + outcome.rockets},
    };
    const auto found = std::ranges::find_if(gains, [&](const auto& each) { return each.first == goal.type; });
    return found == std::end(gains) ? 0 : found->second;
}

double Judge::approach(const Outcome& outcome) const
{
    double total = 0;
    for (const Target& target : targets_) {
        int distance = target.distance;
        for (const Cell cell : outcome.cells) {
            distance = std::min(distance, stepsBetween(cell, target.cell));
        }
        // A target reached gives 1, one step away 0.5, three steps 0.25. With weight 0.5 and
        // distance 2 the target adds 0.5 * 0.6 / 3 = 0.1.
        double nearness = 1.0 / (1 + distance);
        if (distance == 1 && position_[target.cell].hasMoss) {
            // The count of occupied sides is the index, so the table needs an entry for each count
            // from none to four. With three sides taken, 0.5 becomes -1 and the move is marked
            // down.
            nearness *= MOSS_ACCESS[std::ranges::count_if(target.cell.neighbours(), [&](Cell side) {
                return position_[side].tile.letter || std::ranges::count(outcome.cells, side) > 0;
            })];
        }
        total += target.weight * APPROACH_WORTH * nearness;
    }
    return total;
}

// A box with a hat can serve two goals at once: with four boxes and two hats still to go it weighs
// 0.25 + 0.5 = 0.75.
double Judge::pullOf(const Square& square) const
{
    double pull = urgencyOf(square.tile);
    for (const LevelGoalModel& goal : position_.goals) {
        if ((goal.type == LevelGoalType::MOSS && square.hasMoss) ||
            (goal.type == LevelGoalType::BOXES && square.isBox) ||
            (goal.type == LevelGoalType::HOLES && square.isBox && square.holdsHat) ||
            (goal.type == LevelGoalType::ILUSION && square.tile.isIllusion)) {
            pull += shareOf(goal, 1);
        }
    }
    return pull;
}

} // namespace drive::bot
