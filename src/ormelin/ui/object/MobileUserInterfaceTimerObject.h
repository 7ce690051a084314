#pragma once

#include "ormelin/heart/HeartTimer.h"
#include "ormelin/ui/object/MobileUserInterfaceAtributeObject.h"

namespace ormelin {

struct TimerObjectEvent;

// The lives of the top bar, with the countdown to the next one. It shows the profile's lives, and one more while the
// life that a level has spent is not lost yet.
class MobileUserInterfaceTimerObject : public MobileUserInterfaceAtributeObject {
public:
    struct Parts {
        GpuPtr buttonEnable;
        GpuPtr buttonDisable;
        std::shared_ptr<gpu::TextField> count;
        std::shared_ptr<gpu::TextField> timer;
    };

    explicit MobileUserInterfaceTimerObject(const Parts& parts);

    // Takes the lives from a profile that has replaced another.
    void refresh();

    void setSpentLifeUnshown(bool isUnshown) { isSpentLifeUnshown_ = isUnshown; }

    // After a change of language.
    void updateText();

private:
    void onChange(int difference) override;
    void onTick(const TimerObjectEvent& event);
    void onComplete(const TimerObjectEvent& event);

    int livesToShow() const;
    void followTarget();
    // From the given seconds, or else from the lives clock's time at the start.
    void startCountdown(int delayMillis, std::optional<int> seconds = {});
    void stopCountdown();
    void showFull();
    void showCountdown(int seconds);

    Parts parts_;
    HeartTimer timerListener_;
    Scope countdownStart_{this};
    bool showsFull_ = false;
    bool isSpentLifeUnshown_ = false;
};

} // namespace ormelin
