// Friends, gifts and rankings.

#include "server/game/Services.h"

#include <algorithm>
#include <set>

namespace server {

namespace {

// These are the values of "gift_id" in a call, and they are stored unchanged as a gift's kind.
// sendGift refuses any other.
constexpr std::string_view LIFE = "4";
constexpr std::string_view REQUEST = "5";
constexpr std::string_view ANSWER = "6";
constexpr size_t MOST_GIFTS_AT_ONCE = 50;

// Refuses a guest through account() before the look-up. The reference points into the world's list
// of people, which is filled once, in its constructor.
const Person& self(Call& call)
{
    return call.world.person(call.account().socialId);
}

Record countFriends(Call& call)
{
    // The total counts every friend, the second number just those with an account: five friends of
    // whom two play give 5 and 2.
    return {{"total", self(call).friends.size()}, {"playing", call.world.playingFriendsOf(call.account()).size()}};
}

Record invitableFriends(Call& call)
{
    // Without a limit in the call, all the friends who have no account are listed.
    const size_t limit = call.fields.has("limit") ? input::count(call.fields, "limit") : input::LARGEST;
    List friends;
    for (const std::string& id : self(call).friends) {
        // The size is tested first, so once the list is full the remaining friends cost no
        // database query.
        if (friends.size() < limit && !call.world.findAccount(id)) {
            const Record picture{{"data", Record{{"url", call.world.baseUrl + id + "/picture"}}}};
            friends.emplace_back(Record{{"id", id}, {"name", call.world.person(id).name}, {"picture", picture}});
        }
    }
    return {{"friends", friends}};
}

Record payingFriends(Call& call)
{
    List friends;
    for (const Account& other : call.world.playingFriendsOf(call.account())) {
        // Either note is enough. A friend without an account can't appear, since the list starts
        // from the playing friends.
        if (other.notes["paying"].toBool() || other.notes["has_starter_pack"].toBool()) {
            friends.emplace_back(Record{{"name", other.name}, {"facebook_id", other.socialId}});
        }
    }
    return {{"friends", friends}};
}

// The game answers a request for a life with another request. Each one that the sender has taken is answered once.
bool takeOpenRequest(Call& call, std::string_view asker)
{
    // Here the asker is the sender of the earlier request and the caller its recipient. It counts
    // only if the caller received it today, and the oldest is used up first. With none open,
    // min(id) is NULL, no row matches and the count of changes is 0.
    call.query("UPDATE gifts SET is_answered = 1 WHERE id = (SELECT min(id) FROM gifts WHERE kind = ? AND sender = ? "
               "AND recipient = ? AND received_day = ? AND NOT is_answered)",
               {REQUEST, asker, call.account().socialId, call.now().dayNumber()});
    return call.world.database.changes() > 0;
}

// A request may be stored as an answer. If Ann sends "5" to Ben, he receives it and sends "5" back
// the same day, his is stored as "6". His next "5" to her that day stays "5", unless he has
// received another from her.
Record sendGift(Call& call)
{
    const Person& sender = self(call);
    const std::string kind = input::text(call.fields, "gift_id");
    if (kind != LIFE && kind != REQUEST && kind != ANSWER) {
        throw Refusal("unknown gift");
    }
    const List& recipients = input::list(call.fields, "facebook_id", MOST_GIFTS_AT_ONCE);
    std::set<std::string> named;
    for (const Value& id : recipients) {
        const std::string recipient = id.toText();
        // A refusal at a later recipient also takes back the gifts already inserted for the
        // earlier ones, since serve runs the whole call in one transaction.
        if (!sender.isFriendOf(recipient)) {
            throw Refusal("a recipient is not a friend");
        }
        // The game names each friend once; one call must not heap gifts on one of them.
        if (!named.insert(recipient).second) {
            throw Refusal("a recipient is named twice");
        }
        // The kind is tested first, so that sending a life leaves an open request unanswered.
        const bool isAnswer = kind == REQUEST && takeOpenRequest(call, recipient);
        // The columns left out matter: received_day starts as NULL, which marks the gift as
        // waiting, and is_answered starts as 0.
        call.query("INSERT INTO gifts (kind, sender, recipient, day) VALUES (?, ?, ?, ?)",
                   {isAnswer ? ANSWER : kind, sender.id, recipient, call.now().dayNumber()});
    }
    return {{"saved", recipients.size()}};
}

Record waitingGifts(Call& call)
{
    // The order names gifts.id because plain id would mean the text column of the result, and as
    // text "10" sorts before "9".
    return {{"gifts", call.query("SELECT CAST(id AS TEXT) AS id, kind AS gift_id, sender AS facebook_id FROM gifts "
                                 "WHERE recipient = ? AND received_day IS NULL ORDER BY gifts.id",
                                 {call.account().socialId})}};
}

// Gives one entry for each gift, so two friends sent the same kind make two entries. A request
// that was stored as an answer shows up as "6".
Record giftsSentToday(Call& call)
{
    return {{"sent", call.query("SELECT kind AS gift_id FROM gifts WHERE sender = ? AND day = ?",
                                {call.account().socialId, call.now().dayNumber()})}};
}

// Passes over whatever is not waiting for the caller. The game adds the lives itself.
Record receive(Call& call, const List& ids)
{
    const std::string recipient = call.account().socialId;
    int received = 0;
    for (const Value& id : ids) {
        // The conditions do the checking: a gift of someone else, an unknown id or one already
        // received changes no row and adds 0. If 7 is waiting and 9 belongs to another player, the
        // ids 7, 7, 9 give a count of 1.
        call.query("UPDATE gifts SET received_day = ? WHERE id = ? AND recipient = ? AND received_day IS NULL",
                   {call.now().dayNumber(), id.toText(), recipient});
        received += call.world.database.changes();
    }
    return {{"saved", received}};
}

Record ranking(Call& call)
{
    const int level = input::integer(call.fields, "object_id", 1, Account::LAST_LEVEL + 1);
    std::vector<Account> players = call.world.playingFriendsOf(call.account());
    // Nobody is in their own list of friends as a rule, so the caller is added to be ranked among
    // them.
    players.push_back(call.account());

    List users;
    // The query gives every player's score at this level, and those of strangers are dropped in
    // the loop. Equal points are ordered by account, which keeps the ranking the same from call to
    // call.
    for (const Value& score : call.query("SELECT account, points FROM scores WHERE level = ? AND points > 0 "
                                         "ORDER BY points DESC, account",
                                         {level})) {
        if (const auto player = std::ranges::find(players, score["account"].toInt(), &Account::id);
            player != players.end()) {
            // The position counts the users kept so far, not the rows read. With a stranger at
            // 5000, a friend at 4000 and the caller at 3000, the friend is 1 and the caller 2.
            // Players with equal points still get different positions.
            users.emplace_back(Record{{"user_id", std::to_string(player->id)},
                                      {"facebook_id", player->socialId},
                                      {"name", player->name},
                                      {"position", users.size() + 1},
                                      {"value", score["points"]}});
        }
    }
    const Record match{{"level_id", Record{{"$in", List{level}}}}};
    return {{"ranking", Record{{"match", match}, {"level_id", level}, {"users", users}}}};
}

// Receiving one gift and receiving many share the same function; the single id is wrapped in a
// list of one.
constexpr Service SERVICES[] = {
    // The friend graph is the directory's, so there is nothing to refresh.
    {"Facebook/friend", countFriends},
    {"Facebook/friends_count", countFriends},
    {"Facebook/invitable_friends", invitableFriends},
    {"Facebook/friends_order", payingFriends},
    {"Facebook/gift_send", sendGift},
    {"Facebook/gifts", waitingGifts},
    {"Facebook/gift_sent", giftsSentToday},
    {"Facebook/gift_receive", [](Call& call) { return receive(call, {input::text(call.fields, "id")}); }},
    {"Facebook/gift_receive_all",
     [](Call& call) { return receive(call, input::list(call.fields, "ids", MOST_GIFTS_AT_ONCE)); }},
    {"ranking/get", ranking},
};

} // namespace

std::span<const Service> socialServices()
{
    return SERVICES;
}

} // namespace server
