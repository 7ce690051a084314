/*
 * Fills a level from parsed data and keeps the state of one play of it. The list entry gives
 * identity and stars, the player's record sets the best stars, and the level file brings the
 * board, goals and hand settings. Two copies of the obstacles and scripted letters are kept: one
 * as the file gave it, one that the play uses up, so a new play can start without the file.
 * Progress, moves left and the bomb flag then decide whether the play is won or over.
 */
#include "ormelin/game/level/LevelModel.h"

#include "ormelin/game/level/goal/LevelGoalType.h"
#include "ormelin/game/level/model/LevelLayout.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/map/section/SectionUtil.h"
#include "platform/gpu/Image.h"

#include <algorithm>
#include <limits>

namespace ormelin {

namespace {

// Thresholds after the third are ignored.
constexpr size_t STAR_COUNT = 3;
// Far above what any level asks, and small enough for the panel and the end of a level.
constexpr int MAX_MOVES = 99;
constexpr int MAX_GOAL_AMOUNT = 99'999;

// Returns a reference to one of its arguments. A fallback built inside the call, such as the "c"
// for the rain type, lives just until the end of that statement, so its value must be read there.
const Value& orElse(const Value& value, const Value& fallback)
{
    return value.isNone() ? fallback : value;
}

// The current language's own version of a field, else the common one.
const Value& localField(const Value& file, std::string_view key)
{
    // With the language "pt", the key "layout" is looked up as "layout_pt" first and as "layout"
    // second.
    return orElse(file[fmt::format("{}_{}", key, LanguageData::LANGUAGE)], file[key]);
}

// About what meeting the goal scores. The first star never asks for more.
int64_t estimatePoints(const LevelGoalModel& goal, int wordSize)
{
    using Type = LevelGoalType;
    constexpr int64_t LETTER = 250;
    constexpr int64_t OBSTACLE = 500;
    constexpr int64_t ILLUSION = 100;
    // For example, 10 boxes come to 10 * 500 = 5000 points, and 3 words of size 4 to 3 * 4 * 250 =
    // 3000.
    const std::pair<std::string_view, int64_t> pointsPerUnit[] = {
        {Type::CHARS, LETTER},
        {Type::VOGAL, LETTER},
        {Type::CONSONANT, LETTER},
        {Type::BLUE_SPECIAL, LETTER},
        {Type::GREEN_SPECIAL, LETTER},
        {Type::BOXES, OBSTACLE},
        {Type::MOSS, OBSTACLE},
        {Type::MOSS_OVER, OBSTACLE},
        {Type::HOLES, OBSTACLE},
        {Type::ILUSION, ILLUSION},
        {Type::POINTS, 1},
        {Type::WORDS, wordSize * LETTER},
    };
    for (const auto& [type, points] : pointsPerUnit) {
        if (type == goal.type) {
            return goal.amount * points;
        }
    }
    // A type without a rate gets the largest int, so that the smaller-of-two choice in
    // deserializeDetails falls to the file's own threshold.
    return std::numeric_limits<int>::max();
}

// An empty layout gives false, as it does after forgetLayout().
template <class Test>
bool hasCode(const LevelModel& level, Test test)
{
    return std::ranges::any_of(level.vvLayout, [&](const auto& codes) { return std::ranges::any_of(codes, test); });
}

} // namespace

void LevelModel::deserialize(const Value& entry, bool keepPlay)
{
    id = entry["id"].toText();
    number = entry["number"].toInt();
    if (keepPlay) {
        return;
    }
    currentPoints = 0;
    // A negative value marks stars that were never set. Reading the entry again therefore keeps
    // the stars earned since, and they become the initial stars of the next play.
    if (stars_ < 0) {
        setStars(entry["stars"].toInt());
    }
    initialStars = stars_;
    timerEnded = false;
}

void LevelModel::deserializeUserInitData(const Value& entry)
{
    setMaxStars(entry["stars"].toInt());
    // The flag may come as a boolean or as the number 1. Any other value leaves both members as
    // they are, so an unlock is not taken back here.
    if (const Value& isUnlocked = entry["friends_unlocked"]; isUnlocked == true || isUnlocked == 1) {
        setFriendsRequirementUnlocked(true);
        hasFriendsRequirement = true;
    }
}

// The layout, goals, thresholds and moves are checked before the first member is assigned, so a
// refused file leaves the level as it was. New checks belong above that point.
void LevelModel::deserializeDetails(const Value& file)
{
    // The last resort is the English layout: for "pt" the order is layout_pt, layout, layout_en.
    LevelLayout layout = LevelLayout::read(orElse(localField(file, "layout"), file["layout_en"]).list());
    const List& goals = file["goals"].list();
    const List& thresholds = file["stars_points"].list();
    if (goals.empty()) {
        throw FormatError("the level has no goals");
    }
    if (thresholds.size() < STAR_COUNT) {
        throw FormatError("the level lacks its three star thresholds");
    }
    // A level ends when its moves run out, and each move left is played out at its end.
    const int moves = file["challenge_value"].toInt();
    if (moves < 1 || moves > MAX_MOVES) {
        throw FormatError(fmt::format("the level's {} moves are not 1 to {}", moves, MAX_MOVES));
    }
    for (const Value& goal : goals) {
        const std::string type = goal["type"].toText();
        if (!LevelGoalType::isKnown(type)) {
            throw FormatError(fmt::format("the level has a goal of unknown type \"{}\"", type));
        }
        if (const int amount = goal["amount"].toInt(); amount < 1 || amount > MAX_GOAL_AMOUNT) {
            throw FormatError(fmt::format("the level's goal of {} {} is not 1 to {}", amount, type, MAX_GOAL_AMOUNT));
        }
    }

    col = layout.width;
    // Must be read before the codes are moved out on the next line, or the count would be lost.
    row = static_cast<int>(layout.codes.size());
    vvLayout = std::move(layout.codes);
    layoutObstacles_ = std::move(layout.obstacles);
    // Builds the play's obstacles from the layout's list, which therefore has to be assigned
    // first.
    restoreObstacles();

    currentChars = chars = localField(file, "chars").toText();
    challengeType = file["challenge_type"].toText();
    challengeValue = file["challenge_value"].toInt();
    setChallengeCurrentValue(challengeValue);
    wordSize = file["word_size"].toInt();
    rainTurn = file["rain_turn"].toInt();
    rainPieces = file["rain_pieces"].toInt();
    rainType = orElse(file["rain_type"], "c").toText();
    rainMultiplier = orElse(file["rain_multiplier"], 1).toInt();
    ninja = file["ninja"].toInt();
    frogs = file["frogs"].toInt();
    isBombIlusion = file["is_bomb_ilusion"].toBool();
    currentIlusion = maxIlusion = file["max_ilusion"].toInt();
    maxIlusionHand = file["max_ilusion_hand"].toInt();
    currentBomb = maxBomb = file["max_bomb"].toInt();
    maxBombHand = file["max_bomb_hand"].toInt();
    bombTimer = file["bomb_timer"].toInt();

    // Without this, applying the file a second time would double the goals.
    vGoals.clear();
    for (const Value& goal : goals) {
        vGoals.emplace_back().deserialize(goal);
    }
    // Just the first goal counts, and wordSize must already be set. With a threshold of 8000 and a
    // goal of 10 boxes, the first star comes at 5000; with a threshold of 3000 it stays at 3000.
    const int64_t firstStar = std::min<int64_t>(thresholds[0].toInt(), estimatePoints(vGoals.front(), wordSize));
    vStarPoints = {static_cast<int>(firstStar), thresholds[1].toInt(), thresholds[2].toInt()};
}

// With a best of 2, setting 3 raises the best to 3, while setting 1 leaves it at 2. The raise goes
// through the virtual setter, so a subclass sees it.
void LevelModel::setStars(int stars)
{
    stars_ = stars;
    if (stars > maxStars_) {
        setMaxStars(stars);
    }
}

void LevelModel::refreshMaxPoints(int points)
{
    maxPoints_ = std::max(maxPoints_, points);
}

void LevelModel::setChallengeCurrentValue(int moves)
{
    challengeCurrentValue_ = std::max(moves, 0);
}

std::string LevelModel::getChars(int amount)
{
    // A negative amount would turn into a huge unsigned length and take the whole string, hence
    // the floor of 0. From "abcd", asking for 3 twice gives "abc" and then "d"; after that the
    // result is empty.
    std::string taken = currentChars.substr(0, std::max(amount, 0));
    currentChars.erase(0, taken.size());
    return taken;
}

// Also rewinds the scripted letters and clears the bomb flag. Moves, points and obstacles are left
// alone.
void LevelModel::resetGoalsProgres()
{
    for (auto& goal : vGoals) {
        goal.resetCurrent();
    }
    bombExploded = false;
    currentChars = chars;
}

const LevelGoalModel* LevelModel::getGoalByType(std::string_view type, char letter) const
{
    const auto found = std::ranges::find_if(vGoals, [&](const LevelGoalModel& goal) {
        // Without a letter the view holds one null character, which matches no ordinary letter, so
        // such a search finds goals that name none. The first match in file order wins.
        return goal.type == type && (goal.letter.empty() || goal.letter == std::string_view(&letter, 1));
    });
    return found == vGoals.end() ? nullptr : &*found;
}

LevelGoalModel* LevelModel::getGoalByType(std::string_view type, char letter)
{
    return const_cast<LevelGoalModel*>(std::as_const(*this).getGoalByType(type, letter));
}

LevelGoalModel* LevelModel::addProgressToGoalByType(std::string_view type, int amount, char letter)
{
    LevelGoalModel* goal = getGoalByType(type, letter);
    if (goal) {
        goal->addCurrent(amount);
    }
    return goal;
}

const LevelGoalModel* LevelModel::getGoalByIndex(int index) const
{
    return index >= 0 && index < std::ssize(vGoals) ? &vGoals[index] : nullptr;
}

bool LevelModel::goalsAchieved() const
{
    // The check for no goals is needed because all_of is true for an empty list.
    return !vGoals.empty() && std::ranges::all_of(vGoals, &LevelGoalModel::isCompleted);
}

bool LevelModel::isGameOver() const
{
    // A won level counts as over too, so ask goalsAchieved() to tell a win from a loss. Before the
    // level file is applied the moves are 0, which also reads as over.
    return goalsAchieved() || challengeCurrentValue_ <= 0 || bombExploded;
}

// A destroyed obstacle does not block its cell. The returned pointer shares the obstacle with the
// list.
ObstaclePtr LevelModel::addStationaryObstacle(Cell grid, std::string_view type, int layers)
{
    if (hasNonDestroyedObstacleOnGrid(grid)) {
        return nullptr;
    }
    return vObstacleModel.emplace_back(
        std::make_shared<LevelObstacleModel>(LevelObstacleModel{grid, std::string(type), layers}));
}

ObstaclePtr LevelModel::getFirstStationaryObstacleByGrid(Cell grid) const
{
    const auto found = std::ranges::find_if(
        vObstacleModel, [grid](const ObstaclePtr& obstacle) { return obstacle->grid == grid && !obstacle->destroyed; });
    return found == vObstacleModel.end() ? nullptr : *found;
}

bool LevelModel::hasNonDestroyedObstacleOnGrid(Cell grid) const
{
    return getFirstStationaryObstacleByGrid(grid) != nullptr;
}

void LevelModel::eraseObstaclesAssets()
{
    for (const auto& obstacle : vObstacleModel) {
        // The pointer is cleared before the image is disposed, so whoever still holds the old
        // obstacle no longer finds an image there.
        if (const ImagePtr image = std::exchange(obstacle->other, nullptr)) {
            image->dispose();
        }
    }
    restoreObstacles();
}

void LevelModel::forgetLayout()
{
    // The column and row counts stay, which is why codeAt() also tests for an empty layout. Images
    // are not disposed here; eraseObstaclesAssets() does that.
    vvLayout = {};
    layoutObstacles_ = {};
    vObstacleModel = {};
}

void LevelModel::restoreObstacles()
{
    vObstacleModel.clear();
    for (const auto& obstacle : layoutObstacles_) {
        // Each obstacle is a fresh copy, so damage done during a play never reaches the layout's
        // list.
        vObstacleModel.push_back(std::make_shared<LevelObstacleModel>(obstacle));
    }
}

std::string_view LevelModel::codeAt(Cell cell) const
{
    // Rows come first: y picks the row and x the code in it. The result points into the layout and
    // lasts as long as that stays unchanged.
    return contains(cell) && !vvLayout.empty() ? std::string_view(vvLayout[cell.y][cell.x]) : CellCode::GAP;
}

bool LevelModel::hasBomb() const
{
    // Looks for the text anywhere in a code, whereas hasBoxes() wants the whole code to match.
    return maxBomb > 0 || hasCode(*this, [](std::string_view code) { return text::contains(code, "xn"); });
}

bool LevelModel::hasBoxes() const
{
    return hasCode(*this, [](std::string_view code) { return code == CellCode::BOX; });
}

int LevelModel::getSectionID() const
{
    return SectionUtil::getSectionByLevel(number);
}

} // namespace ormelin
