#!/usr/bin/env bash
# Starts the real program under a virtual display with a fresh settings folder,
# answers the first-start windows as a user would, and checks what it wrote.
source "$(dirname "$0")/lib.sh"
program=$1
settings=$e2e_dir/settings
mkdir -p "$settings"
start_display
start_program "$program" "$settings"
pid=$e2e_pid

# Another picture for the wallpaper, to choose at the first start.
picture="$e2e_dir/other picture.bmp"
cp "$(dirname "$program")/atomback.bmp" "$picture"
chosen=""

press_in "Please Read Carefully" Return
# A desktop without silver button faces gets the colour warning and the options.
for _ in $(seq 300); do
  grep -q 'Background=' "$settings/atomara.ini" 2>/dev/null && break
  if xdotool search --onlyvisible --name "^Colors - Atomara\$" >/dev/null 2>&1; then
    press_in "Colors - Atomara" Return
    # The options window that follows works: the silver table and another wallpaper,
    # chosen before the default one has been read, then OK.
    # Alt+B also stands for "Background Colour": the second press reaches Browse.
    press_in "Options" alt+s alt+b alt+b space
    press_in "Background Image" ctrl+a
    xdotool type --delay 20 "$picture"
    xdotool key Return
    wait_gone "Background Image" "choosing a picture"
    chosen=$picture
    press_in "Options" Return
    for _ in $(seq 50); do grep -q $'Background=Gray\r' "$settings/atomara.ini" 2>/dev/null && break; sleep 0.1; done
    grep -q $'Background=Gray\r' "$settings/atomara.ini" || { echo "the options window did not take silver"; exit 1; }
    break
  fi
  sleep 0.1
done
for _ in $(seq 300); do grep -q 'Background=' "$settings/atomara.ini" 2>/dev/null && break; sleep 0.1; done
xdotool search --name "^Atomara v1.7\$" >/dev/null || { echo "main window not shown"; exit 1; }

# The help's steps: a page chosen and left with Esc, then another page's key, a new
# temperature typed over the whole entry and Enter.
press_in "Atomara v1.7" ctrl+t
press_in "Set Temperature" alt+c Escape
wait_gone "Set Temperature" "Esc"
press_in "Atomara v1.7" ctrl+t
press_in "Set Temperature" alt+k 3 0 0 Return
wait_gone "Set Temperature" "Enter"

grep -qx $'Read=1\r' "$settings/atomara.ini" || { echo "About/Read not written"; cat "$settings/atomara.ini"; exit 1; }
grep -Eq $'^Background=(Gray|Default)\r$' "$settings/atomara.ini" || { echo "Colors/Background not written"; exit 1; }

# Move the selection from hydrogen to helium with the keyboard, then end the program as
# a desktop session does; it saves its settings on the way out.
press_in "Atomara v1.7" Right
sleep 0.5
kill -TERM "$pid"
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "atomara did not close"; exit 1; fi
wait "$pid" || { echo "atomara exited with an error"; exit 1; }

ini=$settings/atomara.ini
expect_key() { # section key value-pattern
  awk -v s="[$1]" -v k="$2" -v v="$3" '
    { sub(/\r$/, "") }
    /^\[/ { in_s = ($0 == s); next }
    in_s && index($0, k "=") == 1 { if (substr($0, length(k) + 2) ~ ("^" v "$")) found = 1 }
    END { exit !found }' "$ini" || { echo "[$1] $2 is not $3"; cat "$ini"; exit 1; }
}
expect_key "Main Window" Maximized 0
expect_key "Main Window" Width '[0-9]+'
expect_key "Graph Window" Property 0
expect_key "Settings" "Selected Element" 2
expect_key "Settings" Temperature '300[.,]00'
expect_key "Settings" SaveINI 1
expect_key "Settings" "Naming Scheme" 1
if [ -n "$chosen" ]; then
  grep -qxF "Background=$chosen"$'\r' "$ini" || { echo "the wallpaper chosen at the first start was not kept"; cat "$ini"; exit 1; }
else
  expect_key "Settings" Background '.*/atomback[.]bmp'
fi
expect_key "Temperature Window" Tab 0
expect_key "Element Info Window" Visible 0
expect_key "Colors" Metals 255
expect_key "Colors" Gases 65535
expect_key "Color Window" Left '-?[0-9]+'

# A session that ends during the start-up: with the splash up the program ends at
# once; with the first-start notice up it closes as Exit does and saves its settings.
terminate_at() { # WINDOW-TITLE FOLDER
  start_program "$program" "$2"
  wait_window "$1" 100 >/dev/null || fail "no window '$1'"
  kill -TERM "$e2e_pid"
  wait_exit
  [ "$e2e_exit_code" = 0 ] || fail "SIGTERM with '$1' open ended with $e2e_exit_code"
}
terminate_at ".*" "$e2e_dir/at-splash" # the splash is the first window
[ -e "$e2e_dir/at-splash/atomara.ini" ] && fail "settings written before the main window existed"
terminate_at "Please Read Carefully" "$e2e_dir/at-notice"
grep -q 'Selected Element' "$e2e_dir/at-notice/atomara.ini" || fail "settings not saved on SIGTERM at the notice"
echo "ok  SIGTERM at the splash and at the first-start notice: exit code 0"
echo "atomara end to end: passed"
