/*
 * Keeps content by name in one map, which the stores for data and pictures reach through
 * storeContent(). A failed lookup yields a shared empty content, so callers get a reference either
 * way and test it with isNone(). Clips come from a factory, made once the package is known to list
 * the name.
 */
#include "velloqengine/net/content/ResourceManager.h"

#include "platform/vector/Clip.h"

namespace velloqengine {

void ResourceManager::store(std::string_view name, Value data)
{
    storeContent(name, {.data = std::move(data)});
}

void ResourceManager::storePicture(std::string_view name, std::shared_ptr<Bitmap> picture)
{
    storeContent(name, {.picture = std::move(picture)});
}

void ResourceManager::storeContent(std::string_view name, Content content)
{
    init();
    // Replaces the entry whole: data stored under a name drops the picture or clips that were
    // there.
    resource_[std::string(name)] = std::move(content);
}

const Content& ResourceManager::retrieveContent(std::string_view name) const
{
    // Static, so that the reference returned for an absent name stays valid.
    static const Content none;
    const auto entry = resource_.find(name);
    return entry == resource_.end() ? none : entry->second;
}

void ResourceManager::clean(std::string_view name)
{
    resource_.erase(std::string(name));
}

std::function<ClipPtr()> ResourceManager::getClassFromResource(std::string_view resourceName,
                                                               std::string_view className) const
{
    const Content& package = retrieveContent(resourceName);
    if (package.isNone()) {
        return {};
    }
    // An entry with just data or a picture has no clip names, so it throws here too.
    if (!package.clips.contains(className)) {
        throw vec::MissingArt(fmt::format("the resource {} has no clip {}", resourceName, className));
    }
    // Holds the clip's name and not the entry, so it does not dangle when the resource is cleaned.
    return [name = std::string(className)] { return vec::Clip::create(name); };
}

ClipPtr ResourceManager::getDisplayObjectFromResource(std::string_view resourceName, std::string_view className) const
{
    const auto make = getClassFromResource(resourceName, className);
    return make ? make() : nullptr;
}

} // namespace velloqengine
