#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Scheduler.h"

namespace ormelin {

// The application's life cycle: going to the background and coming back, the back key, and deep links.
class MobileApplication : public Owner {
public:
    MobileApplication();

private:
    void onActivate();
    void resume();
    void resumeMusic();
    void catchUp();
    void onReloaded(const Value& answer);

    void onDeactivate();
    void onLongAbsence();

    void onBack();
    void onInvoke(const std::vector<std::string>& arguments);

    Timer exitTimer_;
};

} // namespace ormelin
