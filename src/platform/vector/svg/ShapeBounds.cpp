/*
 * Measures shapes by feeding points, in the shape's own coordinates, to an Extent that transforms
 * each one and grows a box around the results. shapeBounds() picks the points by element name; for
 * a path, PathWalker reads the commands through a Scanner and keeps the pen between them. Ellipses
 * are measured by formula, curves and arcs by sampling. The stroke is added once at the end, so
 * the points must describe the bare outline. Malformed numbers or commands end the measuring with
 * the scanner's exception.
 */
#include "platform/vector/svg/ShapeBounds.h"

#include "platform/vector/svg/SvgSyntax.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform::vec::svg {

namespace {

// A cubic is followed in this many steps and an arc in twice as many; more steps bring the box
// closer to the curve's true extremes.
constexpr int CURVE_SAMPLES = 16;
constexpr double TURN = 2 * std::numbers::pi;

// Half the width and height that an upright ellipse covers under a transform.
Point reachOf(Point radii, const Matrix& matrix)
{
    // A point of the ellipse has x = a * rx * cos t + c * ry * sin t, whose largest value is the
    // hypotenuse of the two factors. Radii 3 and 4 turned by 45 degrees reach about 3.54 both
    // ways. The translation plays no part.
    return {std::hypot(matrix.a * radii.x, matrix.c * radii.y), std::hypot(matrix.b * radii.x, matrix.d * radii.y)};
}

// Grows around all that is added to it.
class Extent {
public:
    explicit Extent(const Matrix& matrix) : matrix_(matrix) {}

    void add(Point point) { include(matrix_.apply(point)); }

    void addEllipse(Point center, Point radii)
    {
        include(matrix_.apply(center) - reachOf(radii, matrix_));
        include(matrix_.apply(center) + reachOf(radii, matrix_));
    }

    // The start is not added, as the walker has already added the pen's position. The last sample,
    // at t = 1, is the end point itself.
    void addCubic(Point from, Point first, Point second, Point to)
    {
        for (int sample = 1; sample <= CURVE_SAMPLES; ++sample) {
            const double t = double(sample) / CURVE_SAMPLES;
            const double u = 1 - t;
            add(from * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + to * (t * t * t));
        }
    }

    void addArc(Point from, Point radii, double tilt, bool isLarge, bool isClockwise, Point to)
    {
        // Added before the early return, so an arc with a zero radius counts as the straight line
        // that SVG makes of it.
        add(to);
        if (radii.x == 0 || radii.y == 0 || from == to) {
            return;
        }
        // In this space the ellipse is a circle, of radius 1 unless the ends lie too far apart for that.
        const Matrix fromCircle = Matrix::scaling(std::abs(radii.x), std::abs(radii.y)).then(Matrix::rotation(tilt));
        const Point start = fromCircle.inverted().apply(from);
        const Point halfChord = (fromCircle.inverted().apply(to) - start) * 0.5;
        const double half = halfChord.length();
        // The centre lies on the chord's perpendicular bisector: half a chord of 0.6 puts it 0.8
        // away. Ends too far apart give 0, so the centre falls on the middle of the chord and the
        // circle grows to reach both. The two flags choose the side.
        const double rise = std::sqrt(std::max(1 - half * half, 0.0)) * (isLarge == isClockwise ? -1 : 1);
        // The perpendicular vector is as long as half the chord, hence the division, which relies
        // on the ends having been found to differ.
        const Point center = start + halfChord + Point{-halfChord.y, halfChord.x} * (rise / half);
        // Half a chord of 0.6 spans about 74 degrees the short way and 286 the long way. The cap
        // at 1 makes a stretched arc a half turn.
        const double shortWay = 2 * std::asin(std::min(half, 1.0));
        const double sweep = (isLarge ? TURN - shortWay : shortWay) * (isClockwise ? 1 : -1);
        // Stops one step short, as the end point is already in.
        for (int sample = 1; sample < 2 * CURVE_SAMPLES; ++sample) {
            const Matrix turn = Matrix::rotation(sweep * sample / (2 * CURVE_SAMPLES));
            add(fromCircle.apply(center + turn.apply(start - center)));
        }
    }

    Rect withStroke(double width) const
    {
        // Still inverted when nothing was added, as for an empty path; subtracting the infinities
        // would give an infinite size.
        if (least_.x > most_.x) {
            return {};
        }
        // The round pen becomes an ellipse under the matrix: a width of 2 scaled by 3 reaches 3
        // beyond the outline on each side.
        const Point reach = reachOf({width / 2, width / 2}, matrix_);
        const Point size = most_ - least_ + reach * 2;
        return {least_.x - reach.x, least_.y - reach.y, size.x, size.y};
    }

private:
    static constexpr double FAR = std::numeric_limits<double>::infinity();

    void include(Point point)
    {
        least_ = {std::min(least_.x, point.x), std::min(least_.y, point.y)};
        most_ = {std::max(most_.x, point.x), std::max(most_.y, point.y)};
    }

    Matrix matrix_;
    Point least_{FAR, FAR};
    Point most_{-FAR, -FAR};
};

// Follows the commands of a path's `d`.
class PathWalker {
public:
    PathWalker(std::string_view data, Extent& extent) : scanner_(data), extent_(extent) {}

