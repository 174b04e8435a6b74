#!/usr/bin/env python3
"""Whole-process figures of the portal's web view, on a private Xvfb display: time from
launch to the page's first message and to its first frame on screen (the centre of the
screen, where the game window opens, turns from the splash scene's black to the page's
colours), and resident memory with the web view open against the same windowed run without.

    xvfb-run -a -s "-screen 0 1600x900x24" bench/portal.py build/dev/src/app/icecream [--runs 5]
"""
import argparse
import ctypes
import os
import re
import statistics
import subprocess
import tempfile
import time

PAGE_UP = re.compile(r"On Kelvano Command : state")


class Screen:
    """Reads single pixels of the X display."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetPixel.restype = ctypes.c_ulong
        self.x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x.XDisplayWidth.argtypes = self.x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = self.x.XOpenDisplay(None)
        self.root = self.x.XDefaultRootWindow(self.display)
        self.cx = self.x.XDisplayWidth(self.display, 0) // 2
        self.cy = self.x.XDisplayHeight(self.display, 0) // 2

    def centre(self):
        # XDestroyImage is a macro: the 1x1 images are left to the end of the run.
        image = self.x.XGetImage(self.display, self.root, self.cx, self.cy, 1, 1, 0xFFFFFF, 2)
        return self.x.XGetPixel(image, 0, 0) & 0xFFFFFF if image else 0


def rss_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def descendants(pid):
    out = subprocess.run(["ps", "-o", "pid=", "--ppid", str(pid)], capture_output=True, text=True)
    kids = [int(p) for p in out.stdout.split()]
    return kids + [d for k in kids for d in descendants(k)]


def run_once(binary, scene, seconds, screen):
    home = tempfile.mkdtemp(prefix="icecream-portal-bench-")
    env = dict(os.environ, HOME=home, SDL_AUDIODRIVER="dummy")
    start = time.perf_counter()
    proc = subprocess.Popen([binary, "--scene", scene, "--seconds", str(seconds),
                             "--data-dir", os.path.join(home, "data")],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    first_message = first_frame = None
    peak_self = peak_all = 0
    os.set_blocking(proc.stderr.fileno(), False)
    buffered = ""
    while proc.poll() is None:
        chunk = proc.stderr.read()
        buffered += chunk.decode(errors="replace") if chunk else ""
        if first_message is None and PAGE_UP.search(buffered):
            first_message = (time.perf_counter() - start) * 1000.0
        if first_frame is None and screen.centre() not in (0, 0xFFFFFF):
            first_frame = (time.perf_counter() - start) * 1000.0
        own = rss_kib(proc.pid)
        peak_self = max(peak_self, own)
        peak_all = max(peak_all, own + sum(rss_kib(k) for k in descendants(proc.pid)))
        time.sleep(0.005)
    return first_message, first_frame, peak_self / 1024.0, peak_all / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("needs a display: run under xvfb-run -a")
    screen = Screen()
    with_view = [run_once(args.binary, "Splash", 3, screen) for _ in range(args.runs)]
    without = [run_once(args.binary, "EngineSandbox", 3, screen) for _ in range(args.runs)]
    for index, what in ((0, "message"), (1, "frame on screen")):
        times = [r[index] for r in with_view if r[index] is not None]
        print(f"launch to the page's first {what}: median {statistics.median(times):.0f} ms "
              f"(min {min(times):.0f}, max {max(times):.0f}, {len(times)} runs)")
    print(f"peak RSS, game process, web view open: {statistics.median(r[2] for r in with_view):.1f} MiB")
    print(f"peak RSS, game + WebKit processes:     {statistics.median(r[3] for r in with_view):.1f} MiB")
    print(f"peak RSS, game process, no web view:   {statistics.median(r[2] for r in without):.1f} MiB")


if __name__ == "__main__":
    main()
