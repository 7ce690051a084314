/*
 * Logs errors with their secrets masked and passes the same masked text to the listeners;
 * guarded() turns a thrown std::exception into such a report.
 */
#include "platform/core/Errors.h"

#include "platform/core/Log.h"
#include "platform/core/Signal.h"

namespace platform {

namespace {

Signal<const std::string&>& errorListeners()
{
    // Never deleted, so that an error reported while static objects are being destroyed still
    // finds the list.
    static auto* const listeners = new Signal<const std::string&>;
    return *listeners;
}

} // namespace

void reportError(std::string_view message)
{
    const std::string text = log::maskSecrets(message);
    log::write(log::Level::error, text);

    // An error inside an error listener is only logged.
    static bool isReporting = false;
    if (!std::exchange(isReporting, true)) {
        errorListeners().emitGuarded(text);
        isReporting = false;
    }
}

void addErrorListener(Callback<const std::string&> listener)
{
    errorListeners().add(std::move(listener));
}

bool guarded(const std::function<void()>& step)
{
    // Anything thrown that does not derive from std::exception passes on to the caller.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        reportError(error.what());
        return false;
    }
}

} // namespace platform
