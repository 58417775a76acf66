#!/usr/bin/env bash
# Runs a command in a fresh X server with the openbox window manager and a
# session bus, as a person's desktop would have them:
#   run_desktop_test.sh COMMAND [ARGS...]
set -euo pipefail
exec xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && break; sleep 0.1; done
  "$@"; rc=$?
  kill $wm 2>/dev/null || true
  exit $rc' bash "$@"
