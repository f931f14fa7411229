#!/usr/bin/env bash
# Runs a command on its own virtual display. xvfb-run picks a free display itself (-a), from a
# random base so that test runs of several checkouts on one machine seldom race for one.
# The server does not reset when its last client leaves (-noreset): a test that closes its
# window and opens another would otherwise find no display while the server starts over.
# A server that does not come up (xvfb-run then runs the command anyway, on a display that is
# not there) gets one more try on a fresh display; once the command has started on a live
# display, its status is the answer, a failure included.
started=$(mktemp -t under-xvfb.XXXXXX)
trap 'rm -f "$started"' EXIT
for attempt in 1 2; do
  rm -f "$started"
  xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24 -noreset" \
    sh -c '[ -S "/tmp/.X11-unix/X${DISPLAY#:}" ] || exit 1; : > "$0"; exec "$@"' "$started" "$@"
  status=$?
  [ -e "$started" ] && exit "$status"
  echo "under-xvfb: the virtual display did not start (status $status), trying once more" >&2
done
exit "$status"
