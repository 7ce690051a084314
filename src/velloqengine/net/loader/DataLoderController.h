#pragma once

#include "velloqengine/net/loader/IDataLoaderView.h"

namespace velloqengine {

// Counts the waits that DataLoaderEvent announces, and shows the busy view while there are any.
class DataLoderController : public Singleton<DataLoderController> {
public:
    using Singleton::Singleton;

    void init(ContainerPtr stage, std::shared_ptr<IDataLoaderView> view);

    // The open waits; never below 0.
    int cont = 0;

private:
    void onShow();
    void onDestroy();

    ContainerPtr stage_;
    std::shared_ptr<IDataLoaderView> view_;
};

} // namespace velloqengine
