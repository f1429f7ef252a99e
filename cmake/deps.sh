# Shared by ./run and ./test: the Debian packages the game needs to build,
# test and run. Installs what is missing when root, else names it and fails.
LL_PACKAGES="g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev libsqlite3-dev libsodium-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-lato fonts-paratype python3 python3-fonttools xvfb xauth"
# ./test --sanitize and --fuzz: Clang with its sanitizer and libFuzzer runtimes.
LL_CLANG_PACKAGES="clang libclang-rt-dev"

ll_install_deps() {
  local missing=""
  for p in $LL_PACKAGES "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y $missing >/dev/null || { apt-get update >/dev/null && apt-get install -y $missing >/dev/null; } || {
      echo "apt-get could not install:$missing" >&2; return 1; }
  else
    echo "Missing Debian packages:$missing" >&2
    echo "Install them with: sudo apt-get install -y$missing" >&2
    return 1
  fi
}

# ll_configure DIR [-DOPTION=VALUE...]: a new build folder is configured in
# full; an existing one keeps its compiler and build type and takes the options
# given (so an older folder picks up a new option).
ll_configure() {
  local dir="$1"; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || return 1
  elif [ $# -gt 0 ]; then
    local opts=() a
    for a in "$@"; do
      case "$a" in -DCMAKE_CXX_COMPILER=*) ;; *) opts+=("$a") ;; esac
    done
    [ ${#opts[@]} -eq 0 ] || cmake "$dir" "${opts[@]}" >/dev/null || return 1
  fi
}
