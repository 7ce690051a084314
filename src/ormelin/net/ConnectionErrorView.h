#pragma once

#include "ormelin/display/VectorWindow.h"

namespace ormelin {

// The box that says the connection has failed. It locks the map until its one button closes it.
class ConnectionErrorView : public VectorWindow {
public:
    // Opens it, unless one is up.
    static void create();

    static inline bool isCreated = false;

private:
    void show();
    void hide();
};

} // namespace ormelin
