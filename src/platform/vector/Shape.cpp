/*
 * Keeps a list of filled figures, draws them in the order they were added and tells which points
 * they cover. Rectangles and circles are both stored as a box with a corner radius, polygons as
 * their corners and the box around them. That box serves the bounds, the quick rejection in hit
 * tests and the placing of the fill.
 */
#include "platform/vector/Shape.h"

#include "platform/vector/Canvas.h"

#include <algorithm>
#include <numbers>

namespace platform::vec {

namespace {

void traceRoundRect(cairo_t* cairo, const Rect& box, double radius)
{
    // Cairo joins each arc to the end of the one before by a straight line, which makes the sides,
    // and the fill closes the last one.
    constexpr double quarter = std::numbers::pi / 2;
    const Rect centers = box.inflated(-radius);
    cairo_arc(cairo, centers.right(), centers.bottom(), radius, 0, quarter);
    cairo_arc(cairo, centers.x, centers.bottom(), radius, quarter, 2 * quarter);
    cairo_arc(cairo, centers.x, centers.y, radius, 2 * quarter, 3 * quarter);
    cairo_arc(cairo, centers.right(), centers.y, radius, 3 * quarter, 4 * quarter);
}

bool polygonContains(const std::vector<Point>& corners, Point point)
{
    // Counts by nonzero winding, which is also cairo's default fill rule. There must be at least
    // one corner, which the caller checks.
    int winding = 0;
    Point from = corners.back();
    for (const Point to : corners) {
        // One end counts as above and the other as not, so a corner at the point's own height is
        // not counted twice, and a level edge, which would divide by zero below, never crosses.
        const bool crosses = (from.y > point.y) != (to.y > point.y);
        if (crosses && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            winding += to.y > from.y ? 1 : -1;
        }
        from = to;
    }
    return winding != 0;
}

} // namespace

bool Shape::Figure::contains(Point point) const
{
    if (!box.contains(point)) {
        return false;
    }
    if (!corners.empty()) {
        return polygonContains(corners, point);
    }
    const Rect centers = box.inflated(-radius);
    // How far the point lies outside the rectangle of the arcs' centres. In a box of 100 by 40
    // with radius 10, the point (2, 2) is (8, 8) beyond, about 11.3 away, and so outside the
    // rounded corner.
    const Point beyond{std::max({centers.x - point.x, point.x - centers.right(), 0.0}),
                       std::max({centers.y - point.y, point.y - centers.bottom(), 0.0})};
    return beyond.length() <= radius;
}

void Shape::addRect(const Rect& rect, Fill fill)
{
    addRoundRect(rect, 0, std::move(fill));
}

void Shape::addRoundRect(const Rect& rect, double radius, Fill fill)
{
    const Rect box = Matrix{}.apply(rect); // turns a negative side round
    // A radius above half the shorter side would make the arcs overlap: 100 by 40 allows 20 at
    // most.
    figures_.push_back({box, std::clamp(radius, 0.0, std::min(box.width, box.height) / 2), {}, std::move(fill)});
    contentChanged();
}

void Shape::addCircle(Point center, double radius, Fill fill)
{
    addRoundRect(Rect{center.x, center.y}.inflated(radius), radius, std::move(fill));
}

void Shape::addPolygon(std::vector<Point> corners, Fill fill)
{
    if (corners.empty()) {
        return;
    }
    // For a vector, minmax returns copies of the points, so they outlive the move of the corners
    // below.
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    figures_.push_back({{left.x, top.y, right.x - left.x, bottom.y - top.y}, 0, std::move(corners), std::move(fill)});
    contentChanged();
}

void Shape::clear()
{
    figures_.clear();
    contentChanged();
}

Rect Shape::localBounds() const
{
    Rect covered;
    for (const Figure& figure : figures_) {
        covered = covered.united(figure.box);
    }
    return covered;
}

DisplayObject* Shape::objectAt(Point point)
{
    return std::ranges::any_of(figures_, [&](const Figure& figure) { return figure.contains(point); }) ? this : nullptr;
}

void Shape::drawContent(Canvas& canvas) const
{
    cairo_t* cairo = canvas.cairo();
    for (const auto& [box, radius, corners, fill] : figures_) {
        if (!corners.empty()) {
            // The fill of the figure before has cleared the path, so the first line_to only sets
            // the starting point.
            for (const Point corner : corners) {
                cairo_line_to(cairo, corner.x, corner.y);
            }
        } else if (radius > 0) {
            traceRoundRect(cairo, box, radius);
        } else {
            cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
        }
        canvas.setFill(fill, box);
        cairo_fill(cairo);
    }
}

} // namespace platform::vec
