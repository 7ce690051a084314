/*
 * Fetches JSON text through a loader and keeps the parsed value in the shared resource cache, so
 * that a key already cached is answered without reading. A set of the keys read here is kept
 * beside the cache, and forget() leaves keys outside it alone. The cached and the freshly read
 * path end in the same answer.
 */
#include "velloqengine/file/JSONManager.h"

#include "platform/core/Json.h"
#include "velloqengine/file/FileLoader.h"
#include "velloqengine/net/content/ResourceManager.h"

namespace velloqengine {

namespace {

Value decode(const std::string& path, const std::string& text)
{
    if (log::isVerbose()) {
        log::debug("[JSONLOADER] onComplete {}", toJson(text));
    }
    try {
        return parseJson(text);
    } catch (const FormatError& error) {
        throw FormatError(path + ": " + error.what());
    }
}

} // namespace

void JSONManager::init(BasicLoader& loader, std::string_view prefix)
{
    ResourceManager::getInstance().init();
    loader_ = &loader;
    prefix_ = prefix;
}

void JSONManager::load(std::string_view path, std::string_view key, const Callback<>& callback,
                       const Callback<const std::string&, const Value&>& dataCallback)
{
    ResourceManager& cache = ResourceManager::getInstance();
    const std::string name(key);
    const auto answer = [&cache, name, callback, dataCallback] {
        callback();
        if (dataCallback) {
            // The value is copied, so the callback may store or forget the name while it still
            // uses its argument.
            dataCallback(name, Value(cache.retrieve(name)));
        }
    };
    if (cache.exists(name)) {
        answer();
        return;
    }

    // Joined as they stand: the prefix "data/" and the path "a.json" give "data/a.json", with no
    // separator added.
    const std::string file = prefix_ + std::string(path);
    const auto onText = [this, &cache, name, file, answer](const std::optional<std::string>& text) {
        if (text) {
            // decode() throws before anything is stored, so a malformed file changes neither the
            // cache nor read_.
            cache.store(name, decode(file, *text));
            read_.insert(name);
        }
        answer();
    };
    log::debug("[JSONMANAGER] loading {}", file);
    log::debug("[JSONLOADER] loading {}", file);
    (loader_ ? *loader_ : FileLoader::getInstance()).load(file, {this, onText});
}

void JSONManager::forget(std::string_view key)
{
    if (const auto entry = read_.find(key); entry != read_.end()) {
        ResourceManager::getInstance().clean(key);
        read_.erase(entry);
    }
}

} // namespace velloqengine
