#include "ormelin/map/MapStreamer.h"

#include "ormelin/util/StageUtil.h"
#include "platform/core/Frames.h"

#include <utility>

namespace ormelin {

namespace {

// In screen heights. The gap between the two keeps a piece from being drawn and released by turns.
constexpr double DRAW_WITHIN = 1;
constexpr double RELEASE_BEYOND = 1.25;

// Below 0 for what is level with the screen.
double screensAway(const Rect& bounds)
{
    const double height = StageUtil::STAGE_HEIGHT;
    return std::max(-bounds.bottom(), bounds.y - height) / height;
}

} // namespace

MapStreamer::MapStreamer()
{
    Frames::entered().add({this, &MapStreamer::update});
}

void MapStreamer::update()
{
    std::erase_if(pieces_, [](const auto& piece) { return piece.expired(); });

    std::vector<std::shared_ptr<MapPiece>> due;
    std::shared_ptr<MapPiece> nearest;
    double nearestDistance = DRAW_WITHIN;
    for (const auto& held : pieces_) {
        const auto piece = held.lock();
        const double distance = screensAway(piece->stageBounds());
        if (piece->isDrawn_) {
            if (distance > RELEASE_BEYOND) {
                piece->isDrawn_ = false;
                piece->releaseTextures();
            }
        } else if (distance < 0) {
            due.push_back(piece);
        } else if (distance < nearestDistance && piece->isReady()) {
            nearest = piece;
            nearestDistance = distance;
        }
    }

    const bool isAhead = due.empty() && nearest;
    if (isAhead) {
        due.push_back(nearest);
    }
    // Asking begins the work of every piece in view on other threads, so that they are not made one after the other.
    for (const auto& piece : due) {
        piece->isReady();
    }
    bool isWaiting = false;
    int art = 0;
    for (const auto& piece : due) {
        // A piece in view whose work is not done is left to a later frame rather than waited for: a fast drag would
        // otherwise stall on every picture that it brings in. Nothing moves meanwhile, as the piece keeps its size.
        // So are the pieces of art beyond the frame's share.
        if (!piece->isReady() || (piece->drawsArt() && ++art > MOST_ART_A_FRAME)) {
            isWaiting = true;
            continue;
        }
        // Set first, so that a picture that cannot be read is reported once.
        piece->isDrawn_ = true;
        piece->drawTextures(!isAhead);
    }
    if (!isWaiting) {
        for (const auto& callback : std::exchange(inViewDrawn_, {})) {
            callback();
        }
    }
}

} // namespace ormelin
