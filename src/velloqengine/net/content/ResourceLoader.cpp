/*
 * Answers from the cache where the name holds content, and otherwise downloads, stores and then
 * answers.
 */
#include "velloqengine/net/content/ResourceLoader.h"

#include "velloqengine/net/content/ContentLoader.h"
#include "velloqengine/net/content/ResourceManager.h"
#include "velloqengine/net/loader/DataLoaderEvent.h"

namespace velloqengine {

void ResourceLoader::load(const std::string& name, const std::string& url, IContentLoader consumer,
                          std::shared_ptr<IDestroyable> view, bool useLoader)
{
    ResourceManager& cache = ResourceManager::getInstance();
    cache.init();
    if (cache.exists(name)) {
        // The consumer gets a copy, so it may store or clean the name while it runs.
        consumer(Content(cache.retrieveContent(name)), name);
        return;
    }
    // Reached for uncached names alone, so a cached one leaves the busy count as it was.
    if (useLoader) {
        DataLoaderEvent::raise();
    }
    const auto onComplete = [&cache, name, consumer = std::move(consumer), useLoader](const Content& content,
                                                                                      const std::string&) {
        // Stored first, so that the consumer already finds the name in the cache.
        cache.storeContent(name, content);
        consumer(content, name);
        if (useLoader) {
            DataLoaderEvent::lower();
        }
    };
    ContentLoader::load(url, {&cache, onComplete}, std::move(view), name);
}

} // namespace velloqengine
