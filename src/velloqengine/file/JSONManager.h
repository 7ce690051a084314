#pragma once

#include "velloqengine/file/BasicLoader.h"

namespace velloqengine {

// Reads JSON files into the resource cache, each at most once in a run.
class JSONManager : public Singleton<JSONManager> {
public:
    using Singleton::Singleton;

    // The loader must last for the run. Until this call it is the FileLoader.
    void init(BasicLoader& loader, std::string_view prefix = "");

    // Keeps the file's value under the key and calls back, with the FileLoader before it returns; a missing file
    // gives none. Throws FormatError, without calling back, for a file that is not JSON.
    void load(std::string_view path, std::string_view key, const Callback<>& callback = {},
              const Callback<const std::string&, const Value&>& dataCallback = {});

private:
    BasicLoader* loader_ = nullptr;
    std::string prefix_;
};

} // namespace velloqengine
