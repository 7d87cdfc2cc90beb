#!/usr/bin/env bash
# The complete table in the real program: started with it from the settings, Oganesson
# found by name and shown in the information window; switched off from the View menu,
# the classic table is back and the choice is saved.
source "$(dirname "$0")/lib.sh"
program=$1
main_title='Atomara v1\.7'
settings=$e2e_dir/settings
mkdir -p "$settings"
printf '[About]\r\nRead=1\r\n[Colors]\r\nBackground=Gray\r\n[Settings]\r\nComplete Table=1\r\nGroup Numbers=1\r\nNaming Scheme=4\r\n[Main Window]\r\nLeft=5\r\nTop=5\r\nWidth=900\r\nHeight=640\r\n' \
  >"$settings/atomara.ini"
start_display

start_atomara "$program" "$settings"

# Ctrl+F, the name typed, Enter: the element is selected; Enter shows its information.
send_keys ctrl+f
show 'Find Element'
type_in oganesson
wait_gone 'Find Element' "Enter in Find Element"
send_keys Return
wait_window 'Oganesson - Element Information' 30 >/dev/null ||
  fail "find 'oganesson' did not show Oganesson: $(xdotool search --onlyvisible --pid "$e2e_pid" --name . getwindowname %@ | tr '\n' ';')"
echo "ok  find oganesson -> Oganesson - Element Information"
send_keys ctrl+i
wait_gone '.* - Element Information' "Ctrl+I"

# View > Complete Table switches it off: oganesson gives way to hydrogen.
send_keys alt+v Down Down Down Down Return
sleep 0.3
expect_alive "View > Complete Table"
send_keys Return
wait_window 'Hydrogen - Element Information' 30 >/dev/null || fail "the classic table kept an element past 109"
echo "ok  View > Complete Table off -> hydrogen selected"
send_keys ctrl+i
wait_gone '.* - Element Information' "Ctrl+I"

send_keys alt+f Up Return
wait_exit
[ "$e2e_exit_code" = 0 ] || fail "File > Exit ended with exit code $e2e_exit_code"
grep -q $'Complete Table=0\r' "$settings/atomara.ini" || fail "the switch was not saved"
grep -q $'Group Numbers=1\r' "$settings/atomara.ini" || fail "the group numbers were not kept"
echo "atomara complete table: passed"
