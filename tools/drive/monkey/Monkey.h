#pragma once

#include "drive/ScriptRunner.h"
#include "drive/monkey/GoldAudit.h"
#include "drive/monkey/Whims.h"

namespace drive {

// Plays at random, and after every step looks for what must never be. It acts only through lines of a script, and
// prints each before it runs, so its output repeats the run.
class Monkey {
public:
    explicit Monkey(const DriveOptions& options);

    // Gives the program's exit status.
    int run();

private:
    void setUp();
    void step(const Whims::Lines& lines);
    void bringBack();
    void writeDigest(uint64_t steps);
    void look();
    void insistOn(const std::string& line);
    Value ask(const std::string& line);

    const DriveOptions options_;
    ScriptRunner runner_;
    Whims whims_;
    GoldAudit audit_;
    Glance glance_;
};

} // namespace drive
