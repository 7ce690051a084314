#pragma once

#include "platform/core/Signal.h"
#include "velloqengine/Prelude.h"
#include "velloqengine/core/IUpdatable.h"

namespace velloqengine {

// Calls update() of the registered objects once a frame. An object is both an IUpdatable and an Owner.
class LoopManager : public Singleton<LoopManager> {
public:
    static constexpr std::string_view DEFAULT_GROUP = "default";

    using Singleton::Singleton;

    // After a stop, the updates come back only with the next object that is added.
    void start();
    void stop();

    template <class T>
    void add(T* object, std::string_view group = DEFAULT_GROUP)
    {
        addUpdate({object, &IUpdatable::update}, group);
    }

    template <class T>
    void remove(T* object, std::string_view group = DEFAULT_GROUP)
    {
        removeUpdate({object, &IUpdatable::update}, group);
    }

    void pause(std::string_view group = DEFAULT_GROUP);
    void resume(std::string_view group = DEFAULT_GROUP);

private:
    struct Group {
        Signal<> updates;
        bool isPaused = false;
    };

    void addUpdate(const Callback<>& update, std::string_view group);
    void removeUpdate(const Callback<>& update, std::string_view group);
    void onFrame();

    // The updates run in every frame, unless their group is paused.
    void rest(int64_t& quiet) const;

    std::map<std::string, Group> groups_;
    bool isRunning_ = false;
};

} // namespace velloqengine
