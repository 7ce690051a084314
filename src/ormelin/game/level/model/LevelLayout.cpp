/*
 * Turns the rows of a level file into the codes the board view builds from and a list of
 * obstacles. read finds where the board ends, takes the width from the last or closing row, and
 * passes each cell to readCell, which splits compound codes with CompoundCode. Gaps are marked
 * last, as that needs the complete columns.
 */
#include "ormelin/game/level/model/LevelLayout.h"

#include "ormelin/game/level/model/CellCode.h"

#include <algorithm>

namespace ormelin {

namespace {

constexpr std::string_view CLOSING = "o";
constexpr std::string_view ROCKET = "f";
constexpr std::string_view MOSS = "r";
constexpr std::string_view THIN_MOSS = "t";

// A code with one of these features reaches the board view whole.
constexpr std::array<std::string_view, 5> BOARD_FEATURES{MOSS, THIN_MOSS, "s1", "s2", "m"};

bool beginsIn(std::string_view text, char first, char last)
{
    return !text.empty() && text.front() >= first && text.front() <= last;
}

bool beginsWithDigit(std::string_view text)
{
    return beginsIn(text, '0', '9');
}

bool isClosingRow(const Value& row)
{
    // The size test matters: all_of would also accept an empty row.
    return row.size() > 0 && std::ranges::all_of(row.list(), [](const Value& cell) { return cell == CLOSING; });
}

// A code of several parts, such as "A|r|1" or "b|f".
class CompoundCode {
public:
    explicit CompoundCode(const std::string& whole) : whole_(whole), features_(text::split(whole, "|"))
    {
        // The leading part is taken out of the features, or the 0 of "0|r|2" would be read as the
        // number of layers. "A|r|2" leaves the letter part "A" and the features "r" and "2".
        if (beginsIn(whole, 'A', 'Z') || beginsWithDigit(whole)) {
            letterPart_ = features_.front();
            features_.erase(features_.begin());
        } else {
            // Other codes keep their first part, but at the end: "b|f" becomes "f", "b". boardCode
            // relies on this order.
            std::ranges::rotate(features_, features_.begin() + 1);
        }
    }

    bool has(std::string_view feature) const { return std::ranges::find(features_, feature) != features_.end(); }

    int layers() const
    {
        const auto number = std::ranges::find_if(features_, beginsWithDigit);
        return number == features_.end() ? 0 : toInt(*number);
    }

    std::string boardCode() const
    {
        if (std::ranges::any_of(BOARD_FEATURES, [this](auto feature) { return has(feature); })) {
            return whole_;
        }
        // For "b|f" this gives "b", the part that the rotation put second. "A|f" has a single
        // feature, so its letter part "A" is used.
        return has(ROCKET) && features_.size() >= 2 ? features_[1] : letterPart_;
    }

private:
    std::string whole_;
    std::vector<std::string> features_;
    std::string letterPart_{CellCode::EMPTY};
};

// Gives the code that the board view builds from, and lists the cell's obstacle.
std::string readCell(const std::string& code, Cell cell, std::vector<LevelObstacleModel>& obstacles)
{
    const auto add = [&](std::string_view type, int layers) { obstacles.push_back({cell, std::string(type), layers}); };

    // A plain code goes to the board unchanged, also when it is an obstacle; an empty one becomes
    // "0".
    if (code.size() < 2 || !text::contains(code, "|")) {
        if (code == ROCKET) {
            add(LevelGoalType::FIREWORKS, 1);
        } else if (code == MOSS || code == THIN_MOSS) {
            add(LevelGoalType::MOSS, 1);
        }
        return code.empty() ? std::string(CellCode::EMPTY) : code;
    }

    const CompoundCode compound(code);
    // A cell lists one obstacle at most, and a rocket takes precedence over moss.
    if (compound.has(ROCKET)) {
        add(LevelGoalType::FIREWORKS, 1);
    } else if (compound.has(MOSS)) {
        add(LevelGoalType::MOSS, compound.layers());
    } else if (compound.has(THIN_MOSS)) {
        add(LevelGoalType::MOSS, 1);
    }
    return compound.boardCode();
}

// Goes up each column from the bottom, so gaps below the lowest board cell stay "x" and those
// higher up become "^". From top to bottom, "x", "b", "x" turns into "^", "b", "x". Each row must
// already hold width codes.
void markGapsAboveBoard(LevelLayout& layout)
{
    for (int x = 0; x < layout.width; ++x) {
        bool hasBoardBelow = false;
        for (auto row = layout.codes.rbegin(); row != layout.codes.rend(); ++row) {
            std::string& code = (*row)[x];
            if (!CellCode::isGap(code)) {
                hasBoardBelow = true;
            } else if (hasBoardBelow) {
                code = CellCode::GAP_ABOVE_BOARD;
            }
        }
    }
}

} // namespace

LevelLayout LevelLayout::read(const List& rows)
{
    const auto closing = std::ranges::find_if(rows, isClosingRow);
    const int height = static_cast<int>(closing - rows.begin());
    // A height of 0 is tested first, which also keeps rows.back() from being called on an empty
    // list.
    if (height == 0 || (closing == rows.end() && rows.back().list().empty())) {
        throw FormatError("the level has no layout");
    }

    LevelLayout layout;
    // The closing row gives the width but is not part of the board. Longer rows are cut to this
    // width, and shorter ones are refused below.
    layout.width = static_cast<int>((closing == rows.end() ? rows.back() : *closing).size());
    for (int y = 0; y < height; ++y) {
        const List& cells = rows[y].list();
        if (std::ssize(cells) < layout.width) {
            throw FormatError(fmt::format("row {} of the layout is shorter than the last", y + 1));
        }
        auto& codes = layout.codes.emplace_back();
        for (int x = 0; x < layout.width; ++x) {
            codes.push_back(readCell(cells[x].toText(), {x, y}, layout.obstacles));
        }
    }
    markGapsAboveBoard(layout);
    return layout;
}

} // namespace ormelin
