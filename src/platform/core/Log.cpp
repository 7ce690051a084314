/*
 * Writes log lines to standard error, each passed through maskSecrets() first. The level given to
 * write() picks just the prefix; holding back debug lines is left to the caller, who asks
 * isVerbose().
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform::log {

namespace {

bool verboseLog = false;

} // namespace

void setVerbose(bool verbose)
{
    verboseLog = verbose;
}

bool isVerbose()
{
    return verboseLog;
}

void write(Level level, std::string_view line)
{
    const char* prefix = level == Level::error ? "error: " : level == Level::warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, maskSecrets(line).c_str());
}

std::string maskSecrets(std::string_view text)
{
    constexpr std::string_view key = "access_token";
    constexpr std::string_view mask = "***";

    std::string masked(text);
    for (size_t at = masked.find(key); at != std::string::npos; at = masked.find(key, at)) {
        at += key.size();
        const size_t separator = masked.find_first_not_of("\\\" ", at);
        // The name without a separator after it is plain text and stays. Quotes, backslashes and
        // spaces between the two are skipped.
        if (separator == std::string::npos || std::string_view(":=%").find(masked[separator]) == std::string::npos) {
            continue;
        }
        const size_t start = std::min(masked.find_first_not_of("\\\" ", separator + 1), masked.size());
        const bool isQuoted = masked[start - 1] == '"';
        // A quoted value runs to the next quote, a bare one also stops at a delimiter:
        // access_token=abc&x=1 becomes access_token=***&x=1. With no end found, the rest of the
        // text is masked.
        const size_t end = std::min(masked.find_first_of(isQuoted ? "\"" : "\"&,} \n", start), masked.size());
        masked.replace(start, end - start, mask);
    }
    return masked;
}

} // namespace platform::log
