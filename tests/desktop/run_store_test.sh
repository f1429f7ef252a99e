#!/usr/bin/env bash
# Drives the real little-loft executable against its save folder.
#   run_store_test.sh MODE EXE TEST_RESOURCES GAME_RESOURCES
# Exit 0 passes, 77 skips (no Xvfb), anything else fails.
set -uo pipefail
mode=$1 exe=$2 testres=$3 gameres=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/ll-store-XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME"
data=$work/save

fail() { echo "FAIL: $*" >&2; exit 1; }

scene_args=()
if [ ! -f "$gameres/scenes/Title.json" ]; then
  scene_args=(--scene DeskShowcase --resources "$testres")
fi

# What the save file holds, read with a scene that has no controllers.
dump_store() {
  printf 'dump\n' >"$work/dump.txt"
  "$exe" --headless --scene DeskDraw --resources "$testres" --data-dir "$data" --script "$work/dump.txt" \
    >"$work/dump.json" 2>"$work/dump.err" || fail "reading the store back failed: $(cat "$work/dump.err")"
}

# The save folder's files, with sizes and times; the shared index that a
# reader of a running game's save maps is left out.
listing() { (cd "$data" && find . -path ./save.db-shm -prune -o -type f -printf '%p %s %T@\n' | sort); }

case "$mode" in
second-copy)
  command -v xvfb-run >/dev/null 2>&1 || { echo "SKIP: xvfb-run is not installed"; exit 77; }
  cat >"$work/both.sh" <<'SCRIPT'
exe=$1 data=$2 work=$3; shift 3
SDL_AUDIODRIVER=dummy "$exe" "$@" --window 360x640 --data-dir "$data" --quit-after 6 2>"$work/first.err" &
first=$!
for _ in $(seq 100); do [ -s "$data/save.db" ] && [ -e "$data/save.db.lock" ] && break; sleep 0.1; done
sleep 0.5
(cd "$data" && find . -path ./save.db-shm -prune -o -type f -printf '%p %s %T@\n' | sort) >"$work/before"
printf 'dump\n' >"$work/dump.txt"
"$exe" --headless --data-dir "$data" --script "$work/dump.txt" >"$work/headless.out" 2>"$work/headless.err"
echo $? >"$work/headless.rc"
# No dialogue can be clicked away here: the dummy driver has none, so the
# message goes to the log only.
SDL_VIDEODRIVER=dummy "$exe" "$@" --data-dir "$data" 2>"$work/window.err"
echo $? >"$work/window.rc"
(cd "$data" && find . -path ./save.db-shm -prune -o -type f -printf '%p %s %T@\n' | sort) >"$work/after"
wait $first
echo $? >"$work/first.rc"
SCRIPT
  xvfb-run -a -s "-screen 0 800x1000x24 -nolisten tcp" bash "$work/both.sh" "$exe" "$data" "$work" "${scene_args[@]}"
  [ "$(cat "$work/headless.rc")" != 0 ] || fail "a second game in scripted play exited 0"
  grep -q "already running on this save" "$work/headless.err" || fail "unclear: $(cat "$work/headless.err")"
  [ "$(cat "$work/window.rc")" != 0 ] || fail "a second game in a window exited 0"
  grep -q "already running on this save" "$work/window.err" || fail "unclear: $(cat "$work/window.err")"
  diff "$work/before" "$work/after" >/dev/null || fail "the second game touched the save: $(diff "$work/before" "$work/after")"
  [ "$(cat "$work/first.rc")" = 0 ] || fail "the first game exited with $(cat "$work/first.rc"): $(cat "$work/first.err")"
  dump_store
  grep -q '"lovemaxnotifi"' "$work/dump.json" || fail "the first game did not save at its end: $(cat "$work/dump.json")"
  echo "second copies exited $(cat "$work/headless.rc") and $(cat "$work/window.rc"): $(head -1 "$work/headless.err")"
  ;;
file-size-limit)
  big=$(head -c 30000 /dev/zero | tr '\0' 'x')
  printf 'set big string %s\nset lovelv int 6\ndump\n' "$big" >"$work/fill.txt"
  "$exe" --headless --scene DeskDraw --resources "$testres" --data-dir "$data" --script "$work/fill.txt" \
    >/dev/null 2>"$work/fill.err" || fail "filling the save failed: $(cat "$work/fill.err")"
  printf 'set lovelv int 7\nset more string %s\ndump\n' "$big" >"$work/more.txt"
  # 16 KiB: less than the save and its good copy.
  (ulimit -f 16; exec "$exe" --headless --scene DeskDraw --resources "$testres" --data-dir "$data" \
    --script "$work/more.txt" >/dev/null 2>"$work/limited.err")
  rc=$?
  [ $rc -lt 128 ] || fail "the game was killed by signal $((rc - 128)) at the file-size limit"
  grep -q "no room" "$work/limited.err" || fail "no 'no room' notice: $(cat "$work/limited.err")"
  dump_store
  grep -q "\"value\": \"$big\"" "$work/dump.json" || fail "the big value was lost"
  grep -A2 '"lovelv"' "$work/dump.json" | grep -Eq '"value": (6|7)' || fail "lovelv was lost: $(grep -A2 lovelv "$work/dump.json")"
  echo "exit $rc at the limit: $(grep -m1 'no room' "$work/limited.err")"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
