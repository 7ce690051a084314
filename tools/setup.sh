# The steps that ./play and ./check share. Expects the project's folder in $root.

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || {
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    }
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *'ok installed'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install the packages"
}

# build PRESET TARGET [CMAKE OPTIONS]. A TARGET of - builds those that the build preset names.
build() {
    local preset=$1 target=$2
    shift 2
    echo "Building ($preset)"
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING "$@" >/dev/null || fail "could not configure the build"
    fi
    local targets=(--target "$target")
    [[ $target != - ]] || targets=()
    (cd "$root" && NINJA_STATUS='[%p, %es] ' cmake --build --preset "$preset" "${targets[@]}") || fail "the build failed"
}
