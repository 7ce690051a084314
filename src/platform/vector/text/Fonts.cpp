/*
 * Fills a new fontconfig configuration with the two font files and makes it the current one of the
 * process.
 */
#include "platform/vector/text/Fonts.h"

#include "platform/core/Files.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

namespace platform::vec {

void useShippedFonts()
{
    static bool inUse = false;
    if (inUse) {
        return;
    }
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    for (const char* name : {"Mplus2-ExtraBold.otf", "Quicksand-Bold.ttf"}) {
        const auto file = Paths::share() / "assets/fonts" / name;
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
            throw std::runtime_error("cannot read the font " + file.string());
        }
    }
    FcConfigSetCurrent(config.get());
    // Set last, so that after a call that threw the next one tries again.
    inUse = true;
}

} // namespace platform::vec
