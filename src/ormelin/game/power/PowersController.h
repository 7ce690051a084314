#pragma once

#include "ormelin/game/power/behaviours/IPowerExecuteListener.h"
#include "ormelin/transaction/GoldRequest.h"

namespace ormelin {

class LevelModel;
class MobilePowerItemView;
class MobilePowersView;
class PowerModel;
class PowersModel;

// Runs the powers of the level being played, and decides what pays for each use: a unit, else gold, else a purchase.
class PowersController : public Singleton<PowersController>, public IPowerExecuteListener {
public:
    using Singleton::Singleton;

    // Builds the powers afresh, for a level that is about to start.
    void setPowers();
    // Builds the panel, closed. A player who is still on the first level gets none.
    // Draws the panel's art for a level that is about to be built, so that init() only takes it.
    void prepare(const LevelModel& level) const;
    void init(const LevelModel& level);
    // Drops the panel as the level ends, and with it every use that still waits.
    void destroy();

    // What a tap on a slot leads to.
    void usePower(MobilePowerItemView& slot);
    // Runs the power and, unless the slot has a unit to give, charges its price. False when it did not run.
    bool selectPower(std::string_view name, const MobilePowerItemView& slot);
    void unSelectPower();

    bool needToBuyPower(std::string_view name, std::string_view levelId) const;
    // The callback gets true once the gold covers the price, and false when the purchase has failed.
    void buyCoinsToUsePower(Callback<bool> callback, std::string_view name, std::string_view levelId);

    void onPowerUsed(std::string_view powerName, const Pieces& affected, const Value& data) override;

    // Null before the first level; it stays after a level.
    std::shared_ptr<PowersModel> model;
    // Null between levels.
    std::shared_ptr<MobilePowersView> view;

private:
    std::shared_ptr<PowerModel> findPower(std::string_view name) const;
    void refund(std::string_view name);

    // Of the level that the panel was built for.
    std::string levelId_;
    int levelNumber_ = 0;
    GoldRequest goldRequest_{this};
};

} // namespace ormelin
