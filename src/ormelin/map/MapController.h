#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/map/MapModel.h"
#include "velloqengine/core/IMainScreen.h"

namespace ormelin {

// The controller of the map screen.
class MapController : public Singleton<MapController>, public IMainScreen {
public:
    using Singleton::Singleton;

    void init(const ContainerPtr& parent, const std::shared_ptr<AbstractScreen>& screen) override;
    void hide() override;
    void destroy() override {}

    void setData(const Value& data, std::shared_ptr<MapModel> mapModel = nullptr);
    void reset();

    std::shared_ptr<MapModel> model;
};

} // namespace ormelin
