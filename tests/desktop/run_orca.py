#!/usr/bin/python3
# Debian's Orca as a player runs it, with its default settings, for the
# desktop tests: what it would say goes to a log, one "SPEECH OUTPUT: '…'"
# line per utterance, written as it happens. Orca's own launcher would not
# do: its log is block-buffered, and it refuses to start while any other
# Orca of the same user runs, even one on another test's private bus.
# speech-dispatcher is kept out: where it is installed but has no voice,
# Orca blocks at the first interruption; without it, Orca only logs.
#
#   run_orca.py LOG PREFERENCES_FOLDER
import sys

sys.modules["speechd"] = None  # its import fails, so Orca finds no speech server

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402

orca.getSettingsManager().activate(sys.argv[2], {})
sys.exit(orca.main())
