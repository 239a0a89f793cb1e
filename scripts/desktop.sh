# shellcheck shell=bash
# A throwaway Windows desktop: a Wine prefix and an X display, both gone when the script ends.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/dakul
wineserver=$cache/wine32/wineserver
export WINE=$cache/wine32/wine WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="

mkdir -p "$cache"
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix
started=()

end_desktop() {
  if [[ -d $WINEPREFIX ]]; then "$wineserver" -k || true; fi
  if ((${#started[@]})); then kill "${started[@]}" 2>/dev/null || true; fi
  wait
  rm -rf "$scratch"
}
trap end_desktop EXIT

# wait_until WHAT COMMAND...
wait_until() {
  local deadline=$((SECONDS + 120))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "gave up waiting for $1"
    sleep 0.05
  done
}

# Fills the cache with Wine and a pristine prefix, unless it has them.
prepare_wine() {
  flock 9
  [[ -x $WINE ]] || "$root/scripts/make-wine32" "$cache/wine32"
  [[ ! -d $cache/prefix ]] || return 0
  say "Making a Wine prefix in $cache"
  local -x WINEPREFIX=$cache/unfinished-prefix
  rm -rf "$WINEPREFIX" "$cache/system32"
  # Wine makes a prefix for its first program. Without mshtml, nothing in it would open .txt files.
  DISPLAY='' "$WINE" reg add 'HKCR\.txt' /ve /d txtfile /f >"$cache/wineboot.log" 2>&1 9>&- ||
    fail "Wine does not start: see $cache/wineboot.log"
  "$wineserver" -w
  # Every desktop gets a copy of the prefix: its 600 MB of libraries are better shared, as links.
  mv "$WINEPREFIX/drive_c/windows/system32" "$cache"
  cp -as "$cache/system32" "$WINEPREFIX/drive_c/windows"
  mv "$WINEPREFIX" "$cache/prefix"
} 9>"$cache/lock"

make_prefix() {
  prepare_wine
  cp -a "$cache/prefix" "$WINEPREFIX"
}

need_display() { need xvfb openbox xdotool; }

# Starts a display whose pixels can be read from the file $FRAMEBUFFER.
start_display() {
  need_display
  Xvfb -displayfd 3 -screen 0 1280x900x24 -fbdir "$scratch" -nocursor -noreset \
    3>"$scratch/display" >"$scratch/display.log" 2>&1 &
  started+=($!)
  wait_until "the X display" test -s "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  export DISPLAY FRAMEBUFFER=$scratch/Xvfb_screen0

  XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch \
    openbox --sm-disable --startup "touch '$scratch/managed'" >>"$scratch/display.log" 2>&1 &
  started+=($!)
  wait_until "the window manager" test -e "$scratch/managed"
}
