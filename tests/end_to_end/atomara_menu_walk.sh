#!/usr/bin/env bash
# The real periodic table under a virtual display, driven with keys and clicks: every
# menu item, popup item and tool bar button, the keys that open windows, answering
# whatever opens; then Exit. A second run with a read-only atomara.ini finds it unchanged.
source "$(dirname "$0")/lib.sh"
program=$1
main_title='Atomara v1\.7'
settings=$e2e_dir/settings
mkdir -p "$settings"
printf '[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\n[Main Window]\r\nLeft=5\r\nTop=5\r\nWidth=900\r\nHeight=640\r\n' \
  >"$settings/atomara.ini"
start_display

start() { start_atomara "$program" "$settings"; }

# check NAME EXPECTED: answers what opened; EXPECTED is a regular expression over the
# titles ("" when nothing should open).
check() { expect_opened "$1" "$2" "$main_title"; }

# menu NAME EXPECTED ALT_KEY INDEX [SUBINDEX]: item INDEX (0 first, separators not
# counted) of a menu of the menu bar, by keyboard.
menu() {
  local name=$1 expected=$2 key=$3 index=$4 sub=${5:-}
  focus "$main"
  xdotool key "alt+$key"
  sleep 0.15
  for _ in $(seq "$index"); do xdotool key Down; done
  xdotool key Return
  if [ -n "$sub" ]; then
    sleep 0.15
    for _ in $(seq "$sub"); do xdotool key Down; done
    xdotool key Return
  fi
  check "$name" "$expected"
}

keys() {
  local name=$1 expected=$2
  shift 2
  send_keys "$@"
  check "$name" "$expected"
}

# f1_in NAME TITLE KEY...: the keys open the window TITLE; F1 there opens the help with
# the keyboard in it, over the window.
f1_in() {
  local name=$1 title=$2 window focused
  shift 2
  send_keys "$@"
  window=$(wait_window "$title" 30) || fail "$name did not open '$title'"
  focus "$window"
  xdotool key F1
  wait_window 'Atomara Help' 30 >/dev/null || fail "F1 in $name opened no help"
  sleep 0.3
  focused=$(xdotool getwindowfocus 2>/dev/null || true)
  [ "$(xdotool getwindowname "$focused" 2>/dev/null)" = 'Atomara Help' ] ||
    fail "F1 in $name left the keyboard in '$(xdotool getwindowname "$focused" 2>/dev/null)'"
  close_others "$main_title" >/dev/null
  expect_alive "F1 in $name"
  echo "ok  F1 in $name -> help, with the keyboard"
}

info_title='.* - Element Information'
# The information window is not modal: it is hidden again from the Element menu.
expect_info_shown() {
  wait_window "$info_title" 30 >/dev/null || fail "$1 did not show the information window"
  echo "ok  $1 -> information window"
  focus "$main"
  xdotool key ctrl+i
  wait_gone "$info_title" "Ctrl+I"
  expect_alive "$1"
}

graph_title='Trend Graph - Atomara'
# The graph is not modal either: it closes from its own Property menu.
expect_graph_shown() {
  local graph
  graph=$(wait_window "$graph_title" 30) || fail "$1 did not show the graph"
  echo "ok  $1 -> graph window"
  focus "$graph"
  # Its own menus: a property, the symbol marks, its help.
  xdotool key alt+p; sleep 0.15; xdotool key Down Down Down Return; sleep 0.2
  xdotool key alt+p; sleep 0.15; xdotool key w; sleep 0.2
  xdotool key alt+h; sleep 0.15; xdotool key Return
  wait_window 'Atomara Help' 30 >/dev/null || fail "Help On Trends opened nothing"
  close_others "$main_title|$graph_title" >/dev/null
  expect_alive "$1 menus"
  focus "$graph"
  xdotool key alt+p
  sleep 0.15
  xdotool key l
  wait_gone "$graph_title" "C&lose"
  expect_alive "$1"
}

start
geometry "$main"
main_x=$gx
main_y=$gy
main_w=$gw
main_h=$gh

menu "File > Save Config Now" '' f 0
grep -q 'Selected Element=' "$settings/atomara.ini" || fail "Save Config Now wrote nothing"
menu "File > Save Config On Exit (off)" '' f 1
menu "File > Save Config On Exit (on)" '' f 1
for i in 0 1; do
  menu "View > item $i (off)" '' v "$i"
  menu "View > item $i (on)" '' v "$i"
done
for i in 2 3; do
  menu "View > item $i (on)" '' v "$i"
  menu "View > item $i (off)" '' v "$i"
