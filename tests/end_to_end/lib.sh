# Shared by the end-to-end tests: a virtual display of their own, the real program
# started on it, and a user's keys and clicks sent through XTEST (xdotool).
# Source it, then call start_display and start_program.
set -euo pipefail

e2e_dir=$(mktemp -d)
e2e_pid=""
e2e_xvfb=""
e2e_cleanup() {
  if [ -n "$e2e_pid" ]; then kill "$e2e_pid" 2>/dev/null || true; fi
  if [ -n "$e2e_xvfb" ]; then kill "$e2e_xvfb" 2>/dev/null || true; fi
  rm -rf "$e2e_dir"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAILED: $*"
  if [ -s "$e2e_dir/stderr" ]; then echo "--- the program's error output:"; tail -n 60 "$e2e_dir/stderr"; fi
  exit 1
}

# A display of its own: Xvfb picks a free number and reports it. No window manager,
# so the tests focus windows themselves. -noreset: by default the server resets when
# its last client leaves, and a program starting during the reset cannot connect.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$e2e_dir/display" >/dev/null 2>&1 &
  e2e_xvfb=$!
  for _ in $(seq 100); do [ -s "$e2e_dir/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n 1 "$e2e_dir/display")
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  mkdir -m 700 -p "$e2e_dir/runtime"
  export XDG_RUNTIME_DIR=$e2e_dir/runtime # as a desktop session has it
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# start_program EXECUTABLE [ARGUMENTS...]: runs it in the background as e2e_pid.
start_program() {
  "$@" 2>"$e2e_dir/stderr" &
  e2e_pid=$!
}

# start_atomara PROGRAM SETTINGS-FOLDER: the periodic table, its splash clicked away as
# a user would not wait for it; the main window (titled $main_title) focused in $main.
start_atomara() {
  start_program "$1" "$2"
  local splash
  splash=$(wait_popups atomara 1 || true) # untitled, like a popup
  if [ -n "$splash" ]; then xdotool mousemove --window "$splash" 20 20 click 1 2>/dev/null || true; fi
  main=$(wait_window "$main_title") || fail "main window not shown"
  focus "$main"
}

alive() { kill -0 "$e2e_pid" 2>/dev/null; }

expect_alive() {
  alive || { wait "$e2e_pid" && code=0 || code=$?; fail "the program died ($*), exit code $code"; }
}

# Window ids of the program's visible windows titled exactly $1 (a regular expression).
windows_named() { xdotool search --all --onlyvisible --pid "$e2e_pid" --name "^$1\$" 2>/dev/null || true; }

# wait_window TITLE [TENTHS]: the id of the first visible window with that title.
wait_window() {
  local title=$1 tries=${2:-100} id=""
  for _ in $(seq "$tries"); do
    id=$(windows_named "$title" | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# wait_gone TITLE [WHAT]: waits up to 3 s for the window titled TITLE to go; fails
# saying WHAT (the last step) did not close it.
wait_gone() {
  for _ in $(seq 30); do [ -z "$(windows_named "$1")" ] && return 0; sleep 0.1; done
  fail "${2:-the last step} did not close '$1'"
}

focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.15
}

# show TITLE: waits for that window and focuses it; its id in $shown.
show() { shown=$(wait_window "$1" 50) || fail "no window titled '$1'"; focus "$shown"; }

# type_in TEXT: types TEXT and Return into the focused window.
type_in() { xdotool type --delay 40 "$1"; xdotool key Return; sleep 0.2; }

# convert_setup PROGRAM DATA: the converter's test settings: $program, $main_title, a
# working folder $work holding the standard unit files of DATA (the current folder
# from now on), and a display.
convert_setup() {
  program=$1
  main_title='Mensuro - .*'
  work=$e2e_dir/work
  mkdir -p "$work"
  cp "$2"/*.VAL "$work/"
  cd "$work"
  start_display
}

# send_keys KEY...: the keys to the main window ($main), as a user types them.
send_keys() {
  focus "$main"
  xdotool key --delay 60 "$@"
}

# press_in TITLE KEY...: waits for the window, focuses it and types the keys.
press_in() {
  local title=$1 id
  shift
  id=$(wait_window "$title") || fail "no window titled '$title'"
  focus "$id"
  xdotool key --delay 80 "$@"
}

# Every visible titled window of the program but those matching $1: dialogs, boxes.
other_windows() {
  local keep=$1 id name
  for id in $(xdotool search --all --onlyvisible --pid "$e2e_pid" --name '.' 2>/dev/null || true); do
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    [ -n "$name" ] || continue
    [[ $name =~ $keep ]] && continue
    echo "$id"
  done
}

# wait_other MAIN_TITLE_REGEX: waits up to 5 s for a window other than the main one.
wait_other() {
  for _ in $(seq 50); do
    [ -n "$(other_windows "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

# close_others MAIN_TITLE_REGEX: answers every window that opened with Escape (a dialog,
# the help viewer) or Return (a box), newest first, until only the main window is
# left. Prints the titles it closed, one per line.
close_others() {
  local keep=$1 id name round
  for round in $(seq 40); do
    id=$(other_windows "$keep" | tail -n 1)
    [ -n "$id" ] || return 0
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    echo "$name"
    focus "$id"
    if [ $((round % 2)) -eq 1 ]; then xdotool key Escape; else xdotool key Return; fi
    sleep 0.3
  done
  fail "windows would not close: $(other_windows "$keep" | xargs -r -n1 xdotool getwindowname | tr '\n' ';')"
}

# expect_opened NAME EXPECTED KEEP: after a command, waits for what it opened, answers
# it (see close_others) and checks the titles against EXPECTED, a regular expression
# ("" when nothing should open). KEEP matches the windows that stay.
expect_opened() {
  local name=$1 expected=$2 keep=$3 titles
  if [ -n "$expected" ]; then wait_other "$keep" || true; else sleep 0.4; fi
  sleep 0.1
  titles=$(close_others "$keep" | tr '\n' '|')
  expect_alive "$name"
  if [ -n "$expected" ]; then
    [[ $titles =~ $expected ]] || fail "$name opened '$titles', expected /$expected/"
  else
    [ -z "$titles" ] || fail "$name opened '$titles', expected nothing"
  fi
  echo "ok  $name -> ${titles:-nothing}"
}

# Waits for the program to end and sets e2e_exit_code.
e2e_exit_code=""
wait_exit() {
  for _ in $(seq 100); do alive || break; sleep 0.1; done
  alive && fail "the program did not end"
  e2e_exit_code=0
  wait "$e2e_pid" || e2e_exit_code=$?
  e2e_pid=""
}

# Popup menus carry no title and no pid of their own; they go by the program's class,
# which is also the name they report.
popups() {
  local id
  for id in $(xdotool search --onlyvisible --class "^$1\$" 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
  done
  return 0
}

# wait_popups CLASS COUNT: waits until COUNT popups are open; prints the newest.
wait_popups() {
  local open
  for _ in $(seq 50); do
    open=$(popups "$1")
    [ "$(echo "$open" | grep -c .)" -ge "$2" ] && { echo "$open" | tail -n 1; return 0; }
    sleep 0.1
  done
  return 1
}

# geometry ID: sets gx gy gw gh.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^X=/gx=/p; s/^Y=/gy=/p; s/^WIDTH=/gw=/p; s/^HEIGHT=/gh=/p')"
}
