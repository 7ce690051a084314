/*
 * Turns a glance and a seeded random sequence into script lines. next() chooses a device event, a
 * trouble, a move on the board or a touch, while wayOut() chooses among ways to leave a window or
 * screen. The choices draw from the one random_, so the number and order of draws matter: one more
 * draw changes what follows for the same seed. Besides random_, only mayStoreBeSilent_ is carried
 * from one call to the next.
 */
#include "drive/monkey/Whims.h"

#include <fmt/core.h>

#include <utility>

namespace drive {

namespace {

// trouble() and calm() share this list, so a name added here can be made to fail and is also
// mended.
const Whims::Lines SANDBOXES = {"core", "billing", "social", "games", "attribution", "errors", "address"};

// In the order of trying.
const Whims::Lines WAYS_OUT = {"sandbox_cancel", "$close", "close", "$ok", "$button", "continue"};

bool leadsToPlay(const std::string& button)
{
    return button.starts_with("level_") || button.starts_with("power") || button == "$play" || button == "$try_again" ||
           button == "$continue" || button == "change";
}

} // namespace

Whims::Lines Whims::next(const Glance& glance)
{
    if (chance(4)) {
        return deviceEvent();
    }
    // Drawn only when the first chance fails, so trouble() is called in 2% of the remaining 96%,
    // about 1.9 steps in 100.
    if (chance(2)) {
        return trouble();
    }
    const bool seesBoard = glance.isInLevel() && glance.windows.empty();
    // The zero outside a level is needed: play() may call place(), which reads the board's first
    // row.
    Lines lines = chance(seesBoard ? 60 : glance.isInLevel() ? 10 : 0) ? play(glance) : touch(glance);
    // With nothing to touch, time has to pass; otherwise haste finds more.
    if (glance.buttons.empty() || chance(60)) {
        lines.push_back(pause());
    }
    return lines;
}

Whims::Lines Whims::touch(const Glance& glance)
{
    if (!glance.buttons.empty() && chance(70)) {
        const std::string tap = tapButton(glance);
        // Both taps go into one step, so no glance is taken between them.
        return chance(10) ? Lines{tap, tap} : Lines{tap};
    }
    const std::string here = point();
    const std::string there = point();
    // "tap" is listed twice to double its odds, 2 in 7. A finger put down here may stay down until
    // a later line lifts it.
    return {oneOf({"tap " + here, "tap " + here, "drag " + here + " " + there, "finger down " + here,
                   "finger move " + here, "finger up " + here, "back"})};
}

Whims::Lines Whims::play(const Glance& glance)
{
    // The bot would take the tiles of an open move for fixed ones.
    if (!glance.hasOpenMove && chance(8)) {
        // Lifts a finger that touch() may have left down before the bot plays.
        return {"finger up " + point(), "autoplay"};
    }
    if (chance(12)) {
        return {"tap play"};
    }
    // The upper bound takes in one slot past the hand: 7 tiles can give hand:7, and an empty hand
    // still gives hand:0.
    const std::string from = chance(60) ? fmt::format("hand:{}", random_.below(glance.handSize + 1)) : place(glance);
    if (chance(15)) {
        return {"touch " + from};
    }
    return {fmt::format("{} {} {}", chance(8) ? "hold" : "carry", from, place(glance))};
}

Whims::Lines Whims::deviceEvent()
{
    switch (random_.below(10)) {
    case 0:
        // The clock line stands between the two, so the game returns to a changed clock.
        return {"background", pause(), "clock " + oneOf({"5", "1800", "90000"}), "foreground"};
    case 1:
        return {"background", "foreground"};
    case 2:
        return {"clock " + oneOf({"60", "1800", "9000", "90000", "-3600"})};
    case 3:
        return {"online " + oneOf({"on", "on", "off"})};
    case 4:
        return {"link ormelin://" + oneOf({"redeem?id=WELCOME", "redeem?id=TREASURE", "redeem?id=HEARTS",
                                           "redeem?id=ONEMORE", "redeem?id=BYGONE", "redeem?", "nothing"})};
    case 5:
        // The game is ended and started within one step, so the next glance is taken only after
        // the start. The numbers 6 to 9 have no case and fall to "back", which gives it 4 draws in
        // 10.
        return chance(25) ? Lines{oneOf({"stop", "kill"}), "start"} : Lines{"wait 10"};
    default:
        return {"back"};
    }
}

// The server is never made to stall, for that costs real time.
Whims::Lines Whims::trouble()
{
    switch (random_.below(5)) {
    case 0:
        return {fmt::format("sandbox {} fail on", oneOf(SANDBOXES))};
    case 1: {
        const std::string outcome = oneOf({"approve", "cancel", "fail", "no-order-id", "empty", "silent"});
        // A later outcome does not clear the flag, since a purchase begun earlier may still be
        // waiting; only wayOut() resets it.
        mayStoreBeSilent_ = mayStoreBeSilent_ || outcome == "silent";
        return {"sandbox billing next " + outcome};
    }
    case 2:
    case 3: {
        const std::string kind = oneOf({"fail", "fault", "refuse"});
        return {fmt::format("server {} * {}", kind, random_.between(1, 4))};
    }
    default:
        return calm();
    }
}

Whims::Lines Whims::calm()
{
    // The first two lines undo what touch() and deviceEvent() may leave behind: a finger held down
    // and a device offline.
    Lines lines = {"finger up 0 0", "online on", "server mend"};
    for (const std::string& sandbox : SANDBOXES) {
        lines.push_back(fmt::format("sandbox {} fail off", sandbox));
    }
    return lines;
}

Whims::Lines Whims::wayOut(const Glance& glance)
{
    // The flag is taken only while the game is busy, so it lasts until it is needed, and one
    // silence costs one kill.
    if (glance.isBusy && std::exchange(mayStoreBeSilent_, false)) {
        return {"kill", "start"};
    }
    // The order of WAYS_OUT decides, not that of the buttons. The way is taken 70 times in 100, so
    // a button that leads nowhere cannot hold the monkey for good.
    const auto way = std::ranges::find_if(WAYS_OUT, [&](const std::string& name) { return glance.offers(name); });
    if (way != WAYS_OUT.end() && chance(70)) {
        return {"tap " + *way, "wait 1"};
    }
    if (!glance.buttons.empty() && chance(50)) {
        return {tapButton(glance), "wait 1"};
    }
    return {oneOf({"back", "tap " + point(), glance.isInLevel() ? "autoplay" : "wait 1"}), "wait 2"};
}

// Left to even odds, the monkey would seldom get as far as a level.
std::string Whims::tapButton(const Glance& glance)
{
    Lines onward;
    std::ranges::copy_if(glance.buttons, std::back_inserter(onward), leadsToPlay);
    // Needs at least one button, as both callers ensure. With three buttons of which only "$play"
    // leads on, it is chosen with odds of 1/2 + 1/2 * 1/3 = 2/3.
    return "tap " + oneOf(!onward.empty() && chance(50) ? onward : glance.buttons);
}

std::string Whims::pause()
{
    return "wait " + oneOf({"0.05", "0.1", "0.2", "0.3", "0.5", "0.5", "1", "2"});
}

std::string Whims::point()
{
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and x has to come first for a seed to give the same points.
    const int x = random_.below(screen_.width);
    return fmt::format("{} {}", x, random_.below(screen_.height));
}

std::string Whims::place(const Glance& glance)
{
    if (chance(20)) {
        return oneOf({"hand:0", "hand:3", "hand:6", "pouch:0", "pouch:1", "extra", "owl"});
    }
    // Needs a board with a row, whose first row gives the width. The column is written before the
    // row.
    const int column = random_.below(static_cast<int>(glance.board.front().size()));
    return fmt::format("{},{}", column, random_.below(static_cast<int>(glance.board.size())));
}

} // namespace drive
