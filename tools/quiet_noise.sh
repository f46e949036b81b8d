#!/bin/sh
# Passes a program's error output on, less the lines that Wine and the
# libraries below it print on a machine without what they look for, which
# say nothing about the program (run.sh reads the programs' output through
# it):
# - both programs ask for the MIDI devices at start; without a sound device
#   the ALSA library says that Wine found no MIDI sequencer. The programs go
#   on without it and name what they found in their reports;
# - the file dialogs (F1 and F2 in the game, every "参照" and the stage
#   files in the editor) list the drives with their names; Wine reads a
#   drive's name from its device and, where it may not open the device
#   behind a drive (drive Z:, the root folder, inside a container), says so
#   whatever WINEDEBUG asks, and goes on without the name.
# Every other line passes unchanged.
grep -v -e '^ALSA lib seq_hw\.c:[0-9]*:(snd_seq_hw_open) open /dev/snd/seq failed' \
  -e '^wine: Read access denied for device L"\\\\??\\\\[A-Z]:\\\\", FS volume label and serial are not available\.$'
# grep's status 1 (every line was left out) is no failure.
[ $? -le 1 ]
