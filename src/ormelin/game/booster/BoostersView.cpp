/*
 * Lays out a level's offer as a row of slots, the window deciding where the row starts. The slots
 * join the art on construction, and attach() follows once the GPU copy exists.
 */
#include "ormelin/game/booster/BoostersView.h"

#include "ormelin/game/booster/BoosterItemView.h"
#include "platform/vector/Clip.h"

namespace ormelin {

namespace {

constexpr Point FIRST_SLOT_IN_DETAIL{100, 308};
constexpr Point FIRST_SLOT_IN_LOSS{51, 264};
constexpr Point SLOT_STEP{95, 0};

} // namespace

BoostersView::BoostersView(vec::Container& parent, const BoostersModel::Offer& boosters, const LevelModel& level,
                           BoosterWindow window)
{
    const Point first = window == BoosterWindow::loss ? FIRST_SLOT_IN_LOSS : FIRST_SLOT_IN_DETAIL;
    for (int index = 0; index < std::ssize(boosters); ++index) {
        const auto& slot = vItem.emplace_back(std::make_shared<BoosterItemView>(boosters[index], index + 1, level));
        // In the detail window the slots stand at x 100, 195 and 290, in the loss window at 51,
        // 146 and 241.
        slot->content->setPosition(first + SLOT_STEP * index);
        parent.addChild(slot->content);
    }
}

void BoostersView::attach(const std::shared_ptr<GpuObject>& gpuCopy)
{
    for (const auto& slot : vItem) {
        slot->attach(gpuCopy);
    }
}

void BoostersView::destroy()
{
    // The list is emptied first, so a second call finds nothing to destroy.
    for (const auto& slot : std::exchange(vItem, {})) {
        slot->destroy();
    }
}

} // namespace ormelin