done
menu "View > Complete Table (on)" '' v 4
menu "View > Complete Table (off)" '' v 4
for i in 1 2 3 0; do menu "View > Naming Scheme > $i" '' v 5 "$i"; done
for i in 1 0; do menu "View > Group Labels > $i" '' v 6 "$i"; done
menu "View > Options" '^Options\|$' v 7
menu "Element > Find Element" '^Find Element\|$' e 0
menu "Element > Set Temperature" '^Set Temperature\|$' e 1
focus "$main"
xdotool key alt+e Down Down Return
expect_info_shown "Element > Element Information"
for i in $(seq 1 14) 0; do menu "Trends > property $i" '' t "$i"; done
focus "$main"
xdotool key alt+t; sleep 0.15; for _ in $(seq 15); do xdotool key Down; done; xdotool key Return
expect_graph_shown "Trends > Graph Trends"
menu "Help > Help Contents" '^Atomara Help\|$' h 0
menu "Help > About" '^About Atomara\|$' h 1

keys "Ctrl+F" '^Find Element\|$' ctrl+f
keys "Ctrl+T" '^Set Temperature\|$' ctrl+t
keys "F1" '^Atomara Help\|$' F1
f1_in "Find Element" 'Find Element' ctrl+f
f1_in "Set Temperature" 'Set Temperature' ctrl+t
f1_in "Options" 'Options' alt+v o
f1_in "About" 'About Atomara' alt+h a
focus "$main"; xdotool key ctrl+i; expect_info_shown "Ctrl+I"
focus "$main"; xdotool key Return; expect_info_shown "Enter"
focus "$main"; xdotool key space; expect_info_shown "Space"

# The menu bar's height, from where the File menu opens.
focus "$main"
xdotool key alt+f
file_menu=$(wait_popups atomara 1) || fail "the File menu did not open"
geometry "$file_menu"
menu_bar=$((gy - main_y))
xdotool key Escape Escape
sleep 0.2

# Tool bar buttons at their designed places (120 dpi design, 96 dpi screen).
tool() { # INDEX
  local lefts=(8 42 70 98 132 166 194)
  focus "$main"
  xdotool mousemove --window "$main" $(((lefts[$1] + 14) * 4 / 5)) $((menu_bar + (4 + 14) * 4 / 5)) click 1
}
tool 0; check "tool bar Options" '^Options\|$'
tool 1; expect_info_shown "tool bar Element Info"
tool 2; check "tool bar Find Element" '^Find Element\|$'
tool 3; check "tool bar Set Temperature" '^Set Temperature\|$'
tool 4; expect_graph_shown "tool bar Graph Trends"
tool 5; check "tool bar Help" '^Atomara Help\|$'
tool 6; check "tool bar About" '^About Atomara\|$'

# The popup menu of a tile near the middle of the table (in period 5), by its items.
popup() { # NAME EXPECTED INDEX
  focus "$main"
  xdotool mousemove --window "$main" $((main_w / 2 - 6)) $(((main_h + menu_bar) / 2 + 4)) click 3
  wait_popups atomara 1 >/dev/null || fail "no popup menu"
  sleep 0.15
  # A popup opened by the mouse has no item chosen yet: the first Down chooses the first.
  for _ in $(seq 0 "$3"); do xdotool key Down; done
  xdotool key Return
}
popup x x 0; expect_info_shown "popup Element Information"
popup x x 1; check "popup Find Element" '^Find Element\|$'
popup x x 2; check "popup Change Temperature" '^Set Temperature\|$'
popup x x 3; check "popup Setup Colours" '^Options\|$'
# A double click on the same tile shows the information window.
xdotool mousemove --window "$main" $((main_w / 2 - 6)) $(((main_h + menu_bar) / 2 + 4)) click --repeat 2 --delay 80 1
expect_info_shown "double click on a tile"

# Exit from the File menu: the program ends normally and has saved its settings.
focus "$main"
xdotool key alt+f Up Return
wait_exit
[ "$e2e_exit_code" = 0 ] || fail "File > Exit ended with exit code $e2e_exit_code"
grep -q $'Naming Scheme=1\r' "$settings/atomara.ini" || fail "settings not saved at exit"
echo "ok  File > Exit -> exit code 0"

# A read-only settings file is reported at exit and stays as it was.
chmod 444 "$settings/atomara.ini"
before=$(md5sum <"$settings/atomara.ini")
start
focus "$main"
xdotool key Right Right
xdotool key alt+f Up Return
box=$(wait_window Atomara 50) || fail "no message about the read-only file"
focus "$box"
xdotool key Return
wait_exit
[ "$e2e_exit_code" = 0 ] || fail "exit with a read-only file ended with $e2e_exit_code"
[ "$(md5sum <"$settings/atomara.ini")" = "$before" ] || fail "the read-only atomara.ini was changed"
echo "ok  read-only atomara.ini reported and kept"
echo "atomara menu walk: passed"
