#!/usr/bin/python3
"""Packs the browser page's content into per-scene packages.

    web-content.py TABLE OUT_DIR FOLDER@PAGE_PATH...

Every file under each FOLDER is placed at PAGE_PATH/<its path in FOLDER> in the page's file
system. TABLE (JSON, web/packages.json) names:
  packages    each package's page paths (fnmatch patterns; a file goes to the first match),
  rest        the package that takes the files no pattern matches,
  scenes      the packages each scene needs,
  firstVisit  the scenes every visit passes through, whose packages the service worker keeps
              at its install,
  drop        the files a page never needs (the picture levels its screens do not use).
A picture whose cuts ship down to full size is never decoded from its PNG: the page leaves
the PNG out, and the engine takes the picture's size from the cuts' stamp. Pictures without
such cuts, or whose stamp is not of the form this script knows, keep their own PNG. The
stamps travel in the first package (web/packages.json): the game checks the sheets before
their pictures come.
Writes OUT_DIR/<package>-<hash>.data.gz (the files laid end to end, gzipped, so any static
server sends them compressed) and OUT_DIR/packages.json for the page's loader (web/content.js).
"""
import fnmatch
import gzip
import hashlib
import json
import os
import sys
import zlib


def fail(message):
    sys.exit(f"web-content: {message}")


def page_files(mappings):
    found = []
    for mapping in mappings:
        folder, sep, page_path = mapping.rpartition("@")
        if not sep or not os.path.isdir(folder):
            fail(f"{mapping}: not FOLDER@PAGE_PATH with an existing folder")
        for parent, _, names in os.walk(folder):
            for name in sorted(names):
                source = os.path.join(parent, name)
                inside = os.path.relpath(source, folder)
                found.append((page_path.rstrip("/") + "/" + inside, source))
    return sorted(found)


def stamp_of(data):
    """The build's stamp of a picture's bytes (engine/render/PictureCuts.cpp)."""
    return f"crc32 {zlib.crc32(data):08x} bytes {len(data)}\n".encode()


def cut_only(files):
    """The PNGs the page can do without: those whose cuts ship down to full size under a
    current stamp that carries the picture's size, from which the engine draws them alone."""
    shipped = {page_path for page_path, _ in files}
    found = set()
    for page_path, source in files:
        if not page_path.endswith(".png"):
            continue
        cuts = page_path[:-len(".png")] + ".cuts"
        if cuts + "/stamp" not in shipped or not any(p.startswith(cuts + "/1-1/") for p in shipped):
            continue
        with open(source, "rb") as f:
            picture = f.read()
        with open(source[:-len(".png")] + ".cuts/stamp", "rb") as f:
            stamp = f.read().split(b"\n")
        if len(stamp) >= 2 and stamp[0] + b"\n" == stamp_of(picture) and stamp[1].startswith(b"size "):
            found.add(source)
    return found


def read_table(path):
    try:
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        packages, rest, scenes = table["packages"], table["rest"], table["scenes"]
        first_visit, dropped = table["firstVisit"], table["drop"]
    except (OSError, ValueError, KeyError) as e:
        fail(f"{path}: {e}")
    names = set(packages) | {rest}
    for scene, needs in scenes.items():
        unknown = [n for n in needs if n not in names]
        if unknown:
            fail(f"{path}: scene {scene} needs unknown packages {unknown}")
    unknown = [s for s in first_visit if s not in scenes]
    if unknown:
        fail(f"{path}: firstVisit names unknown scenes {unknown}")
    return packages, rest, scenes, first_visit, dropped


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    table_path, out, mappings = sys.argv[1], sys.argv[2], sys.argv[3:]
    packages, rest, scenes, first_visit, dropped = read_table(table_path)
    members = {name: [] for name in list(packages) + [rest]}
    files = [(page_path, source) for page_path, source in page_files(mappings)
             if not any(fnmatch.fnmatchcase(page_path, p) for p in dropped)]
    left_out = cut_only(files)
    files = [(page_path, source) for page_path, source in files if source not in left_out]
    for page_path, source in files:
        home = next((name for name, patterns in packages.items()
                     if any(fnmatch.fnmatchcase(page_path, p) for p in patterns)), rest)
        members[home].append((page_path, source))

    os.makedirs(out, exist_ok=True)
    listing = {"scenes": scenes, "packages": {}, "keep": []}
    for name, files in members.items():
        if not files:
            fail(f"{table_path}: package {name} takes no file")
        data, entries = bytearray(), []
        for page_path, source in files:
            with open(source, "rb") as f:
                content = f.read()
            entries.append([page_path, len(data), len(content)])
            data += content
        packed = gzip.compress(bytes(data), compresslevel=9, mtime=0)
        file = f"{name}-{hashlib.sha256(packed).hexdigest()[:12]}.data.gz"
        with open(os.path.join(out, file), "wb") as f:
            f.write(packed)
        listing["packages"][name] = {"file": file, "size": len(data), "files": entries}
        print(f"{name}: {len(files)} files, {len(data) / 1e6:.1f} MB, "
              f"{len(packed) / 1e6:.1f} MB gzipped")
    # What every visit loads up to the title, kept by the service worker at its install.
    kept = sorted({n for scene in first_visit for n in scenes[scene]})
    listing["keep"] = [listing["packages"][n]["file"] for n in kept]
    with open(os.path.join(out, "packages.json"), "w", encoding="utf-8") as f:
        json.dump(listing, f, separators=(",", ":"))


if __name__ == "__main__":
    main()
