#pragma once

#include "platform/gpu/Pictures.h"

#include <future>
#include <map>
#include <set>

namespace ormelin {

// The sections' pictures, in rows. Decoding one takes longer than a frame, so the two that border on those in use are
// kept ready by another thread.
class SectionPictures {
public:
    using Rows = std::vector<std::shared_ptr<platform::Bitmap>>;

    // The pictures are made at least this many pixels wide: a file that is twice as wide is shrunk first.
    explicit SectionPictures(int width);

    // Waits for a picture that is not ready. Throws FormatError.
    Rows take(int section);
    void giveUp(int section);

    // Whether take() would not wait. A picture that nobody prepares is begun.
    bool isReady(int section);

private:
    void prepare(int section);
    void prepareNeighbours();

    int width_;
    std::set<int> inUse_;
    std::map<int, std::future<Rows>> prepared_;
};

} // namespace ormelin
