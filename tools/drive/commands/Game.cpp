// What the game shows, and who plays it.

#include "drive/Session.h"
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/ranking/RankingGlobal.h"
#include "velloqengine/core/ScreenManager.h"

namespace drive {

using namespace ormelin;

namespace {

Value isBusy(Session& session)
{
    return session.driver.isBusy();
}

Value profile(Session&)
{
    // The player's data has no model until it has been loaded, and until then the field has no
    // value.
    const auto& player = UserDataController::getInstance().model;
    if (!player) {
        return {};
    }
    // The digest looks up "gold", "lives" and "maxLevel" by these names, so renaming one here
    // breaks the comparison with recorded runs. Language and sign-in come from globals, not from
    // the player's model.
    return Record{{"gold", player->coins()},
                  {"lives", player->hearts.amount},
                  {"maxLevel", player->maxLevel()},
                  {"language", LanguageData::LANGUAGE},
                  {"signedIn", RankingGlobal::hasFacebookData}};
}

const StateField FIELDS[] = {
    {"screen", [](Session&) { return ScreenManager::getInstance().getCurrentScreenId(); }},
    {"windows", [](Session& session) { return toList(session.driver.windows()); }},
    {"busy", isBusy},
    {"profile", profile},
};

} // namespace

} // namespace drive
