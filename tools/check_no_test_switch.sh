#!/bin/sh
# The headless switch of test builds stays out of the shipped game program:
#   check_no_test_switch.sh <shipped Quorvane_Game.exe> <test-build Quorvane_Game.exe>
# The test build must hold the option's name, so the search is known to find
# it where it is.
set -eu
option=--run-script
if ! grep -q -a -e "$option" "$2"; then
  echo "check_no_test_switch.sh: $2 lacks $option; the check would prove nothing" >&2
  exit 1
fi
if grep -q -a -e "$option" "$1"; then
  echo "check_no_test_switch.sh: $1 holds the test switch $option" >&2
  exit 1
fi
echo "no $option in $1"
