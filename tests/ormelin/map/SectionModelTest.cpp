/*
 * Reads shipped section files and adds them to a SectionsModel, to check that SectionUtil finds
 * the right file and the right slot in it for a level, and that the model keeps one object for an
 * id until it is trimmed.
 */
#include "ormelin/map/section/SectionUtil.h"
#include "ormelin/map/section/SectionsModel.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "support/Present.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace ormelin;

namespace {

Value sectionFile(int section)
{
    return parseJson(
        support::present(readFile(Paths::share() / fmt::format("json/sections/section_{:02}.json", section))));
}

TEST(Sections, EveryShippedFileHoldsItsTenLevelsWhereTheArithmeticLooksForThem)
{
    SectionsModel sections;
    // Ten levels in a row come from one file, so 800 levels take 80 files, each parsed and added
    // ten times over.
    for (int level = 1; level <= 800; ++level) {
        const auto section = sections.addSection(sectionFile(SectionUtil::getSectionByLevel(level)));
        ASSERT_EQ(section->vLevelButton.size(), 10u) << level;
        const LevelButtonModel& button = *section->vLevelButton[SectionUtil::getVectorIDByLevel(level)];
        EXPECT_EQ(button.number, level);
        EXPECT_EQ(button.levelID, std::to_string(level));
        EXPECT_GT(button.point.x, 0);
        EXPECT_EQ(section->backgroundHeight, 600);
    }
}

TEST(Sections, KeepTheFirstModelOfAnIdAndAreTrimmedToTheCurrent)
{
    SectionsModel sections;
    const auto first = sections.addSection(sectionFile(9));
    sections.addSection(sectionFile(10));
    EXPECT_EQ(sections.addSection(sectionFile(9)), first);
    EXPECT_EQ(sections.highestSection(), 10);

    sections.cleanSectionButNotCurrent("9");
    EXPECT_EQ(sections.getSectionByID("9"), first);
    EXPECT_EQ(sections.getSectionByID("10"), nullptr);
    // Section 3 was never added, so trimming to it leaves nothing, and -1 is the answer of an
    // empty model.
    sections.cleanSectionButNotCurrent("3");
    EXPECT_EQ(sections.highestSection(), -1);
}

} // namespace
