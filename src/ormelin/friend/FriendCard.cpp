/*
 * Turns a friend's clip into a GPU object and keeps the two in step. Changes go to the clip first
 * and are then drawn into the GPU object, whether for a picture that has arrived or for a single
 * button. createGpu() has to come before onTap() and redrawButton(), which use the GPU object
 * unchecked, while loadPicture() may come earlier.
 */
#include "ormelin/friend/FriendCard.h"

#include "ormelin/data/LevelData.h"
#include "ormelin/gpu/ButtonObject.h"
#include "ormelin/gpu/GpuObject.h"
#include "ormelin/util/DestroyUtil.h"
#include "platform/gpu/Button.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Picture.h"
#include "velloqengine/net/content/ResourceLoader.h"

namespace ormelin {

FriendCard::FriendCard(std::string_view clipName) : content(vec::Clip::create(clipName)) {}

FriendCard::~FriendCard()
{
    DestroyUtil::destroy(gpuObject);
}

void FriendCard::createGpu(const SpritePtr& parent, Point place)
{
    gpuObject = GpuObject::create(content, LevelData::SCALE);
    gpuObject->updateButtonsIndex();
    gpuObject->container->setPosition(place);
    parent->addChild(gpuObject->container);
}

void FriendCard::loadPicture(const std::string& url, ContainerPtr slot, Rect area)
{
    ResourceLoader::load(url, url,
                         {this, [this, slot = std::move(slot), area](const Content& loaded, const std::string&) {
                              if (!loaded.picture) {
                                  return;
                              }
                              const auto picture = vec::Picture::create(loaded.picture);
                              picture->setPosition(area.x, area.y);
                              picture->setWidth(area.width);
                              picture->setHeight(area.height);
                              slot->addChild(picture);
                              // A picture that arrives before createGpu() just waits in the clip
                              // and is drawn with it there. Later ones need the image drawn anew,
                              // at the scale it was made with.
                              if (gpuObject) {
                                  gpuObject->updateImage(*content, gpuObject->scale);
                              }
                          }});
}

void FriendCard::onTap(std::string_view button, std::string_view scriptName, Callback<> callback)
{
    gpuObject->addEventToButton(button, std::move(callback));
    gpuObject->getButton(button)->button->setButtonName(scriptName);
}

void FriendCard::redrawButton(const VectorPtr& button)
{
    // Read before the update and set again after it, so that scripts find the button under the
    // same name whatever the update does to it.
    const std::string scriptName = gpuObject->getButton(button->name())->button->buttonName();
    gpuObject->updateButtonVisual(button);
    gpuObject->getButton(button->name())->button->setButtonName(scriptName);
}

} // namespace ormelin
