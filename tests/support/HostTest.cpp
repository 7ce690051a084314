/*
 * Finds display objects by name and brings the game up on prepared data. startWith writes the
 * store before it starts the driver, so the game begins with the values in place.
 */
#include "support/HostTest.h"

#include "ormelin/reward/daily/DailyRewardView.h"
#include "platform/storage/Store.h"
#include "platform/vector/Stage.h"

namespace support {

namespace {

// Searches depth first: a container is compared by name before its contents, and siblings in list
// order, so the first match wins among duplicates.
std::shared_ptr<platform::vec::DisplayObject> find(const platform::vec::Container& parent, std::string_view name)
{
    for (const auto& child : parent.children()) {
        if (child->name() == name) {
            return child;
        }
        if (const auto* inner = dynamic_cast<const platform::vec::Container*>(child.get())) {
            if (auto found = find(*inner, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<platform::vec::DisplayObject> HostTest::findOnStage(std::string_view name)
{
    return find(*platform::vec::Stage::instance(), name);
}

void HostTest::startWith(const platform::Record& stored)
{
    {
        const auto store = platform::Store::open("ormelin_000");
        for (const auto& [key, value] : stored) {
            store->set(key, value);
        }
        // Flushed, and the handle let go with the block, before the game starts.
        store->flush();
    }
    ormelin::DailyRewardView::viewed = true;
    driver.start();
}

} // namespace support
