/*
 * Keeps the switches in one list for the whole process, which setData appends to and
 * isFeatureActive searches from the front.
 */
#include "ormelin/config/FeatureUtil.h"

#include <algorithm>

namespace ormelin {

namespace {

struct FeatureItemModel {
    std::string name;
    bool status;
};

std::vector<FeatureItemModel> items;

} // namespace

void FeatureUtil::setData(const List& features)
{
    for (const Value& feature : features) {
        if (feature["name"].isText()) {
            // A status other than "on" is stored as off, and still hides a later record of the
            // same name.
            items.push_back({feature["name"].toText(), feature["status"] == "on"});
        }
    }
}

bool FeatureUtil::isFeatureActive(std::string_view name)
{
    // A name that is not in the list counts as off.
    const auto item = std::ranges::find(items, name, &FeatureItemModel::name);
    return item != items.end() && item->status;
}

} // namespace ormelin
