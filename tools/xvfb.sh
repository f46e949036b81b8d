#!/bin/sh
# Sourced by the scripts that need an X display: when none is set, starts a
# private Xvfb and exports DISPLAY; the caller's exit stops it. QV_XVFB_SCREEN
# gives its screen as WIDTHxHEIGHTxDEPTH (1280x1024x24 when unset).
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${QV_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
    qv_xvfb_pid=$!
    sleep 1
    if kill -0 "$qv_xvfb_pid" 2>/dev/null; then
      export DISPLAY=":$n"
      trap 'kill $qv_xvfb_pid 2>/dev/null' EXIT
      trap 'kill $qv_xvfb_pid 2>/dev/null; exit 130' INT TERM
      break
    fi
  done
fi
