#pragma once

#include "ormelin/Launch.h"
#include "platform/core/Lifetime.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/ScreenContents.h"

#include <functional>

namespace drive {

using platform::Point;

// Is handed the game's work, and carries it out: a benchmark times it so.
class WorkObserver {
public:
    virtual ~WorkObserver() = default;

    // A touch, or the launch.
    virtual void input(const std::function<void()>& work) { work(); }
    virtual void frame(const std::function<void()>& work) { work(); }
};

// Plays the game on a headless host, through real touches. What cannot be done throws std::runtime_error.
class Driver : public platform::Owner {
public:
    // Of the game's time.
    static constexpr double DEFAULT_PATIENCE = 10;

    explicit Driver(const platform::HeadlessOptions& options = {});

    platform::HeadlessHost& host() { return host_; }

    // Launches the game. No frame has run when this returns.
    void start() { start(ormelin::launch); }
    void start(const std::function<void()>& launch);
    bool isStarted() const { return isStarted_; }

    // Once the game has asked to exit, no more frames run.
    void runFrames(int count = 1);
    void wait(double seconds);

    // Runs frames until the condition holds; false when it has not within that time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = DEFAULT_PATIENCE);

    // A frame runs after each press, move and release.
    void tap(Point point);
    void drag(Point from, Point to, int moves = 6);

    // The topmost button of that name that a touch would reach now.
    std::optional<platform::ScreenButton> findButton(std::string_view name) const;
    bool hasButton(std::string_view name) const { return findButton(name).has_value(); }
    void tap(std::string_view name);

    // Waits for the button to be within reach and at rest, then taps it.
    void tapWhenReady(std::string_view name, double seconds = DEFAULT_PATIENCE);

    // The open windows by their classes' names, bottom first; and whether a loading screen or the busy view is up.
    std::vector<std::string> windows() const;
    bool isBusy() const;

    std::vector<std::string> buttonNames() const;
    std::vector<std::string> texts() const;
    std::vector<std::string> overflowingTexts() const;

    // Those that have started since forgetSounds().
    const std::vector<std::string>& sounds();
    void forgetSounds();

    // All that the game has reported.
    const std::vector<std::string>& errors() const { return errors_; }

    void saveShot(const std::filesystem::path& file);

    // The observer must outlive the driver.
    void setObserver(WorkObserver& observer) { observer_ = &observer; }

private:
    WorkObserver plainObserver_;
    WorkObserver* observer_ = &plainObserver_;
    platform::HeadlessHost host_;
    bool isStarted_ = false;
    std::vector<std::string> sounds_;
    std::vector<std::string> errors_;
};

} // namespace drive
