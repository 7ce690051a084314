#pragma once

#include "ormelin/display/VectorWindow.h"

namespace ormelin {

// A box that tells the player of a trouble that the game cannot mend by itself. Its one button closes it, and the
// map is as free as it was before.
class NoticeView : public VectorWindow {
public:
    // The title and the text are language keys.
    static void create(std::string_view titleKey, std::string_view textKey);

private:
    void show(std::string_view titleKey, std::string_view textKey);
    void hide();

    bool wasMapEnabled_ = false;
};

} // namespace ormelin
