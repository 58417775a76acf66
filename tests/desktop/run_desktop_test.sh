#!/usr/bin/env bash
# Runs a command in a fresh X server with the openbox window manager and a
# session bus, as a person's desktop would have them:
#   run_desktop_test.sh PYTHON SCRIPT [ARGS...]
# The screen is 1280x1024 at 24 bits, or as KALORIN_SCREEN gives it
# (WIDTHxHEIGHTxDEPTH, say 1024x600x24 for a netbook).
# When a tool that this needs is missing, says which and exits with 77, which
# ctest reports as a skipped test.
set -euo pipefail
missing=()
for tool in xvfb-run dbus-run-session openbox xprop; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if ! command -v "$1" >/dev/null 2>&1; then
  missing+=("$1")
elif [[ "$(basename "$1")" == python* ]] && ! "$1" -c 'import pyatspi' >/dev/null 2>&1; then
  missing+=("pyatspi for $1")
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: the desktop test needs ${missing[*]} (make test installs them)"
  exit 77
fi
screen=${KALORIN_SCREEN:-1280x1024x24}
if ! [[ "$screen" =~ ^[1-9][0-9]*x[1-9][0-9]*x(8|16|24|32)$ ]]; then
  echo "FAIL KALORIN_SCREEN=$screen is not WIDTHxHEIGHTxDEPTH, say 1024x600x24"
  exit 1
fi
# The command's own exit code, kept apart from xvfb-run's: a test may end the
# X server itself, and xvfb-run then fails when it cleans up after it.
status=$(mktemp)
trap 'rm -f "$status"' EXIT
xvfb_rc=0
xvfb-run -a -s "-screen 0 $screen" dbus-run-session -- bash -c '
  status=$1
  shift
  openbox >/dev/null 2>&1 &
  wm=$!
  # xprop succeeds also while the property is missing: wait for its value,
  # which openbox sets once it manages the screen.
  # An openbox that ends before it manages the screen is started again.
  for _ in $(seq 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id #" && break
    if ! kill -0 $wm 2>/dev/null; then
      openbox >/dev/null 2>&1 &
      wm=$!
    fi
    sleep 0.05
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id #"; then
    echo "FAIL openbox did not take over the screen within 20 seconds"
    echo 1 >"$status"
    exit 1
  fi
  "$@"; rc=$?
  kill $wm 2>/dev/null || true
  echo $rc >"$status"
  exit $rc' bash "$status" "$@" || xvfb_rc=$?
rc=$(cat "$status")
exit "${rc:-$xvfb_rc}"
