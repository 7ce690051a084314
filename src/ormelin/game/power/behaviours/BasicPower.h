#pragma once

#include "ormelin/game/power/behaviours/IPowerExecuteListener.h"

namespace ormelin {

// A power's effect on the level screen. Every run acts anew, and is paid for whatever it answers.
class BasicPower {
public:
    explicit BasicPower(std::string_view name) : powerName(name) {}
    virtual ~BasicPower() = default;

    // The listener is null when a booster runs the power. False when it could not act.
    virtual bool execute(IPowerExecuteListener* listener);
    virtual bool canBeUsed() const { return true; }
    virtual void onActivateOtherPower(std::string_view /*otherName*/) {}
    // For a behaviour that finds out later that it cannot act; it gets the power's name.
    void setFailCallback(Callback<std::string_view> callback) { powerFailCallback = std::move(callback); }

protected:
    void callListeners(const IPowerExecuteListener::Pieces& affected, const Value& data) const;
    // A second from now, and only of the lesson that runs now.
    static void endLessonStep();

    const std::string powerName;
    Callback<std::string_view> powerFailCallback;

private:
    IPowerExecuteListener* listener_ = nullptr;
};

} // namespace ormelin
