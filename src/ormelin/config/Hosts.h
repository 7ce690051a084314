/*
 * Turns a host's root and a resource's name into a full address by joining text. Names go in as
 * they are, without escaping, and a root without its closing "/" would run into the path.
 */
#pragma once

#include "ormelin/Prelude.h"

namespace ormelin {

// The addresses of what the game's hosts serve. Each root ends in "/".

struct Api {
    std::string root;

    std::string gateway() const { return root + "gateway"; }
    std::string analytics() const { return root + "mixpanel/"; }
    std::string services() const { return root; }
};

// Configuration and Assets fill this by aggregate initialisation, so root must stay the first
// member.
struct Sections {
    std::string root;

    std::string resource(std::string_view name) const { return root + std::string(name); }
    std::string manifest(std::string_view name) const;
};

struct Assets {
    std::string root;

    std::string clip(std::string_view name) const { return fmt::format("{}public/swf/{}.swf", root, name); }
    // Goes through clip, so "intro" ends up as public/swf/sections/intro.swf under the root.
    std::string section(std::string_view name) const { return clip(fmt::format("sections/{}", name)); }
    std::string sound(std::string_view name) const { return clip(fmt::format("sounds/{}", name)); }
    std::string avatar(std::string_view name) const { return fmt::format("{}public/img/avatars/{}.png", root, name); }
    std::string level(std::string_view name) const { return fmt::format("{}public/json/levels/{}.json", root, name); }
    std::string manifest(std::string_view name) const;
};

} // namespace ormelin
