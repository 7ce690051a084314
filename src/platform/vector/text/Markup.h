#pragma once

#include "platform/vector/TextField.h"

namespace platform::vec {

struct StyledText {
    std::string text;

    // Where spans overlap, the later one holds.
    std::vector<TextField::ColorSpan> spans;
};

// Never fails: what is neither a tag nor an entity stands as it is.
StyledText parseMarkup(std::string_view markup);

} // namespace platform::vec
