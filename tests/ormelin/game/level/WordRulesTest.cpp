/*
 * Checks how LevelWordUtil judges a move: whether the new tiles form a line that is joined to the
 * board, which words they make and which fault is reported. Its state is static, so a check leaves
 * its verdict and words behind for the assertions, and save turns the current words into the
 * played ones that the next check compares with. Boards are drawn as text, where small letters are
 * the tiles of the current move and capitals those already lying there.
 */
#include "DrawnBoard.h"
#include "ormelin/game/level/rules/LevelWordUtil.h"

#include <gmock/gmock.h>

namespace ormelin {
namespace {

using testing::ElementsAre;
using Words = std::vector<std::string>;

struct MoveCase {
    std::string_view what;
    std::string_view drawing;
    // Empty for a move that passes; otherwise the expected wrongType, with checkWord returning
    // false.
    std::string_view fault;
    // In the order they are found, rows before columns. They are expected for a refused move as
    // well.
    Words newWords;
    std::vector<Cell> starts = {};
};

void expectVerdicts(const Words& played, const std::vector<MoveCase>& cases)
{
    for (const MoveCase& move : cases) {
        SCOPED_TRACE(move.what);
        // The results of the previous case would carry over, so the reset comes first and the
        // played words are put in after it.
        LevelWordUtil::reset();
        LevelWordUtil::aLastWords = played;
        EXPECT_EQ(LevelWordUtil::checkWord(DrawnBoard(move.drawing, move.starts).board()), move.fault.empty());
        EXPECT_EQ(LevelWordUtil::wrongType, move.fault);
        EXPECT_EQ(LevelWordUtil::aCurrentWords, move.newWords);
    }
}

TEST(WordRules, JudgeAFirstMove)
{
    // A move needs one unbroken line through a start cell. Hats and holes do not break the line,
    // but an empty cell or a box does. In ".aB/CD." the B ends one row and the C begins the next,
    // so they must not be read together: the words are AB and CD across and AD down.
    expectVerdicts({}, {
                           {"across the start", "cat/...", "", {"CAT"}, {{2, 0}}},
                           {"down the start", ".g/.o", "", {"GO"}, {{1, 0}}},
                           {"beside the start", "cat/.*.", "first", {"CAT"}},
                           {"a lone tile", "a..", "combine", {}, {{0, 0}}},
                           {"an empty board", ".*.", "multiple", {}},
                           {"only the layout's tiles", "A*#", "size", {}},
                           {"the layout's words are new", "GO../..at", "", {"GO", "AT"}, {{2, 1}}},
                           {"a loose tile beside a word", "go.a", "combine", {"GO"}, {{0, 0}}},
                           {"round a corner", "go/o.", "multiple", {"GO", "GO"}, {{0, 0}}},
                           {"an empty cell in the line", "go.at", "multiple", {"GO", "AT"}, {{0, 0}}},
                           {"a box in the line", "go#at", "multiple", {"GO", "AT"}, {{0, 0}}},
                           {"a hat and a hole bridge the line", "go^_at", "", {"GO", "AT"}, {{0, 0}}},
                           {"rows do not run on", ".aB/CD.", "", {"AB", "CD", "AD"}, {{1, 0}}},
                       });
}

TEST(WordRules, JudgeALaterMove)
{
    // Now a move must cross or touch a played word, or cover a start cell. Under CAT the tiles
    // "to" make TO across, then AT and TO down. Making CAT longer in its own line is not enough by
    // itself, so "CATs" is refused unless it lies over a start.
    expectVerdicts({"CAT"}, {
                                {"crossing", "CAT/..o", "", {"TO"}},
                                {"through a played tile", "h../CAT/h..", "", {"HCH"}},
                                {"alongside, rows before columns", "CAT/.to", "", {"TO", "AT", "TO"}},
                                {"crossing a letter that was never played", "CAT../...Sa/...T.", "", {"SA", "ST"}},
                                {"an island", "CAT/.../go.", "combine", {"GO"}},
                                {"an island on a start cell", "CAT/.../go.", "", {"GO"}, {{1, 2}}},
                                {"extending alone", "CATs", "combine", {"CATS"}},
                                {"extending over the start", "CATs", "", {"CATS"}, {{0, 0}}},
                                {"a box makes no corner", "CATs/...#", "combine", {"CATS"}},
                                {"a hat makes no corner", "CATs/...^", "combine", {"CATS"}},
                                {"nothing new", "CAT", "combine", {}, {{0, 0}}},
                                {"a played word again", "CAT/a../t..", "repeated", {"CAT"}},
                            });
    // This reads what the last case of the table left behind, so the repeated word has to remain
    // the last case.
    EXPECT_EQ(LevelWordUtil::repeatedWord, "CAT");
}

TEST(WordRules, RefuseATileOnAGap)
{
    DrawnBoard drawn("g-", {{0, 0}});
    // The tile is put on by hand because the drawing has one sign for each cell, and here that
    // sign is the gap.
    drawn.put('o', {1, 0});
    EXPECT_FALSE(LevelWordUtil::checkWord(drawn.board()));
    EXPECT_EQ(LevelWordUtil::wrongType, "combine");
}

TEST(WordRules, ReplaceThePlayedWordsSoAnExtendedWordIsFreeAgain)
{
    const auto play = [](std::string_view drawing) {
        const bool passes = LevelWordUtil::checkWord(DrawnBoard(drawing, {{0, 0}}).board());
        LevelWordUtil::save();
        return passes;
    };
    EXPECT_TRUE(play("cat./..../...."));
    EXPECT_TRUE(play("CATs/..../...."));
    // Saving replaces the list instead of adding to it. CAT has become CATS and is no longer
    // listed, so the next move may spell CAT downwards without being a repeat.
    EXPECT_THAT(LevelWordUtil::aLastWords, ElementsAre("CATS"));
    EXPECT_TRUE(play("CATS/a.../t..."));
    EXPECT_THAT(LevelWordUtil::aLastWords, ElementsAre("CATS", "CAT"));
    EXPECT_EQ(LevelWordUtil::lastWord, "CAT");
}

TEST(WordRules, NeverSaveALiveCheck)
{
    // The false marks a check made while tiles are still being moved; a save after it must not
    // count its words as played.
    EXPECT_TRUE(LevelWordUtil::checkWord(DrawnBoard("go", {{0, 0}}).board(), false));
    LevelWordUtil::save();
    EXPECT_TRUE(LevelWordUtil::aLastWords.empty());
}

TEST(WordRules, UseExactlyTheTilesOfTheNewWords)
{
    const DrawnBoard drawn("CAT/..o");
    LevelWordUtil::aLastWords = {"CAT"};
    LevelWordUtil::checkWord(drawn.board());
    std::string used;
    for (const auto& tile : drawn.tiles) {
        used += LevelWordUtil::isPieceBeingUsed(*tile) ? tile->letter : '.';
    }
    // TO uses the T of CAT and the new O. C and A belong only to the word played before and stay
    // unused.
    EXPECT_EQ(used, "..TO");
}

TEST(WordRules, ReadALetterUnderAHatAndAUsedSlotAsABlank)
{
    DrawnBoard drawn("c^ts", {{0, 0}});
    drawn.put('a', {1, 0}).letter = PieceModel::USED_BLANK;
    EXPECT_TRUE(LevelWordUtil::checkWord(drawn.board()));
    EXPECT_THAT(LevelWordUtil::aCurrentWords, ElementsAre("C TS"));
    // The check changes the tile itself from a used blank to a blank. Before that the word reads
    // "C TS"; afterwards getWords finds just TS.
    EXPECT_EQ(drawn.tiles.back()->letter, PieceModel::BLANK);
    EXPECT_THAT(LevelWordUtil::getWords(drawn.board()), ElementsAre("TS"));
}

} // namespace
} // namespace ormelin
