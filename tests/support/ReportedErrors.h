#pragma once

#include <string>
#include <vector>

namespace support {

// A reported error fails the test, unless one of these exists to collect it.
class ReportedErrors {
public:
    ReportedErrors();
    ReportedErrors(const ReportedErrors&) = delete;
    ~ReportedErrors();

    static void failTestsOnReport();

    std::vector<std::string> messages;
};

} // namespace support
