#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) and stops the server afterwards. The server
# picks a free display number itself (-displayfd), so parallel runs never collide.
#   bash scripts/with-xvfb.sh build-test/window_tests
set -euo pipefail
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "with-xvfb: Xvfb is not installed (bash scripts/install-deps.sh installs it)" >&2
  exit 1
fi
tmp="$(mktemp -d)"
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1600x1600x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
server=$!
# Should this script be killed outright (a test runner's timeout), the server goes too.
( while kill -0 $$ 2>/dev/null; do sleep 1; done; kill "$server" 2>/dev/null ) >/dev/null 2>&1 &
for _ in $(seq 1 200); do
  if [ -s "$tmp/display" ] && grep -q '[0-9]' "$tmp/display"; then break; fi
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with-xvfb: Xvfb stopped at start:" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
if ! grep -q '[0-9]' "$tmp/display"; then
  echo "with-xvfb: Xvfb did not report a display within 10 s" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(tr -dc '0-9' <"$tmp/display")"
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11
set +e
"$@"
status=$?
set -e
exit "$status"
