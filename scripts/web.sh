#!/usr/bin/env bash
# The game for web browsers.
#
#   ./scripts/web.sh          install what is missing, build the libraries once (cached), build
#                             the game into build-web/ (index.html, lira.js, lira.wasm, lira.data)
#   ./scripts/web.sh serve    serve build-web/ on http://127.0.0.1:8000/ (LIRA_WEB_PORT)
#   ./scripts/web.sh test     play scenario scripts in headless Chromium and compare them with the
#                             native headless runs (builds first)
#
# The toolchain and every library come from Debian: emscripten from its package, SDL2, SDL2_image,
# SDL2_ttf, SDL2_mixer and what they need from Debian's source packages (apt-get source), at the
# versions pinned below, the same upstream versions as the native -dev packages, so text, PNG
# decoding and blending give the same pixels as the desktop. The built libraries live in
# ${XDG_CACHE_HOME:-~/.cache}/lira-web/<key>/, the key naming the versions and the recipe, so a
# second run (and a second clone) reuses them (LIRA_WEB_CACHE puts them elsewhere). LIRA_JOBS sets
# the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
MODE=${1:-build}
JOBS=${LIRA_JOBS:-$(nproc)}
OUT=$ROOT/build-web
NATIVE=$ROOT/${LIRA_BUILD_DIR:-build}
CACHE=${LIRA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lira-web}
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
# Debian's emscripten runs its optimizer on node, which must find Debian's node-acorn even when
# another node comes first on the path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Source package, Debian version. Each matches the upstream version of the native build's
# package (libsdl2-dev, libsdl2-image-dev, ...); only Debian's own security revisions may be newer.
SOURCES=(
  "zlib 1:1.2.13.dfsg-1+deb12u1"
  "libpng1.6 1.6.39-2+deb12u6"
  "freetype 2.12.1+dfsg-5+deb12u4"
  "harfbuzz 6.0.0+dfsg-3"
  "libogg 1.3.5-3"
  "libvorbis 1.3.7-1"
  "libsdl2 2.26.5+dfsg-1"
  "libsdl2-image 2.6.3+dfsg-1"
  "libsdl2-ttf 2.20.1+dfsg-2"
  "libsdl2-mixer 2.6.2+dfsg-2"
)
# The native package whose upstream version each source must match (the frames are compared).
declare -A NATIVE_OF=(
  [zlib]=zlib1g-dev [libpng1.6]=libpng-dev [freetype]=libfreetype-dev [harfbuzz]=libharfbuzz-dev
  [libogg]=libogg-dev [libvorbis]=libvorbis-dev [libsdl2]=libsdl2-dev [libsdl2-image]=libsdl2-image-dev
  [libsdl2-ttf]=libsdl2-ttf-dev [libsdl2-mixer]=libsdl2-mixer-dev
)

# Configure checks run their test programs on node. emcmake's default adds a flag newer nodes
# refuse, and node's own fetch cannot load a .wasm from a file path: without it the loader reads
# the file.
EMULATOR="node;--no-experimental-fetch"

log() { echo "web: $*"; }

installed() { [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]; }

