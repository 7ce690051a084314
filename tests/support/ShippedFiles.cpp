/*
 * Builds a temporary mirror of the share folder and makes it the share folder until the object
 * goes. Changes are made in the mirror, while originals are read through the remembered path.
 */
#include "support/ShippedFiles.h"

#include "platform/core/Files.h"
#include "support/Present.h"

#include <cstdlib>
#include <fstream>

namespace support {

namespace fs = std::filesystem;

ShippedFiles::ShippedFiles() : shipped_(platform::Paths::share())
{
    std::string pattern = fs::temp_directory_path() / "ormelin-shipped-XXXXXX";
    path_ = mkdtemp(pattern.data());
    // The walk gives a folder before its contents, so each copy finds its parent already made.
    for (const auto& entry : fs::recursive_directory_iterator(shipped_)) {
        const fs::path copy = path_ / fs::relative(entry.path(), shipped_);
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
    platform::Paths::setShare(path_);
}

ShippedFiles::~ShippedFiles()
{
    platform::Paths::setShare(shipped_);
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ShippedFiles::original(const fs::path& file) const
{
    return support::present(platform::readFile(shipped_ / file));
}

void ShippedFiles::replace(const fs::path& file, std::string_view bytes)
{
    // The link goes first: writing through it would overwrite the shipped file itself.
    fs::remove(path_ / file);
    std::ofstream(path_ / file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ShippedFiles::cutShort(const fs::path& file, size_t keptBytes)
{
    replace(file, original(file).substr(0, keptBytes));
}

} // namespace support
