#pragma once

#include "ormelin/display/StageWindow.h"

namespace ormelin {

// Says why a move was refused, and offers to send in a word that the dictionary lacks.
class LevelWrongWordView : public StageWindow {
public:
    // The type is a LevelWrongWordType. Does nothing while one is open or fading out.
    static void create(std::string_view type, std::string_view word = "");
    // Removes the one that is open at once, and leaves the map lock as it is.
    static void dismiss();
    // As markup.
    static std::string describe(std::string_view type, std::string_view word);
    // Draws the art of the window for a word too short on another thread, for create() to show it without drawing it.
    static void drawAhead();

    static inline bool isOpened = false;

private:
    static bool offersToSend(std::string_view type);
    static ClipPtr createArt(std::string_view type, std::string_view word);

    void open(std::string_view type, std::string_view word);
    void hide();
    void destroy();

    static inline std::weak_ptr<LevelWrongWordView> current_;

    VectorPtr dimmer_;
    bool isClosing_ = false;
};

} // namespace ormelin
