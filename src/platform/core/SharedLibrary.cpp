/*
 * Wraps dlopen and dlsym, turning their failures into exceptions. The handle is never closed, so
 * functions found outlive this object.
 */
#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace platform {

SharedLibrary::SharedLibrary(const char* fileName, std::string what)
    : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)), what_(std::move(what))
{
    if (!handle_) {
        throw std::runtime_error("cannot open " + what_ + ": " + dlerror());
    }
}

void* SharedLibrary::address(const char* name) const
{
    void* found = dlsym(handle_, name);
    if (!found) {
        throw std::runtime_error(what_ + " lacks " + name);
    }
    return found;
}

} // namespace platform
