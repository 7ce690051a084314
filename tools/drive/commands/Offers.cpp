// Opens the store's offers that the device never shows by itself.

#include "drive/Session.h"
#include "ormelin/game/booster/BoosterNames.h"
#include "ormelin/store/StoreController.h"
#include "ormelin/store/StoreData.h"
#include "ormelin/store/pack/PackUtil.h"
#include "ormelin/ui/UserInterfaceController.h"

namespace drive {

using namespace ormelin;

namespace {

void offer(Session& session, const Arguments& words)
{
    words.require(1, 2);
    const std::string& kind = words.word(0);
    constexpr std::string_view KINDS[] = {"starter", "super", "champions", "power", "booster", "promotion"};
    // An unknown kind is turned down before any flag is set, so it leaves no trace in the globals.
    if (!std::ranges::count(KINDS, kind)) {
        throw std::invalid_argument("offer starter|super|champions|power|booster [NAME]|promotion");
    }
    // The kind of pack lasts for the run.
    PackUtil::isSuperPack = kind == "super";
    // Both pack flags are assigned at each offer, so a "starter" after a "super" clears the
    // earlier choice. The flags below are only ever set to true here.
    PackUtil::isChampionsPack = kind == "champions";
    if (kind == "starter" || kind == "super" || kind == "champions") {
        StoreData::IS_STARTER_PACK = true;
        UserInterfaceController::getInstance().hide();
    } else if (kind == "power") {
        StoreData::IS_POWER = true;
    } else if (kind == "booster") {
        StoreData::IS_BOOSTER = true;
        // Only this kind reads the second word; without it the booster is the one for extra moves.
        StoreData::boosterName = words.count() == 2 ? words.word(1) : std::string(BoosterNames::EXTRA_MOVES);
    } else {
        StoreData::IS_PROMOTION = true;
    }
    // The kind has been settled by now, as the store takes no argument that would tell it what to
    // show.
    StoreController::getInstance().loadAndShow();
    session.driver.runFrames();
}

} // namespace

// Const at namespace scope already keeps the name within this source file, so it needs no unnamed
// namespace.
const Command OFFERS[] = {
    {"offer", "starter|super|champions|power|booster [NAME]|promotion", offer},
};

} // namespace drive
