#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the game.
#
# Unless TESSALY_CONTENT_SERVER is already set, it also serves the content the game downloads
# (winnable and daily deals, themes, the server configuration, network time) from a small
# tree on a free loopback port, making the tree first when there is none. Without that
# server the game still runs, on its built-in deals.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TESSALY_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

if [ -n "${TESSALY_CONTENT_SERVER:-}" ]; then
  exec "$build/bin/tessaly" "$@"
fi

content=${TESSALY_CONTENT_DIR:-$build/content}
if [ ! -f "$content/deployment.env" ]; then
  echo "Making a small content tree in $content ..." >&2
  "$build/bin/tessaly-content" build "$content" --small 20 ||
    echo "The content tree could not be made; the game plays its built-in deals." >&2
fi

server_pid=
if [ -f "$content/deployment.env" ]; then
  coproc CONTENT_SERVER { exec "$build/bin/tessaly-content" serve "$content" --port 0 2>"$build/content-server.log"; }
  server_pid=$CONTENT_SERVER_PID
  trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true' EXIT
  line=
  if read -r -t 10 line <&"${CONTENT_SERVER[0]}" && [[ $line == "listening on "* ]]; then
    base=${line#listening on }
    export TESSALY_CONTENT_SERVER=$base TESSALY_TIME_SERVER=${base}time
    # How many deals the tree holds: TESSALY_WIN_DATA_COUNT=...
    count=$(grep '^TESSALY_WIN_DATA_COUNT=' "$content/deployment.env" | cut -d= -f2 || true)
    [ -n "$count" ] && export TESSALY_WIN_DATA_COUNT=$count
  else
    echo "The content server did not start (see $build/content-server.log); playing offline." >&2
  fi
fi

status=0
"$build/bin/tessaly" "$@" || status=$?
exit $status
