#pragma once

#include "ormelin/game/level/LevelModel.h"
#include "ormelin/game/level/rules/Board.h"
#include "platform/core/Json.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace ormelin {

inline std::ostream& operator<<(std::ostream& stream, Cell cell)
{
    return stream << '(' << cell.x << ", " << cell.y << ')';
}

// A sound level file, with the fields of a JSON object laid over it.
inline Value levelFile(std::string_view fields = "{}")
{
    Value file = parseJson(R"({"id": "7", "layout": [[0, "s"]], "goals": [{"type": "chars", "amount": 100}],
                               "stars_points": [9000, 20000, 30000], "challenge_value": 5})");
    const Value overlay = parseJson(fields);
    for (const auto& [key, value] : overlay.record()) {
        file.set(key, value);
    }
    return file;
}

// A level with its tiles, from a drawing whose rows are parted by "/":
//     A  a gold tile     a  a tile put down in this move     #  a box      ^  a hat      _  a hole
//     .  an empty cell   *  a start cell                     -  a gap      ~  a moss     !  a rocket tile
struct DrawnBoard {
    // Further start cells may lie under tiles.
    explicit DrawnBoard(std::string_view drawing, const std::vector<Cell>& starts = {})
    {
        static const std::map<char, std::string> codes{{'*', "s"}, {'-', "x"}, {'~', "r"}, {'!', "f"}, {'_', "v"}};
        List rows;
        for (const std::string& line : text::split(drawing, "/")) {
            List row;
            for (const char sign : line) {
                const Cell cell{static_cast<int>(row.size()), static_cast<int>(rows.size())};
                const bool isStart = std::ranges::count(starts, cell) > 0;
                row.emplace_back(isStart ? "s" : codes.contains(sign) ? codes.at(sign) : "0");
                if (std::isalpha(sign) || text::contains("#^_", {&sign, 1})) {
                    put(sign, cell);
                }
            }
            rows.emplace_back(row);
        }
        Value file = levelFile();
        file.set("layout", rows);
        level.deserializeDetails(file);
    }

    PieceModel& put(char sign, Cell cell)
    {
        PieceModel& tile = *tiles.emplace_back(std::make_shared<PieceModel>());
        tile.grid = cell;
        tile.letter = static_cast<char>(std::toupper(sign));
        tile.isGold = std::isupper(sign);
        tile.isStartedOnGrid = !std::isalpha(sign);
        tile.isBox = sign == '#';
        tile.isHat = sign == '^';
        tile.isHolePiece = sign == '^' || sign == '_';
        return tile;
    }

    Board board() const { return {level, tiles}; }

    LevelModel level;
    std::vector<std::shared_ptr<PieceModel>> tiles;
};

} // namespace ormelin
