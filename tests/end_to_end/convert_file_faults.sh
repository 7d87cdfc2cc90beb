#!/usr/bin/env bash
# The real converter under a virtual display with damaged and contested files: every
# box a user can meet there, answered as a user would, and the files checked after.
source "$(dirname "$0")/lib.sh"
convert_setup "$1" "$2"
data=$2

# answer TITLE KEY: the box titled TITLE is there; KEY answers it.
answer() {
  show "$1"
  xdotool key "$2"
  wait_gone "$1" "$2 in '$1'"
}
# A garbage CONVERT.INI in English: its password field no password gives, an entry
# that names a file outside the folder. What a killed save left behind lies beside it.
{
  printf '\001\000'
  printf '\001\002garbage\377\376!!!!!!!!!'
  printf 'Myunits     ../out      '
  printf '%96s' ''
} >CONVERT.INI
cp Time.VAL Myunits.VAL
for name in Length.VAL.a1B2c3 CONVERT.INI.Zz9Yy8 Length.VAL.backup; do
  echo partial >"$name"
  touch -d '2 minutes ago' "$name"
done

start_program "$program" "$work"
answer 'Question' Escape # not repaired now
main=$(wait_window "$main_title") || fail "main window not shown"
[ ! -e Length.VAL.a1B2c3 ] && [ ! -e CONVERT.INI.Zz9Yy8 ] || fail "leftovers of killed saves are still there"
[ -e Length.VAL.backup ] || fail "the user's Length.VAL.backup was removed"
echo "ok  start with a damaged CONVERT.INI -> Question (No); leftovers removed, backup kept"

# The damaged password is offered for removal instead of asking for a password.
send_keys alt+f d l
answer 'Question' Escape
sleep 0.3
[ -z "$(other_windows "$main_title")" ] || fail "something opened after refusing to remove the password"
send_keys alt+f d l
answer 'Question' Return
show 'Length database'
xdotool key Escape
wait_gone 'Length database'
[ "$(head -c 22 CONVERT.INI | tail -c 20)" = "$(printf '%20s' '')" ] || fail "the damaged password was not removed"
echo "ok  Database > Length -> Question (No: nothing), Question (Yes) -> Length database"

# A file the editor cannot read whole: reported, not opened, left byte for byte. A FIFO
# in a file's place the same, at once.
head -c 300 Mass.VAL >Damaged
cp Damaged Mass.VAL
item_opens() { send_keys "${@:3}"; expect_opened "$1" "$2" "$main_title"; }
item_opens "Database > Mass (cut short)" '^Error\|$' alt+f d m
cmp -s Damaged Mass.VAL || fail "the damaged Mass.VAL was changed"
mv Area.VAL Area.saved
mkfifo Area.VAL
item_opens "Database > Area (a FIFO)" '^Error\|$' alt+f d a
[ -p Area.VAL ] || fail "the FIFO is gone"
rm Area.VAL
mv Area.saved Area.VAL

# Another program writes Length.VAL while its editor is open: the editor's next save
# is refused with a warning, and the file keeps the other program's change.
send_keys alt+f d l
show 'Length database'
editor=$shown
sed -i 's/"picometre"/"picometer"/' Length.VAL
xdotool key alt+a
show 'Add unit'
type_in zz
answer 'Warning' Return
show 'Length database'
grep -q '"picometer"' Length.VAL || fail "the other program's change was written over"
grep -q '"zz"' Length.VAL && fail "the refused unit was written"
echo "ok  Database > Length, changed meanwhile, Add unit -> Warning; the other change kept"

# A factor whose reciprocal no file can hold is refused where it is typed.
geometry "$editor"
xdotool mousemove --window "$editor" $((gw / 2)) 120 click 1
show 'Factor input'
xdotool key ctrl+a
type_in 4.9E-324
answer 'Error' Return
show 'Factor input'
xdotool key Escape
wait_gone 'Factor input'
show 'Length database'
xdotool key Escape
wait_gone 'Length database'
echo "ok  Factor input 4.9E-324 -> Error; the dialog stays"

# A password longer than 20 characters is refused, not cut.
send_keys alt+o p
show 'Define password'
type_in abcdefghijklmnopqrstuvwxy
answer 'Error!' Return
show 'Define password'
xdotool key Escape
wait_gone 'Define password'
[ "$(head -c 22 CONVERT.INI | tail -c 20)" = "$(printf '%20s' '')" ] || fail "a password was stored"
echo "ok  Define password with 25 characters -> Error!"
expect_alive "file faults"
send_keys alt+f e
wait_exit

# The next start repairs the entries on request: the readable one and the language stay.
start_program "$program" "$work"
answer 'Question' Return
main=$(wait_window "$main_title") || fail "main window not shown"
[ "$(head -c 46 CONVERT.INI | tail -c 24)" = "Myunits$(printf '%17s' '')" ] || fail "CONVERT.INI not repaired"
[ "$(od -An -tu1 -N1 CONVERT.INI | tr -d ' ')" = 1 ] || fail "the language was lost"
send_keys alt+f e
wait_exit
echo "ok  next start -> Question (Yes): CONVERT.INI repaired"

# A first start on a full file system: the cause is named, no file is left half
# written, and a start with room completes the folder. Needs root for a small tmpfs.
full=$e2e_dir/full
mkdir -p "$full"
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  start_program unshare -m sh -c 'mount -t tmpfs -o size=40k tmpfs "$1" && exec "$2" "$1"' sh "$full" "$program"
  show 'Warnung'
  xdotool key Return
  main=$(wait_window "$main_title") || fail "main window not shown after the seeding warning"
  seen=/proc/$e2e_pid/root$full # the tmpfs as the program sees it
  count=0
  for copy in "$seen"/*.VAL; do
    cmp -s "$copy" "$data/$(basename "$copy")" || fail "$(basename "$copy") was copied in part"
    count=$((count + 1))
  done
  [ "$count" -lt 13 ] || fail "all files fitted into the small file system"
  ls "$seen" | grep -q '\.VAL\.' && fail "a temporary was left"
  send_keys alt+d b
  wait_exit
  echo "ok  first start on a full file system -> Warnung; $count whole files"
else
  echo "--  no tmpfs can be mounted here: the full file system is tested with injected failures only"
fi
echo "convert file faults: passed"
