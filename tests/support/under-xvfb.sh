#!/usr/bin/env bash
# Runs a command on its own virtual display. The display number starts from a random base
# so that test runs of several checkouts on one machine do not share a server.
exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" "$@"
