#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace drive::bot {

struct BotOptions {
    // Gives the status to end with, when the program is not to go on.
    std::optional<int> parse(std::vector<std::string> arguments);

    std::vector<int> levels;
    std::string language = "en";
    int plays = 1;
    uint64_t seed = 1;
    bool isStrong = false;
    int jobs = 1;
    // Empty for the shipped levels.
    std::filesystem::path levelFolder;
    // A level's plays end with the first win that has this many stars.
    std::optional<int> enoughStars;
    bool listsPlays = false;
};

} // namespace drive::bot
