# Shared by ./run, ./test and fuzz/run: installs missing Debian packages, then configures and
# builds into build/.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$here/build

packages=(cmake g++ make qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev libbenchmark-dev fonts-liberation2
          xvfb xauth x11-utils xdotool fonts-dejavu-core python3 units locales
          dpkg-dev desktop-file-utils appstream groff-base clang)
packages+=(lintian file) # the checks of the Debian package

install_missing_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_program TARGET: configures build/ and builds TARGET alone, saying what it
# builds and showing the build's own progress.
build_program() {
  local target=$1
  [ -f "$build_dir/CMakeCache.txt" ] || echo "Configuring the build in build/ ..."
  cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  echo "Building $target in build/: the first build takes several minutes, later ones only what changed."
  cmake --build "$build_dir" --target "$target" --parallel "$(nproc)" 2>&1 | show_progress
}

# Filters a build's output: its progress lines ("[ 42%] Building ...") on one line that
# is rewritten on a terminal, one line per step elsewhere; anything else (warnings,
# errors) as it comes.
show_progress() {
  local line tty=no width=${COLUMNS:-$(tput cols 2>/dev/null || echo 100)} drawn=no
  [ -t 1 ] && tty=yes
  while IFS= read -r line; do
    if [[ $line =~ ^\[\ *[0-9]+(%|/[0-9]+)\] ]]; then
      if [ "$tty" = yes ]; then
        printf '\r\033[K%s' "${line:0:width-1}"
        drawn=yes
      else
        echo "$line"
      fi
    elif [[ $line != "Consolidate compiler generated dependencies"* ]]; then
      [ "$drawn" = yes ] && echo
      drawn=no
      echo "$line"
    fi
  done
  [ "$drawn" = no ] || echo
}

# build_all [CMAKE-OPTIONS...]: configures and builds into build/.
build_all() { build_in "$build_dir" "$@"; }

# build_in FOLDER [CMAKE-OPTIONS...]
build_in() {
  local folder=$1
  shift
  cmake -S "$here" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$folder" --parallel "$(nproc)"
}
