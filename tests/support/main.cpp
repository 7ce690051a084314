// One process is one run of the game, so every test gets a process of its own.

#include "platform/core/Clock.h"
#include "platform/core/Date.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "support/ReportedErrors.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs this same program again with a filter that names one test, waits for it and prints the
// verdict. The status starts at -1, so a child that could not be spawned counts as failed, as does
// one ended by a signal.
bool passesAlone(const testing::TestInfo& test)
{
    std::string program = platform::Paths::executable();
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) {
        waitpid(child, &status, 0);
    }
    std::printf("%s %s.%s\n", status == 0 ? "[       OK ]" : "[  FAILED  ]", test.test_suite_name(), test.name());
    // Flushed at once, because the next child writes to the same output and its lines could
    // otherwise come before this one.
    std::fflush(stdout);
    return status == 0;
}

class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestIterationStart(const testing::UnitTest& tests, int) override
    {
        // A child is filtered down to one test, so it returns here and runs that test itself.
        // Without this it would spawn children without end.
        if (tests.test_to_run_count() <= 1) {
            return;
        }
        int failed = 0;
        for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
            for (int index = 0; index < tests.GetTestSuite(suite)->total_test_count(); ++index) {
                const testing::TestInfo& test = *tests.GetTestSuite(suite)->GetTestInfo(index);
                failed += test.should_run() && !passesAlone(test);
            }
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        // Leaves before the parent has run a test of its own, with the children's results as its
        // exit code.
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

} // namespace

int main(int argc, char** argv)
{
    using namespace platform;

    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);

    // A fixed date and seed give each process the same starting point.
    Clock::startStepping(Date::fromLocal(2026, 2, 1, 12).millis());
    Random::shared() = Random(1);
    support::ReportedErrors::failTestsOnReport();
    return RUN_ALL_TESTS();
}
