/*
 * Loads the build's settings from a JSON file, checks them and holds one shared copy for the
 * program. current() reads the file on first use through read(), which leaves the checking to
 * fromValue(). A setting that fails the check stops the load with a FormatError, so no half-filled
 * settings get out.
 */
#include "platform/storage/BuildSettings.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"

#include <fmt/core.h>

namespace platform {

namespace {

// Pairs each name in the file with its field. A new text setting needs a row here, or its field
// stays empty; with the row, the file must supply it.
constexpr std::pair<std::string_view, std::string BuildSettings::*> TEXTS[] = {
    {"serverUrl", &BuildSettings::serverUrl},
    {"developmentGateway", &BuildSettings::developmentGateway},
    {"apiHost", &BuildSettings::apiHost},
    {"assetsHost", &BuildSettings::assetsHost},
    {"sectionsHost", &BuildSettings::sectionsHost},
    {"defaultAvatarUrl", &BuildSettings::defaultAvatarUrl},
    {"packageId", &BuildSettings::packageId},
    {"feedbackEmail", &BuildSettings::feedbackEmail},
    {"gamePageUrl", &BuildSettings::gamePageUrl},
    {"longestWordUrl", &BuildSettings::longestWordUrl},
    {"siblingGameUrl", &BuildSettings::siblingGameUrl},
    {"siblingGameCanvasUrl", &BuildSettings::siblingGameCanvasUrl},
    {"siblingGameSource", &BuildSettings::siblingGameSource},
    {"socialAppId", &BuildSettings::socialAppId},
    {"socialGraphUrl", &BuildSettings::socialGraphUrl},
    {"socialContentHost", &BuildSettings::socialContentHost},
    {"socialCanvasUrl", &BuildSettings::socialCanvasUrl},
    {"socialPageId", &BuildSettings::socialPageId},
    {"socialPageIdSpanish", &BuildSettings::socialPageIdSpanish},
    {"socialPageIdPortuguese", &BuildSettings::socialPageIdPortuguese},
    {"socialTestToken", &BuildSettings::socialTestToken},
    {"attributionKey", &BuildSettings::attributionKey},
    {"errorTrackingToken", &BuildSettings::errorTrackingToken},
    {"analyticsGameKey", &BuildSettings::analyticsGameKey},
    {"analyticsSecretKey", &BuildSettings::analyticsSecretKey},
    {"achievementPlays", &BuildSettings::achievementPlays},
    {"achievementOwls", &BuildSettings::achievementOwls},
    {"achievementBoxes", &BuildSettings::achievementBoxes},
    {"achievementLives", &BuildSettings::achievementLives},
    {"achievementInvites", &BuildSettings::achievementInvites},
};

BuildSettings fromValue(const Value& values)
{
    BuildSettings settings;
    for (const auto& [name, field] : TEXTS) {
        // An empty text passes, which is how a build says that it has no server.
        if (!values[name].isText()) {
            throw FormatError(fmt::format("\"{}\" must be a text", name));
        }
        settings.*field = values[name].toText();
    }
    settings.requestTimeoutMillis = values["requestTimeoutMillis"].toInt();
    if (settings.requestTimeoutMillis <= 0) {
        throw FormatError("\"requestTimeoutMillis\" must be a number above 0");
    }
    // Goes through the setter for the closing "/". The argument is a copy, so moving it back into
    // the same field does no harm.
    settings.setServerUrl(settings.serverUrl);
    return settings;
}

} // namespace

BuildSettings& BuildSettings::current()
{
    // Never deleted, so that code running at program exit can still use it. If reading throws,
    // nothing is stored and the next call tries again.
    static auto* const settings = new BuildSettings(read(Paths::share() / "settings.json"));
    return *settings;
}

BuildSettings BuildSettings::read(const std::filesystem::path& file)
{
    const auto text = readFile(file);
    if (!text) {
        throw FormatError("cannot read the settings file " + file.string());
    }
    try {
        // Caught below only to put the file's name in front of the message.
        return fromValue(parseJson(*text));
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("in the settings file {}: {}", file.string(), error.what()));
    }
}

void BuildSettings::setServerUrl(std::string url)
{
    serverUrl = std::move(url);
    // An empty address stays empty, since a lone "/" would no longer count as having no server.
    if (!serverUrl.empty() && !serverUrl.ends_with('/')) {
        serverUrl += '/';
    }
}

std::string BuildSettings::socialEndpoint() const
{
    const std::string& url = socialGraphUrl.empty() ? serverUrl : socialGraphUrl;
    // Cuts all closing slashes: in "graph//" the last other character is at 4, so 5 characters
    // stay. If there is none, npos + 1 wraps to 0 and the result is empty.
    return url.substr(0, url.find_last_not_of('/') + 1);
}

} // namespace platform
