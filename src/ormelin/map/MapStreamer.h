#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// Something on the map whose textures exist only while it is near the screen. It keeps its size without them.
class MapPiece {
public:
    virtual ~MapPiece() = default;

    bool isDrawn() const { return isDrawn_; }

protected:
    // Has the textures made anew before the piece is next seen.
    void invalidate() { isDrawn_ = false; }

private:
    friend class MapStreamer;

    virtual Rect stageBounds() const = 0;

    // False while drawing it would wait for another thread. Asking begins that work.
    virtual bool isReady() { return true; }
    // Whether its textures are drawn from vector art on this thread, which takes a millisecond or more.
    virtual bool drawsArt() const { return false; }
    // Ahead of its coming into view, its textures can wait packed.
    virtual void drawTextures(bool isInView) = 0;
    virtual void releaseTextures() = 0;

    bool isDrawn_ = false;
};

// Keeps the map's memory small and its frames short. Before every frame it draws what has come into view and is ready,
// a few pieces drawn from art at most, or else the one piece that is nearest to it and ready, and releases what lies
// far away.
class MapStreamer : public Owner {
public:
    MapStreamer();

    // For as long as the piece lives.
    void add(std::weak_ptr<MapPiece> piece) { pieces_.push_back(std::move(piece)); }

    // The pieces drawn from art on one frame.
    static constexpr int MOST_ART_A_FRAME = 4;

    // Calls back after the next frame that leaves nothing in view waiting to be drawn.
    void whenInViewDrawn(Callback<> callback) { inViewDrawn_.push_back(std::move(callback)); }

private:
    void update();

    std::vector<std::weak_ptr<MapPiece>> pieces_;
    std::vector<Callback<>> inViewDrawn_;
};

} // namespace ormelin
