#pragma once

#include "velloqengine/display/Displays.h"

namespace velloqengine {

class AbstractScreen;
struct ScreenEvent;

// Knows the main screens, switches between them, and owns the input lock.
class ScreenManager : public Singleton<ScreenManager> {
public:
    using Singleton::Singleton;

    void init(ContainerPtr root);
    void add(std::shared_ptr<AbstractScreen> screen);
    void remove(std::string_view id);

    // The first screen is current at once. A later one is current only when it reports its arrival, unless the
    // old one is kept, to come back when the new one leaves.
    void changeTo(std::string_view id, bool destroyCurrentScreen = true, bool buildAndChange = true);

    std::shared_ptr<AbstractScreen> getScreenById(std::string_view id) const;

    // Empty before the first screen.
    std::string getCurrentScreenId() const;
    bool isSwitching() const { return next_ != nullptr; }

    const std::shared_ptr<AbstractScreen>& last() const { return last_; }

    // An invisible sheet over the stage that takes all input; null while unlocked.
    const ContainerPtr& lock() const { return lock_; }

private:
    void onTransitionInComplete(const ScreenEvent& event);
    void onTransitionOutComplete(const ScreenEvent& event);
    void onLock();
    void onUnlock();

    std::map<std::string, std::shared_ptr<AbstractScreen>, std::less<>> screens_;
    std::shared_ptr<AbstractScreen> current_;
    std::shared_ptr<AbstractScreen> next_;
    std::shared_ptr<AbstractScreen> last_;
    ContainerPtr root_;
    ContainerPtr lock_;
};

} // namespace velloqengine
