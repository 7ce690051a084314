#pragma once

#include "ormelin/Prelude.h"

namespace platform::gpu {
class AssetManager;
}

namespace ormelin {

// Loads the fonts that GPU views take by name.
class AssetController : public Singleton<AssetController> {
public:
    using Singleton::Singleton;

    void init();
    void loadDefaultAssets(Callback<> onLoaded = {});

    // Null before init().
    std::shared_ptr<gpu::AssetManager> manager;
};

} // namespace ormelin
