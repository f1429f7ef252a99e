#!/usr/bin/env bash
# Drives the real little-loft executable for the desktop tests.
#   run_desktop_test.sh MODE EXE IMAGE_STATS TEST_RESOURCES GAME_RESOURCES BUILD_DIR
# Exit 0 passes, 77 skips (no Xvfb), anything else fails.
set -uo pipefail
mode=$1 exe=$2 stats=$3 testres=$4 gameres=$5 build=$6

work=$(mktemp -d "${TMPDIR:-/tmp}/ll-desktop-XXXXXX")
trap 'rm -rf "$work"' EXIT
# Never touch the real user's save or cache.
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The title scene when the game has one, else the test showcase.
scene_args=()
if [ ! -f "$gameres/scenes/Title.json" ]; then
  scene_args=(--scene DeskShowcase --resources "$testres")
fi

with_display() {
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (Debian packages xvfb and xauth)"
    exit 77
  fi
  xvfb-run -a -s "-screen 0 1600x1600x24 -nolisten tcp" "$@"
}

case "$mode" in
screenshot)
  for size in 360x640 450x800 500x700; do
    out=$work/shot-$size.png
    with_display "$exe" "${scene_args[@]}" --window "$size" --screenshot "$out" --after 2 2>"$work/err" \
      || fail "little-loft exited with $? for $size: $(cat "$work/err")"
    [ -s "$out" ] || fail "no screenshot written for $size"
    read -r w h colours share < <("$stats" "$out") || fail "cannot read $out"
    # The canvas keeps 9:16 inside the window: 500x700 gives 394x700.
    case $size in
      360x640) ew=360 eh=640 ;;
      450x800) ew=450 eh=800 ;;
      500x700) ew=394 eh=700 ;;
    esac
    [ "$w" = "$ew" ] && [ "$h" = "$eh" ] || fail "screenshot of $size is ${w}x${h}, expected ${ew}x${eh}"
    [ "$colours" -gt 64 ] || fail "screenshot of $size has only $colours colours: blank?"
    awk -v s="$share" 'BEGIN { exit !(s < 0.6) }' || fail "one colour covers $share of the $size screenshot"
    echo "$size: ${w}x${h}, $colours colours, commonest colour covers $share"
  done
  ;;
quit-saves)
  data=$work/save
  # Read the save file back on a scene with no controllers, so that what is
  # shown is what the file holds.
  dump_store() {
    printf 'dump\n' >"$work/dump.txt"
    "$exe" --headless --scene DeskDraw --resources "$testres" --data-dir "$data" --script "$work/dump.txt" \
      >"$work/dump.json" 2>"$work/err" || fail "reading the store back failed: $(cat "$work/err")"
  }
  # A quit event after 1 s, as when the window is closed, and with the dummy
  # audio driver so the mixer is in play. The title sets "lovemaxnotifi" when
  # it starts and saves nothing before its logo sequence ends (2.5 s): only
  # the save at closing can have written it.
  SDL_AUDIODRIVER=dummy with_display "$exe" "${scene_args[@]}" --window 360x640 --data-dir "$data" \
    --quit-after 1 2>"$work/err"
  rc=$?
  [ $rc = 0 ] || fail "closing the window exited with $rc: $(cat "$work/err")"
  [ -s "$data/save.db" ] || fail "no save file in $data"
  dump_store
  grep -q '"lovemaxnotifi"' "$work/dump.json" || fail "closing did not save: $(cat "$work/dump.json")"
  grep -q '"logofirst"' "$work/dump.json" && fail "the logo sequence cannot have ended in 1 s"
  # A longer run goes on from that save: the first start is marked done.
  with_display "$exe" "${scene_args[@]}" --window 360x640 --data-dir "$data" --quit-after 4 2>"$work/err" \
    || fail "the second run exited with $?: $(cat "$work/err")"
  dump_store
  grep -A2 '"logofirst"' "$work/dump.json" | grep -q '"value": 99' \
    || fail "the store has no logofirst = 99: $(cat "$work/dump.json")"
  grep -A2 '"langfordata"' "$work/dump.json" | grep -q '"value": 0' \
    || fail "an English system gives an English first start: $(cat "$work/dump.json")"
  # A first start on a Russian system speaks Russian, and a language once
  # stored is kept whatever the system says later.
  data=$work/save-ru
  LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8 with_display "$exe" "${scene_args[@]}" --window 360x640 --data-dir "$data" \
    --quit-after 1 2>"$work/err" || fail "the Russian first start exited with $?: $(cat "$work/err")"
  dump_store
  grep -A2 '"langfordata"' "$work/dump.json" | grep -q '"value": 1' \
    || fail "a Russian system gives a Russian first start: $(cat "$work/dump.json")"
  LC_ALL=C.UTF-8 with_display "$exe" "${scene_args[@]}" --window 360x640 --data-dir "$data" --quit-after 1 \
    2>"$work/err" || fail "the second start exited with $?: $(cat "$work/err")"
  dump_store
  grep -A2 '"langfordata"' "$work/dump.json" | grep -q '"value": 1' \
    || fail "the stored language must stay: $(cat "$work/dump.json")"
  echo "saved on closing and exited 0; the first start speaks the system's language"
  ;;
