#include "platform/net/CurlLibrary.h"

#include "platform/core/BackgroundWork.h"
#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

#include <future>

namespace platform::http {

namespace {

// The flavour on GnuTLS, which the library's own dependencies load and start in either flavour: it leaves out OpenSSL's
// TLS library and that library's start, half a MiB of the process's resident memory. The API is the same.
constexpr const char* FILE_NAME = "libcurl-gnutls.so.4";

// The library's start starts its SSH part, which starts OpenSSL's crypto library: 1.5 MiB of the process's resident
// memory for a protocol that the transfers never allow (they allow HTTP and HTTPS alone). Started first without its
// crypto, the SSH part counts the library's start as a second one and leaves the crypto library as it was loaded.
// A build of the library without SSH does not have that part loaded, and nothing is done.
void startSshWithoutCrypto()
{
    void* const ssh = dlopen("libssh2.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!ssh) {
        return;
    }
    constexpr int WITHOUT_CRYPTO = 0x0001;
    if (auto* const start = reinterpret_cast<int (*)(int)>(dlsym(ssh, "libssh2_init"))) {
        start(WITHOUT_CRYPTO);
    }
    // The transfer library keeps it loaded.
    dlclose(ssh);
}

CurlLibrary open()
{
    const SharedLibrary library(FILE_NAME, "the transfer library");
    CurlLibrary curl{};
    library.find("curl_easy_init", curl.easy_init);
    library.find("curl_easy_setopt", curl.easy_setopt);
    library.find("curl_easy_getinfo", curl.easy_getinfo);
    library.find("curl_easy_strerror", curl.easy_strerror);
    library.find("curl_easy_cleanup", curl.easy_cleanup);
    library.find("curl_multi_init", curl.multi_init);
    library.find("curl_multi_add_handle", curl.multi_add_handle);
    library.find("curl_multi_remove_handle", curl.multi_remove_handle);
    library.find("curl_multi_perform", curl.multi_perform);
    library.find("curl_multi_poll", curl.multi_poll);
    library.find("curl_multi_info_read", curl.multi_info_read);
    library.find("curl_share_init", curl.share_init);
    library.find("curl_share_setopt", curl.share_setopt);
    library.find("curl_slist_append", curl.slist_append);
    library.find("curl_slist_free_all", curl.slist_free_all);

    decltype(&curl_global_init) globalInit = nullptr;
    library.find("curl_global_init", globalInit);
    startSshWithoutCrypto();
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
    opening() = BackgroundWork::async(open).share();
}

} // namespace platform::http
