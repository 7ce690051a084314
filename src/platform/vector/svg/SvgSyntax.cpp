/*
 * Turns the text of SVG attributes into numbers, matrices, boxes and colours, and gives the
 * questions about nodes that measuring and copying share. A Scanner eats its text from the front:
 * its readers first skip separators through atEnd(), then take what they need or throw FormatError
 * by fail(). The functions that take a node look up an attribute, on it alone or up through its
 * ancestors, and scan the value. A Scanner views the text it reads, so an attribute must not
 * change while one is at work.
 */
#include "platform/vector/svg/SvgSyntax.h"

#include "platform/core/Errors.h"
#include "platform/vector/text/PangoLibrary.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

namespace platform::vec::svg {

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// Reads one step such as "rotate(90 10 0)"; transform() calls it until the list ends.
Matrix readTransformStep(Scanner& scanner)
{
    const std::string_view name = scanner.word();
    if (scanner.letter() != '(') {
        scanner.fail();
    }
    std::vector<double> values;
    while (scanner.atNumber()) {
        values.push_back(scanner.number());
    }
    const size_t count = values.size();
    if (scanner.letter() != ')' || count == 0) {
        scanner.fail();
    }
    // Missing values become 0, so translate(5) leaves y alone and rotate(90) turns about the
    // origin. The count is taken before this, as the cases below still need it.
    values.resize(6);
    if (name == "translate") {
        return Matrix::translation(values[0], values[1]);
    }
    if (name == "scale") {
        // A single value scales both ways: scale(2) is scale(2 2), not scale(2 0).
        return Matrix::scaling(values[0], values[count == 1 ? 0 : 1]);
    }
    if (name == "rotate") {
        // Brings the centre to the origin, turns, and moves back, so rotate(90 10 0) leaves the
        // point (10, 0) in place.
        return Matrix::translation(-values[1], -values[2])
            .then(Matrix::rotation(radians(values[0])))
            .then(Matrix::translation(values[1], values[2]));
    }
    if (name == "skewX") {
        return {.c = std::tan(radians(values[0]))};
    }
    if (name == "skewY") {
        return {.b = std::tan(radians(values[0]))};
    }
    // An unknown name ends here too, along with a matrix that has not exactly six values.
    if (name != "matrix" || count != 6) {
        scanner.fail();
    }
    return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

} // namespace

// Skips commas and white space before it answers, which is why it changes the scanner and why the
// other readers begin with it.
bool Scanner::atEnd()
{
    while (!rest_.empty() && (rest_.front() == ',' || g_ascii_isspace(rest_.front()))) {
        rest_.remove_prefix(1);
    }
    return rest_.empty();
}

// Judges by the first character alone, so a lone "-" passes here and fails in number().
bool Scanner::atNumber()
{
    if (atEnd()) {
        return false;
    }
    const char first = rest_.front();
    return g_ascii_isdigit(first) || first == '-' || first == '+' || first == '.';
}

double Scanner::number()
{
    if (!atNumber()) {
        fail();
    }
    // from_chars() takes a leading minus but no plus.
    rest_.remove_prefix(rest_.front() == '+' ? 1 : 0);
    double value = 0;
    // Stops where the number can go no further, so "10-5" gives 10 and then -5, and "1.5.5" gives
    // 1.5 and then .5. It also reads "-inf", hence the test for a finite value.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{} || !std::isfinite(value)) {
        fail();
    }
    rest_.remove_prefix(end - rest_.data());
    return value;
}

Point Scanner::point()
{
    // A statement of its own, so that x is plainly read before y.
    const double x = number();
    return {x, number()};
}

char Scanner::letter()
{
    if (atEnd()) {
        fail();
    }
    const char first = rest_.front();
    rest_.remove_prefix(1);
    return first;
}

std::string_view Scanner::word()
{
    if (atEnd()) {
        fail();
    }
    // With neither a space nor a bracket ahead, the word is all that remains.
    const std::string_view found = rest_.substr(0, rest_.find_first_of(" ("));
    rest_.remove_prefix(found.size());
    return found;
}

void Scanner::fail() const
{
    // Quotes the start of the whole text, not of the rest, cut to 60 characters.
    throw FormatError(fmt::format("cannot make sense of \"{:.60}\"", text_));
}

bool is(pugi::xml_node node, std::string_view name)
{
    return node.name() == name;
}

bool isShape(pugi::xml_node node)
{
    // shapeBounds() has a branch for each of these, with the last two sharing its final one, so a
    // name added here needs its measuring there.
    static const std::set<std::string_view> shapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
    return shapes.contains(node.name());
}

bool isGraphic(pugi::xml_node node)
{
    return is(node, "g") || is(node, "use") || is(node, "text") || isShape(node);
}

