#!/usr/bin/python3
"""The page's content packer (scripts/web-content.py) on a small content folder:
a picture whose cuts ship down to full size under a current stamp with its size travels without
its PNG; one whose stamp is stale or carries no size, or whose full-size cuts are dropped, keeps
its own PNG; each file lands in its package; a broken table names itself."""
import gzip
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

PACKER = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "web-content.py")


def png(width, height, colour):
    def chunk(kind, body):
        crc = struct.pack(">I", zlib.crc32(kind + body))
        return struct.pack(">I", len(body)) + kind + body + crc
    rows = b"".join(b"\0" + bytes(colour) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
            chunk(b"IEND", b""))


def stamp(data, width, height):
    return f"crc32 {zlib.crc32(data):08x} bytes {len(data)}\nsize {width} {height}\n".encode()


def write(root, path, data):
    os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
    with open(os.path.join(root, path), "wb") as f:
        f.write(data)


def unpack(out, listing, name):
    pack = listing["packages"][name]
    with gzip.open(os.path.join(out, pack["file"])) as f:
        data = f.read()
    return {path: data[offset:offset + size] for path, offset, size in pack["files"]}


def main():
    failures = []

    def check(what, ok):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as work:
        content, out = os.path.join(work, "content"), os.path.join(work, "out")
        red = png(30, 20, (255, 0, 0, 255))
        stamps = {"cut": stamp(red, 30, 20), "stale": b"crc32 0 bytes 1\nsize 30 20\n",
                  "sizeless": stamp(red, 30, 20).split(b"size")[0], "nofull": stamp(red, 30, 20)}
        for name, its_stamp in stamps.items():
            write(content, f"Pics/{name}.png", red)
            write(content, f"Pics/{name}.cuts/stamp", its_stamp)
            for level in ["1-1", "2-3"]:
                write(content, f"Pics/{name}.cuts/{level}/0.qoi", b"qoif" + level.encode())
        write(content, "Stage/one.json", b"{}")
        table = {"packages": {"stage": ["/assets/Stage/*"]}, "rest": "common",
                 "scenes": {"Splash": ["common"], "Stage": ["common", "stage"]},
                 "firstVisit": ["Splash"], "drop": ["/assets/Pics/nofull.cuts/1-1/*"]}
        write(work, "table.json", json.dumps(table).encode())
        run = subprocess.run([sys.executable, PACKER, os.path.join(work, "table.json"), out,
                              content + "@/assets"], capture_output=True, text=True)
        check(f"the packer failed: {run.stderr}", run.returncode == 0)
        with open(os.path.join(out, "packages.json")) as f:
            listing = json.load(f)
        common, stage = unpack(out, listing, "common"), unpack(out, listing, "stage")

        check("the cut picture still travels whole", "/assets/Pics/cut.png" not in common)
        check("the cut picture's stamp stayed behind",
              common.get("/assets/Pics/cut.cuts/stamp") == stamps["cut"])
        check("a stale picture lost its PNG", common.get("/assets/Pics/stale.png") == red)
        check("a picture whose stamp has no size lost its PNG",
              common.get("/assets/Pics/sizeless.png") == red)
        check("a picture without full-size cuts lost its PNG",
              common.get("/assets/Pics/nofull.png") == red)
        check("a dropped level was packed",
              "/assets/Pics/nofull.cuts/1-1/0.qoi" not in common)
        check("a file is not in its package", list(stage) == ["/assets/Stage/one.json"])
        check("the worker keeps the wrong packages",
              listing["keep"] == [listing["packages"]["common"]["file"]])

        write(work, "broken.json", b'{"packages": {}, "rest": "common", "scenes": {"A": ["none"]}}')
        run = subprocess.run([sys.executable, PACKER, os.path.join(work, "broken.json"), out,
                              content + "@/assets"], capture_output=True, text=True)
        check(f"a broken table is not named: {run.stderr}",
              run.returncode != 0 and "broken.json" in run.stderr)

    for failure in failures:
        print("FAIL:", failure)
    print(f"{10 - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
