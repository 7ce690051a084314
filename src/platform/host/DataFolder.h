#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The folder of the player's private files, which one process holds at a time.
class DataFolder {
public:
    // $XDG_DATA_HOME/ormelin
    static std::filesystem::path usersOwn();

    // Makes the folder if need be, and takes it unless another process holds it. Throws std::system_error.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }
    bool isHeld() const { return isHeld_; }

    // Tells the holder of a second start, and of its link if it had one. Throws std::runtime_error.
    void handOver(const std::string& link) const;

    // For the holder: one entry for each start since the last call.
    std::vector<std::string> takeHandedLinks();

private:
    std::filesystem::path path_;
    int lock_ = -1;
    int links_ = -1;
    bool isHeld_ = false;
    std::string received_;
};

// A fresh, private folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace platform
