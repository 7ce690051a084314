# Everything comes from the Debian packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 cairo fontconfig glib-2.0 gobject-2.0 pugixml sqlite3)
# Only the headers: the libraries are opened at run time (platform/net/CurlLibrary.h, platform/audio/VorbisLibrary.h,
# platform/gpu/ImageLibrary.h, platform/storage/SecretLibrary.h, platform/services/sandbox/NotifyLibrary.h,
# platform/vector/svg/RsvgLibrary.h, platform/vector/text/PangoLibrary.h, platform/core/Packed.cpp). The stand-in server links librsvg itself.
pkg_check_modules(Vorbis REQUIRED vorbisfile)
pkg_check_modules(Image REQUIRED SDL2_image)
pkg_check_modules(Curl REQUIRED libcurl)
pkg_check_modules(Secret REQUIRED libsecret-1)
pkg_check_modules(Notify REQUIRED libnotify)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Pango REQUIRED pangocairo)
pkg_check_modules(Zstd REQUIRED libzstd)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# The asset makers use Debian's Python packages, so its interpreter comes before any other on the path.
find_program(Python3_EXECUTABLE python3 HINTS /usr/bin REQUIRED)
find_program(RSYNC rsync REQUIRED)
