#pragma once

#include "platform/vector/Stage.h"
#include "velloqengine/Prelude.h"

namespace velloqengine {

// The base of the application's root display object.
class AbstractDisplay : public vec::Container {
public:
    // Makes the root, puts it on the stage and runs its init().
    template <class Root>
    static std::shared_ptr<Root> createOnStage()
    {
        auto root = std::make_shared<Root>();
        vec::Stage::instance()->addChild(root);
        static_cast<AbstractDisplay&>(*root).init();
        return root;
    }

protected:
    virtual void init() = 0;
};

} // namespace velloqengine
