#!/usr/bin/python3
"""Cuts the UI's fonts down to the characters the game's own texts use, for the browser page.

    web-fonts.py OUT_DIR FONT...

Each FONT (a .ttf, or a .ttc whose faces the engine opens by index) is written to OUT_DIR under
its own name with the same faces in the same order, holding only the glyphs of the characters
found in the game's content and sources, plus printable ASCII. A desktop installs the whole
fonts; a page downloads these.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.ttCollection import TTCollection

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Where the game's texts live: every language's strings (the setup popup shows each language in
# its own script), the scenes' and prefabs' labels, and the messages written in the code.
TEXT_FOLDERS = ["assets", "src"]
TEXT_ENDINGS = (".json", ".txt", ".csv", ".cpp", ".h")


def game_characters():
    found = {chr(c) for c in range(0x20, 0x7F)}
    for folder in TEXT_FOLDERS:
        for parent, _, names in os.walk(os.path.join(ROOT, folder)):
            for name in names:
                if not name.endswith(TEXT_ENDINGS):
                    continue
                with open(os.path.join(parent, name), encoding="utf-8", errors="ignore") as f:
                    found.update(f.read())
    return {ord(c) for c in found if c.isprintable() or c == "\u3000"}


def cut(face, unicodes):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    options.drop_tables += ["FFTM"]  # a font editor's timestamp
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=unicodes)
    cutter.subset(face)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out, fonts = sys.argv[1], sys.argv[2:]
    os.makedirs(out, exist_ok=True)
    unicodes = game_characters()
    for path in fonts:
        target = os.path.join(out, os.path.basename(path))
        try:
            if path.endswith(".ttc"):
                collection = TTCollection(path)
                for face in collection.fonts:
                    cut(face, unicodes)
                collection.save(target, shareTables=True)
            else:
                face = TTFont(path)
                cut(face, unicodes)
                face.save(target)
        except Exception as e:  # fontTools raises many kinds; name the font that failed
            sys.exit(f"web-fonts: {path}: {e}")
        print(f"{path}: {os.path.getsize(path)} -> {os.path.getsize(target)} bytes "
              f"({len(unicodes)} characters)")


if __name__ == "__main__":
    main()
