#!/bin/sh
# tools/quiet_noise.sh leaves out Wine's and ALSA's known lines, as the
# programs print them, and passes every other line, in order.
#   quiet_noise_test.sh <root of the tree>
set -eu
out=$(printf '%s\n' \
  'ALSA lib seq_hw.c:466:(snd_seq_hw_open) open /dev/snd/seq failed: No such file or directory' \
  'err V[3] ( 2 , 4 )' \
  'wine: Read access denied for device L"\\??\\Z:\\", FS volume label and serial are not available.' \
  'wine: Read access denied for device L"\\??\\Z:\\", and something else' \
  'the game' | "$1/tools/quiet_noise.sh")
want='err V[3] ( 2 , 4 )
wine: Read access denied for device L"\\??\\Z:\\", and something else
the game'
if [ "$out" != "$want" ]; then
  printf 'got:\n%s\nwanted:\n%s\n' "$out" "$want" >&2
  exit 1
fi
# Nothing left is no failure.
printf '%s\n' 'ALSA lib seq_hw.c:1:(snd_seq_hw_open) open /dev/snd/seq failed' | "$1/tools/quiet_noise.sh"
echo "1 passed, 0 failed"
