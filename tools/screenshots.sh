#!/usr/bin/env bash
# Makes the pictures of the README from the real programs on a virtual display:
# docs/atomara.png, the periodic table, and docs/mensuro.png, the converter after the
# help's worked example (36 km/h in m/s). Run it again when the windows change.
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tools/common.sh"
packages+=(imagemagick) # import, which photographs a window
install_missing_packages
build_program atomara
build_program convert
source "$here/tests/end_to_end/lib.sh"
mkdir -p "$here/docs"
start_display

# photograph ID NAME: the window, without the pointer, as docs/NAME.png.
photograph() {
  xdotool mousemove 0 1023
  sleep 0.5
  import -window "$1" "$here/docs/$2.png"
  echo "docs/$2.png"
}

# The periodic table as it first opens, its first-start notices already read.
settings=$e2e_dir/atomara
mkdir -p "$settings"
printf '[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\n' >"$settings/atomara.ini"
start_program "$build_dir/atomara/atomara" "$settings"
main=$(wait_window 'Atomara v1.7' 150) || fail "atomara shows no main window"
xdotool windowmove --sync "$main" 0 0
photograph "$main" atomara
kill -TERM "$e2e_pid"
wait_exit

# The converter in English after 36 km/h in m/s, typed as the help describes.
work=$e2e_dir/mensuro
mkdir -p "$work"
cp "$here"/convert/data/*.VAL "$work/"
(printf '\001\000'; head -c 140 /dev/zero) >"$work/CONVERT.INI" # English, no password
start_program "$build_dir/convert/convert" "$work"
main=$(wait_window 'Mensuro - .*') || fail "mensuro shows no main window"
xdotool windowmove --sync "$main" 0 0
# The value box has the focus; Tab leads through type, unit and output box of each row.
send_keys ctrl+a 3 6 Tab L Tab ctrl+a k m Tab ctrl+a m Tab Tab Tab T i Tab ctrl+a h Tab ctrl+a s
# Calculate, placed in twips below the menu bar, whose height the File menu shows.
xdotool mousemove --window "$main" 20 10 click 1
file_menu=$(wait_popups convert 1) || fail "the File menu did not open"
geometry "$main"
main_y=$gy
geometry "$file_menu"
menu_bar=$((gy - main_y))
xdotool key Escape
twips_per_px=15 # 96 dots per inch
xdotool mousemove --window "$main" $(((5160 + 667) / twips_per_px)) $(((2760 + 187) / twips_per_px + menu_bar)) click 1
sleep 0.5
photograph "$main" mensuro
kill -TERM "$e2e_pid"
wait_exit
