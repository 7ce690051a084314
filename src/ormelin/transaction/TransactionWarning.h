#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The banner below the top bar that names the gold that is missing. One shows at a time.
struct TransactionWarning {
    // The banner's name on the stage.
    static constexpr std::string_view NAME = "TransactionWarning";

    // The action is "power" or "continue", which name the label, or "hearts" or "friends". A power's name follows
    // its article, in the language's own words.
    static void addGoldWarning(int cost, std::string_view action, std::string_view label = "",
                               std::string_view article = "");
    static void destroyGoldWarning();
    // What the banner says, its line breaks still in it.
    static std::string getMessage(int missing, std::string_view action, std::string_view label = "",
                                  std::string_view article = "");
    static void refreshIndex();

    // Where the store's window may begin below the banner; 0 while none shows.
    static int bottom();
};

} // namespace ormelin
