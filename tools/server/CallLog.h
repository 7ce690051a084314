#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <fstream>

namespace server {

// One line of JSON a call, with tokens masked.
class CallLog {
public:
    // Appends to the file. Without one, nothing is written.
    explicit CallLog(const std::filesystem::path& file);

    void write(std::string_view service, const platform::Value& fields);

private:
    std::ofstream file_;
};

} // namespace server
