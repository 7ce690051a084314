#pragma once

#include "ormelin/Prelude.h"
#include "ormelin/map/section/SectionsModel.h"

namespace ormelin {

class SectionsView;

// Loads the map's sections and has them shown. Every load is complete, and has called back, when it returns. A section
// that does not exist is ignored.
class SectionController : public Singleton<SectionController> {
public:
    using DataCallback = Callback<const std::string&, const Value&>;

    using Singleton::Singleton;

    // Brings a section's file into the resource cache. With `recursive` its neighbours follow a little later.
    void loadSection(std::string_view sectionID, const Callback<>& callback = {}, const DataCallback& dataCallback = {},
                     bool recursive = false);

    // Throws FormatError unless the file read under `key` is that of this section.
    static void check(std::string_view key, const Value& data, int section);

    // Registers the section of a file, and links its buttons to the levels that the level list holds now.
    void setData(const Value& data);

    // Loads the section first unless it is registered. With `shouldRelocate` the map is centred on `prevLevel`.
    void showSection(int section, int maxLevel, int prevLevel, bool shouldRelocate = true);
    void loadAndShowSection(int section, int maxLevel, int prevLevel, bool recursive = false);

    // The section above the highest that is registered.
    void loadSectionAbove();

    // The section below the one last asked for, which may be shown already. False when there is none.
    bool loadSectionBelow();

    // Puts the camera on a level, showing the sections down to it.
    void moveToSection(int level);

    // Leaves the map.
    void destroy();

    // Begins decoding the pictures that the map shows first when it is next entered, and the two beside them.
    static void prepareVisit();

    const std::shared_ptr<SectionsModel> model = std::make_shared<SectionsModel>();

    // Null while the map is not shown.
    std::shared_ptr<SectionsView> view;

    // The map has asked for a section since it was entered; the camera then no longer follows the player's picture.
    bool isLoadFromMap = false;

private:
    struct Request {
        int section = 0;
        int maxLevel = 0;
        int prevLevel = 0;
    };

    void onLoaded(const std::string& key, const Value& data);
    void preload(int section);

    Request last_;
};

} // namespace ormelin
