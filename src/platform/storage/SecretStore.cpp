/*
 * Keeps named secrets as text in secrets.json, or in the keyring with true in the file as a
 * marker. Each operation reads the file first, and the entry found there decides whether a read or
 * a removal goes on to the keyring. Calls to the keyring block, so a Deadline bounds each of them,
 * and what was read stays in keyringAnswers. That map and the switch are plain globals without a
 * lock, so callers have to stay on one thread.
 */
#include "platform/storage/SecretStore.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"
#include "platform/storage/SecretLibrary.h"

#include <future>
#include <utility>

namespace platform {

namespace {

constexpr auto KEYRING_PATIENCE = std::chrono::seconds(5);

// Look-ups match the schema's name as well as the attribute, so changing either would lose sight
// of secrets stored earlier.
const SecretSchema SCHEMA = {"org.velloq.Ormelin", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

bool isKeyringAllowed = false;

// What the keyring has answered in this run; asking it is slow.
std::map<std::string, std::optional<std::string>, std::less<>> keyringAnswers;

// Cancels a call to the keyring that hangs.
class Deadline {
public:
    explicit Deadline(const SecretLibrary& library) : library_(library), cancellable_(library.cancellableNew()) {}

    // Wakes the watch and waits for it before the object is released, so its thread cannot cancel
    // a released one. A call that returns early does not wait out the patience.
    ~Deadline()
    {
        done_.set_value();
        watch_.wait();
        g_object_unref(cancellable_);
    }

    GCancellable* cancellable() const { return cancellable_; }

private:
    const SecretLibrary& library_;
    GCancellable* const cancellable_;
    std::promise<void> done_;
    // Declared last because its thread starts at once and uses the members above. Only a timeout
    // cancels; a fulfilled promise just ends the thread.
    std::future<void> watch_ = std::async(std::launch::async, [this, done = done_.get_future()] {
        if (done.wait_for(KEYRING_PATIENCE) == std::future_status::timeout) {
            library_.cancellableCancel(cancellable_);
        }
    });
};

// None when its library cannot be opened, which is then as a keyring that does not answer.
const SecretLibrary* keyring()
{
    return openedOrNone<SecretLibrary>("[SecretStore] the secrets stay in the data folder");
}

std::optional<std::string> readKeyring(const std::string& name)
{
    const SecretLibrary* library = keyring();
    if (!library) {
        return std::nullopt;
    }
    if (!keyringAnswers.contains(name)) {
        // The temporary Deadline lives until the end of this statement, so it spans just the call.
        // No error is asked for, so a failed call looks like a missing secret; both are remembered
        // as none and not asked for again until a write.
        gchar* secret =
            library->lookupSync(&SCHEMA, Deadline(*library).cancellable(), nullptr, "name", name.c_str(), nullptr);
        keyringAnswers[name] = secret ? std::optional<std::string>(secret) : std::nullopt;
        library->free(secret);
    }
    return keyringAnswers[name];
}

bool writeKeyring(const std::string& name, const std::string& secret)
{
    // Forgotten even if the write then fails, so the next read asks the keyring what it really
    // holds.
    keyringAnswers.erase(name);
    const SecretLibrary* library = keyring();
    return library && library->storeSync(&SCHEMA, SECRET_COLLECTION_DEFAULT, "Ormelin", secret.c_str(),
                                         Deadline(*library).cancellable(), nullptr, "name", name.c_str(), nullptr);
}

void clearKeyring(const std::string& name)
{
    if (const SecretLibrary* library = keyring()) {
        library->clearSync(&SCHEMA, Deadline(*library).cancellable(), nullptr, "name", name.c_str(), nullptr);
    }
}

// The file holds each secret, or true for one that is in the keyring. So the keyring, which may ask to be unlocked,
// is left alone until there is something in it.
std::filesystem::path secretsFile()
{
    return Paths::data() / "secrets.json";
}

// While the keyring is switched off a marker counts as no secret: get() returns none, and remove()
// drops the marker without touching the keyring.
bool isInKeyring(const Value& entry)
{
    return isKeyringAllowed && entry == Value(true);
}

Value readEntries()
{
    try {
        return parseJson(readFile(secretsFile()).value_or("{}"));
    } catch (const std::exception& error) {
        log::warning("[SecretStore] cannot read the secrets: {}", error.what());
        return {};
    }
}

void writeEntries(const Value& entries)
{
    try {
        writeFileAtomically(secretsFile(), toJson(entries));
    } catch (const std::exception& error) {
        log::warning("[SecretStore] {}", error.what());
    }
}

} // namespace

void SecretStore::useKeyring(bool isAllowed)
{
    isKeyringAllowed = isAllowed;
}

std::optional<std::string> SecretStore::get(std::string_view name)
{
    const Value entry = readEntries()[name];
    if (entry.isText()) {
        return entry.toText();
    }
    return isInKeyring(entry) ? readKeyring(std::string(name)) : std::nullopt;
}

void SecretStore::set(std::string_view name, std::string_view secret)
{
    Value entries = readEntries();
    // If the keyring is off or refuses, the text itself goes into the file, replacing any marker.
    const bool isKept = isKeyringAllowed && writeKeyring(std::string(name), std::string(secret));
    entries.set(name, isKept ? Value(true) : Value(secret));
    writeEntries(entries);
}

void SecretStore::remove(std::string_view name)
{
    Value entries = readEntries();
    // The keyring is cleared while the marker still stands, since the marker is the only sign that
    // something lies there.
    if (isInKeyring(entries[name])) {
        clearKeyring(std::string(name));
    }
    if (entries.has(name)) {
        entries.remove(name);
        writeEntries(entries);
    }
}

} // namespace platform
