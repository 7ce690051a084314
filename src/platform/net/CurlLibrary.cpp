#include "platform/net/CurlLibrary.h"

#include "platform/core/BackgroundWork.h"

#include <dlfcn.h>

#include <future>
#include <stdexcept>
#include <string>

namespace platform::http {

namespace {

constexpr const char* FILE_NAME = "libcurl.so.4";

template <class Function>
void find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        throw std::runtime_error(std::string("the transfer library lacks ") + name);
    }
}

CurlLibrary open()
{
    void* library = dlopen(FILE_NAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw std::runtime_error(std::string("cannot open the transfer library: ") + dlerror());
    }
    CurlLibrary curl{};
    find(library, "curl_easy_init", curl.easy_init);
    find(library, "curl_easy_setopt", curl.easy_setopt);
    find(library, "curl_easy_getinfo", curl.easy_getinfo);
    find(library, "curl_easy_strerror", curl.easy_strerror);
    find(library, "curl_easy_cleanup", curl.easy_cleanup);
    find(library, "curl_multi_init", curl.multi_init);
    find(library, "curl_multi_add_handle", curl.multi_add_handle);
    find(library, "curl_multi_remove_handle", curl.multi_remove_handle);
    find(library, "curl_multi_perform", curl.multi_perform);
    find(library, "curl_multi_poll", curl.multi_poll);
    find(library, "curl_multi_info_read", curl.multi_info_read);
    find(library, "curl_share_init", curl.share_init);
    find(library, "curl_share_setopt", curl.share_setopt);
    find(library, "curl_slist_append", curl.slist_append);
    find(library, "curl_slist_free_all", curl.slist_free_all);

    decltype(&curl_global_init) globalInit = nullptr;
    find(library, "curl_global_init", globalInit);
    globalInit(CURL_GLOBAL_DEFAULT);
    return curl;
}

// Only the game's thread asks for it.
std::shared_future<CurlLibrary>& opening()
{
    static std::shared_future<CurlLibrary> opening;
    return opening;
}

} // namespace

const CurlLibrary& CurlLibrary::get()
{
    if (!opening().valid()) {
        opening() = std::async(std::launch::deferred, open).share();
    }
    return opening().get();
}

void CurlLibrary::loadBeside()
{
    if (opening().valid()) {
        return;
    }
    BackgroundWork::begin();
    try {
        opening() = std::async(std::launch::async, [] {
                        struct Ending {
                            ~Ending() { BackgroundWork::end(); }
                        } ending;
                        return open();
                    }).share();
    } catch (...) {
        BackgroundWork::end();
        throw;
    }
}

} // namespace platform::http
