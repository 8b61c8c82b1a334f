#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Waits on an X display for the first top-level window to be mapped (shown) and prints the
steady-clock time of that moment in nanoseconds (the clock of time.monotonic_ns, the same one as
std::chrono::steady_clock on Linux). Without a window manager a mapped window is visible.

    first_window.py READY-FILE TIMEOUT-SECONDS

Writes READY-FILE once it listens, so that the program under test starts only after that.
Prints nothing and exits 1 if no window is mapped in time.
"""
import ctypes
import ctypes.util
import select
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


def main():
    ready_file, timeout = sys.argv[1], float(sys.argv[2])
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("first_window.py: cannot open the display")
    x11.XSelectInput(display, x11.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(display, 0)
    with open(ready_file, "w") as ready:
        ready.write("listening\n")
    event = ctypes.create_string_buffer(192)  # an XEvent union; its first int is the type
    fd = x11.XConnectionNumber(display)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        while x11.XPending(display) > 0:
            x11.XNextEvent(display, event)
            if ctypes.c_int.from_buffer(event).value == MAP_NOTIFY:
                print(time.monotonic_ns())
                return
        select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
    sys.exit(1)


if __name__ == "__main__":
    main()
