#!/usr/bin/env bash
# The command line around scripted play.
#   script_cli_test.sh EXE cli|screenshot-save
# Exit 0 passes, 77 skips (no Xvfb), anything else fails.
set -uo pipefail
exe=$1 mode=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/ll-script-XXXXXX")
trap 'rm -rf "$work"' EXIT
# Never the real user's save or cache.
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The "clock" line of a dump, as seconds since 1970.
dump_clock() {
  local c
  c=$(grep -m1 '"clock":' "$1" | sed 's/.*"clock": "\(..\)\/\(..\)\/\(....\) \(.*\)".*/\3-\1-\2 \4/')
  date -u -d "$c" +%s
}

case "$mode" in
cli)
  # Scripts that cannot be read say why, and run nothing.
  "$exe" --headless --script "$work" 2>"$work/err"
  [ $? = 1 ] || fail "a folder as the script did not exit 1"
  grep -q "the script $work is a folder" "$work/err" || fail "unclear: $(cat "$work/err")"
  "$exe" --headless --script "$work/missing.txt" 2>"$work/err"
  [ $? = 1 ] || fail "a missing script did not exit 1"
  grep -q "cannot read the script $work/missing.txt: No such file" "$work/err" || fail "unclear: $(cat "$work/err")"
  if [ "$(id -u)" != 0 ]; then  # root reads everything
    printf 'dump\n' >"$work/locked.txt"
    chmod 000 "$work/locked.txt"
    "$exe" --headless --script "$work/locked.txt" >"$work/out" 2>"$work/err"
    [ $? = 1 ] || fail "an unreadable script did not exit 1"
    grep -q "Permission denied" "$work/err" || fail "unclear: $(cat "$work/err")"
  fi

  # Standard input, one line at a time: each dump arrives while the game
  # waits for the next line, so a tool can answer what it sees.
  coproc GAME { "$exe" --headless --script - 2>"$work/err"; }
  # Bash forgets these when the game ends.
  pid=$GAME_PID to_game=${GAME[1]} from_game=${GAME[0]}
  printf 'set logofirst int 99\nset helpf int 1\nadvance 3\ndump\n' >&"$to_game"
  scene="" line=""
  while IFS= read -r -t 30 line <&"$from_game"; do
    case $line in *'"scene":'*) scene=$line ;; '}') break ;; esac
  done
  [ "$line" = "}" ] || fail "no dump came while the game waited for more: $(cat "$work/err")"
  case $scene in *'"Main"'*) ;; *) fail "the first dump shows $scene" ;; esac
  printf 'tap Title\ntap Notice/Window/Close\ntap Canvas/TalkButton\nexpect store talk int 4\nexpect store talk int 9\n' >&"$to_game"
  exec {to_game}>&-
  wait "$pid"
  rc=$?
  [ $rc = 1 ] || fail "a failed expectation from standard input exited $rc"
  grep -q "^line 9: expected 'talk' to be int 9; found int 4" "$work/err" || fail "unclear: $(cat "$work/err")"
  echo "script from standard input: a dump at once, failures by line"

  # A kept save plays on the real clock: it never goes back between runs.
  printf 'dump\n' >"$work/dump.txt"
  before=$(date -u +%s)
  "$exe" --headless --data-dir "$work/save" --script "$work/dump.txt" >"$work/1.json" 2>"$work/err" \
    || fail "a run on a kept save failed: $(cat "$work/err")"
  first=$(dump_clock "$work/1.json")
  [ $((first - before)) -ge -1 ] && [ $((first - before)) -le 60 ] \
    || fail "the clock of a kept save starts at $first, not now ($before)"
  sleep 1
  "$exe" --headless --data-dir "$work/save" --script "$work/dump.txt" >"$work/2.json" 2>"$work/err" \
    || fail "the second run failed: $(cat "$work/err")"
  second=$(dump_clock "$work/2.json")
  [ "$second" -gt "$first" ] || fail "the second run's clock ($second) is not after the first's ($first)"
  # Without a kept save, runs stay alike.
  "$exe" --headless --script "$work/dump.txt" >"$work/3.json" || fail "a run in memory failed"
  grep -q '"clock": "03/07/2026 18:05:09"' "$work/3.json" \
    || fail "the default clock moved: $(grep clock "$work/3.json")"
  echo "a kept save runs on the real clock ($first, then $second)"
  ;;
screenshot-save)
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (Debian packages xvfb and xauth)"
    exit 77
  fi
  mkdir -p "$work/tmp"
  TMPDIR=$work/tmp SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x1600x24 -nolisten tcp" \
    "$exe" --window 360x640 --screenshot "$work/shot.png" --after 1 2>"$work/err" \
    || fail "the screenshot run exited with $?: $(cat "$work/err")"
  [ -s "$work/shot.png" ] || fail "no screenshot written"
  [ ! -e "$XDG_DATA_HOME/little-loft" ] || fail "the screenshot played on the player's save: $(ls -R "$XDG_DATA_HOME")"
  [ -z "$(ls -A "$work/tmp")" ] || fail "the screenshot's own save was left behind: $(ls -A "$work/tmp")"
  echo "the screenshot left the player's save alone"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
