#pragma once

#include "platform/core/Log.h"

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A library opened while the program runs, so that the program does not load it at its start. Its functions are
// looked up by name. It stays open to the end, as what it gave out may be used until then.
class SharedLibrary {
public:
    // `what` names it in errors ("the audio library"). Throws std::runtime_error when it cannot be opened.
    SharedLibrary(const char* fileName, std::string what);

    // Throws std::runtime_error when the library lacks the function.
    template <class Function>
    void find(const char* name, Function& function) const
    {
        function = reinterpret_cast<Function>(address(name));
    }

private:
    void* address(const char* name) const;

    void* handle_;
    std::string what_;
};

// The functions that `open` looks up, opened on the first call for that kind of library and kept. A library that
// does not open is not looked for again: each later call throws the first error. Threads that ask meanwhile wait for
// the first to open it.
template <class Library>
const Library& openedOnce(Library (*open)())
{
    static const std::shared_future<Library> opening = std::async(std::launch::deferred, open).share();
    return opening.get();
}

// The library that Library::get() opens, or none when it cannot be opened. The log is told so once, with what that
// means for the player (`consequence`).
template <class Library>
const Library* openedOrNone(std::string_view consequence)
{
    try {
        return &Library::get();
    } catch (const std::runtime_error& error) {
        static std::once_flag isWarned;
        std::call_once(isWarned, [&] { log::warning("{}: {}", consequence, error.what()); });
        return nullptr;
    }
}

} // namespace platform
