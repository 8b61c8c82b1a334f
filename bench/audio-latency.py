#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The sound's latency: from a key press to its sound reaching the audio device.

    python3 bench/audio-latency.py BUILD [RUNS]        (default 10 runs)

Each run starts the game on a virtual X server of its own, in a copy of BUILD/game, with SDL's
disk audio driver writing into a pipe that this script reads as the device would play it (the
driver writes each buffer in real time, at the moment a card would take it). Once the new game's
sound is over, it presses Right; the figure's spawn sound is the first sound after that, and the
time from the press to the arrival of its first sample is one measurement. The game adds its
wait for the next pass (0..20 ms) and the device's buffer of 512 frames (10.7 ms).

Prints each run's latency, split at the pass that read the press (from the game's own pass log,
on the same steady clock), and the median and maximum. The disk driver writes through a 4 KB
stdio buffer, so the pipe gets the frames 2048 at a time (42.7 ms): a run's figure is an upper
bound, up to that much above the moment the game's callback mixed the sound.
"""
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

RATE = 48000
BOUND = 30.0  # seconds any wait may take on a loaded machine


class Keyboard:
    """Presses keys through the X server's test extension from this process, so that the moment
    of a press is known to the millisecond (a fresh xdotool takes tens of milliseconds to start
    on a loaded machine)."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the display")

    def press(self, name):
        """Presses and releases a key; returns the moment the press left for the server."""
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.x11.XFlush(self.display)
        moment = time.monotonic()
        self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XFlush(self.display)
        return moment


def wait_for(condition, what):
    deadline = time.monotonic() + BOUND
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError("timed out waiting for " + what)
        time.sleep(0.002)


class Device:
    """Reads the disk driver's pipe as it is written, and notes when the first sound after a
    given moment arrived. All the work happens on its own thread, so that it reads each of the
    driver's writes as it comes."""

    def __init__(self, path):
        self.frames = 0
        self.armed = None
        self.heard = None
        self.done = threading.Event()
        self.thread = threading.Thread(target=self.read, args=(path,), daemon=True)
        self.thread.start()

    def arm(self, moment):
        self.armed = moment

    def read(self, path):
        fd = os.open(path, os.O_RDONLY)
        try:
            while True:
                data = os.read(fd, 4096)
                if not data:
                    return
                now = time.monotonic()
                self.frames += len(data) // 2
                if self.armed is not None and self.heard is None and now >= self.armed and \
                        data.strip(b"\0"):
                    self.heard = now
                    self.done.set()
        finally:
            os.close(fd)


def one_run(build, work, index, keyboard):
    game = os.path.join(work, "game%d" % index)
    shutil.copytree(os.path.join(build, "game"), game)
    pipe = os.path.join(work, "audio%d.raw" % index)
    os.mkfifo(pipe)
    pass_log = os.path.join(work, "passes%d.log" % index)
    env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="disk", WANDER_PASS_LOG=pass_log,
               SDL_DISKAUDIOFILE=pipe, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"))
    game_proc = subprocess.Popen([os.path.join(build, "bin", "wander"), "--no-config"], cwd=game,
                                 env=env, stderr=subprocess.DEVNULL)
    try:
        device = Device(pipe)
        # The new game's sound, then a second of silence: nothing sounds until a spawn.
        wait_for(lambda: device.frames > 2 * RATE, "two seconds of sound")
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                 str(game_proc.pid)], capture_output=True, text=True,
                                timeout=BOUND).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], timeout=BOUND)
        device.arm(time.monotonic())
        pressed = keyboard.press("Right")
        if not device.done.wait(BOUND):
            raise RuntimeError("timed out waiting for the spawn's sound")
    finally:
        subprocess.run(["xdotool", "keydown", "Escape"], timeout=BOUND)
        try:
            game_proc.wait(timeout=BOUND)
        except subprocess.TimeoutExpired:
            game_proc.kill()
            game_proc.wait()
        subprocess.run(["xdotool", "keyup", "Escape"], timeout=BOUND)
    # The pass that read the press is the first to start after it (the game's log holds each
    # pass's start on the same steady clock).
    with open(pass_log) as log:
        starts = [int(line) / 1e9 for line in log if line.strip()]
    read_at = min(t for t in starts if t >= pressed)
    return device.heard - pressed, read_at - pressed


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    work = tempfile.mkdtemp(prefix="audio-latency.")
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    try:
        os.close(write_fd)
        with os.fdopen(read_fd) as display:
            os.environ["DISPLAY"] = ":" + display.readline().strip()
        keyboard = Keyboard()
        results = [one_run(build, work, i, keyboard) for i in range(runs)]
    finally:
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    print("run  press->device  press->pass that read it  that pass->device  (ms)")
    for i, (total, to_pass) in enumerate(results):
        print("%3d  %13.1f  %24.1f  %17.1f" % (i, total * 1e3, to_pass * 1e3, (total - to_pass) * 1e3))
    latencies = sorted(total * 1e3 for total, _ in results)
    print("key press to the device: median %.1f ms, max %.1f ms (device buffer 512 frames, "
          "10.7 ms)" % (latencies[len(latencies) // 2], latencies[-1]))


if __name__ == "__main__":
    main()
