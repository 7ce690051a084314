/*
 * Checks which moves the bot finds on small drawn boards and how it ranks them. positionOf turns
 * rows of signs and a rack into a position, and movesOf lists the moves found there as short
 * names, compared without regard to order.
 */
#include "drive/bot/Judge.h"
#include "ormelin/game/level/piece/PieceScoreValue.h"

#include <gmock/gmock.h>

namespace drive::bot {

using testing::UnorderedElementsAre;

namespace {

// Capitals are played tiles, "s" a start cell, "x" a gap, "b" a box and "r" a moss.
Position positionOf(const std::vector<std::string>& rows, std::string_view rack)
{
    Position position(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (const Cell cell : position.cells()) {
        const char sign = rows[cell.y][cell.x];
        Square& square = position.at(cell);
        square.isGold = std::isupper(sign);
        square.tile.letter = square.isGold ? sign : '\0';
        square.isFree = sign == '.' || sign == 's' || sign == 'r';
        square.isStart = sign == 's';
        square.isBox = sign == 'b';
        square.hasMoss = sign == 'r';
        // One played tile clears the flag for good, since &= cannot set it again.
        position.isFirstMove &= !square.isGold;
    }
    // A space in the rack becomes a tile whose letter is a space, which is the blank.
    for (const char letter : rack) {
        position.rack.push_back({.letter = letter});
    }
    return position;
}

std::string nameOf(const Move& move)
{
    return fmt::format("{} {},{} {}", move.word, move.first.x, move.first.y, move.step.x ? "across" : "down");
}

std::vector<std::string> movesOf(const Position& position, std::vector<std::string> words)
{
    std::vector<std::string> moves;
    forEachMove(position, Lexicon(std::move(words)), [&](const Move& move) { moves.push_back(nameOf(move)); });
    return moves;
}

// The start is at 2,0. CAT covers it from 0 or 1, with the blank as C, but does not fit downwards,
// where the column has two cells. CAST needs four tiles of a rack of three, and DOG would need
// more than one blank.
TEST(BotTest, TheFirstWordCoversAStartAndMayUseABlank)
{
    EXPECT_THAT(
        movesOf(positionOf({"..s.x", "xx.xx"}, "A T"), {"CAT", "AT", "CAST", "DOG"}),
        UnorderedElementsAre("CAT 0,0 across", "CAT 1,0 across", "AT 1,0 across", "AT 2,0 across", "AT 2,0 down"));
}

TEST(BotTest, ABlankStandsOnlyForALetterThatItMayBeGiven)
{
    // The rack holds A and a blank that may be T or A. KA and AK fail for want of a K, and TAT for
    // want of a third tile.
    Position position = positionOf({"s.."}, "A ");
    position.blankLetters = Lexicon::bitOf('T') | Lexicon::bitOf('A');
    EXPECT_THAT(movesOf(position, {"KA", "AK", "TA", "AT", "TAT"}),
                UnorderedElementsAre("TA 0,0 across", "AT 0,0 across"));
}

TEST(BotTest, LaterWordsCrossAndAreNotRepeated)
{
    Position position = positionOf({"AT..", "....", "...."}, "OTE");
    position.playedWords = {"AT"};
    // ATE across would cross nothing, and AT down would be played twice.
    EXPECT_THAT(movesOf(position, {"AT", "ATE", "TO", "TOE"}),
                UnorderedElementsAre("ATE 0,0 down", "TO 1,0 down", "TOE 1,0 down"));
}

TEST(BotTest, ABombThatIsAboutToExplodeComesBeforeTheGoal)
{
    ormelin::PieceScoreValue::init("en");
    Position position = positionOf({"sr", ".x"}, "ATN");
    position.goals = {{.type = "remove", .letter = "", .amount = 2}};
    // Each placed tile is a cell, an index into the rack and a letter. This move puts its T on the
    // moss at 1,0; the other leaves the moss alone but uses rack tile 2, the N.
    const Move ontoMoss{"AT", {0, 0}, {1, 0}, {{{0, 0}, 0, 'A'}, {{1, 0}, 1, 'T'}}};
    const Move withBomb{"AN", {0, 0}, {0, 1}, {{{0, 0}, 0, 'A'}, {{0, 1}, 2, 'N'}}};

    EXPECT_GT(Judge(position).worth(ontoMoss), Judge(position).worth(withBomb));
    // The countdown is on the N, which withBomb alone plays, so this one change must reverse the
    // order.
    position.rack[2].countdown = 1;
    EXPECT_LT(Judge(position).worth(ontoMoss), Judge(position).worth(withBomb));
}

} // namespace

} // namespace drive::bot
