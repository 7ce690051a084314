#pragma once

#include "ormelin/game/level/view/LevelGridView.h"

#include <optional>

namespace platform::gpu {
struct Touch;
}

namespace ormelin {

class ImageObject;

// The board on screen: its picture and all that lies on it in one sprite, which zooms and pans within a window.
// Held by shared_ptr.
class MobileLevelGridView : public LevelGridView {
public:
    explicit MobileLevelGridView(ContainerPtr drawing);

    Pieces createGrid(const std::shared_ptr<LevelModel>& level) override;
    // Once `sprite` and `mask` are placed, and before any zoom: records the board's resting place.
    void createMask();
    void destroy() override;

    // The crosshair.
    void refreshSelect(Cell cell) override;
    void destroySelect() override;

    void saveParent(const PiecePtr& tile, Point location) override;
    // The top-left corner of a cell, in `sprite`.
    Point positionOf(Cell cell) const;

    // Zooms in around a tile of the board, from when on the finger pans.
    void zoomIn(const PieceView& tile);
    void zoomOut();
    // Raises the board, then the panel, the pouch and the action bar.
    void basicSetIndex();

    // The window, and the board in it. Both stay, empty, after destroy().
    const SpritePtr mask;
    const SpritePtr sprite;
    // Where zoomOut() takes the board.
    std::optional<Point> firstPosition;

private:
    void createPicture(const LevelModel& level);
    void createCrosshair();
    void onTouch(const gpu::Touch& touch);
    Point keptInWindow(Point position, double zoom) const;

    std::shared_ptr<ImageObject> picture_;
    SpritePtr crosshair_;
    Point boardSize_;
    Point maskSize_;
    Point restingPosition_;
    std::optional<Point> grab_;
    bool isZoomed_ = false;
};

} // namespace ormelin
