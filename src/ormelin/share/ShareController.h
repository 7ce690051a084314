#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Signal.h"

namespace ormelin {

// Writes what the game posts about the player: share dialogs, which the player confirms, and automatic stories.
class ShareController : public Singleton<ShareController> {
public:
    struct Story {
        // What the player has done, and to what: "give", "life".
        std::string action;
        std::string object;

        std::string title;
        std::string description;
        std::string picture;
    };

    using Singleton::Singleton;

    void shareLevelPass(int levelNumber, int myLevelNumber);
    void sharePointsPass(std::string_view friendName, int levelNumber, int myPoints, int friendPoints);
    void shareLevelFinished(std::string_view section, std::string_view colour, int levelNumber, int points, int stars);
    void shareThankYouUnlock(std::string_view friendName, int levelNumber);

    void autoShareLevelFinished(int levelNumber, int points, int stars);
    void autoShareHeartGiven(std::string_view friendName);
    void autoShareWord(int size, std::string_view word);
    void autoShareExplode(int size);
    void autoSharePower(std::string_view powerName, std::string_view levelId, std::string_view pictureName);
    void autoShareHelpGiven(std::string_view friendName, std::string_view picture);
    void autoShareWinFriend(std::string_view friendName, int level, std::string_view picture);
    void autoSharePassFriend(std::string_view friendName, int level, std::string_view picture);

    // Only a web page that hosts the game can post a story. On a device nobody listens.
    Signal<const Story&> storyTold;
};

} // namespace ormelin
