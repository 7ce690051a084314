/*
 * Shows a number in a text field and counts it towards its target. target_ takes the final value
 * at once and only the text lags behind, so changes that arrive during a count still add up.
 */
#include "ormelin/ui/object/MobileUserInterfaceAtributeObject.h"

#include "ormelin/ui/UserInterfaceEvent.h"
#include "platform/gpu/TextField.h"
#include "velloqengine/events/EventBroadcaster.h"
#include "velloqengine/utils/NumberUtil.h"

namespace ormelin {

namespace {

constexpr double COUNT_SECONDS = 0.6;

} // namespace

// kind is held as a view, so its text must outlive this object, as the constants of
// UserInterfaceType do.
MobileUserInterfaceAtributeObject::MobileUserInterfaceAtributeObject(std::shared_ptr<gpu::TextField> field,
                                                                     std::string_view kind)
    : field_(std::move(field))
{
    EventBroadcaster::addEventListener(UserInterfaceEvent::UPDATE_VALUE,
                                       {this, [this, kind](const UserInterfaceEvent& event) {
                                            if (event.valueType == kind) {
                                                onChange(event.value);
                                            }
                                        }});
}

void MobileUserInterfaceAtributeObject::updateMax(int number)
{
    count_.kill();
    target_ = number;
    field_->setText(NumberUtil::round(number));
}

void MobileUserInterfaceAtributeObject::onChange(int difference)
{
    // Added as double, where two ints cannot overflow, and kept from going below zero: 5 with a
    // change of -8 gives 0.
    countTo(std::max(toInt(static_cast<double>(target_) + difference), 0));
}

void MobileUserInterfaceAtributeObject::countTo(int number)
{
    const auto show = [this](double shown) { field_->setText(NumberUtil::round(toInt(shown))); };
    count_.kill();
    // Starts from the previous target, not from the number on screen: 100 with +20 and then +30
    // counts to 120, then from 120 to 150.
    count_ = Tween::count(this, std::exchange(target_, number), number, COUNT_SECONDS, show).ease(ease::linear);
}

} // namespace ormelin
