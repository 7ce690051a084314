#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Loads the map's sections.
class SectionController : public Singleton<SectionController> {
public:
    using Singleton::Singleton;

    void createDictionary();
    void loadSection(std::string_view id, Callback<> callback);
    void setData(const Value& section);

    std::shared_ptr<class SectionsView> view;
};

} // namespace ormelin
