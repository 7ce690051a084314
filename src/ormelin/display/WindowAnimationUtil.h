#pragma once

#include "ormelin/Prelude.h"

namespace platform {
class Node;
}

namespace ormelin {

// The slide with which windows come in from the left and leave again, and its sounds. The content may be of either
// display tree; null is harmless. The slide ends with its owner.
struct WindowAnimationUtil {
    static constexpr double SHOW_SECONDS = 0.5;
    static constexpr double HIDE_SECONDS = 0.4;

    // To where the content stands now.
    static void show(const Owner* owner, const std::shared_ptr<Node>& content, double delay = 0,
                     Callback<> onComplete = {}, Callback<> onUpdate = {});
    static void hide(const Owner* owner, const std::shared_ptr<Node>& content, Callback<> onComplete = {});

    // The same without the sounds. The content takes no touch before it has come to rest, so that a tap meant for
    // what lay there before it came does not land on it.
    static void slideIn(const Owner* owner, const std::shared_ptr<Node>& content, double delay, Callback<> onComplete,
                        Callback<> onUpdate);
    static void slideOut(const Owner* owner, const std::shared_ptr<Node>& content, Callback<> onComplete);

    // Whether touches reach the content and its children, in either tree.
    static void setTouchable(Node& content, bool isTouchable);
};

} // namespace ormelin
