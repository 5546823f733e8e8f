# SPDX-FileCopyrightText: The Mnemora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca (its own launcher, /usr/bin/orca) for a test, with two changes
that only concern the test's private session:

- Orca's debug log is written line by line, so that the test reads what Orca
  says as soon as Orca says it (Orca buffers it otherwise);
- Orca minds no other Orca of the same user: each test has a D-Bus session
  and accessibility bus of its own, and Orca would otherwise refuse to start
  beside another one, or kill it when told to replace it.

    run_orca.py ORCA_ARGUMENT...
"""

import builtins
import sys

LAUNCHER = "/usr/bin/orca"

opened = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if "w" in mode and "b" not in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return opened(file, mode, *args, **kwargs)


with opened(LAUNCHER) as launcher:
    code = compile(launcher.read(), LAUNCHER, "exec")
scope = {"__name__": "orca_launcher", "__file__": LAUNCHER}
exec(code, scope)
scope["otherOrcas"] = lambda: []
builtins.open = open_line_buffered
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(scope["main"]())
