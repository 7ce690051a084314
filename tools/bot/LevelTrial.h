#pragma once

#include "bot/BotOptions.h"
#include "drive/Driver.h"
#include "drive/bot/Lexicon.h"
#include "platform/core/Value.h"

#include <algorithm>

namespace drive::bot {

// Launches the game, so a process can hold only one. Every level, and every play of it, runs in a fork of the game as
// it stands before, which spares a launch and keeps the plays apart.
class LevelTrial {
public:
    LevelTrial(const BotOptions& options, const Lexicon& lexicon);

    // The level's line of the report. Plays that crash or get stuck are listed under "errors".
    platform::Value run(int level);

private:
    void openDetail(int level);
    platform::Value playRepeatedly(int level);
    platform::Value play(uint64_t seed);

    const BotOptions& options_;
    const Lexicon& lexicon_;
    Driver driver_;
};

} // namespace drive::bot
