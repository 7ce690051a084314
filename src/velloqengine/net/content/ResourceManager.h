#pragma once

#include "velloqengine/display/Displays.h"
#include "velloqengine/net/content/Content.h"

namespace velloqengine {

// The one cache of loaded things, by name, for the whole run. An entry that holds none counts as absent.
class ResourceManager : public Singleton<ResourceManager> {
public:
    using Singleton::Singleton;

    void init() { isInitialized_ = true; }

    // True after init() or the first store().
    bool isInitialized() const { return isInitialized_; }

    bool exists(std::string_view name) const { return !retrieveContent(name).isNone(); }

    void store(std::string_view name, Value data);
    void storePicture(std::string_view name, std::shared_ptr<Bitmap> picture);
    void storeContent(std::string_view name, Content content);

    // A reference holds until its name is stored again.
    const Value& retrieve(std::string_view name) const { return retrieveContent(name).data; }
    const Content& retrieveContent(std::string_view name) const;

    void clean(std::string_view name);

    // What makes a clip of a package, and a new such clip. Empty while nothing is cached under the resource name;
    // they throw when the entry is no package or lacks the clip.
    std::function<ClipPtr()> getClassFromResource(std::string_view resourceName, std::string_view className) const;
    ClipPtr getDisplayObjectFromResource(std::string_view resourceName, std::string_view className) const;

private:
    bool isInitialized_ = false;
    std::map<std::string, Content, std::less<>> resource_;
};

} // namespace velloqengine
