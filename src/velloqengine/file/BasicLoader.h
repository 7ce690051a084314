#pragma once

#include "velloqengine/Prelude.h"

namespace velloqengine {

// A source of texts by path.
class BasicLoader {
public:
    // Gets nothing when there is no such file.
    using TextCallback = Callback<const std::optional<std::string>&>;

    virtual ~BasicLoader() = default;

    virtual void load(std::string_view path, const TextCallback& callback) = 0;
};

} // namespace velloqengine
