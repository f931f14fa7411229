# Read by CTest before the tests run; they inherit its environment. The game's built-in
# content server is a fixed port on this machine, where a developer may be serving content
# by hand: a test would then meet whatever that server says, or wait on it. Tests that start
# the game without a server of their own point it at a port where nothing listens instead.
set(ENV{TESSALY_CONTENT_SERVER} "http://127.0.0.1:9/")
set(ENV{TESSALY_TIME_SERVER} "http://127.0.0.1:9/time")