    void walk()
    {
        char command = 0;
        while (!scanner_.atEnd()) {
            // A number where a command could stand repeats the last command, except that more
            // points after a move are lines: "M0 0 5 5" moves, then draws. Data that starts with a
            // number leaves the command at 0, which follow() refuses.
            if (!scanner_.atNumber()) {
                command = scanner_.letter();
            } else if (command == 'M' || command == 'm') {
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                scanner_.fail();
            }
            const auto kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
            // Fixed before the command is followed, so all points of a relative curve count from
            // where the pen stood at its start.
            origin_ = kind == command ? Point{} : pen_;
            pen_ = follow(kind);
            extent_.add(pen_);
            // Set after follow(), which still needs the kind of the command before.
            previous_ = kind;
        }
    }

private:
    Point point() { return origin_ + scanner_.point(); }

    // The control point of a curve that smoothly goes on from one of the two given kinds.
    Point mirroredControl(char kind, char smoothKind) const
    {
        // With the pen at (10, 0) and the last control point at (8, 3) this gives (12, -3). After
        // another kind of command control_ is out of date, and the pen itself serves.
        return previous_ == kind || previous_ == smoothKind ? pen_ * 2 - control_ : pen_;
    }

    // These return where the pen ends.
    Point follow(char kind)
    {
        switch (kind) {
        case 'M':
            return start_ = point();
        case 'Z':
            // The pen returns to the start of the subpath, from where a relative command that
            // follows will count.
            return start_;
        case 'L':
            return point();
        case 'H':
            return {origin_.x + scanner_.number(), pen_.y};
        case 'V':
            return {pen_.x, origin_.y + scanner_.number()};
        case 'C':
            return cubic(point());
        case 'S':
            return cubic(mirroredControl('C', 'S'));
        case 'Q':
            return quadratic(point());
        case 'T':
            return quadratic(mirroredControl('Q', 'T'));
        case 'A':
            return arc();
        default:
            scanner_.fail();
        }
    }

    Point cubic(Point first)
    {
        // Kept in the member because a following S mirrors the second control point, not the
        // first.
        control_ = point();
        const Point to = point();
        extent_.addCubic(pen_, first, control_, to);
        return to;
    }

    Point quadratic(Point control)
    {
        control_ = control;
        const Point to = point();
        // The same curve as a cubic, whose control points lie two thirds of the way to the single
        // one: 0, 3, 6 becomes 0, 2, 4, 6.
        extent_.addCubic(pen_, pen_ + (control - pen_) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
        return to;
    }

    Point arc()
    {
        // Taken from the scanner directly, since radii are lengths and do not shift with the
        // origin.
        const Point radii = scanner_.point();
        const double tilt = scanner_.number() * TURN / 360;
        // Flags are read as single characters because they may be run together with what follows:
        // "0110 10" is 0, 1, 10, 10.
        const bool isLarge = scanner_.letter() == '1';
        const bool isClockwise = scanner_.letter() == '1';
        const Point to = point();
        extent_.addArc(pen_, radii, tilt, isLarge, isClockwise, to);
        return to;
    }

    Scanner scanner_;
    Extent& extent_;
    Point pen_;
    Point start_;
    Point origin_;
    Point control_;
    char previous_ = 0;
};

void addRect(pugi::xml_node shape, Extent& extent)
{
    const Rect rect{number(shape, "x"), number(shape, "y"), number(shape, "width"), number(shape, "height")};
    if (rect.isEmpty()) {
        return;
    }
    // A missing radius takes the other's value, and both stop at half the side: an rx of 8 on a
    // width of 10 becomes 5.
    const Point radii{std::min(number(shape, "rx", number(shape, "ry")), rect.width / 2),
                      std::min(number(shape, "ry", number(shape, "rx")), rect.height / 2)};
    // Four corner ellipses span the whole outline, and fit a turned rounded rectangle closer than
    // its sharp corners would. Without radii they shrink to the corners.
    for (const double x : {rect.x + radii.x, rect.right() - radii.x}) {
        for (const double y : {rect.y + radii.y, rect.bottom() - radii.y}) {
            extent.addEllipse({x, y}, radii);
        }
    }
}

} // namespace

Rect shapeBounds(pugi::xml_node shape, const Matrix& matrix, double strokeWidth)
{
    Extent extent(matrix);
    if (is(shape, "path")) {
        PathWalker(shape.attribute("d").value(), extent).walk();
    } else if (is(shape, "rect")) {
        addRect(shape, extent);
    } else if (is(shape, "circle") || is(shape, "ellipse")) {
        const double radius = number(shape, "r");
        // A circle has just r and an ellipse its own radii, so the fallback serves both.
        extent.addEllipse({number(shape, "cx"), number(shape, "cy")},
                          {number(shape, "rx", radius), number(shape, "ry", radius)});
    } else if (is(shape, "line")) {
        extent.add({number(shape, "x1"), number(shape, "y1")});
        extent.add({number(shape, "x2"), number(shape, "y2")});
    } else {
        // Polylines and polygons; the closing edge of a polygon joins two points already counted
        // and adds nothing.
        for (Scanner scanner(shape.attribute("points").value()); !scanner.atEnd();) {
            extent.add(scanner.point());
        }
    }
    return extent.withStroke(strokeWidth);
}

} // namespace platform::vec::svg
