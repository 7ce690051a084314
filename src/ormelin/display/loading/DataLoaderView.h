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

    // Draws its art on another thread and keeps it, once, for it to show without drawing it on a stage of this size;
    // then the stage makes up, and keeps, the picture of a clip of it as it fades in, for the showings to come. Once
    // the language has changed, that clip and its picture are made again, unless it shows.
    static void drawAhead();

    // Whether it fades in.
    bool tween = true;

private:
    static void keep();

    ClipPtr content_;
    // Once its art has been drawn ahead for the showings after the first.
    static inline bool isDrawnAhead_ = false;
    // The clip whose fading picture the stage keeps, shown whenever it is free and says what a new one would.
    static inline ClipPtr kept_;
};

} // namespace ormelin
