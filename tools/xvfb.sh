#!/bin/sh
# Sourced by the scripts that need an X display: when none is set, starts a
# private Xvfb and exports DISPLAY; the caller's exit stops it. QV_XVFB_SCREEN
# gives its screen as WIDTHxHEIGHTxDEPTH (1280x1024x24 when unset: the
# editor's largest property sheets, 1120 pixels across and 789 down, then
# open whole, as on the desktop the editor is made for);
# QV_XVFB_FBDIR, when set, a folder where Xvfb keeps its screen as a file;
# QV_XVFB_DISPLAY, when set, the display number to take (one kept for the
# caller on a shared machine). Otherwise Xvfb picks a free display number itself and writes it once it accepts
# connections, so scripts started side by side never share a server. A
# screen started here is exported as QV_TEST_SCREEN: tests know then that
# Direct3D, DirectDraw and the depth are those of this Xvfb.
if [ -z "${DISPLAY:-}" ]; then
  qv_xvfb_out=$(mktemp)
  qv_xvfb_err=$(mktemp)
  qv_xvfb_n=""
  # A server that ends before it has a display (seen on a busy machine with
  # several starting at once) is started again; one that is slow to come up
  # is waited for up to two minutes.
  for qv_xvfb_try in 1 2 3; do
    : >"$qv_xvfb_out"
    Xvfb ${QV_XVFB_DISPLAY:+":$QV_XVFB_DISPLAY"} -displayfd 3 -screen 0 "${QV_XVFB_SCREEN:-1280x1024x24}" ${QV_XVFB_FBDIR:+-fbdir "$QV_XVFB_FBDIR"} -nolisten tcp \
      3>"$qv_xvfb_out" >"$qv_xvfb_err" 2>&1 &
    qv_xvfb_pid=$!
    for _ in $(seq 1 1200); do
      qv_xvfb_n=$(tr -dc 0-9 <"$qv_xvfb_out")
      [ -n "$qv_xvfb_n" ] && break
      kill -0 "$qv_xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$qv_xvfb_n" ] && break
    kill "$qv_xvfb_pid" 2>/dev/null || :
    wait "$qv_xvfb_pid" 2>/dev/null || :
  done
  if [ -n "$qv_xvfb_n" ]; then
    export DISPLAY=":$qv_xvfb_n"
    export QV_TEST_SCREEN="${QV_XVFB_SCREEN:-1280x1024x24}"
    # An Xvfb already gone must not turn the caller's exit status into a
    # failure (a failed command in an exit trap does so under set -e).
    trap 'kill $qv_xvfb_pid 2>/dev/null || :' EXIT
    trap 'kill $qv_xvfb_pid 2>/dev/null; exit 130' INT TERM
  else
    echo "xvfb.sh: Xvfb gave no display after $qv_xvfb_try tries; its last words:" >&2
    tail -n 5 "$qv_xvfb_err" >&2
  fi
  rm -f "$qv_xvfb_out" "$qv_xvfb_err"
fi
