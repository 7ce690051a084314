#pragma once

#include "ormelin/map/MapPicture.h"
#include "platform/gpu/Pictures.h"

#include <future>
#include <map>
#include <set>

namespace ormelin {

// The sections' pictures, in rows. Decoding one takes longer than a frame, so while the map is dragged the two that
// border on those in use are kept ready by another thread. At rest they are let go of once decoded: those in use reach
// a screen beyond the view, which a drag takes far longer to cross than the neighbours take to decode once it begins.
// The thread that decodes a picture packs its rows too, for those that do not show at once.
class SectionPictures {
public:
    using Rows = std::vector<MapPicture::Row>;

    // The pictures are made at least this many pixels wide: a file that is twice as wide is shrunk first.
    explicit SectionPictures(int width);

    // Waits for a picture that is not ready. Throws FormatError.
    Rows take(int section);
    void giveUp(int section);

    // While the map follows a finger.
    void setDragged(bool dragged);

    // Whether take() would not wait. A picture that nobody prepares is begun.
    bool isReady(int section);

    // Begins the pictures that a visit to come shows first, so that arriving on the map does not wait for them. The
    // next pictures of the same width take them over.
    static void prepareAhead(const std::vector<int>& sections, int width);

private:
    void prepare(int section);
    void prepareNeighbours();

    int width_;
    bool dragged_ = false;
    std::set<int> inUse_;

    // Those asked for since the neighbours were last prepared, which may be in view and wait for a later frame.
    std::set<int> asked_;
    std::map<int, std::future<Rows>> prepared_;
};

} // namespace ormelin
