#pragma once

#include "velloqengine/Prelude.h"

namespace velloqengine {

// Reads the JSON files that ship with the game, each at most once in a run.
class JSONManager : public Singleton<JSONManager> {
public:
    using Singleton::Singleton;

    // Keeps the file's value under the key and calls back before it returns; a missing file gives none.
    // Throws FormatError, without calling back, for a file that is not JSON.
    void load(std::string_view path, std::string_view key, const Callback<>& callback = {},
              const Callback<const std::string&, const Value&>& dataCallback = {});

private:
    Value cache_;
};

} // namespace velloqengine
