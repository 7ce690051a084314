/*
 * Turns command-line text into device settings. The handlers that addTo() registers write into the
 * object it was called on, which must therefore stay in place until parsing is done.
 */
#include "platform/host/HostOptions.h"

#include "platform/core/Numbers.h"
#include "platform/host/CommandLine.h"
#include "platform/net/Http.h"

#include <fmt/core.h>

namespace platform {

namespace {

constexpr int LEAST_SIDE = 240;
constexpr int MOST_SIDE = 4096;

} // namespace

StageSize StageSize::parse(const std::string& text)
{
    // Without an "x", find() gives npos and npos + 1 wraps to 0, so both sides are read from the
    // whole text; the check below then refuses it, as the written form has an "x".
    const StageSize size{toInt(text.substr(0, text.find('x'))), toInt(text.substr(text.find('x') + 1))};
    // Only text equal to its numbers written back passes, so "0540x960" is refused, while a square
    // such as 240x240 is allowed.
    if (text != fmt::format("{}x{}", size.width, size.height) || size.width < LEAST_SIDE || size.width > size.height ||
        size.height > MOST_SIDE) {
        throw std::invalid_argument(
            fmt::format("expected a portrait size such as 540x960, with sides of {} to {}", LEAST_SIDE, MOST_SIDE));
    }
    return size;
}

void HostOptions::addTo(CommandLine& commandLine)
{
    commandLine.addOption("--data-dir", "DIR", "The folder of the player's files",
                          [this](const std::string& text) { dataDir = std::filesystem::absolute(text); });
    commandLine.addOption("--size", "WxH", "The size of the stage, in pixels",
                          [this](const std::string& text) { size = StageSize::parse(text); });
    commandLine.addOption("--language", "CODE", "The device's language, such as en or pt",
                          [this](const std::string& text) { language = text; });
    commandLine.addOption("--server", "URL", "The game server's base address", [this](const std::string& text) {
        if (!http::isWebAddress(text)) {
            throw std::invalid_argument("expected an address that begins with http:// or https://");
        }
        serverUrl = text;
    });
    commandLine.addFlag("--verbose", "Write debug lines to standard error", verbose);
}

} // namespace platform
