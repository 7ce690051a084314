#include "drive/Session.h"
#include "drive/bot/Player.h"
#include "ormelin/game/level/LevelController.h"
#include "ormelin/language/LanguageData.h"

namespace drive {

namespace {

// Making one takes longer than playing a level.
const bot::Lexicon& lexiconOf(const std::string& language)
{
    static std::map<std::string, bot::Lexicon> made;
    const auto found = made.find(language);
    return found != made.end() ? found->second : made.emplace(language, bot::Lexicon::whole(language)).first->second;
}

Record autoplay(Session& session, const Arguments&)
{
    // The level may still be on its way to the screen.
    session.driver.waitUntil([] { return ormelin::LevelController::getInstance().view != nullptr; });
    bot::Player player(session.driver, lexiconOf(ormelin::LanguageData::LANGUAGE), std::nullopt, session.options.seed);
    const bool isWon = player.playToTheEnd();
    return {{"won", isWon}, {"moves", player.moves()}};
}

const Command AUTOPLAY{"autoplay", "", autoplay};

} // namespace

} // namespace drive
