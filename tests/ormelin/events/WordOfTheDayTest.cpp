/*
 * Tests the word of the day from the answer to the reward. switchOn gives the server its word
 * before init asks for it; then checkWord and createView are called directly, and the tests look
 * at the windows, the calls made and the gold on the server's account.
 */
#include "ormelin/data/user/UserDataController.h"
#include "ormelin/game/word/day/WordDayController.h"
#include "support/SignedInTest.h"

#include <gmock/gmock.h>

namespace ormelin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct WordOfTheDay : support::SignedInTest {
    void switchOn()
    {
        server.control("word en FERNS");
        words().init();
        driver.wait(1.5);
    }

    int goldOnServer() const { return server.control("account 1002")["user"]["coins"].toInt(); }
    static WordDayController& words() { return WordDayController::getInstance(); }
};

TEST_F(WordOfTheDay, StaysOffOnTheDevice)
{
    words().checkWord("FERNS");
    driver.wait(1);
    EXPECT_EQ(callsOf("Dayword/get_word"), 0);
    EXPECT_EQ(callsOf("Dayword/save"), 0);
}

TEST_F(WordOfTheDay, PaysThreeBarsALetterOnceForTheExactWord)
{
    switchOn();
    words().checkWord("FERN");
    words().checkWord("ferns");
    driver.wait(1);
    EXPECT_EQ(callsOf("Dayword/save"), 0);

    // The refused save must open no window and pay nothing, and it must leave the word open for
    // another try.
    server.control("refuse Dayword/save 1");
    words().checkWord("FERNS");
    driver.wait(3);
    EXPECT_THAT(driver.windows(), IsEmpty());
    EXPECT_EQ(goldOnServer(), 350);

    words().checkWord("FERNS");
    driver.wait(3);
    EXPECT_THAT(driver.windows(), ElementsAre("WordDayCompleteView"));
    words().checkWord("FERNS");
    driver.wait(3);
    EXPECT_THAT(driver.windows(), IsEmpty());
    // One call was refused and one accepted; the last FERNS sends none.
    EXPECT_EQ(callsOf("Dayword/save"), 2);
    // Five letters at 3 bars each add 15 to the 350 from before.
    EXPECT_EQ(goldOnServer(), 365);
}

TEST_F(WordOfTheDay, TheWindowWaitsForTheWordAndOpensOnce)
{
    words().createView();
    driver.wait(2);
    EXPECT_THAT(driver.windows(), IsEmpty());

    switchOn();
    words().createView();
    driver.wait(1);
    // Two requests, one of them made before the word came, give a single window. Nothing is left
    // after the back key, so no second one lay below it.
    EXPECT_THAT(driver.windows(), ElementsAre("WordDayView"));
    EXPECT_THAT(driver.texts(), Contains("15 bars"));

    host.pressBack();
    driver.wait(1);
    EXPECT_THAT(driver.windows(), IsEmpty());
    EXPECT_TRUE(driver.hasButton("level_24"));
    words().createView();
    driver.wait(1);
    EXPECT_THAT(driver.windows(), ElementsAre("WordDayView"));
}

} // namespace
} // namespace ormelin
