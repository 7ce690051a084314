#pragma once

#include "platform/core/Files.h"
#include "platform/storage/Store.h"

#include <cstdlib>

namespace support {

// A temporary folder that is the data folder while this exists.
class DataFolder {
public:
    DataFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "ormelin-test-XXXXXX";
        path = mkdtemp(pattern.data());
        platform::Paths::setData(path);
    }

    DataFolder(const DataFolder&) = delete;

    ~DataFolder()
    {
        platform::Store::syncAll();
        std::filesystem::remove_all(path);
    }

    std::filesystem::path path;
};

} // namespace support
