/*
 * Checks what a player does inside a level, from pure helpers run on tables up to full turns in
 * the running game. The turn tests build a level through play(), act through the driver as a
 * player would, and then read the view and the level model. Playing a word returns before the move
 * has resolved, so the tests wait before they read its results. The last test instead stops
 * halfway through loading and compares that moment with the finished level.
 */
#include "../flow/PlayTest.h"
#include "drive/TilePlacer.h"
#include "ormelin/game/level/play/HandOrder.h"
#include "ormelin/game/level/view/LayoutTile.h"
#include "ormelin/game/level/view/MobileLevelActionsView.h"
#include "ormelin/game/level/view/MobileLevelBagView.h"
#include "ormelin/gpu/GpuGlobal.h"
#include "ormelin/gpu/TextureData.h"
#include "platform/gpu/Button.h"

namespace ormelin {
namespace {

using Direction = drive::TilePlacer::Direction;

TEST(HandOrder, ShiftsTheTilesBetweenAGapAndTheSlot)
{
    constexpr int _ = HandOrder::EMPTY;
    // In the first case the gap is at 2 and the slot is 4, so tiles 3 and 4 each move one place
    // left and the gap ends at 4. When the slot is itself the only gap, nothing moves. With gaps
    // at 0 and 2 and slot 2, the gap at 0 is still the one closed: tile 1 moves to 0 and both gaps
    // end up side by side.
    const struct {
        std::vector<int> before;
        int slot;
        std::vector<int> after;
    } cases[] = {
        {{0, 1, _, 3, 4, 5}, 4, {0, 1, 3, 4, _, 5}}, {{0, 1, 2, 3, _, 5}, 0, {_, 0, 1, 2, 3, 5}},
        {{_, 1, 2, 3, 4, 5}, 5, {1, 2, 3, 4, 5, _}}, {{0, _, 2, 3, 4, 5}, 1, {0, _, 2, 3, 4, 5}},
        {{_, 1, _, 3, 4, 5}, 2, {1, _, _, 3, 4, 5}},
    };
    // The binding copies each case, which lets makeRoom() change the slots in place although the
    // table is const.
    for (auto [slots, slot, after] : cases) {
        HandOrder::makeRoom(slots, slot);
        EXPECT_EQ(slots, after);
    }
}

TEST(LayoutTile, ReadsEveryKindOfCode)
{
    using Kind = LayoutTile::Kind;
    // The same character can mean different things by position: "x" alone gives the default tile,
    // but after a letter it marks a bomb. In "l15" the first digit is the group and the second the
    // multiplier, while the digits after "n" or "m" are the bomb's moves, so "Mxm10" gives 10.
    // Parts after a bar leave the result unchanged in these cases.
    const std::pair<std::string_view, LayoutTile> cases[] = {
        {"r|2", {}},
        {"x", {}},
        {"b|r", {.kind = Kind::box}},
        {"c", {.kind = Kind::chainedBox}},
        {"va", {.kind = Kind::hat, .letter = 'A'}},
        {"A5", {.kind = Kind::letter, .letter = 'A', .multiplier = 5}},
        {"A|r|1", {.kind = Kind::letter, .letter = 'A'}},
        {"i|r", {.kind = Kind::randomLetter, .isIlusion = true}},
        {"l15", {.kind = Kind::randomLetter, .group = 1, .multiplier = 5}},
        {"l1axn5", {.kind = Kind::randomLetter, .group = 1, .isBomb = true, .bombMoves = 5}},
        {"Mxm10", {.kind = Kind::letter, .letter = 'M', .isBomb = true, .isBombIlusion = true, .bombMoves = 10}},
        {"Ax", {.kind = Kind::letter, .letter = 'A', .isBomb = true}},
    };
    for (const auto& [code, tile] : cases) {
        EXPECT_EQ(LayoutTile::read(code), tile) << code;
    }
}

struct Turn : PlayTest {
    // The "s" cell is the first of the middle row, which is where playWord() starts by default,
    // and seven columns leave room for a word of six letters.
    static constexpr std::string_view WIDE = R"("layout": [[0, 0, 0, 0, 0, 0, 0], ["s", 0, 0, 0, 0, 0, 0],
        [0, 0, 0, 0, 0, 0, 0]])";

    void playWord(std::string_view word, Cell first = {0, 1})
    {
        drive::TilePlacer(driver).placeWord(word, first, Direction::across);
        driver.tap("play");
    }

    void change()
    {
        driver.tapWhenReady("change");
        driver.wait(2);
    }

    // The test may be a pointer to a field or to a method, since count_if calls it through
    // std::invoke, which also accepts smart pointers.
    template <class Test>
    int inHand(Test test) const
    {
        return static_cast<int>(std::ranges::count_if(levels.view->vPieces, test));
    }
};

