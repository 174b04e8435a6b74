#!/usr/bin/env python3
"""Whole-process figures of the headless game: time from start to the first rendered frame
(the process runs one frame and exits) and peak resident memory.

    bench/startup.py build/dev/src/app/icecream [--scene EngineSandbox] [--runs 20]
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time


def run_once(binary, scene, data_dir):
    start = time.perf_counter()
    proc = subprocess.Popen(
        [binary, "--headless", "--scene", scene, "--frames", "1", "--data-dir", data_dir],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"{binary} exited with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--scene", default="EngineSandbox")
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as data_dir:
        run_once(args.binary, args.scene, data_dir)  # warm the page cache
        results = [run_once(args.binary, args.scene, data_dir) for _ in range(args.runs)]
    times = sorted(r[0] for r in results)
    print(f"scene {args.scene}, {args.runs} runs")
    print(f"start to first frame and exit: median {statistics.median(times):.1f} ms, "
          f"min {times[0]:.1f} ms, max {times[-1]:.1f} ms")
    print(f"peak RSS: {max(r[1] for r in results):.1f} MB")


if __name__ == "__main__":
    main()
