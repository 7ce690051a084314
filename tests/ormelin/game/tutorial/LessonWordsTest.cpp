// The words that the first lessons ask for, in every language.
#include "ormelin/game/tutorial/LessonScript.h"
#include "ormelin/language/LanguageController.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageEvent.h"
#include "ormelin/mobile/words/MobileWordsController.h"
#include "support/DataFolder.h"
#include "support/Time.h"
#include "velloqengine/data/SharedObjectPersist.h"
#include "velloqengine/events/EventBroadcaster.h"

#include <gtest/gtest.h>

namespace ormelin {
namespace {

// A lesson that asks for a word its language does not have teaches the wrong game.
TEST(LessonWords, AreTheLanguagesOwnAndNamedByTheMascot)
{
    const support::DataFolder folder;
    SharedObjectPersist::getInstance().init("test");
    auto& words = MobileWordsController::getInstance();
    for (const auto language : LanguageData::AVAILABLE_LANGUAGES) {
        LanguageController::getInstance().init(std::string(language), {});
        words.init(std::string(language));
        EventBroadcaster::broadcastEvent(LanguageEvent(LanguageEvent::CHANGE_LANGUAGE, std::string(language)));
        // Lets a second pass between the language change and the checks, so that work the change
        // spreads over time is done before the words are looked up.
        support::runSeconds(1);
        for (const int level : {1, 3, 4, 6}) {
            const LessonScript* script = LessonScript::find(level);
            // Stops the whole test, as the script is dereferenced next.
            ASSERT_NE(script, nullptr) << level;
            for (const LessonStep& step : script->steps) {
                // Other kinds of step ask for no word to be laid, so there is nothing to look up.
                if (step.kind != LessonStep::Kind::letters) {
                    continue;
                }
                const std::string word = step.word();
                EXPECT_TRUE(words.checkWord(word)) << language << " " << word;
                // The step names its text by tutorial and step number. The search is exact,
                // including case, so the mascot must write the word just as the step spells it.
                const std::string says = LanguageData::DATA->getTutorial(step.text.tutorial, step.text.step);
                EXPECT_NE(says.find(word), std::string::npos) << language << " " << says;
            }
        }
    }
}

} // namespace
} // namespace ormelin
