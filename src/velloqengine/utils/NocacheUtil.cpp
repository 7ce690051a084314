/*
 * Appends a nocache token to addresses, from two shared stores: tokens for single addresses, and a
 * global one for the rest that is kept until it is replaced.
 */
#include "velloqengine/utils/NocacheUtil.h"

#include "platform/core/Random.h"

namespace velloqengine {

namespace {

std::string globalToken;
std::map<std::string, std::string, std::less<>> tokensByUrl;

} // namespace

const std::string& NocacheUtil::noCache()
{
    // Empty means unset, so setting an empty token brings a random one at the next call.
    if (globalToken.empty()) {
        randomizeCache();
    }
    return globalToken;
}

void NocacheUtil::setNoCache(std::string token)
{
    globalToken = std::move(token);
}

void NocacheUtil::randomizeCache()
{
    globalToken = fmt::format("{:.15f}", Random::shared().real());
}

std::string NocacheUtil::getCacheUrl(std::string_view url)
{
    const auto own = tokensByUrl.find(url);
    return fmt::format("{}?nocache={}", url, own == tokensByUrl.end() ? noCache() : own->second);
}

void NocacheUtil::setUrlArr(const List& entries)
{
    // Each list replaces the one before; for a repeated address the last entry wins.
    tokensByUrl.clear();
    for (const Value& entry : entries) {
        if (entry["url"].toBool()) {
            tokensByUrl[entry["url"].toText()] = entry["time"].toText();
        }
    }
}

} // namespace velloqengine
