/*
 * Lists the legal moves by following the lexicon's tree along each row and column. search turns a
 * line into slots, which already hold the limits that crossing words set, so extend has only the
 * word along the line to follow. extend lays a tile, goes one slot further and takes the tile
 * back, all on one shared move and one mask of used tiles. The visitor is handed that shared move,
 * so it must copy what it wants to keep.
 */
#include "drive/bot/MoveSearch.h"

#include <algorithm>

namespace drive::bot {

namespace {

constexpr uint32_t ANY_LETTER = (1U << 26) - 1;
constexpr Cell ACROSS{1, 0};
constexpr Cell DOWN{0, 1};

Cell before(Cell cell, Cell step)
{
    return {cell.x - step.x, cell.y - step.y};
}

// Finds the moves along one row or column.
class LineSearch {
public:
    LineSearch(const Position& position, const Lexicon& lexicon, const std::function<void(const Move&)>& visit)
        : position_(position), lexicon_(lexicon), visit_(visit)
    {
    }

    void search(Cell origin, Cell step)
    {
        // This has to come before slotAt, which reads the step to tell along from across.
        move_.step = step;
        slots_.clear();
        for (Cell cell = origin; position_.contains(cell); cell = cell + step) {
            slots_.push_back(slotAt(cell));
        }
        // The empty slot has no letter and allows none, which ends both reachesAnchor and extend
        // without a bounds check.
        slots_.emplace_back();
        // A word needs two cells, so the line's last cell starts none: 8 cells make 9 slots, and
        // the last start is index 6.
        for (size_t index = 0; index + 2 < slots_.size(); ++index) {
            // A letter right before the start would belong to the word, so such a start is left to
            // an earlier cell.
            if ((index == 0 || !slots_[index - 1].letter) && reachesAnchor(index)) {
                move_.first = slots_[index].cell;
                extend(index, lexicon_.root(), false);
            }
        }
    }

private:
    struct Slot {
        Cell cell;
        char letter = 0;
        // What may be put on it.
        uint32_t allowed = 0;
        // Tells isNewMove that a tile put here also makes a word across the line.
        bool hasCrossWord = false;
        // A word that covers it starts or crosses as the rules ask.
        bool isAnchor = false;
    };

    Slot slotAt(Cell cell) const
    {
        const Square& square = position_[cell];
        const Cell cross = move_.crossStep();
        const auto isNeighbour = [&](Cell side) { return position_[side].tile.letter && !position_[side].isHat; };
        // Only letters to the sides of the line count here, not those ahead or behind in it. A hat
        // right before or after the cell in the line rules the crossing out.
        const bool crosses = (isNeighbour(cell + cross) || isNeighbour(before(cell, cross))) &&
                             !position_[cell + move_.step].isHat && !position_[before(cell, move_.step)].isHat;
        const std::vector<Cell> run = runThrough(position_, cell, cross);
        return {.cell = cell,
                .letter = square.tile.letter,
                .allowed = square.isFree ? lettersThatFit(cell, run) : 0,
                .hasCrossWord = run.size() > 1,
                .isAnchor = square.isStart || (crosses && !position_.isFirstMove)};
    }

    uint32_t lettersThatFit(Cell cell, const std::vector<Cell>& run) const
    {
        if (run.size() == 1) {
            return ANY_LETTER;
        }
        std::string word;
        std::ranges::transform(run, std::back_inserter(word), [&](Cell each) { return position_[each].tile.letter; });
        uint32_t letters = 0;
        // A reference into the word, so the loop below changes the word itself. With CAT and COT
        // known, C_T allows A and O, less whichever has been played.
        char& open = word[std::ranges::find(run, cell) - run.begin()];
        for (open = 'A'; open <= 'Z'; ++open) {
            letters |= isPlayable(word, lexicon_.contains(word)) ? Lexicon::bitOf(open) : 0;
        }
        return letters;
    }

    // The caller says whether the word is known, since extend can read that from its node without
    // a second walk through the tree.
    bool isPlayable(std::string_view word, bool isKnown) const
    {
        return isKnown && !position_.playedWords.contains(word);
    }

    // Drops starts that cannot work before the costly search. The empty cells up to and including
    // the first anchor have to be filled from the rack: an empty anchor two empty cells further on
    // needs three tiles.
    bool reachesAnchor(size_t index) const
    {
        for (size_t needed = 0; slots_[index].letter || slots_[index].allowed; ++index) {
            needed += !slots_[index].letter;
            if (slots_[index].isAnchor) {
                return needed <= position_.rack.size();
            }
        }
        return false;
    }

