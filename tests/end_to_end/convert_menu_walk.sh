#!/usr/bin/env bash
# The real converter under a virtual display, driven as a user would with keys and
# clicks: the first-start box of Other/Custom by keyboard and by mouse, then every
# menu item and tool bar button, answering whatever opens, and Exit; at last the first
# start on an English desktop.
source "$(dirname "$0")/lib.sh"
convert_setup "$1" "$2"
data=$2

# start: the program on a desktop whose language is $desktop, German at first, so
# that the first start speaks German.
desktop=de_DE.UTF-8
start() {
  start_program env -u LC_ALL -u LC_MESSAGES LANG="$desktop" "$program" "$work"
  main=$(wait_window "$main_title") || fail "main window not shown"
}

# item NAME EXPECTED KEY...: runs a menu item from the keyboard and answers what
# opens; EXPECTED is a regular expression the titles of the opened windows must match
# ("" when nothing should open).
item() {
  local name=$1 expected=$2
  shift 2
  send_keys "$@"
  expect_opened "$name" "$expected" "$main_title"
}

# click_tool INDEX: a click on tool bar button INDEX (0..2), placed in twips.
# The tool bar lies under the menu bar, whose height the first menu popup shows.
menu_bar=0
click_tool() {
  local twips_per_px=15 # 96 dots per inch
  local x=$(( (120 + 480 * $1 + 187) / twips_per_px )) y=$(( (120 + 187) / twips_per_px ))
  xdotool mousemove --window "$main" "$x" $((y + menu_bar)) click 1
}

start

# The first start: Other/Custom says there are no custom files, and the program lives on.
item "Datei > Datenbank > Andere (keyboard)" '^Mitteilung\|$' alt+d t a
echo "     CONVERT.INI after the first start: $(stat -c %s CONVERT.INI) bytes"
[ "$(stat -c %s CONVERT.INI)" = 0 ] || fail "CONVERT.INI is not the empty file of a first start"

# The same by mouse: open Datei, rest on Datenbank, then on its last entry.
focus "$main"
xdotool mousemove --window "$main" 20 10 click 1
file_menu=$(wait_popups convert 1) || fail "the Datei menu did not open"
geometry "$main"
main_y=$gy
geometry "$file_menu"
menu_bar=$((gy - main_y))
xdotool mousemove $((gx + gw / 2)) $((gy + 10))
database_menu=$(wait_popups convert 2) || fail "the Datenbank menu did not open"
sleep 0.2 # until it has its place and size
geometry "$database_menu"
xdotool mousemove $((gx + gw / 2)) $((gy + gh - 12))
wait_other "$main_title" || true
sleep 0.1
titles=$(close_others "$main_title" | tr '\n' '|')
expect_alive "Andere by mouse"
[[ $titles =~ ^Mitteilung\|$ ]] || fail "Andere by mouse opened '$titles'"
echo "ok  Datei > Datenbank > Andere (mouse) -> $titles"

# The thirteen categories by their accelerators.
for key in l f v m k u d e s t y i z; do
  item "Datei > Datenbank > $key" '^Datenbank: [^|]+\|$' alt+d t "$key"
done

item "Optionen > Temperatur-Umrechner" '^Temperatur-Umrechner\|$' alt+o t
item "Optionen > Verwaltung von Benutzerdateinamen" '^Wertedateien hinzufügen/ändern/löschen\|$' alt+o v
item "Optionen > Passwortschutz" '^Passwort definieren\|$' alt+o p
item "Optionen > Konstanten-Tabellen" '^Mensuro Help\|$' alt+o Up Up Return
item "Optionen > Geometrie-Formeln" '^Mensuro Help\|$' alt+o Up Return
item "Hilfe > Inhalt" '^Mensuro Help\|$' alt+h i
# F1 opens the help with the keyboard in it.
send_keys F1
wait_window 'Mensuro Help' >/dev/null || fail "F1 opened no help"
sleep 0.3
[ "$(xdotool getwindowname "$(xdotool getwindowfocus)")" = 'Mensuro Help' ] || fail "F1 left the keyboard elsewhere"
close_others "$main_title" >/dev/null
echo "ok  F1 -> help, with the keyboard"
item "Hilfe > Ueber Mensuro" '^Ueber Mensuro\|$' alt+h u

for button in 0 1; do
  focus "$main"
  click_tool "$button"
  wait_other "$main_title" || true
  sleep 0.1
  titles=$(close_others "$main_title" | tr '\n' '|')
  expect_alive "tool bar button $button"
  [ -n "$titles" ] || fail "tool bar button $button opened nothing"
  echo "ok  tool bar button $button -> $titles"
done

# A row set up by typing alone: the category by its first letters, the units by a word
# of their long names from the list that opens, Enter taking the first; then the
# result list saved as CSV through the file dialog.
twips_px() { echo $(( $1 / 15 )); } # 96 dots per inch
focus "$main"
xdotool mousemove --window "$main" "$(twips_px 700)" $(( $(twips_px 2180) + menu_bar )) click 1
xdotool key --delay 60 Tab
xdotool type --delay 40 druck
xdotool key --delay 60 Tab
xdotool type --delay 80 pound
sleep 0.3
[ -n "$(popups convert)" ] || fail "typing in a unit box opened no list"
xdotool key Return
sleep 0.2
xdotool key --delay 60 Tab
xdotool type --delay 80 kilo
sleep 0.3
xdotool key Return
sleep 0.2
xdotool mousemove --window "$main" "$(twips_px 5827)" $(( $(twips_px 2947) + menu_bar )) click 1
sleep 0.3
expect_alive "units found by typing"
echo "ok  units found by typing: Druck, pound, kilo"
send_keys alt+d s
show 'Ergebnisliste speichern'
xdotool key ctrl+a
type_in "$work/ergebnisse.csv"
wait_gone 'Ergebnisliste speichern'
[ -f "$work/ergebnisse.csv" ] || fail "Datei > Ergebnisliste speichern wrote no file"
grep -Eq $'^1[;,]psf[;,][^;]+[;,]kPa\r$' "$work/ergebnisse.csv" \
  || fail "the saved list holds '$(cat -A "$work/ergebnisse.csv")', not 1 psf = ... kPa"
