/*
 * Turns the server's user object into the player's profile and reconciles it with what the device
 * has stored. Level and purchases merge with the stored values, so neither a lower level nor an
 * absent purchase flag from the server undoes them. Coins and the last action are taken from the
 * server and overwrite the store. After loading, the setters for these values write each change
 * through to States, so the fields and the store stay in step.
 */
#include "ormelin/data/user/UserDataModel.h"

#include "ormelin/data/user/HeartUtil.h"
#include "ormelin/friend/FriendsController.h"
#include "ormelin/gift/FriendGiftsModel.h"
#include "ormelin/mobile/facebook/FacebookUtil.h"
#include "ormelin/mobile/persist/States.h"

namespace ormelin {

namespace {

// The server writes a date as {timeStamp: milliseconds}.
std::optional<Date> readDate(const Value& date)
{
    // A missing or zero timestamp counts as no date, which lets callers choose their own fallback.
    return date["timeStamp"].toReal() > 0 ? std::optional(date["timeStamp"].toDate()) : std::nullopt;
}

Value actionRecord(int levelId, int number, std::string_view action)
{
    return Record{{"level_id", levelId}, {"number", number}, {"action", action}};
}

} // namespace

void UserDataModel::deserialize(const Value& user)
{
    if (user.isNone()) {
        return;
    }
    id = user["id"].toText();
    facebookId = user["facebook_id"].toText();
    name = user["name"].toText();
    pic = facebookId == "0" ? BuildSettings::current().defaultAvatarUrl : FacebookUtil::getPicURL(facebookId);
    // A given locale is cut to its first two characters, so "en_US" becomes "en"; only the default
    // keeps its region.
    locale = user["locale"].isNone() ? "pt_br" : text::left(user["locale"].toText(), 2);
    testGroup = user["test_group"].toText();
    daysAway = user["days_away"].toInt();
    wordreward = user["wordreward"].toInt();

    setCoins(user["coins"].toInt());
    setMaxLevel(user["max_level"].toInt());
    // Copied from the merged value, not from the server's, so that a fresh load shows no progress
    // even when the device knew a higher level.
    prevLevel_ = maxLevel_;
    sessionStartedAt = readDate(user["updated_at"]).value_or(Date::now());
    // Needs sessionStartedAt, set just above, as the moment from which the remaining time is
    // worked out.
    readHearts(user);
    daily = std::make_shared<DailyRewardModel>(DailyRewardModel::read(user["daily"]));

    hasFacebookConnect = !user["has_facebook_connect"].isNone();
    hasRatedApp = !user["has_rated_app"].isNone();
    for (const Value& app : user["apps"].list()) {
        apps.push_back(app.toText());
    }
    readPurchases(user);
    // Something is held even when the server sends no action, because setLastAction() refuses
    // every step while the held value is none. The blank record at level 0 lets any real level
    // follow.
    holdLastAction(user["last_action"].toBool() ? user["last_action"] : actionRecord(0, 0, ""));
}

void UserDataModel::readHearts(const Value& user)
{
    hearts = {HeartUtil::MAX_HEARTS, user["hearts"].toInt(), HeartUtil::RECHARGE_SECONDS,
              readDate(user["hearts_date"])};
    hearts.updateRemainingTime(sessionStartedAt);

    // A date that is not the server's leaves the timing of the next life to the lives clock.
    if (!hearts.date && !user["hearts_date"].isNone()) {
        hearts.timeToNext = -1;
    }
}

// What was bought on this device stays bought, whichever account is loaded.
void UserDataModel::readPurchases(const Value& user)
{
    const auto isStored = [](std::string_view key) { return States::getData(key) == true; };
    // The setter is called only with true. Passing on a false from the server would erase the
    // purchase stored on this device.
    if (user["seventh_piece"].toBool() || isStored(States::USER_DATA_SEVENTH_PIECE)) {
        setBoughtPieceHand(true);
    }
    if (user["paying"].toBool() || user["has_starter_pack"].toBool() || user["seventh_piece"].toBool() ||
        isStored(States::USER_PAYING)) {
        setPayingUser(true);
    }
    useNewPrice = !user["oldPriceUser"].toBool();
}

void UserDataModel::deserializeGiftsReceived(const Value& reply)
{
    if (reply.isNone()) {
        return;
    }
    const auto& friends = FriendsController::getInstance().model;
    // A new model each time, so gifts from an earlier reply do not pile up. Sender names are
    // resolved here, and stay empty when no friends model exists.
    giftsModel = std::make_shared<FriendGiftsModel>();
    for (const Value& gift : reply["gifts"].list()) {
        const std::string sender = gift["facebook_id"].toText();
        giftsModel->addGiftEntry({.type = gift["gift_id"].toText(),
                                  .requestID = gift["id"].toText(),
                                  .facebookID = sender,
                                  .friendName = friends ? friends->getNameByFacebookID(sender) : ""});
    }
}

// A spend that another device made first can overdraw the balance; a debt kept would eat the next purchase.
void UserDataModel::setCoins(int coins)
{
    coins_ = std::max(coins, 0);
    States::setData(States::USER_DATA_COINS, coins_);
}

void UserDataModel::setMaxLevel(int level)
{
    // With 12 stored, a server level of 9 gives 12 and writes nothing, while 15 gives 15 and is
    // stored.
    maxLevel_ = std::max(level, States::getData(States::USER_DATA_MAX_LEVEL).toInt());
    if (maxLevel_ == level) {
        States::setData(States::USER_DATA_MAX_LEVEL, level);
    }
}

void UserDataModel::setBoughtPieceHand(bool isBought)
{
    States::setData(States::USER_DATA_SEVENTH_PIECE, isBought);
    boughtPieceHand_ = isBought;
}

void UserDataModel::setPayingUser(bool hasPaid)
{
    States::setData(States::USER_PAYING, hasPaid);
    isPayingUser_ = hasPaid;
}

bool UserDataModel::setLastAction(int levelId, int number, std::string_view action)
{
    // Pairs compare by level first and then by number. With (12, 3) held, (12, 4) and (13, 1) are
    // accepted, while (12, 3) and (11, 9) are refused. The action's text plays no part.
    const std::pair held{lastAction_["level_id"].toInt(), lastAction_["number"].toInt()};
    if (lastAction_.isNone() || held >= std::pair{levelId, number}) {
        return false;
    }
    holdLastAction(actionRecord(levelId, number, action));
    return true;
}

void UserDataModel::holdLastAction(Value action)
{
    // Stored before the move, which may leave the argument empty.
    States::setData(States::USER_DATA_LAST_ACTION, action);
    lastAction_ = std::move(action);
}

std::string UserDataModel::lastAction() const
{
    return fmt::format("level_{}_{}_{}", lastAction_["level_id"].toText(), lastAction_["number"].toText(),
                       lastAction_["action"].toText());
}

void UserDataModel::refreshEnergyMobile() const
{
    HeartUtil::store(hearts.amount);
}

} // namespace ormelin
