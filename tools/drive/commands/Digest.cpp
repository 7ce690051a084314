// The digest of the state that a monkey writes every so many steps, and that a replay of its run compares.

#include "drive/Session.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <fmt/core.h>

namespace drive {

using namespace platform;

namespace {

// FNV-1a, which is short and the same everywhere.
std::string hashOf(const Value& rows)
{
    constexpr uint64_t OFFSET = 14'695'981'039'346'656'037U;
    constexpr uint64_t PRIME = 1'099'511'628'211U;
    uint64_t hash = OFFSET;
    for (const Value& row : rows.list()) {
        for (const char letter : row.toText() + "/") {
            hash = (hash ^ static_cast<uint8_t>(letter)) * PRIME;
        }
    }
    return fmt::format("{:016x}", hash);
}

// Gold, lives and the highest level; in a level, the hand and the board, which is long and so goes by its hash.
Value digestOf(Session& session)
{
    const Value profile = session.lookUp("profile");
    const Value level = session.lookUp("level");
    return Record{{"gold", profile["gold"]},
                  {"lives", profile["lives"]},
                  {"maxLevel", profile["maxLevel"]},
                  {"hand", level["hand"]},
                  {"board", level.isNone() ? Value() : Value(hashOf(level["board"]))}};
}

const StateField DIGEST{"digest", digestOf, StateField::Listing::unlisted};

// Fails, naming each field that differs, when the state is not the one recorded after that step.
const Command COMPARE{
    "digest", "STEP JSON", [](Session& session, const Arguments& words) {
        words.require(2);
        const Value recorded = words.json(1);
        const Value now = digestOf(session);
        std::vector<std::string> differences;
        for (const auto& [key, value] : now.record()) {
            if (recorded[key] != value) {
                differences.push_back(fmt::format("{} is {}, recorded {}", key, toJson(value), toJson(recorded[key])));
            }
        }
        if (!differences.empty()) {
            throw std::runtime_error(fmt::format("after step {}: {}", words.word(0), text::join(differences, "; ")));
        }
    }};

} // namespace

} // namespace drive