echo "ok  Datei > Ergebnisliste speichern -> $(tr -d '\r' <"$work/ergebnisse.csv")"

# Languages: each switch is stored in the first byte of CONVERT.INI.
item "Optionen > Sprache > Englisch" '' alt+o s e
[ "$(od -An -tu1 -N1 CONVERT.INI | tr -d ' ')" = 1 ] || fail "English not stored"
# In English now (the German custom dialog gives Alt+H to two buttons).
password_field() { head -c 22 CONVERT.INI | tail -c 20 | tr -d ' \000'; }

# The editor of a standard category, the unit name dialog, and from a factor cell the
# factor dialog and its calculator.
send_keys alt+f d l
show 'Length database'
editor=$shown
xdotool key alt+a
show 'Add unit'
xdotool key F1
show 'Mensuro Help'
xdotool key Escape
wait_gone 'Mensuro Help' 'Escape in the help opened from Add unit'
show 'Add unit'
xdotool key Escape
wait_gone 'Add unit'
geometry "$editor"
xdotool mousemove --window "$editor" $((gw / 2)) 120 click 1 # a factor cell of the third row
show 'Factor input'
xdotool mousemove --window "$shown" 188 100 click 1 # the calculator button
show 'Calculator'
for title in 'Calculator' 'Factor input' 'Length database'; do
  show "$title"
  xdotool key Escape
  wait_gone "$title"
done
expect_alive "editor, unit dialogs and calculator"
echo "ok  Database > Length -> editor, Add unit, F1 there, Factor input, Calculator"

# A custom file added as a new file, then its editor from Other/Custom.
send_keys alt+o c
show 'Add/edit/delete custom file names'
xdotool key --delay 80 alt+n alt+a
show 'New file'
type_in Myunits
wait_gone 'New file'
show 'Add/edit/delete custom file names'
xdotool key alt+c
wait_gone 'Add/edit/delete custom file names'
[ -f Myunits.VAL ] || fail "no Myunits.VAL"
item "Database > Other/Custom > Myunits" '^Myunits database\|$' alt+f d o Return

# A password: asked for by the editor and the custom dialog, not by the temperature
# converter; wrong entries may be retried; given empty twice it goes.
send_keys alt+o p
show 'Define password'
type_in geheim1
type_in geheim1
wait_gone 'Define password'
[ -n "$(password_field)" ] || fail "no password stored"
send_keys alt+f d l
show 'Password entry'
xdotool key F1
show 'Mensuro Help'
xdotool key Escape
wait_gone 'Mensuro Help' 'Escape in the help opened from Password entry'
show 'Password entry'
type_in falsch
show 'Error!'
xdotool key Return
wait_gone 'Error!'
show 'Password entry'
type_in GEHEIM1
show 'Length database'
xdotool key Escape
wait_gone 'Length database'
echo "ok  Database > Length with a password -> Password entry, F1 there, Error!, Length database"
item "Options > Temperature converter (with a password)" '^Temperature converter\|$' alt+o t
item "Options > Custom file name management (cancelled)" '^Password entry\|$' alt+o c
send_keys alt+o p
show 'Password entry'
type_in geheim1
show 'Define password'
xdotool key Return
sleep 0.2
xdotool key Return
wait_gone 'Define password'
[ -z "$(password_field)" ] || fail "the password was not removed"
item "Options > Custom file name management (no password)" '^Add/edit/delete custom file names\|$' alt+o c
echo "ok  Options > Password-protect database: set, asked for, removed"

item "Options > Language > French" '' alt+o l f
[ "$(od -An -tu1 -N1 CONVERT.INI | tr -d ' ')" = 2 ] || fail "French not stored"
item "Options > Langue > Allemand" '' alt+o l a
[ "$(od -An -tu1 -N1 CONVERT.INI | tr -d ' ')" = 0 ] || fail "German not stored"

# Exit from the menu, with a help window open: the program ends with exit code 0.
focus "$main"
xdotool key --delay 60 alt+h i
wait_window 'Mensuro Help' >/dev/null || fail "no help window"
focus "$main"
xdotool key --delay 60 alt+d b
wait_exit
[ "$e2e_exit_code" = 0 ] || fail "Datei > Beenden ended with exit code $e2e_exit_code"
echo "ok  Datei > Beenden with help open -> exit code 0"

# Exit from the tool bar.
start
click_tool 2
wait_exit
[ "$e2e_exit_code" = 0 ] || fail "the Exit button ended with exit code $e2e_exit_code"
echo "ok  tool bar Exit -> exit code 0"

# The first start on an English desktop is in English, and stores nothing yet.
work=$e2e_dir/english
mkdir -p "$work"
cp "$data"/*.VAL "$work/"
cd "$work"
desktop=en_US.UTF-8
start
item "First start in English: Options > Temperature converter" '^Temperature converter\|$' alt+o t
[ "$(stat -c %s CONVERT.INI)" = 0 ] || fail "the first start stored a language"
send_keys alt+f e
wait_exit
echo "convert menu walk: passed"