TEST_F(Turn, ChangeKeepsIllusionsAndDiscardsBombsUntilTheirBudgetIsSpent)
{
    play(R"("max_ilusion": 9, "max_ilusion_hand": 2, "max_bomb": 3, "max_bomb_hand": 2, "bomb_timer": 4)");
    const PiecePtr illusion = levels.view->vPieces.front();
    // The budget of 3 bombs with at most 2 in hand gives 2, then the last 1, then 0, because each
    // change throws the held bombs away. Illusions stay in hand, so just 2 of the 9 are ever drawn
    // and 7 remain.
    for (const int bombs : {2, 1, 0}) {
        EXPECT_EQ(levels.view->vPieces.size(), 6u);
        EXPECT_EQ(inHand(&PieceModel::isIlusion), 2);
        EXPECT_EQ(inHand(&PieceView::isBomb), bombs);
        change();
    }
    EXPECT_FALSE(illusion->isDestroyed());
    EXPECT_EQ(level().currentIlusion, 7);
    EXPECT_EQ(levels.view->turn, 0);
}

TEST_F(Turn, ALongMoveEarnsBonusTiles)
{
    play(WIDE);
    playWord("CATERS");
    driver.wait(2);
    EXPECT_EQ(levels.view->vPiecesExtra.size(), 3u);
    EXPECT_EQ(std::ranges::count(driver.sounds(), "sWordCorrect2"), 1);
    EXPECT_EQ(std::ranges::count(driver.sounds(), "sLetter6"), 1);
}

TEST_F(Turn, EachMoveLeftBecomesTwoTilesOfFiveHundred)
{
    play(std::string(WIDE).append(R"(, "goals": [{"type": "words", "amount": 1}])"));
    playWord("CAT");
    driver.wait(1);
    // Taken after the word has scored, so the difference holds the bonus alone. One of five moves
    // is spent, which leaves 4 moves of 2 tiles at 500 each, or 4000 points.
    const int points = level().currentPoints;
    ASSERT_TRUE(driver.waitUntil([&] { return shows("LevelResultView"); }, 30));
    EXPECT_EQ(level().currentPoints - points, 4 * 2 * 500);
}

TEST_F(Turn, ANewPouchIsNotDroppedInPlaceOfTheSpentOne)
{
    play(WIDE);
    levels.view->createBag();
    levels.view->bag->destroy();
    playWord("CAT");
    // The second pouch is made while the move that follows the first one's end is still running.
    // The wait then gives any late cleanup time to strike the wrong pouch.
    levels.view->createBag();
    driver.wait(2);
    ASSERT_TRUE(levels.view->bag);
    EXPECT_EQ(levels.view->bag->vPieces.size(), 6u);
}

TEST_F(Turn, APouchTileDroppedOnThePouchGoesBackThoughTheBoardLiesBeneath)
{
    const List row(15, 0);
    play(R"("layout": )" + toJson(List(15, row)));
    levels.view->createBag();
    driver.wait(2);
    drive::TilePlacer(driver).placeWord("C", {7, 2}, Direction::across);
    const Pieces& pouch = levels.view->bag->vPieces;
    driver.drag(drive::TilePlacer::centerOfHome(*pouch[0]), drive::TilePlacer::centerOfHome(*pouch[2]));
    // The C already on the board accounts for the 1. Had the pouch tile landed on the board
    // beneath, the open move would count 2.
    EXPECT_EQ(levels.view->openMoveSize(), 1);
}

TEST_F(Turn, TheArrowLiftsPlayAndATouchPutsItBack)
{
    play(WIDE);
    const auto button = levels.view->actions->playButton;
    const Rect place = button->globalBounds();
    levels.view->createArrow();
    EXPECT_EQ(button->parent(), GpuGlobal::CONTAINER.get());
    // Changing the parent changes the coordinates the button is placed in, so its global bounds
    // are compared to show that it doesn't jump on screen.
    EXPECT_EQ(button->globalBounds(), place);

    driver.tap(drive::TilePlacer::centerOfHome(*levels.view->vPieces.front()));
    EXPECT_EQ(button->parent(), levels.view->actions->sprite.get());
    EXPECT_EQ(button->globalBounds(), place);
}

using Entry = PlayTest;

// While the loading screen shows, the level's powers are drawn as the level will show them, in the first level after a
// launch too, and the level takes what was drawn.
TEST_F(Entry, TheLevelShowsThePowersDrawnWhileItLoads)
{
    TextureData::dLatest.clear();
    // Takes a snapshot of the cached art by name, with the address of each kept object. Equal
    // snapshots therefore mean that the very same objects are still in use, not just that equal
    // pictures were drawn again.
    const auto powersArt = [] {
        std::map<std::string, std::pair<std::string, const void*>> art;
        for (const auto& [name, kept] : TextureData::dLatest) {
            if (name.starts_with("mcPowersItem_") || name.starts_with("mcLevelActions_powers")) {
                art.emplace(name, std::pair{kept.first, kept.second.get()});
            }
        }
        return art;
    };
    touchPlay("");
    driver.wait(0.45);
    ASSERT_FALSE(levels.view);
    const auto drawnAhead = powersArt();
    driver.wait(9);
    ASSERT_TRUE(levels.view);
    // Without this check two empty snapshots would compare equal and the test would pass with
    // nothing drawn ahead.
    EXPECT_TRUE(drawnAhead.contains("mcPowersItem_bag"));
    EXPECT_EQ(powersArt(), drawnAhead);
}

} // namespace
} // namespace ormelin
