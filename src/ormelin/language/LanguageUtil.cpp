/*
 * Keeps the language in two places: LanguageData::LANGUAGE for the running game, and the shared
 * object, where getPreferredLanguage finds the player's choice later.
 */
#include "ormelin/language/LanguageUtil.h"

#include "ormelin/language/LanguageController.h"
#include "ormelin/language/LanguageData.h"
#include "platform/host/Application.h"
#include "velloqengine/data/SharedObjectPersist.h"

namespace ormelin {

namespace {

constexpr std::string_view STORE_KEY = "language";

} // namespace

std::string LanguageUtil::getPreferredLanguage()
{
    const Value stored = SharedObjectPersist::getInstance().getData(STORE_KEY);
    // None means that no choice has been stored yet.
    return stored.isNone() ? Application::instance().language() : stored.toText();
}

void LanguageUtil::init(const Callback<>& callback)
{
    LanguageController::getInstance().init(std::string(LanguageData::LANGUAGE), callback);
}

void LanguageUtil::choose(std::string_view code)
{
    // init takes no code and reads LANGUAGE, so the assignment has to come first.
    LanguageData::LANGUAGE = code;
    init();
    SharedObjectPersist::getInstance().setData(STORE_KEY, code);
}

} // namespace ormelin
