#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Geometry.h"
#include "velloqengine/display/Displays.h"

namespace ormelin {

class GpuObject;

// The base of a row or a tile that shows a friend: a clip in GPU form, which is drawn again when the friend's picture
// has arrived. It leaves the screen with its last reference.
class FriendCard : public Owner {
public:
    ~FriendCard() override;

    // Rasterises the clip as it is now. The place is in pixels.
    void createGpu(const SpritePtr& parent, Point place);

protected:
    explicit FriendCard(std::string_view clipName);

    // The picture is to fill that area of the slot. One that cannot be loaded leaves the slot as it is.
    void loadPicture(const std::string& url, ContainerPtr slot, Rect area);

    // Binds a button of the clip. Scripts know it by the name, which tells the cards apart.
    void onTap(std::string_view button, std::string_view scriptName, Callback<> callback);
    void redrawButton(const VectorPtr& button);

    const ClipPtr content;

    // Null until createGpu().
    std::shared_ptr<GpuObject> gpuObject;
};

} // namespace ormelin
