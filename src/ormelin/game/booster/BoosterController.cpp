#include "ormelin/game/booster/BoosterController.h"

namespace ormelin {

void BoosterController::init() {}
void BoosterController::createView(ContainerPtr, std::shared_ptr<LevelModel>, BoosterWindow) {}
void BoosterController::attachView(const std::shared_ptr<GpuObject>&) {}
void BoosterController::destroyView() {}
void BoosterController::beginPlay(std::shared_ptr<LevelModel>, std::weak_ptr<MobileLevelDataView>) {}
void BoosterController::endPlay() {}

} // namespace ormelin
