#!/usr/bin/env bash
# Runs a command on its own virtual display. The display number starts from a random base
# so that test runs of several checkouts on one machine do not share a server. A virtual
# server that goes away under a loaded machine gets one more try on a fresh display; a real
# failure fails both times.
for attempt in 1 2; do
  xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" "$@" && exit 0
  status=$?
  [ "$attempt" = 1 ] && echo "under-xvfb: exit status $status, trying once more on a new display" >&2
done
exit "$status"
