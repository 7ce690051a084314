/*
 * Loads a photo into a vector clip and draws that clip into a texture, leaving it to the derived
 * class to show the result.
 */
#include "ormelin/map/section/level/BasicLevelPic.h"

#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/gpu/TextureUtil.h"
#include "platform/vector/Clip.h"
#include "platform/vector/Picture.h"
#include "velloqengine/net/content/Content.h"
#include "velloqengine/net/content/ResourceLoader.h"

namespace ormelin {

namespace {

// In the clip's own units, since the photo is scaled along with the clip it is put into.
constexpr double PHOTO_SIZE = 30;

} // namespace

BasicLevelPic::BasicLevelPic(std::string_view clipName) : content(vec::Clip::create(clipName))
{
    content->setScale(BitmapDataUtil::SCALE);
}

void BasicLevelPic::loadPhoto(const std::string& url)
{
    if (!url.empty()) {
        ResourceLoader::load(url, url, {this, &BasicLevelPic::onContentLoaderComplete});
    }
}

TexturePtr BasicLevelPic::drawArt() const
{
    return TextureUtil::getTextureWithScale(*content, BitmapDataUtil::SCALE);
}

void BasicLevelPic::onContentLoaderComplete(const Content& loaded, const std::string& /*name*/)
{
    // Content that is no picture leaves the frame empty.
    if (!loaded.picture) {
        return;
    }
    const auto photo = vec::Picture::create(loaded.picture);
    photo->setSize(PHOTO_SIZE, PHOTO_SIZE);
    content->clip("$photo")->addChild(photo);
    // A texture drawn earlier does not follow the clip, so the photo appears only once the art is
    // drawn again.
    redraw();
}

} // namespace ormelin
