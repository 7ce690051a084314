#pragma once

#include "platform/vector/DisplayObject.h"

namespace platform::vec {

// Filled figures made in code: `shape->addRect({0, 0, 100, 40}, {0x000000, 0.4})`. They take input at any alpha.
class Shape : public DisplayObject {
public:
    static std::shared_ptr<Shape> create() { return std::make_shared<Shape>(); }

    void addRect(const Rect& rect, Fill fill);
    void addRoundRect(const Rect& rect, double radius, Fill fill);
    void addCircle(Point center, double radius, Fill fill);
    void addPolygon(std::vector<Point> corners, Fill fill);
    void clear();

    Rect localBounds() const override;
    DisplayObject* objectAt(Point point) override;

protected:
    void drawContent(Canvas& canvas) const override;

private:
    // A polygon when it has corners, else its box, rounded by the radius.
    struct Figure {
        Rect box;
        double radius = 0;
        std::vector<Point> corners;
        Fill fill;

        bool contains(Point point) const;
    };

    std::vector<Figure> figures_;
};

} // namespace platform::vec
