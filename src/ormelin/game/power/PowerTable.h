#pragma once

#include <span>
#include <string_view>

namespace ormelin {

// What is fixed about a power.
struct PowerFacts {
    std::string_view name;
    std::string_view titleKey;
    // The article that goes before the title in a sentence.
    std::string_view articleKey;
    std::string_view descriptionKey;
    int price;
    // The id of the level on which it costs nothing; empty for none.
    std::string_view freeStage;
    int unlockLevel;
    int iconFrame;
    bool executeOnSelect;
};

struct PowerTable {
    // In the panel's order.
    static std::span<const PowerFacts> all();
    // Null for a name that is not in the table.
    static const PowerFacts* find(std::string_view name);
};

} // namespace ormelin
