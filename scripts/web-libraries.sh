#!/usr/bin/env bash
# Usage: scripts/web-libraries.sh
# Builds the C and C++ libraries of the web build from Debian's source packages, into build/web-libraries/. Runs once
# for each version of this script: a later call finds them there, built by the same script, and does nothing. apt-get
# works in a folder of its own, with deb-src lines made from this machine's own apt sources, so that nothing in the
# machine's configuration changes.
set -euo pipefail
cd "$(dirname "$0")/.."

cache=$PWD/build/web-libraries
prefix=$cache/sysroot
stamp=$prefix/.complete
# The stamp holds the fingerprint of the script that built the libraries, so that a changed script builds them again.
fingerprint=$(sha256sum scripts/web-libraries.sh | cut -d' ' -f1)
[ "$(cat "$stamp" 2>/dev/null)" = "$fingerprint" ] && exit 0

# Debian's emscripten looks for its JavaScript modules in Debian's node folder, which another node does not search.
export NODE_PATH=/usr/share/nodejs
packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype zlib bullet)

# Turns the machine's deb lines for its own release into deb-src lines: one-line .list entries and deb822 .sources.
write_source_lines() {
    local codename=$1 file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk -v release="$codename" '$1 == "deb" && $0 ~ (" " release "([-/ ]|$)") { $1 = "deb-src"; print }' "$file"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v release="$codename" -v RS= -v ORS='\n\n' '
            /(^|\n)Types:[^\n]*deb/ && /(^|\n)Suites:/ {
                if (!match($0, "\nSuites:[ \t]*" release "([- \t\n]|$)")) next
                sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); print
            }' "$file"
    done
}

fetch_sources() {
    local apt=$cache/apt codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mkdir -p "$apt/lists/partial" "$apt/archives/partial"
    write_source_lines "$codename" >"$apt/sources.list.sources"
    # The private folder is owned by whoever runs this; apt's unprivileged download user could not write to it.
    local options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt" -o "Dir::State=$apt"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::State::status=/var/lib/dpkg/status" -o "Dir::Cache=$apt"
        -o "Dir::Cache::Archives=$apt/archives" -o "APT::Sandbox::User=$(id -un)")
    echo "Fetching the libraries' Debian sources"
    apt-get "${options[@]}" -qq update
    rm -rf "$cache/sources" && mkdir -p "$cache/sources"
    # An update's source can be missing from the archive while its binary is there: then take the release's own.
    local package
    for package in "${packages[@]}"; do
        (cd "$cache/sources" && { apt-get "${options[@]}" -qq source "$package" >/dev/null 2>&1 ||
            apt-get "${options[@]}" -qq source "$package/$codename" >/dev/null; })
    done
    touch "$cache/sources/.complete"
}

source_dir() { # Debian's source package name
    local found=("$cache/sources/$1"-[0-9]*/)
    [ -d "${found[0]}" ] || { echo "no unpacked source of $1 in $cache/sources" >&2; exit 1; }
    echo "${found[0]%/}"
}

# Builds and installs one CMake project into the sysroot, quietly; shows the log's end when it fails.
cmake_library() { # name source-package cmake-options...
    local name=$1 source
    source=$(source_dir "$2")
    shift 2
    local work=$cache/work/$name log=$cache/work/$name.log
    {
        emcmake cmake -S "$source" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
            -DCMAKE_C_FLAGS=-O2 -DCMAKE_CXX_FLAGS=-O2 "$@" &&
            cmake --build "$work" -j 4 && cmake --install "$work"
    } >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "building $name for the web failed; the whole log is $log" >&2
        return 1
    }
    echo "  built $name"
}

# zlib's CMake project makes its static library twice under emscripten; its own configure makes it once.
zlib() {
    local work=$cache/work/zlib log=$cache/work/zlib.log
    rm -rf "$work" && cp -r "$(source_dir zlib)" "$work"
    (cd "$work" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j 4 libz.a &&
        emmake make install) >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "building zlib for the web failed; the whole log is $log" >&2
        return 1
    }
    echo "  built zlib"
}

sdl2() {
    cmake_library sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}

bullet() {
    cmake_library bullet bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON \
        -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_DOUBLE_PRECISION=OFF \
        -DBULLET2_MULTITHREADING=OFF
}

freetype() {
    cmake_library freetype freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
}

sdl2_image() { # PNG, JPEG and SVG only, decoded by the copies of stb and nanosvg inside it
    cmake_library sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_JPG_SAVE=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SVG=ON \
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON
}

sdl2_mixer() { # Ogg Vorbis by the stb_vorbis inside it, and WAV
    cmake_library sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON
}

sdl2_ttf() {
    cmake_library sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
}

# Runs builds side by side and fails if any of them did.
together() {
    local pids=() pid failed=0
    for build in "$@"; do
        "$build" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    return $failed
}

rm -rf "$prefix" "$cache/work"
mkdir -p "$prefix" "$cache/work"
[ -e "$cache/sources/.complete" ] || fetch_sources
start=$SECONDS
echo "Building the web build's libraries into $cache (once)"
together sdl2 zlib bullet
together freetype
together sdl2_image sdl2_mixer sdl2_ttf
echo "$fingerprint" >"$stamp"
echo "Built the web build's libraries in $((SECONDS - start)) s"
