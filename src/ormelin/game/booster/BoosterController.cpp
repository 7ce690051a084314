/*
 * Keeps the open window's art, level and GPU copy in host_ from createView() to destroyView(), so
 * that the slots can be built late, once there is a model, or again by reload(). The copy may come
 * before or after the slots: attachView() hands it to slots that exist, buildSlots() fetches it
 * from host_ for later ones. A play is independent of any window and has its own scope, play_, for
 * its delayed start.
 */
#include "ormelin/game/booster/BoosterController.h"

#include "ormelin/game/booster/BoostersModel.h"
#include "ormelin/game/booster/BoostersView.h"
#include "ormelin/game/booster/behaviour/BasicBooster.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/tween/Tween.h"

namespace ormelin {

namespace {

// The level's goals have been shown by then.
constexpr double START_DELAY = 5;

} // namespace

void BoosterController::init()
{
    if (!model) {
        model = std::make_shared<BoostersModel>();
        model->setData();
    }
}

void BoosterController::createView(ContainerPtr parent, std::shared_ptr<LevelModel> level, BoosterWindow window)
{
    // An open window keeps the slots: a second one is ignored until destroyView() has cleared
    // host_.
    if (host_ || !parent) {
        return;
    }
    host_ = Host{std::move(parent), std::move(level), window, {}};
    callWhen([this] { return model != nullptr; }, {&waitForModel_, [this] { buildSlots(); }});
}

void BoosterController::attachView(const std::shared_ptr<GpuObject>& gpuCopy)
{
    if (!host_) {
        return;
    }
    host_->gpuCopy = gpuCopy;
    if (view) {
        view->attach(gpuCopy);
    }
}

void BoosterController::destroyView()
{
    // Otherwise the wait of a window closed early could build a second set of slots in the next
    // window.
    waitForModel_.dropCallbacks();
    DestroyUtil::destroy(view);
    host_.reset();
}

void BoosterController::reload()
{
    if (!model) {
        return;
    }
    // This replaces the booster objects, so slots that still hold the old ones have to be rebuilt.
    model->setData();
    if (view) {
        DestroyUtil::destroy(view);
        buildSlots();
    }
}

void BoosterController::buildSlots()
{
    if (!host_) {
        return;
    }
    view = std::make_shared<BoostersView>(*host_->art, model->getBoostersByLevel(*host_->level), *host_->level,
                                          host_->window);
    if (const auto gpuCopy = host_->gpuCopy.lock()) {
        gpuCopy->refreshChildren();
        view->attach(gpuCopy);
    }
}

void BoosterController::beginPlay(std::shared_ptr<LevelModel> level, std::weak_ptr<MobileLevelDataView> hud)
{
    // A retry within the five seconds would otherwise let the boosters act twice.
    endPlay();
    const auto executeBoosters = [this, target = BoosterTarget{std::move(level), std::move(hud), &play_}] {
        if (model) {
            model->executeBoosters(target);
        }
    };
    delayedCall(START_DELAY, {&play_, executeBoosters});
}

void BoosterController::endPlay()
{
    play_.dropCallbacks();
}

bool BoosterController::isBoosterOk(const LevelModel& level) const
{
    return !model || model->isBoosterOk(level);
}

bool BoosterController::isBoosterActiveDuringGame(std::string_view name) const
{
    return model && model->isBoosterActiveDuringGame(name);
}

} // namespace ormelin
