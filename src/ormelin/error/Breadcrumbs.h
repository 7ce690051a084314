#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The steps that an operation had reached, for the report of an error that it catches.
class Breadcrumbs {
public:
    explicit Breadcrumbs(std::string trailName) : name(std::move(trailName)) {}

    void drop(std::string step) { steps_.push_back(std::move(step)); }

    // "what went wrong - name: first -> second". An exception has no number, so its text stands first.
    std::runtime_error collect(const std::exception& error) const
    {
        return std::runtime_error(fmt::format("{} - {}: {}", error.what(), name, text::join(steps_, " -> ")));
    }

    const std::string name;

private:
    std::vector<std::string> steps_;
};

} // namespace ormelin
