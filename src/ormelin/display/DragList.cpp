/*
 * Moves a container inside a holder by the finger's travel along one axis, never further than the
 * reach one way or past zero the other.
 */
#include "ormelin/display/DragList.h"

#include "platform/gpu/Sprite.h"
#include "platform/gpu/Touch.h"

#include <cmath>

namespace ormelin {

DragList::DragList() : holder(gpu::Sprite::create()), container(gpu::Sprite::create())
{
    holder->addChild(container);
}

void DragList::startDragging(Axis axis, std::function<double()> reach)
{
    container->touched.add({this, [this, axis, reach = std::move(reach)](const gpu::Touch& touch) {
                                const Point finger = touch.locationIn(*container);
                                // The reach is asked for at every touch, so it may change between
                                // drags. A reach of 250.7 gives -250, and a negative one gives
                                // zero, which keeps the clamp's bounds in order.
                                const double lowest = -std::max(std::trunc(reach()), 0.0);
                                if (touch.phase == gpu::TouchPhase::began) {
                                    grab_ = finger;
                                } else if (touch.phase == gpu::TouchPhase::moved && axis == Axis::horizontal) {
                                    // The finger is measured in the container's space, which moves
                                    // along, so grab_ stays put: grabbed at 40 and read at 55, the
                                    // container moves by 15.
                                    container->setX(std::clamp(container->x() + finger.x - grab_.x, lowest, 0.0));
                                } else if (touch.phase == gpu::TouchPhase::moved) {
                                    container->setY(std::clamp(container->y() + finger.y - grab_.y, lowest, 0.0));
                                }
                            }});
}

} // namespace ormelin
