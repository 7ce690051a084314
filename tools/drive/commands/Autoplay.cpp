#include "drive/Session.h"
#include "drive/bot/Player.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/language/LanguageData.h"

namespace drive {

namespace {

Record autoplay(Session& session, const Arguments&)
{
    // The level may still be on its way to the screen.
    session.driver.waitUntil([] { return ormelin::LevelController::getInstance().view != nullptr; });
    const auto lexicon = bot::Lexicon::whole(ormelin::LanguageData::LANGUAGE);
    bot::Player player(session.driver, lexicon, {.glances = {}, .takesLessonPowers = true}, session.options.seed);
    const bool isWon = player.playToTheEnd();
    return {{"won", isWon}, {"moves", player.moves()}};
}

const Command AUTOPLAY{"autoplay", "", autoplay};

} // namespace

} // namespace drive
