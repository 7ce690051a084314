/*
 * Fetches a picture or the clip names of a package, over HTTP or from the shipped files, and hands
 * it to a consumer. Both routes end in Download::finish(), which is given the reading step as a
 * function and so can tell a failed read from a failing consumer. The shipped route is posted, not
 * run at once, so that its consumer is not called from inside load().
 */
#include "velloqengine/net/content/ContentLoader.h"

#include "platform/core/Files.h"
#include "platform/core/Frames.h"
#include "platform/gpu/Pictures.h"
#include "platform/net/Http.h"
#include "platform/storage/BuildSettings.h"
#include "velloqengine/core/IDestroyable.h"

namespace velloqengine {

namespace {

namespace fs = std::filesystem;

Content readShipped(const std::string& url)
{
    // An address may come from the server, which must not name files outside the game's own.
    const fs::path relative = fs::path(url.substr(0, url.find('?'))).lexically_normal();
    // Normalising has folded the inner steps, so "a/../b" has become "b" and passes, while
    // "a/../../b" has become "../b" and is refused by its first part. The test for an empty path
    // must come first, since such a path has no first part to read.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw FormatError("not a shipped file");
    }
    const fs::path path = Paths::share() / relative;
    if (!fs::is_directory(path)) {
        return {.picture = loadPicture(path)};
    }
    Content package;
    for (const auto& entry : fs::directory_iterator(path)) {
        // The names alone are gathered, "hat.svg" giving "hat", and other files are skipped. A
        // folder without such files gives content that counts as none.
        if (entry.path().extension() == ".svg") {
            package.clips.insert(entry.path().stem());
        }
    }
    return package;
}

Content readDownload(const http::Response& response)
{
    if (!response.isOk()) {
        throw std::runtime_error(response.error);
    }
    return {.picture = decodePicture(response.body)};
}

bool isSocialPicture(const std::string& url)
{
    const BuildSettings& settings = BuildSettings::current();
    // A host left empty in the settings must not match, or it would mark addresses it has nothing
    // to do with.
    const auto names = [&](const std::string& host) { return !host.empty() && text::contains(url, host); };
    return names(settings.socialContentHost) || (names(settings.socialGraphUrl) && names("picture"));
}

struct Download {
    std::string url;
    std::string name;
    IContentLoader consumer;
    std::shared_ptr<IDestroyable> view;

    // A read that throws is logged and ends here. A consumer that throws is reported, except for
    // social pictures, and the view is still destroyed.
    void finish(const std::function<Content()>& read) const
    {
        Content content;
        try {
            content = read();
        } catch (const std::exception& error) {
            log::debug("[ContentLoader] {}: {}", url, error.what());
            return;
        }
        try {
            consumer(content, name);
        } catch (const std::exception& error) {
            if (!isSocialPicture(url)) {
                reportError(fmt::format("{} URL: {}", error.what(), url));
            }
        }
        if (view) {
            view->destroy();
        }
    }
};

} // namespace

void ContentLoader::load(const std::string& url, IContentLoader consumer, std::shared_ptr<IDestroyable> view,
                         const std::string& name)
{
    // The callbacks below hold copies of this, which keep the consumer and the view alive after
    // load() has returned.
    const Download download{url, name.empty() ? url : name, std::move(consumer), std::move(view)};
    if (http::isWebAddress(url)) {
        const auto onResponse = [download](const http::Response& response) {
            download.finish([&] { return readDownload(response); });
        };
        http::send({.url = url}, {programOwner(), onResponse});
    } else {
        post({programOwner(), [download] { download.finish([&] { return readShipped(download.url); }); }});
    }
}

} // namespace velloqengine
