#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/Displays.h"
#include "velloqengine/net/loader/IDataLoaderView.h"

namespace ormelin {

// The veil that keeps the player waiting while the server is asked. It can be shown any number of times.
class DataLoaderView : public Owner, public IDataLoaderView {
public:
    void create(const ContainerPtr& parent) override;
    void destroy() override;

    // Draws its art on another thread, once, for it to show without drawing it on a stage of this size; then the stage
    // makes up, and keeps, the picture of a clip of it as it fades in, for the showings to come, which show it in their
    // first frame. The art goes once that picture is made, and each showing draws it again on another thread for the
    // frames after its fade, and lets go of it when it goes.
    static void drawAhead();

    // Whether it fades in.
    bool tween = true;

private:
    ClipPtr content_;
    // Lets go of its art while none shows, once the fading picture is made.
    static void forgetArt();

    // Once its art has been drawn ahead for the showings after the first, and once their fading picture is made.
    static inline bool isDrawnAhead_ = false;
    static inline bool isMadeUp_ = false;
    // Those up: their art is drawn ahead for them and kept while they show.
    static inline int shown_ = 0;
    // The clip whose fading picture the stage keeps, shown whenever it is free and says what a new one would.
    static inline ClipPtr kept_;
};

} // namespace ormelin
