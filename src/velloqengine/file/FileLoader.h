#pragma once

#include "velloqengine/file/BasicLoader.h"

namespace velloqengine {

// Reads a text from the shipped files or, failing that, from the data folder.
class FileLoader : public Singleton<FileLoader>, public BasicLoader {
public:
    using Singleton::Singleton;

    // Calls back before it returns. Throws for a file that exists but cannot be read.
    void load(std::string_view path, const TextCallback& callback) override;
};

} // namespace velloqengine
