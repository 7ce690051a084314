/*
 * Fills LanguageModel with small tables and checks its ways to a text: by key, by lesson number
 * and step, and by the choice between the words for lives and for energy.
 */
#include "ormelin/language/LanguageModel.h"

#include <gtest/gtest.h>

namespace ormelin {
namespace {

TEST(LanguageModel, ShowsAMissingKeyInBracketsButKeepsAnEmptyText)
{
    LanguageModel model;
    model.deserialize({{"play", "Play"}, {"article_male", ""}});

    EXPECT_EQ(model.localize("play"), "Play");
    EXPECT_EQ(model.localize("article_male"), "");
    EXPECT_EQ(model.localize("lives"), "[lives]");
    EXPECT_EQ(model.getLives(), "");
}

TEST(LanguageModel, FindsLessonTextsByNumberAndStep)
{
    LanguageModel model;
    model.deserialize(
        {{"tutorial_005_1_orm", "first"}, {"tutorial_062_3_orm", "third"}, {"tutorial_1234_1_orm", "far"}});

    // Steps count from zero here and from one in the key, and the number is padded to three
    // digits: (5, 0) reads tutorial_005_1_orm, while 1234 keeps all four of its digits.
    EXPECT_EQ(model.getTutorial(5, 0), "first");
    EXPECT_EQ(model.getTutorial(62, 2), "third");
    EXPECT_EQ(model.getTutorial(1234, 0), "far");
    EXPECT_EQ(model.getTutorial(5, 1), "");
}

TEST(LanguageModel, SpeaksOfLivesUnlessToldOtherwise)
{
    LanguageModel model;
    model.deserialize({{"life", "Life"}, {"lives", "Lives"}, {"energy", "Spark"}, {"energies", "Sparks"}});

    EXPECT_EQ(model.getLife() + model.getLives(), "LifeLives");
    model.isHearts = false;
    EXPECT_EQ(model.getLife() + model.getLives(), "SparkSparks");
}

} // namespace
} // namespace ormelin
