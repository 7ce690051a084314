/*
 * Draws the default avatar from a vector clip and stores the picture under the address that the
 * build settings give for it.
 */
#include "ormelin/data/MobileSections.h"

#include "ormelin/gpu/TextureUtil.h"
#include "platform/storage/BuildSettings.h"
#include "platform/vector/Clip.h"
#include "velloqengine/net/content/ResourceManager.h"

namespace ormelin {

void MobileSections::init()
{
    // Used both for the clip and for the drawing, so the two must stay equal.
    constexpr double sharpness = 2;
    const auto avatar = vec::Clip::create("bAvatarDefault");
    avatar->setScale(sharpness);
    ResourceManager::getInstance().storePicture(BuildSettings::current().defaultAvatarUrl,
                                                TextureUtil::getBitmapDataWithScale(*avatar, sharpness));
}

} // namespace ormelin
