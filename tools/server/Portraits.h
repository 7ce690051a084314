#pragma once

#include <string>

namespace server {

struct Person;

// The person's picture as a PNG file. A picture that is not square is cut from the middle.
std::string drawPortrait(const Person& person, int width, int height);

} // namespace server
