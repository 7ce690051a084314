/*
 * Connects the platform's services to their sandbox implementations and takes them down again.
 * startDevice() applies the options, makes the sandboxes and puts a plain pointer to each into
 * deviceServices(), while the Sandboxes singleton owns them. The remaining functions reach the
 * sandboxes through that singleton, and find none before startDevice() or after stopDevice().
 */
#include "platform/services/Device.h"

#include "platform/audio/Audio.h"
#include "platform/core/Singleton.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"
#include "platform/services/sandbox/AddressSandbox.h"
#include "platform/services/sandbox/AttributionSandbox.h"
#include "platform/services/sandbox/BillingSandbox.h"
#include "platform/services/sandbox/CoreSandbox.h"
#include "platform/services/sandbox/ErrorTrackerSandbox.h"
#include "platform/services/sandbox/GamesSandbox.h"
#include "platform/services/sandbox/SocialSandbox.h"
#include "platform/storage/BuildSettings.h"
#include "platform/storage/SecretStore.h"
#include "platform/storage/Store.h"

namespace platform {

namespace {

struct Sandboxes : Singleton<Sandboxes> {
    using Singleton::Singleton;

    // The list keeps the sandbox alive, so the returned pointer is good only until the list is
    // cleared.
    template <class T, class... Args>
    T* add(Args... args)
    {
        const auto sandbox = std::make_shared<T>(args...);
        all.push_back(sandbox);
        return sandbox.get();
    }

    std::vector<std::shared_ptr<Sandbox>> all;
    // Points into the list as well, under its own type, for setOnline() and setInBackground().
    // Null while the device is stopped, which turns those calls into nothing.
    CoreSandbox* core = nullptr;
};

} // namespace

DeviceServices& deviceServices()
{
    static DeviceServices services;
    return services;
}

void startDevice(const DeviceOptions& options)
{
    BuildSettings& settings = BuildSettings::current();
    // An empty option keeps the address that the settings already have. This comes before the
    // sandboxes are made, because CoreSandbox is told whether there is a server address.
    if (!options.serverUrl.empty()) {
        settings.setServerUrl(options.serverUrl);
    }
    SecretStore::useKeyring(options.usesKeyring);
    if (!options.hasDesktop) {
        audio::recordPlayed();
    }

    Sandboxes& sandboxes = Sandboxes::getInstance();
    DeviceServices& services = deviceServices();
    services.core = sandboxes.core = sandboxes.add<CoreSandbox>(!settings.serverUrl.empty(), options.hasDesktop);
    services.billing = sandboxes.add<BillingSandbox>();
    services.social = sandboxes.add<SocialSandbox>();
    services.games = sandboxes.add<GamesSandbox>();
    services.attribution = sandboxes.add<AttributionSandbox>();
    services.errorTracker = sandboxes.add<ErrorTrackerSandbox>();
    services.addressOpener = sandboxes.add<AddressSandbox>(options.hasDesktop);
}

void stopDevice()
{
    // The pointers are cleared before the sandboxes they point to are destroyed, so that
    // deviceServices() does not lead to a dead one, even during the clearing.
    deviceServices() = {};
    Sandboxes::getInstance().core = nullptr;
    Sandboxes::getInstance().all.clear();
    Store::syncAll();
    audio::closeDevice();
    http::shutDown();
}

void setDeviceOnline(bool isOnline)
{
    if (CoreSandbox* core = Sandboxes::getInstance().core) {
        core->setOnline(isOnline);
    }
}

void setDeviceInBackground(bool isInBackground)
{
    if (CoreSandbox* core = Sandboxes::getInstance().core) {
        core->setInBackground(isInBackground);
    }
}

Value runSandboxCommand(const std::vector<std::string>& words)
{
    std::string names;
    for (const auto& sandbox : Sandboxes::getInstance().all) {
        // The first word picks the sandbox and the rest go to its run(). The names gathered on the
        // way matter only when none matches, and by then the list is complete; a command without
        // words ends in the same error.
        if (!words.empty() && sandbox->name() == words.front()) {
            return sandbox->run({words.begin() + 1, words.end()});
        }
        names += " " + sandbox->name();
    }
    throw std::invalid_argument("the sandboxes are:" + names);
}

} // namespace platform
