#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The changes of gold and lives that the account may lack. Each is stored under an id of its own before its save is
// sent, and stays until the server has answered for it; sent again under the same id, it is applied only once.
class UnsavedChanges {
public:
    static constexpr std::string_view COINS = "coins";
    static constexpr std::string_view HEARTS = "hearts";

    // Stores a change of a field, COINS or HEARTS, and gives its id.
    static std::string add(std::string_view field, int difference);

    // Stores a change under an id given before; nothing when that id is stored already.
    static void add(std::string_view id, std::string_view field, int difference);

    static bool has(std::string_view id);

    // The server has it. A change is remembered for the run, until forgotten, as settled lately.
    static void settle(std::string_view id);
    static Value settledLately();
    static void forget(std::string_view id);

    // By id: a record of one field and its difference, in the order in which they were made.
    static Value all();

    // A new id, which no other device or run gives.
    static std::string newId();

    // A save of this run that is not answered yet is not sent again.
    static void noteSent(std::string_view id);
    static void noteAnswered(std::string_view id);
    static bool isSent(std::string_view id);
};

} // namespace ormelin
