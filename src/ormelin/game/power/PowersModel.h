#pragma once

#include "ormelin/game/power/PowerModel.h"

namespace ormelin {

class IPowerExecuteListener;

// The five powers of the level being played, and which of them is selected.
class PowersModel {
public:
    // Also gives the player the starting units of the powers that the inventory lacks.
    void setData();

    // Null for a name that is no power.
    std::shared_ptr<PowerModel> getPowerByName(std::string_view name) const;
    // Null when none is selected.
    std::shared_ptr<PowerModel> getSelectedPower() const { return selected_; }

    // Runs a power that acts on selection, also when it is selected already. Nothing is charged here.
    void selectPower(std::string_view name, IPowerExecuteListener* listener = nullptr);
    void unselectPower() { selected_ = nullptr; }

    // Uses up the power's `isPowerFree`.
    bool canSelectPower(std::string_view name, std::string_view levelId);
    bool haveEnoughMoney(std::string_view name, std::string_view levelId) const;
    // The units held of the powers that the player may use on a level with that first goal.
    int getTotalAmount(std::string_view goalType) const;

private:
    std::map<std::string, std::shared_ptr<PowerModel>, std::less<>> dPowers_;
    std::shared_ptr<PowerModel> selected_;
};

} // namespace ormelin
