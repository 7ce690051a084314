#pragma once

#include "platform/gpu/Pictures.h"

#include <future>
#include <map>
#include <set>

namespace ormelin {

// The sections' pictures. Decoding one takes longer than a frame, so the two that border on those in use are kept
// ready by another thread.
class SectionPictures {
public:
    // Waits for a picture that is not ready. Throws FormatError.
    std::shared_ptr<platform::Bitmap> take(int section);
    void giveUp(int section);

private:
    void prepareNeighbours();

    std::set<int> inUse_;
    std::map<int, std::future<std::shared_ptr<platform::Bitmap>>> prepared_;
};

} // namespace ormelin
