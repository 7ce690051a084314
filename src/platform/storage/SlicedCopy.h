#pragma once

#include <filesystem>
#include <fstream>

namespace platform {

// Copies a large file a slice at a time, so that no frame waits for all of it. The target appears only when it is
// whole: a copy that fails or is given up leaves nothing behind. Failures are std::system_error.
class SlicedCopy {
public:
    SlicedCopy(const std::filesystem::path& source, std::filesystem::path target);
    ~SlicedCopy();

    // True once the target is in place.
    bool copySlice();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::ifstream input_;
    std::ofstream output_;
};

} // namespace platform
