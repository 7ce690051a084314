/*
 * Adds a player's feats to counters stored through States, and asks the games service for an
 * achievement once its counter is high enough. The public methods each pick one row of the table
 * below, and add() does the rest for all of them.
 */
#include "ormelin/mobile/google/AchievementsController.h"

#include "ormelin/data/user/UserDataController.h"
#include "ormelin/mobile/google/GooglePlayController.h"
#include "ormelin/mobile/persist/States.h"
#include "platform/storage/BuildSettings.h"

namespace ormelin {

namespace {

constexpr int FIRST_COUNTING_LEVEL = 30;

struct Achievement {
    std::string_view counterKey;
    int threshold;
    // A pointer to a member, so that the rows can be compile-time constants while the id itself is
    // read from the current settings at the unlock.
    std::string BuildSettings::*id;
};

constexpr Achievement MAKE_10_PLAYS{"achievement_user_plays", 10, &BuildSettings::achievementPlays};
constexpr Achievement DEFEAT_1_OWLS{"achievement_user_owls", 1, &BuildSettings::achievementOwls};
// The key is stored on players' devices as it is spelt here.
constexpr Achievement DESTROY_30_BOXES{"achiement_user_boxes", 30, &BuildSettings::achievementBoxes};
constexpr Achievement GIFT_30_LIVES{"achievement_user_gift_lives", 30, &BuildSettings::achievementLives};
constexpr Achievement SEND_50_INVITES{"achievement_user_invites", 50, &BuildSettings::achievementInvites};

void add(const Achievement& achievement, int amount)
{
    // Feats below this level are dropped, not saved up for later.
    if (UserDataController::profile().maxLevel() < FIRST_COUNTING_LEVEL) {
        return;
    }
    const int64_t count = int64_t(States::getData(achievement.counterKey).toInt()) + amount;
    States::setData(achievement.counterKey, count);
    // Not a test for equality, since an amount can jump past the threshold: 28 boxes and 5 more
    // make 33. Later feats ask again, which makes up for a request dropped while signed out.
    if (count >= achievement.threshold) {
        GooglePlayController::getInstance().completeAchievement(BuildSettings::current().*achievement.id);
    }
}

} // namespace

void AchievementsController::addPlays(int amount)
{
    add(MAKE_10_PLAYS, amount);
}

void AchievementsController::addDefeatedOwl()
{
    add(DEFEAT_1_OWLS, 1);
}

void AchievementsController::addDestroyedBoxes(int amount)
{
    add(DESTROY_30_BOXES, amount);
}

void AchievementsController::addLivesSent(int amount)
{
    add(GIFT_30_LIVES, amount);
}

void AchievementsController::addInvites(int amount)
{
    add(SEND_50_INVITES, amount);
}

} // namespace ormelin
