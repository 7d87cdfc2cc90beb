#!/usr/bin/env bash
# Installs both programs with an unusual prefix and as a Debian package unpacked into a
# temporary root, checks the desktop files, then starts every installed program under
# a virtual display as a user would, from its own installation only.
source "$(dirname "$0")/lib.sh"
build=$1
source_dir=$2

check_tree() { # ROOT: the desktop files and everything the programs ship
  local root=$1 f
  for f in bin/atomara bin/mensuro libexec/mensuro-window share/atomara/atomara.bkp \
           share/atomara/atomara-110-118.bkp share/atomara/atomback.bmp \
           share/atomara/help/atomara/index.html share/mensuro/data/Length.VAL share/mensuro/help/conveng/5.html \
           share/icons/hicolor/48x48/apps/org.sciencedesk.atomara.png \
           share/icons/hicolor/scalable/apps/org.sciencedesk.mensuro.svg \
           share/man/man1/atomara.1.gz share/man/man1/mensuro.1.gz \
           share/doc/sciencedesk/copyright share/doc/sciencedesk/changelog.gz; do
    [ -e "$root/$f" ] || fail "$root/$f was not installed"
  done
  [ "$(ls "$root/share/mensuro/data/"*.VAL | wc -l)" = 13 ] || fail "not thirteen standard unit files"
  desktop-file-validate "$root"/share/applications/*.desktop || fail "desktop files not valid"
  notes=$(appstreamcli validate --pedantic --no-net "$root"/share/metainfo/*.metainfo.xml) || fail "metainfo not valid: $notes"
  grep -q '^ *[EWIP]: ' <<<"$notes" && fail "metainfo has remarks: $notes"
  for page in atomara mensuro; do
    zcat "$root/share/man/man1/$page.1.gz" | groff -man -Tutf8 -ww -z 2>&1 | grep . && fail "$page.1 has warnings"
  done
  echo "ok  $root: files, desktop entries, metainfo, manual pages"
}

# answers ROOT VERSION: --help, --version and a wrong option answer on the terminal,
# without a display, and leave the working folder and the home folder empty.
answers() {
  local root=$1 version=$2 place out
  place=$(mktemp -d "$e2e_dir/place.XXXX")
  mkdir "$place/home" "$place/work"
  in_place() { (cd "$place/work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$place/home" XDG_CONFIG_HOME='' XDG_DATA_HOME='' "$@"); }
  out=$(in_place "$root/bin/mensuro" --help) || fail "mensuro --help failed"
  [[ $out == "Usage: mensuro "* ]] || fail "mensuro --help printed: $out"
  out=$(in_place "$root/bin/atomara" --version) || fail "atomara --version failed"
  [ "$(head -n 1 <<<"$out")" = "atomara $version" ] || fail "atomara --version printed: $out, the package is $version"
  [ "$(in_place "$root/bin/mensuro" --version | head -n 1)" = "mensuro $version" ] || fail "mensuro --version is not $version"
  in_place "$root/bin/atomara" -h >/dev/null || fail "atomara -h failed"
  local code=0
  out=$(in_place "$root/bin/atomara" --verbose 2>&1 >/dev/null) || code=$?
  [ "$code" = 2 ] && [[ $out == *"unknown option '--verbose'"*"Usage: atomara"* ]] || fail "atomara --verbose: $code, $out"
  [ -z "$(find "$place/home" "$place/work" -mindepth 1)" ] || fail "the answers left files: $(find "$place" -mindepth 2)"
  echo "ok  $root: --help, --version ($version) and a wrong option answer and create nothing"
}

# run_installed ROOT: both programs from ROOT with a fresh home, each to its main window
# and closed; their files go where the base directory rules say.
run_installed() {
  local root=$1 home
  home=$(mktemp -d "$e2e_dir/home.XXXX")
  mkdir -p "$home/.config/atomara"
  printf '[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\n' >"$home/.config/atomara/atomara.ini"
  cd / # the working folder of a program started from the desktop's menu
  HOME=$home XDG_CONFIG_HOME='' XDG_DATA_HOME='' start_program "$root/bin/atomara"
  main=$(wait_window 'Atomara v1.7') || fail "installed atomara shows no main window"
  kill -TERM "$e2e_pid"
  wait_exit
  [ "$e2e_exit_code" = 0 ] || fail "installed atomara ended with $e2e_exit_code"
  grep -q 'Selected Element' "$home/.config/atomara/atomara.ini" || fail "atomara did not save its settings in ~/.config/atomara"

  HOME=$home XDG_CONFIG_HOME='' XDG_DATA_HOME='' start_program "$root/bin/mensuro"
  main=$(wait_window 'Mensuro - .*') || fail "installed mensuro shows no main window"
  [ "$(ls "$home/.local/share/mensuro/"*.VAL | wc -l)" = 13 ] || fail "mensuro did not seed ~/.local/share/mensuro"
  focus "$main"
  xdotool key F1
  wait_window 'Mensuro Help' >/dev/null || fail "installed mensuro opens no help"
  focus "$main"
  xdotool key --delay 60 alt+d b
  wait_exit
  [ "$e2e_exit_code" = 0 ] || fail "installed mensuro ended with $e2e_exit_code"
  echo "ok  $root: atomara and mensuro start, save and end"
}

# broken ROOT PROGRAM FILE: without FILE the program says so in one box and ends.
broken() {
  local root=$1 program=$2 file=$3 box
  mv "$root/$file" "$root/$file.away"
  start_program "$root/bin/$program"
  box=$(wait_window '(Atomara|Mensuro)') || fail "$program without $file showed nothing"
  [ "$(windows_named '.*' | wc -l)" = 1 ] || fail "$program without $file showed more than one window"
  focus "$box"
  xdotool key Return
  wait_exit
  [ "$e2e_exit_code" = 1 ] || fail "$program without $file ended with $e2e_exit_code"
  grep -q . "$e2e_dir/stderr" && fail "$program wrote errors"
  mv "$root/$file.away" "$root/$file"
  echo "ok  $program without $file: one box, exit code 1"
}

start_display

prefix="$e2e_dir/opt/science desk" # a blank in the path, too
cmake --install "$build" --prefix "$prefix" >/dev/null
check_tree "$prefix"
run_installed "$prefix"
broken "$prefix" atomara share/atomara/atomara.bkp
broken "$prefix" mensuro share/mensuro/data

(cd "$build" && cpack -G DEB -B "$e2e_dir/package" >/dev/null) || fail "cpack failed"
deb=$(ls "$e2e_dir"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends =~ libqt6widgets6 ]] || fail "package depends on no Qt: $depends"
version=$(dpkg-deb -f "$deb" Version)
dpkg -x "$deb" "$e2e_dir/root"
check_tree "$e2e_dir/root/usr"
doc=$e2e_dir/root/usr/share/doc/sciencedesk
zcat "$doc/changelog.gz" >"$e2e_dir/changelog"
[ "$(dpkg-parsechangelog -l "$e2e_dir/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's version is not the package's $version"
for program in bin/atomara bin/mensuro libexec/mensuro-window; do
  file "$e2e_dir/root/usr/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
# What Debian's checker says of the package: no error, no warning; the tags that do
# not apply are overridden in the package with their reasons.
findings=$(lintian --fail-on error,warning --info "$deb" 2>&1) || fail "lintian finds faults in the package:
$findings"
findings=$(grep -v 'running with root privileges' <<<"$findings" || true)
echo "ok  lintian: no errors, no warnings${findings:+; it notes:}"
[ -z "$findings" ] || echo "$findings"
answers "$e2e_dir/root/usr" "$version"
run_installed "$e2e_dir/root/usr"
echo "ok  $(basename "$deb"): Depends: $depends"
echo "install and package: passed"
