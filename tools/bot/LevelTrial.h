#pragma once

#include "bot/BotOptions.h"
#include "drive/Driver.h"
#include "drive/bot/Lexicon.h"
#include "platform/core/Value.h"

namespace drive::bot {

// The plays of one level. It launches the game, so a process can hold only one. Every play runs in a fork of the
// game as it stands before the level, which spares the launch and keeps the plays apart.
class LevelTrial {
public:
    LevelTrial(const BotOptions& options, const Lexicon& lexicon, int level);

    // The level's line of the report. Plays that crash or get stuck are listed under "errors".
    platform::Value run();

private:
    void launch();
    void openDetail();
    platform::Value playInFork(int index);
    platform::Value play(uint64_t seed);

    const BotOptions& options_;
    const Lexicon& lexicon_;
    const int level_;
    Driver driver_;
};

} // namespace drive::bot
