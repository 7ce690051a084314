#pragma once

#include "platform/core/Geometry.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

// The small languages of SVG's attributes. What is malformed is thrown as FormatError.
namespace platform::vec::svg {

// Reads numbers and letters, skipping the blanks and commas between them.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text), rest_(text) {}

    bool atEnd();
    bool atNumber();
    double number();
    Point point();
    char letter();

    // Up to a blank or an opening bracket.
    std::string_view word();

    [[noreturn]] void fail() const;

private:
    std::string_view text_;
    std::string_view rest_;
};

bool is(pugi::xml_node node, std::string_view name);

// Whether it is a basic shape or a path.
bool isShape(pugi::xml_node node);

// Whether it draws something where it stands, unlike a definition or a title.
bool isGraphic(pugi::xml_node node);
bool isHidden(pugi::xml_node node);
bool isUrl(std::string_view value);

void set(pugi::xml_node node, const char* attribute, const std::string& value);

// The value on the element or on the nearest ancestor that has one.
std::string_view inherited(pugi::xml_node node, const char* attribute, std::string_view fallback = {});

// A unit after the number is ignored.
double number(pugi::xml_node node, const char* attribute, double fallback = 0);
double inheritedNumber(pugi::xml_node node, const char* attribute, double fallback);

// An attribute of the form "x y width height".
std::optional<Rect> box(pugi::xml_node node, const char* attribute);

Matrix transform(pugi::xml_node node);

// The transform, and before it the shift by the attributes x and y.
Matrix transformWithPosition(pugi::xml_node node);
std::string toText(const Matrix& matrix);

Color color(std::string_view value);

} // namespace platform::vec::svg
