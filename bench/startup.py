#!/usr/bin/env python3
"""Whole-process figures of the headless game beside the bare SDL floor, in one run.

Each run starts the game (`--headless --scene S --frames N`) and the floor (build/<preset>/
bench/bare_sdl: a 1280x720 software-renderer window, 40 PNG sprites decoded with SDL_image,
300 drawn, N frames presented), alternating, and takes the wall time from start to exit and
the peak resident memory of each. Prints medians and the game's ratio to the floor.

    bench/startup.py build/dev/src/app/icecream --scene Stage1 --frames 1     # start-up
    bench/startup.py build/dev/src/app/icecream --scene Stage1 --frames 120   # memory
"""
import argparse
import os
import statistics
import struct
import subprocess
import tempfile
import time
import zlib
from pathlib import Path


def write_sprite(path, size, hue):
    """An RGBA PNG of a filled disc, `size` pixels square, transparent around it."""
    r, g, b = [int(255 * (0.55 + 0.4 * ((hue + k / 3) % 1))) for k in range(3)]
    centre, radius2 = (size - 1) / 2, (size / 2 - 2) ** 2
    rows = b"".join(
        b"\0" + b"".join(
            bytes((r, g, b, 255 if (x - centre) ** 2 + (y - centre) ** 2 < radius2 else 0))
            for x in range(size))
        for y in range(size))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))

    path.write_bytes(b"\x89PNG\r\n\x1a\n" +
                     chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
                     chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def run_once(command, env):
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        raise SystemExit(f"{command[0]} exited with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


def libraries_loaded(command, env):
    """The shared libraries one run loads, at start-up or later (the dynamic loader's log)."""
    run = subprocess.run(command, env=dict(env, LD_DEBUG="files"), stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True, errors="replace", check=True)
    return len({line.split("file=", 1)[1].split()[0]
                for line in run.stderr.splitlines() if "file=" in line and "[0]" in line})


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--scene", default="Stage1")
    parser.add_argument("--frames", type=int, default=1)
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--floor", help="the bare SDL program (default: beside the binary's "
                                        "build, bench/bare_sdl)")
    args = parser.parse_args()
    binary = Path(args.binary).resolve()
    floor = Path(args.floor) if args.floor else binary.parents[2] / "bench" / "bare_sdl"
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
               FRAMES=str(args.frames))
    with tempfile.TemporaryDirectory() as work:
        sprites = []
        for i in range(40):
            sprites.append(Path(work) / f"s{i:02d}.png")
            write_sprite(sprites[-1], 64 + (i * 37) % 65, i / 40)
        data_dir = Path(work) / "data"
        game = [str(binary), "--headless", "--scene", args.scene, "--frames",
                str(args.frames), "--data-dir", str(data_dir)]
        bare = [str(floor)] + [str(s) for s in sprites]
        run_once(game, env), run_once(bare, env)  # warm the page cache
        libraries = {"game": libraries_loaded(game, env), "bare": libraries_loaded(bare, env)}
        results = {"game": [], "bare": []}
        for _ in range(args.runs):
            results["game"].append(run_once(game, env))
            results["bare"].append(run_once(bare, env))

    def median(name, index):
        return statistics.median(r[index] for r in results[name])

    def peak(name):
        return max(r[1] for r in results[name])

    print(f"scene {args.scene}, {args.frames} frame(s), {args.runs} runs each, alternating")
    print(f"start to exit: game {median('game', 0):.1f} ms, bare SDL {median('bare', 0):.1f} ms,"
          f" ratio {median('game', 0) / median('bare', 0):.2f}")
    print(f"peak RSS: game {peak('game'):.1f} MiB, bare SDL {peak('bare'):.1f} MiB,"
          f" ratio {peak('game') / peak('bare'):.2f}")
    print(f"shared libraries loaded: game {libraries['game']}, bare SDL {libraries['bare']}")


if __name__ == "__main__":
    main()
