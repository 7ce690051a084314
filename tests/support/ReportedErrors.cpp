/*
 * Sends reported errors either to the living collector or to the running test as a failure. The
 * one listener serves both, choosing by a shared pointer that the constructor sets and the
 * destructor clears.
 */
#include "support/ReportedErrors.h"

#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace support {

namespace {

ReportedErrors* collector = nullptr;

void onReport(const std::string& message)
{
    if (collector) {
        collector->messages.push_back(message);
    } else {
        ADD_FAILURE() << "reported error: " << message;
    }
}

} // namespace

ReportedErrors::ReportedErrors()
{
    collector = this;
}

ReportedErrors::~ReportedErrors()
{
    collector = nullptr;
}

void ReportedErrors::failTestsOnReport()
{
    platform::addErrorListener({platform::programOwner(), &onReport});
}

} // namespace support
