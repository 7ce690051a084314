#pragma once

namespace support {

// Whether the tests run under a sanitiser, whose allocator holds what is freed and keeps counts of its own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool IS_SANITISED = true;
#else
inline constexpr bool IS_SANITISED = false;
#endif

} // namespace support