// Looks at the node's own attributes alone; a walk from the top meets a hidden ancestor first.
bool isHidden(pugi::xml_node node)
{
    return node.attribute("display").value() == std::string_view("none") ||
           node.attribute("visibility").value() == std::string_view("hidden");
}

bool isUrl(std::string_view value)
{
    return value.starts_with("url(");
}

void set(pugi::xml_node node, const char* attribute, const std::string& value)
{
    // Appending alone would leave two attributes of the same name. The new one goes to the end of
    // the list.
    node.remove_attribute(attribute);
    node.append_attribute(attribute) = value.c_str();
}

// The node's own value comes first, then the nearest ancestor's. The result views the document's
// text and goes stale when that attribute is replaced.
std::string_view inherited(pugi::xml_node node, const char* attribute, std::string_view fallback)
{
    for (; node; node = node.parent()) {
        if (const auto found = node.attribute(attribute)) {
            return found.value();
        }
    }
    return fallback;
}

double number(pugi::xml_node node, const char* attribute, double fallback)
{
    const auto found = node.attribute(attribute);
    // What follows the number is not looked at, so "12px" gives 12.
    return found ? Scanner(found.value()).number() : fallback;
}

double inheritedNumber(pugi::xml_node node, const char* attribute, double fallback)
{
    const std::string_view value = inherited(node, attribute);
    // An attribute that is present but empty gives the fallback here, while in number() it throws.
    return value.empty() ? fallback : Scanner(value).number();
}

std::optional<Rect> box(pugi::xml_node node, const char* attribute)
{
    if (!node.attribute(attribute)) {
        return std::nullopt;
    }
    Scanner scanner(node.attribute(attribute).value());
    const Point corner = scanner.point();
    const Point size = scanner.point();
    // A size of zero passes; a negative one or anything after the fourth number does not.
    if (size.x < 0 || size.y < 0 || !scanner.atEnd()) {
        scanner.fail();
    }
    return Rect{corner.x, corner.y, size.x, size.y};
}

Matrix transform(pugi::xml_node node)
{
    Matrix matrix;
    for (Scanner scanner(node.attribute("transform").value()); !scanner.atEnd();) {
        // The last step in the list applies first, as SVG has it: "translate(10 0) scale(2)" takes
        // x = 1 to 2 and then to 12. An empty list leaves the identity.
        matrix = readTransformStep(scanner).then(matrix);
    }
    return matrix;
}

Matrix transformWithPosition(pugi::xml_node node)
{
    // The position applies before the node's transform, so a scale(2) doubles x and y as well.
    return Matrix::translation(number(node, "x"), number(node, "y")).then(transform(node));
}

std::string toText(const Matrix& matrix)
{
    return fmt::format("matrix({} {} {} {} {} {})", matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty);
}

namespace {

// Pango's reading of "#rgb", "#rrggbb", "#rrrgggbbb" and "#rrrrggggbbbb": each channel is widened to 16 bits by
// repeating its digits. None for anything else, which Pango reads or refuses. The art's colours are written so, and
// reading the maker's logo, before the first picture, then needs no Pango.
std::optional<Color> hexColor(std::string_view value)
{
    // The minimum keeps substr() from throwing on an empty value.
    const std::string_view digits = value.substr(std::min<size_t>(1, value.size()));
    constexpr std::string_view HEX_DIGITS = "0123456789abcdefABCDEF";
    if (!value.starts_with('#') || digits.empty() || digits.size() % 3 != 0 || digits.size() > 12 ||
        digits.find_first_not_of(HEX_DIGITS) != std::string_view::npos) {
        return std::nullopt;
    }
    const size_t length = digits.size() / 3;
    const auto channel = [&](size_t index) {
        unsigned wide = 0;
        std::from_chars(digits.data() + index * length, digits.data() + (index + 1) * length, wide, 16);
        size_t bits = length * 4;
        wide <<= 16 - bits;
        // For the 8 of "#f80", 0x8000 becomes 0x8800 and then 0x8888, as the filled part doubles
        // each round. Three digits abc give 0xabca.
        for (; bits < 16; bits *= 2) {
            wide |= wide >> bits;
        }
        return Color(wide >> 8);
    };
    // Red is highest, so "#f80" comes out as 0xff8800.
    return channel(0) << 16 | channel(1) << 8 | channel(2);
}

} // namespace

Color color(std::string_view value)
{
    if (const std::optional<Color> hex = hexColor(value)) {
        return *hex;
    }
    PangoColor parsed;
    // Gets what hexColor() leaves, such as colour names. The copy into a string provides the
    // closing zero that a view may lack.
    if (!PangoLibrary::get().colorParse(&parsed, std::string(value).c_str())) {
        throw FormatError(fmt::format("\"{}\" is not a colour", value));
    }
    return Color(parsed.red >> 8) << 16 | Color(parsed.green >> 8) << 8 | Color(parsed.blue >> 8);
}

} // namespace platform::vec::svg
