#include "support/HostTest.h"

#include "ormelin/reward/daily/DailyRewardView.h"
#include "platform/storage/Store.h"

namespace support {

void HostTest::startWith(const platform::Record& stored)
{
    {
        const auto store = platform::Store::open("ormelin_000");
        for (const auto& [key, value] : stored) {
            store->set(key, value);
        }
        store->flush();
    }
    ormelin::DailyRewardView::viewed = true;
    driver.start();
}

} // namespace support
