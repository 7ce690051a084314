#pragma once

namespace platform::vec {

// Makes the fonts in assets/fonts the only ones of the process, so that text looks and measures alike on every
// machine. Throws std::runtime_error when one is missing. Only the first call that succeeds does anything.
void useShippedFonts();

} // namespace platform::vec
