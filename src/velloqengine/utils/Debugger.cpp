/*
 * Writes debug text to the platform log in a form chosen by one process-wide channel, which init
 * sets and log reads.
 */
#include "velloqengine/utils/Debugger.h"

#include "platform/core/Log.h"

#include <stdexcept>

namespace velloqengine {

namespace {

// Starts on a valid channel, so log works before init is called.
int currentChannel = Debugger::TRACE;

} // namespace

void Debugger::init(int channel)
{
    currentChannel = channel;
}

void Debugger::log(std::string_view text, std::string_view type)
{
    // Only this channel prints the type; the other two drop it.
    if (currentChannel == FIREBUG) {
        platform::log::debug("[{}] {}", type, text);
    } else if (currentChannel == TRACE || currentChannel == SCREEN_DEBUG_VIEW) {
        platform::log::debug("{}", text);
    } else {
        throw std::logic_error("Type of Debug was not set.");
    }
}

} // namespace velloqengine
