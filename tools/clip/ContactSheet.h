#pragma once

#include "platform/vector/Clip.h"

namespace cliptool {

// Lays pictures of clips out in rows, each under its caption.
class ContactSheet {
public:
    struct Settings {
        double scale = 1;
        platform::Color background = 0;

        // In pixels. A row goes on in the next line when it would grow wider.
        double width = 0;
        bool showsBounds = false;
    };

    explicit ContactSheet(Settings settings) : settings_(settings) {}

    void startRow();

    // Takes the clip as it looks now.
    void add(const platform::vec::Clip& clip, const std::string& caption);

    platform::Bitmap draw() const;

private:
    Settings settings_;
    std::shared_ptr<platform::vec::Container> sheet_ = platform::vec::Container::create();
    platform::Point pen_;
};

} // namespace cliptool
