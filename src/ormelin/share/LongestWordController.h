#pragma once

#include "ormelin/Prelude.h"
#include "platform/core/Bitmap.h"

namespace ormelin {

class LongestWordItem;

// Offers the snapshot of a long word as a photo to post. No screen of the touch edition makes such a card.
class LongestWordController : public Singleton<LongestWordController> {
public:
    using Singleton::Singleton;

    // Replaces the card that is shown. Between the end of a level and its result window it waits.
    void createCard(std::shared_ptr<const Bitmap> snapshot, const std::string& word);

    // Hides the card.
    void destroy();

    // Sends the photo to the server.
    void shareImage(const Bitmap& snapshot, const std::string& word);

    // The length of the longest word that has been posted.
    int sharedWordSize = 0;

private:
    std::shared_ptr<LongestWordItem> card_;
};

} // namespace ormelin
