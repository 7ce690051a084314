/*
 * Cuts the panel into bands, each a MapPicture that the streamer draws and releases by itself. The
 * bands share one clip, whose texts are set before any painter can run; each painter holds on to
 * it, since a released band is painted again later.
 */
#include "ormelin/map/section/MobileSectionComingSoonView.h"

#include "ormelin/gpu/BitmapDataUtil.h"
#include "ormelin/language/LanguageData.h"
#include "ormelin/language/LanguageKey.h"
#include "platform/vector/Clip.h"
#include "platform/vector/TextField.h"
#include "velloqengine/display/BitmapFactory.h"

#include <cmath>

namespace ormelin {

namespace {

// Drawn whole, the panel would hold up a frame in the middle of a drag.
constexpr int BANDS = 8;

} // namespace

MobileSectionComingSoonView::MobileSectionComingSoonView(gpu::Sprite& section, MapStreamer& streamer)
{
    const auto art = vec::Clip::create("mcComingSoon");
    art->text("$text_01")->setText(LanguageData::localize(LanguageKey::NEW_LEVELS));
    art->text("$text_02")->setText(LanguageData::localize(LanguageKey::COMING_SOON));

    const double scale = BitmapDataUtil::SCALE;
    const Rect whole = BitmapDataUtil::getRectangle(*art, scale);
    // Whole pixels, so the bands meet without a seam: a height of 803 gives seven bands of 101 and
    // a last one of 96.
    const double bandHeight = std::ceil(whole.height / BANDS);
    for (double top = 0; top < whole.height; top += bandHeight) {
        const Rect size{0, 0, whole.width, std::min(bandHeight, whole.height - top)};
        const auto paint = [=] {
            return std::vector{MapPicture::Row{
                BitmapFactory::getBitmapData(*art, {Matrix::scaling(scale).then(Matrix::translation(0, -top))}, size),
                nullptr}};
        };
        // Places the panel's foot at the section's top edge: at a height of 803 the first band
        // starts at -803 and the last at -96.
        bands_.push_back(
            std::make_shared<MapPicture>(section, Rect{0, top - whole.height, size.width, size.height}, paint));
        streamer.add(bands_.back());
    }
}

} // namespace ormelin
