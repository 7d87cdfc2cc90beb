#!/usr/bin/env bash
# The converter's command line as scripts and users meet it: conversions from the
# arguments and from standard input, the check of unit files, the messages and exit
# codes, no window library loaded, and every other command line handed to the window
# program.
source "$(dirname "$0")/lib.sh"
program=$1
data=$2

out=$e2e_dir/out
err=$e2e_dir/err
# run EXPECTED-EXIT-CODE ARGUMENTS...: runs the program, standard input from $input.
input=/dev/null
run() {
  local expected=$1 code=0
  shift
  "$program" "$@" <"$input" >"$out" 2>"$err" || code=$?
  [ "$code" = "$expected" ] || fail "'$*' exited with $code, expected $expected; it wrote: $(cat "$out" "$err")"
}
expect_out() { [ "$(cat "$out")" = "$1" ] || fail "standard output was '$(cat "$out")', expected '$1'"; }
expect_err() { [ "$(cat "$err")" = "$1" ] || fail "standard error was '$(cat "$err")', expected '$1'"; }

if ldd "$program" | grep -i 'qt'; then fail "the command line loads a Qt library"; fi
echo "ok  no Qt library loaded"

run 0 --data "$data" --convert "36 km/h" m/s
expect_out "36 km/h = 10 m/s"
expect_err ""
run 0 --convert 100 °C °F --data="$data"
expect_out "100 °C = 212 °F (temperature)"
run 0 --data "$data" --convert --difference "100 °C" °F
expect_out "100 °C = 180 °F (difference)"
echo "ok  conversions from the arguments"

run 1 --data "$data" --convert "1 km" s
expect_out ""
expect_err "mensuro: cannot convert km (Length) to s (Time)"
run 1 --data "$data" --convert "1 a" a
expect_err 'mensuro: ambiguous: "a" is in Area and Time: write Area:a or Time:a'
run 1 --data "$data" --convert "1.000,5 km" m
expect_err 'mensuro: "1.000,5" is not a number'
run 1 --data "$e2e_dir/nowhere" --convert "1 km" m
expect_err "mensuro: $e2e_dir/nowhere: no such folder"
run 1 --convert "1 km" m --check
expect_err "mensuro: --convert and --check do not go together"
echo "ok  errors name what is wrong, on one line"

input=$e2e_dir/lines
printf '%s\n' '# value, unit, unit wanted' '36 km/h m/s' '' '1 "fl oz (US)" ml' \
  '2,5 km/hr m/s' $'1\tlb/gal (US)\tkg/l\r' '-40 °C °F' >"$input"
run 1 --data "$data" --convert
expect_out "36 km/h = 10 m/s
1 fl oz (US) = 29.5735295625 ml
1 lb/gal (US) = 0.119826427316897 kg/l
-40 °C = -40 °F (temperature)"
expect_err 'mensuro: line 5: unknown unit "hr"'
input=/dev/null
echo "ok  conversions from standard input"

# A folder of its own: the standard files and one mistyped factor (km to m).
mkdir "$e2e_dir/check"
cp "$data"/*.VAL "$e2e_dir/check/"
run 0 --check "$e2e_dir/check"
expect_out "13 unit files checked: all factors agree"
awk '/^"km"/ { row = NR } row && NR == row + 7 { $0 = " 1001\r" } { print }' "$data/Length.VAL" >"$e2e_dir/check/Length.VAL"
printf ' 1 \r\n"x"\r\n' >"$e2e_dir/check/Broken.val"
run 1 --check "$e2e_dir/check"
expect_out "Broken.val: It ends early, entries are missing after line 2
Length.VAL: 1 km = 1001 m, expected 1000 m
14 unit files checked: 1 disagreement, 1 not readable"
run 1 --check "$e2e_dir/check/Length.VAL"
expect_out "Length.VAL: 1 km = 1001 m, expected 1000 m
1 unit file checked: 1 disagreement"
echo "ok  the check finds the mistyped factor"

# The window's working folder before the window ever started there: the shipped files.
export XDG_DATA_HOME=$e2e_dir/home
mkdir "$XDG_DATA_HOME"
run 0 --convert "1 psi" kPa
expect_out "1 psi = 6.89475729316836 kPa"
[ ! -e "$XDG_DATA_HOME/mensuro" ] || fail "the command line created the working folder"
run 0 --check
expect_out "13 unit files checked: all factors agree"
echo "ok  the window's working folder by default"

# --help, --version and a wrong option are answered here too, before any window library.
cd "$e2e_dir/home"
run 0 --help
grep -q '^Usage: mensuro ' "$out" && grep -q -- '--convert \[--difference\]' "$out" && grep -q -- '--check' "$out" ||
  fail "--help does not describe the command line: $(cat "$out")"
run 0 --version
[[ $(head -n 1 "$out") == "mensuro "[0-9]* ]] || fail "--version printed $(cat "$out")"
run 2 --verbose
grep -q "unknown option '--verbose'" "$err" || fail "--verbose: $(cat "$err")"
[ -z "$(ls -A "$e2e_dir/home")" ] || fail "the answers created $(ls -A "$e2e_dir/home")"
cd - >/dev/null
echo "ok  --help, --version and a wrong option, without a window"

# Anything else starts the window program, here on a folder of its own.
start_display
mkdir "$e2e_dir/work"
start_program "$program" "$e2e_dir/work"
wait_window 'Mensuro - .*' >/dev/null || fail "the window program did not start"
echo "ok  other command lines start the window program"
