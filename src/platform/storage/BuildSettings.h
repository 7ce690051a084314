#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// The values that a build supplies. Each stands under the same name in the shipped file settings.json.
struct BuildSettings {
    // The settings in force. The first call reads the shipped file.
    static BuildSettings& current();

    // Throws FormatError for a file that is missing, malformed or lacks a setting.
    static BuildSettings read(const std::filesystem::path& file);

    // Adds the closing "/" where it is missing.
    void setServerUrl(std::string url);

    // The social network's public endpoint, without a closing "/". Unless one is set, the game server stands in.
    std::string socialEndpoint() const;

    // Ends in "/". Empty when there is no server; the device then counts as offline.
    std::string serverUrl;
    std::string developmentGateway;
    int64_t requestTimeoutMillis = 0;

    std::string apiHost;
    std::string assetsHost;
    std::string sectionsHost;
    std::string defaultAvatarUrl;

    std::string packageId;
    std::string feedbackEmail;
    std::string gamePageUrl;
    std::string longestWordUrl;
    std::string siblingGameUrl;
    std::string siblingGameCanvasUrl;
    std::string siblingGameSource;

    std::string socialAppId;
    std::string socialGraphUrl;
    std::string socialContentHost;
    std::string socialCanvasUrl;
    std::string socialPageId;
    std::string socialPageIdSpanish;
    std::string socialPageIdPortuguese;
    std::string socialTestToken;

    std::string attributionKey;
    std::string errorTrackingToken;

    // The analytics service's key pair. The relay reaches that service only through the game server, which holds its
    // own.
    std::string analyticsGameKey;
    std::string analyticsSecretKey;

    std::string achievementPlays;
    std::string achievementOwls;
    std::string achievementBoxes;
    std::string achievementLives;
    std::string achievementInvites;
};

} // namespace platform
