#!/usr/bin/env python3
"""Whole-process figures of the portal's web view, on a private Xvfb display: time from
launch to the portal page's first message (its script runs as its first frame is laid out),
and resident memory with the web view open against the same windowed run without it.

    bench/portal.py build/dev/src/app/icecream [--runs 5]
"""
import argparse
import os
import re
import statistics
import subprocess
import tempfile
import time

PAGE_UP = re.compile(r"On Kelvano Command : state")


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


def run_once(binary, scene, seconds):
    home = tempfile.mkdtemp(prefix="icecream-portal-bench-")
    env = dict(os.environ, HOME=home, SDL_AUDIODRIVER="dummy")
    start = time.perf_counter()
    proc = subprocess.Popen([binary, "--scene", scene, "--seconds", str(seconds),
                             "--data-dir", os.path.join(home, "data")],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    first_message = None
    peak_self = peak_all = 0
    os.set_blocking(proc.stderr.fileno(), False)
    buffered = ""
    while proc.poll() is None:
        chunk = proc.stderr.read()
        buffered += chunk.decode(errors="replace") if chunk else ""
        if first_message is None and PAGE_UP.search(buffered):
            first_message = (time.perf_counter() - start) * 1000.0
        own = rss_kib(proc.pid)
        peak_self = max(peak_self, own)
        peak_all = max(peak_all, own + sum(rss_kib(k) for k in descendants(proc.pid)))
        time.sleep(0.02)
    return first_message, peak_self / 1024.0, peak_all / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("needs a display: run under xvfb-run -a")
    with_view = [run_once(args.binary, "Splash", 3) for _ in range(args.runs)]
    without = [run_once(args.binary, "EngineSandbox", 3) for _ in range(args.runs)]
    firsts = [r[0] for r in with_view if r[0] is not None]
    print(f"launch to the page's first message: median {statistics.median(firsts):.0f} ms "
          f"(min {min(firsts):.0f}, max {max(firsts):.0f}, {len(firsts)} runs)")
    print(f"peak RSS, game process, web view open: {statistics.median(r[1] for r in with_view):.1f} MiB")
    print(f"peak RSS, game + WebKit processes:     {statistics.median(r[2] for r in with_view):.1f} MiB")
    print(f"peak RSS, game process, no web view:   {statistics.median(r[1] for r in without):.1f} MiB")


if __name__ == "__main__":
    main()