    // The node is where move_.word leads in the tree, and index is the slot right after that word.
    // On return, move_ and usedTiles_ are as they were on entry.
    void extend(size_t index, const Lexicon::Node* node, bool isAnchored)
    {
        const Slot& slot = slots_[index];
        if (slot.letter) {
            if (const auto* next = lexicon_.next(node, slot.letter)) {
                move_.word += slot.letter;
                extend(index + 1, next, isAnchored || slot.isAnchor);
                move_.word.pop_back();
            }
            // A word cannot stop in front of a letter on the board, so nothing is visited from
            // such a slot.
            return;
        }
        if (isAnchored && isPlayable(move_.word, node->isWord) && isNewMove(index)) {
            visit_(move_);
        }
        // letters & (letters - 1) clears the lowest bit, so the letters that fit both the slot and
        // the tree come up in alphabetical order.
        for (uint32_t letters = slot.allowed & node->letters; letters != 0; letters &= letters - 1) {
            const char letter = static_cast<char>('A' + std::countr_zero(letters));
            // One tile is tried for each letter, so two equal tiles in the rack do not give the
            // same move twice.
            if (const int tile = findTile(letter); tile >= 0) {
                usedTiles_ ^= 1U << tile;
                move_.word += letter;
                move_.placements.push_back({slot.cell, tile, letter});
                extend(index + 1, lexicon_.next(node, letter), isAnchored || slot.isAnchor);
                move_.placements.pop_back();
                move_.word.pop_back();
                usedTiles_ ^= 1U << tile;
            }
        }
    }

    // A single tile that makes a word both ways is found across.
    bool isNewMove(size_t end) const
    {
        if (move_.word.size() < 2 || move_.placements.empty()) {
            return false;
        }
        const auto isCrossed = [](const Slot& slot) { return !slot.letter && slot.hasCrossWord; };
        // end is the slot after the word: with end 5 and three letters, slots 2 to 4 are looked
        // at.
        return move_.placements.size() > 1 || move_.step == ACROSS ||
               std::ranges::none_of(std::span(slots_).first(end).last(move_.word.size()), isCrossed);
    }

    // Gives the rack index, or -1 when neither the letter nor a usable blank is left. A blank is
    // only remembered while the search goes on, since the letter itself may come later in the
    // rack.
    int findTile(char letter) const
    {
        int blank = -1;
        for (int tile = 0; tile < std::ssize(position_.rack); ++tile) {
            if (usedTiles_ & 1U << tile) {
                continue;
            }
            if (position_.rack[tile].letter == letter) {
                return tile;
            }
            if (blank < 0 && position_.rack[tile].letter == ormelin::PieceModel::BLANK &&
                (position_.blankLetters & Lexicon::bitOf(letter))) {
                blank = tile;
            }
        }
        return blank;
    }

    const Position& position_;
    const Lexicon& lexicon_;
    const std::function<void(const Move&)>& visit_;
    // The line's cells, and one beyond them that takes nothing.
    std::vector<Slot> slots_;
    Move move_;
    // One bit for each rack index, so the rack may hold at most 32 tiles.
    uint32_t usedTiles_ = 0;
};

} // namespace

void forEachMove(const Position& position, const Lexicon& lexicon, const std::function<void(const Move&)>& visit)
{
    LineSearch lines(position, lexicon, visit);
    for (int y = 0; y < position.height; ++y) {
        lines.search({0, y}, ACROSS);
    }
    for (int x = 0; x < position.width; ++x) {
        lines.search({x, 0}, DOWN);
    }
}

std::vector<Cell> runThrough(const Position& position, Cell cell, Cell step)
{
    Cell first = cell;
    // The walk can step past the edge, so it relies on the position showing no letter there.
    while (position[before(first, step)].tile.letter) {
        first = before(first, step);
    }
    std::vector<Cell> run;
    // The cell itself is let through even when empty, so it can join two runs: with letters at x 2
    // and 4, the run through 3 is 2, 3, 4. Without neighbours the run is just the cell.
    for (Cell each = first; each == cell || position[each].tile.letter; each = each + step) {
        run.push_back(each);
    }
    return run;
}

} // namespace drive::bot
