#pragma once

#include "velloqengine/file/BasicLoader.h"

#include <set>

namespace velloqengine {

// Reads JSON files into the resource cache, each once until it is forgotten.
class JSONManager : public Singleton<JSONManager> {
public:
    using Singleton::Singleton;

    // The loader must last for the run. Until this call it is the FileLoader.
    void init(BasicLoader& loader, std::string_view prefix = "");

    // Keeps the file's value under the key and calls back, with the FileLoader before it returns; a missing file
    // gives none. Throws FormatError, without calling back, for a file that is not JSON.
    void load(std::string_view path, std::string_view key, const Callback<>& callback = {},
              const Callback<const std::string&, const Value&>& dataCallback = {});

    // Drops the value that it read for the key, so that the next load reads the file again. A value that something
    // else stored under the key stays.
    void forget(std::string_view key);

private:
    BasicLoader* loader_ = nullptr;
    std::set<std::string, std::less<>> read_;
    std::string prefix_;
};

} // namespace velloqengine