install_missing() {
  local missing=()
  for p in "$@"; do installed "$p" || missing+=("$p"); done
  if [ ${#missing[@]} -gt 0 ]; then
    log "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# apt-get source needs deb-src lines for the suites the binary packages come from: those of
# Debian's own archive in use here, in the form they are written (other archives may have none).
ensure_deb_src() {
  local have
  have=$(apt-cache showsrc libsdl2 2>/dev/null || true)
  if grep -q '^Package: libsdl2$' <<<"$have"; then return; fi
  log "adding deb-src entries for Debian's suites in use"
  local dir=/etc/apt/sources.list.d tmp822 tmplist f
  tmp822=$(mktemp)
  tmplist=$(mktemp)
  for f in "$dir"/*.sources; do
    [ -e "$f" ] && [ "$f" != "$dir/lira-web-src.sources" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/deb-src/ && /URIs:[^\n]*debian\.org\/debian/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done > "$tmp822"
  for f in /etc/apt/sources.list "$dir"/*.list; do
    [ -e "$f" ] && [ "$f" != "$dir/lira-web-src.list" ] || continue
    grep -E '^deb[[:space:]].*debian\.org/debian' "$f" | sed -E 's/^deb[[:space:]]/deb-src /' || true
  done > "$tmplist"
  if [ -s "$tmp822" ]; then $SUDO install -m 644 "$tmp822" "$dir/lira-web-src.sources"; fi
  if [ -s "$tmplist" ]; then $SUDO install -m 644 "$tmplist" "$dir/lira-web-src.list"; fi
  rm -f "$tmp822" "$tmplist"
  $SUDO apt-get update -q
}

upstream() { local v=${1#*:}; echo "${v%-*}"; }

# The Debian version to fetch: the pinned one, else (when the archive has moved on to a newer
# security revision) the newest one of the same upstream version.
pick_version() {
  local pkg=$1 want=$2 have
  have=$(apt-cache showsrc "$pkg" 2>/dev/null | awk -v p="$pkg" '/^Package:/{ok=($2==p)} ok && /^Version:/{print $2}')
  if grep -qxF "$want" <<<"$have"; then echo "$want"; return; fi
  local same
  same=$(grep -F "$(upstream "$want")" <<<"$have" | sort -V | tail -1 || true)
  if [ -z "$same" ]; then
    echo "web: the archive has no source of $pkg $(upstream "$want") (it has: $(echo $have))" >&2
    return 1
  fi
  echo "web: $pkg $want is gone from the archive, using $same" >&2
  echo "$same"
}

check_native_versions() {
  for entry in "${SOURCES[@]}"; do
    set -- $entry
    local dev=${NATIVE_OF[$1]} v
    v=$(dpkg-query -W -f='${Version}' "$dev" 2>/dev/null || true)
    if [ -n "$v" ] && [ "$(upstream "$v")" != "$(upstream "$2")" ]; then
      log "warning: native $dev is $v but the web build uses $1 $2: frames may differ"
    fi
  done
}

# ------------------------------------------------------------------ the libraries

# One library: its source dir, then cmake options. Static, release, into $PREFIX.
cmake_lib() {
  local name=$1 src=$2
  shift 2
  local b=$WORK/build/$name
  rm -rf "$b"
  emcmake cmake -S "$src" -B "$b" -G "Unix Makefiles" -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$EMULATOR" "$@" > "$b.log" 2>&1 || { tail -40 "$b.log"; return 1; }
  { cmake --build "$b" -j "$JOBS" && cmake --install "$b"; } >> "$b.log" 2>&1 || { tail -40 "$b.log"; return 1; }
}

# zlib's own configure (Debian's source drops the Windows files its CMake build lists).
zlib_lib() {
  local b=$WORK/build/zlib
  rm -rf "$b" && cp -a "$1" "$b"
  (cd "$b" && emconfigure ./configure --static --prefix="$PREFIX" && emmake make -j "$JOBS" libz.a \
     && emmake make install) > "$b.log" 2>&1 || { tail -40 "$b.log"; return 1; }
}

# The recipe: every flag below is part of the cache key (the function's text is hashed).
build_libraries() {
  local s=$WORK/src
  zlib_lib "$s/zlib"
  cmake_lib libpng "$s/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF -DZLIB_ROOT="$PREFIX"
  # As Debian's: no bzip2, no harfbuzz inside FreeType (the fonts here need neither png nor brotli).
  cmake_lib freetype "$s/freetype" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$PREFIX"
  cmake_lib harfbuzz "$s/harfbuzz" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF
  cmake_lib libogg "$s/libogg" -DINSTALL_DOCS=OFF
  cmake_lib libvorbis "$s/libvorbis"
  # No threads: a static host sends none of the headers shared memory needs. The desktop's x86-64
  # paths (SSE2 through WebAssembly SIMD, its MMX blend in C) draw the desktop's pixels.
  patch -d "$s/libsdl2" -p1 -s < "$ROOT/web/patches/sdl2-desktop-pixels.patch"
  cmake_lib sdl2 "$s/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF \
    -DCMAKE_C_FLAGS="-msimd128 -msse2"
  # As Debian's: PNG through libpng (not stb_image), loaded and saved.
  cmake_lib sdl2_image "$s/libsdl2-image" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_SVG=OFF -DPNG_PNG_INCLUDE_DIR="$PREFIX/include" -DZLIB_ROOT="$PREFIX"
  # As Debian's: shaped by HarfBuzz, drawn by FreeType.
  cmake_lib sdl2_ttf "$s/libsdl2-ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2"
  # As Debian's: Ogg Vorbis through libvorbisfile; WAV built in; nothing else is played.
  cmake_lib sdl2_mixer "$s/libsdl2-mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON
}

libraries() {
  local key
  key=$( { printf '%s\n' "${SOURCES[@]}" "$EMULATOR"; declare -f build_libraries cmake_lib zlib_lib; cat web/patches/*;
           emcc --version | sed -n 1p; } | sha256sum | cut -c1-16)
  WORK=$CACHE/$key
  PREFIX=$WORK/prefix
  mkdir -p "$CACHE"
  # (one build of the libraries at a time, should two clones start together)
  exec 9> "$CACHE/lock"
  flock 9
  if [ -e "$WORK/done" ]; then
    log "libraries from the cache ($WORK)"
    return
  fi
  log "building the libraries into $WORK"
  rm -rf "$WORK"
  mkdir -p "$WORK/src" "$WORK/build" "$WORK/fetch"
  for entry in "${SOURCES[@]}"; do
    set -- $entry
    local pkg=$1 ver
    ver=$(pick_version "$pkg" "$2")
    log "source $pkg $ver"
    (cd "$WORK/fetch" && apt-get source -q "$pkg=$ver" > "$WORK/fetch/$pkg.log" 2>&1) \
      || { tail -20 "$WORK/fetch/$pkg.log"; return 1; }
    local dir
    dir=$(find "$WORK/fetch" -mindepth 1 -maxdepth 1 -type d -name "$pkg-*" | head -1)
    mv "$dir" "$WORK/src/$pkg"
    echo "$pkg $ver" >> "$WORK/versions.txt"
  done
  rm -rf "$WORK/fetch"
  build_libraries
  rm -rf "$WORK/build" "$WORK/src"
  touch "$WORK/done"
}

# ------------------------------------------------------------------ the game

build() {
  install_missing emscripten dpkg-dev patch cmake make python3
  ensure_deb_src
  check_native_versions
  # The assets are generated natively (the painter and the synthesizer), then packed; the native
  # program is the reference the browser test compares with.
  LIRA_TARGETS="lira lira_assets" ./scripts/setup.sh
  libraries
  log "building the game into build-web/"
  # (its build tree sits in the native one: build-web/ holds the page alone, ready to copy)
  local tree=$NATIVE/web
  mkdir -p "$tree"
  emcmake cmake -S . -B "$tree" -Wno-dev -DCMAKE_BUILD_TYPE=Release -DLIRA_WEB_PREFIX="$PREFIX" \
    -DLIRA_WEB_ASSETS="$NATIVE/assets" -DLIRA_WEB_OUT="$OUT" > "$tree/configure.log" 2>&1 \
    || { tail -40 "$tree/configure.log"; exit 1; }
  cmake --build "$tree" --target lira_web -j "$JOBS"
  log "$(cd "$OUT" && du -b index.html lira.js lira.wasm lira.data | awk '{printf "%s %d KiB, ", $2, $1/1024}')"
}

case "$MODE" in
  build) build ;;
  libraries)  # only the cached libraries (prints where they are)
    install_missing emscripten dpkg-dev patch cmake make
    ensure_deb_src
    libraries
    echo "$PREFIX"
    ;;
  serve)
    [ -e "$OUT/lira.wasm" ] || build
    port=${LIRA_WEB_PORT:-8000}
    log "serving build-web/ on http://127.0.0.1:$port/"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$OUT"
    ;;
  test)
    build
    install_missing chromium nodejs
    exec node tests/web/browser_test.mjs --site "$OUT" --native "$NATIVE/src/app/lira" --out "$NATIVE/web-test"
    ;;
  *) echo "usage: scripts/web.sh [build|serve|test]" >&2; exit 2 ;;
esac
