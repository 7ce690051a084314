/*
 * Turns a section's parsed file into the model's fields and its list of level buttons.
 */
#include "ormelin/map/section/SectionModel.h"

#include <cstdlib>

namespace ormelin {

namespace {

// An entry that closes some of the files and is no level.
constexpr int PLACEHOLDER_ID = -1;

Color readColor(const Value& color)
{
    // Text is read as hexadecimal, with or without a leading 0x, so "FF8000" gives 0xFF8000. A
    // number is taken as it is.
    constexpr int hexadecimal = 16;
    return static_cast<Color>(color.isText() ? std::strtoll(color.toText().c_str(), nullptr, hexadecimal)
                                             : color.toInt64());
}

LevelButtonModel readButton(const Value& entry)
{
    return {entry["id"].toText(), entry["number"].toInt(), {entry["posX"].toReal(), entry["posY"].toReal()}, nullptr};
}

} // namespace

void SectionModel::deserialize(const Value& data)
{
    id = data["id"].toText();
    backgroundURL = data["background_url"].toText();
    backgroundY = data["background_y"].toInt();
    backgroundHeight = data["background_height"].toInt();
    backgroundColor = readColor(data["background_color"]);

    // Reading again replaces the buttons instead of adding to them. Levels are later found by
    // their index here, so a placeholder must not take up a place.
    vLevelButton.clear();
    for (const Value& entry : data["levels"].list()) {
        if (entry["id"].toInt() != PLACEHOLDER_ID) {
            vLevelButton.push_back(std::make_shared<LevelButtonModel>(readButton(entry)));
        }
    }
}

} // namespace ormelin