headless)
  cat >"$work/ok.txt" <<'SCRIPT'
# a first start, a little play, and what is on screen
set testkey int 7
advance 1
dump
SCRIPT
  "$exe" --headless "${scene_args[@]}" --script "$work/ok.txt" --clock 2026-03-07T18:05:09Z --tz +09:00 --seed 3 \
    >"$work/out.json" 2>"$work/err" || fail "a good script exited with $?: $(cat "$work/err")"
  grep -q '"scene":' "$work/out.json" || fail "no dump: $(cat "$work/out.json")"
  grep -q '"testkey"' "$work/out.json" || fail "the set key is not in the dump"
  grep -q '"clock": "03/07/2026 18:05:10"' "$work/out.json" || fail "the clock did not move with the frames: $(grep clock "$work/out.json")"
  printf 'advance 1\n\nfly to the moon\ndump\n' >"$work/bad.txt"
  "$exe" --headless "${scene_args[@]}" --script "$work/bad.txt" >"$work/out2" 2>"$work/err2"
  rc=$?
  [ $rc = 1 ] || fail "a bad command exited with $rc, expected 1"
  grep -q '^line 3:' "$work/err2" || fail "the message does not name line 3: $(cat "$work/err2")"
  "$exe" --headless --script "$work/missing.txt" 2>"$work/err3" && fail "a missing script passed"
  "$exe" --headless --script "$work/ok.txt" --clock yesterday 2>"$work/err4"
  [ $? = 2 ] || fail "a bad --clock is not a usage error"
  echo "good script exit 0 with a dump; bad command exit 1 naming its line"
  ;;
no-display)
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$exe" "${scene_args[@]}" >"$work/out" 2>"$work/err"
  rc=$?
  [ $rc != 0 ] || fail "started with no display and exited 0"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "expected one line, got: $(cat "$work/err")"
  grep -q 'no display found' "$work/err" || fail "unclear message: $(cat "$work/err")"
  echo "no display: exit $rc, $(cat "$work/err")"
  ;;
cli)
  "$exe" --help >"$work/help" || fail "--help exited with $?"
  for f in --headless --data-dir --window --fullscreen --scene --resources --screenshot --after --network --play-ending; do
    grep -q -- "$f" "$work/help" || fail "--help does not mention $f"
  done
  "$exe" --version | grep -Eq '^Little Loft [0-9]+\.[0-9]+' || fail "--version: $("$exe" --version)"
  "$exe" --bogus 2>"$work/err"; [ $? = 2 ] || fail "an unknown flag is not a usage error"
  grep -q "unknown option '--bogus'" "$work/err" || fail "unclear: $(cat "$work/err")"
  for bad in "--window 12x" "--window 0x0" "--after 3" "--screenshot $work/x.png --after soon" "--data-dir" \
             "--play-ending 10" "--play-ending two" "--page 2" "--play-ending 1 --page 0"; do
    # shellcheck disable=SC2086
    "$exe" $bad 2>/dev/null; [ $? = 2 ] || fail "'$bad' is not a usage error"
  done
  echo "flags checked"
  ;;
install)
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed: $(tail -5 "$work/install.log")"
  for f in bin/little-loft share/applications/little-loft.desktop share/icons/hicolor/256x256/apps/little-loft.png \
           share/icons/hicolor/64x64/apps/little-loft.png share/little-loft/fonts/Lato-Regular.ttf share/little-loft/fonts/LICENCE-fonts-lato.txt \
           share/little-loft/fonts/PTS75F.ttf share/little-loft/fonts/LICENCE-fonts-paratype.txt; do
    [ -s "$prefix/$f" ] || fail "not installed: $f"
  done
  grep -q '^Exec=little-loft' "$prefix/share/applications/little-loft.desktop" || fail "the menu entry does not start the game"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/little-loft.desktop" || fail "invalid desktop file"
  fi
  read -r w h _ < <("$stats" "$prefix/share/icons/hicolor/256x256/apps/little-loft.png")
  [ "$w" = 256 ] && [ "$h" = 256 ] || fail "the icon is ${w}x${h}"
  # The installed copy finds its own resources, not the source tree's.
  mkdir -p "$prefix/share/little-loft/resources/scenes"
  cp "$testres/scenes/DeskDraw.json" "$prefix/share/little-loft/resources/scenes/InstalledOnly.json"
  cp -r "$testres/UI" "$prefix/share/little-loft/resources/"
  printf 'dump\n' >"$work/dump.txt"
  (cd / && "$prefix/bin/little-loft" --headless --scene InstalledOnly --script "$work/dump.txt") >"$work/out" 2>"$work/err" \
    || fail "the installed game did not find its resources: $(cat "$work/err")"
  grep -q '"scene": "InstalledOnly"' "$work/out" || fail "wrong scene: $(head -3 "$work/out")"
  echo "installed and found its resources"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
