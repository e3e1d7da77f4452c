# shellcheck shell=bash
# What ./run, ./test and ./benchmark need of the machine. `require GROUP...` installs what those groups lack.

has() { command -v "$1"; }
library() { pkg-config --exists "$1"; }
header() { g++ -fsyntax-only -x c++ - <<<"#if !__has_include(<$1>)"$'\n#error\n#endif'; }
font() { fc-list --quiet "$1"; }
file_like() { compgen -G "$1"; }

# The group, the Debian package, and how to tell on any system that it is there.
packages='
build    cmake                       has cmake
build    ninja-build                 has ninja
build    g++                         has g++
build    python3                     has python3
build    nodejs                      has node
build    npm                         has npm
build    nlohmann-json3-dev          header nlohmann/json.hpp
build    libfmt-dev                  header fmt/compile.h
desktop  pkg-config                  has pkg-config
desktop  libsdl2-dev                 library sdl2
desktop  libcairo2-dev               library cairo
desktop  libpango1.0-dev             library pangocairo
desktop  libgdk-pixbuf-2.0-dev       library gdk-pixbuf-2.0
desktop  libcurl4-openssl-dev        library libcurl
desktop  fonts-noto-core             font Noto Serif
desktop  fonts-noto-cjk              font Noto Sans CJK JP
web      clang-19                    has clang++-19
web      lld-19                      has wasm-ld-19
web      libc++-19-dev-wasm32        file_like /usr/lib/llvm-19/lib/wasm32-wasi/libc++.a
web      libclang-rt-19-dev-wasm32   file_like /usr/lib/llvm-19/lib/clang/19/lib/wasi/*builtins*
web      wasi-libc                   file_like /usr/lib/wasm32-wasi/libc.a
web      binaryen                    has wasm-opt
test     libgtest-dev                library gtest
test     libgmock-dev                library gmock
test     libclang-rt-19-dev          file_like /usr/lib/llvm-19/lib/clang/19/lib/linux/*asan*
test     llvm-19                     has llvm-symbolizer-19
test     clang-format-19             has clang-format-19
test     clang-tidy-19               has clang-tidy-19
test     unicode-cldr-core           file_like /usr/share/unicode/cldr/common/main
test     chromium                    has chromium
test     xvfb                        has Xvfb
test     xdotool                     has xdotool
'

install_packages() {
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    if ! has apt-get >/dev/null || ! has "${as_root[0]:-env}" >/dev/null; then
        echo "Please install these first (by their names in Debian 12): $*" >&2
        return 1
    fi
    echo "Installing $*"
    mkdir -p build
    # A source that cannot be reached need not be one that these packages come from.
    "${as_root[@]}" apt-get update >build/install.log 2>&1 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "$@" \
        >>build/install.log 2>&1 </dev/null && return
    tail -n 20 build/install.log >&2
    echo "Could not install: $*" >&2
    return 1
}

require() {
    local missing=() group package probe subject
    while read -r group package probe subject; do
        [[ -n $group && " $* " == *" $group "* ]] || continue
        "$probe" "$subject" &>/dev/null || missing+=("$package")
    done <<<"$packages"
    [ ${#missing[@]} = 0 ] || install_packages "${missing[@]}" || return
    [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --loglevel=error
}

# build PRESET [TARGET...]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$1" ${2:+--target "${@:2}"}
}
