"""Writes the scenery SVG sources (map, house ad, shop themes) and their sheet lists.

    python3 assets/art/sheets/Image/Map_Img/scenery/gen.py

The SVGs and sheet.json files it writes are the committed sources the build rasterises; edit
the drawing here and run it again rather than editing its output by hand."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import *  # noqa: E402
import stores  # noqa: E402
import mapbg  # noqa: E402
import ads  # noqa: E402
import stage  # noqa: E402
import intro  # noqa: E402

IMAGE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def write(rel, text):
    path = os.path.join(IMAGE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def sheet(rel_dir, entries):
    lines = []
    for e in entries:
        lines.append("  " + json.dumps(e, separators=(", ", ": ")))
    write(os.path.join(rel_dir, "sheet.json"), '{"sprites": [\n' + ",\n".join(lines) + "\n]}\n")


def pivot(x, y):
    return [round(x, 6), round(y, 6)]


def map_objects():
    d = "Map_Img/Obj_map"
    entries = []
    for i, make in enumerate(stores.STORES, start=1):
        W, H, base, body, door = make(f"s{i}")
        cx = W / 2
        write(f"{d}/store{i}.svg", svg(W, H, f"Store {i} of the map, door closed. Pivot: the bottom centre of the door.", body))
        entries.append({"name": f"Store{i}", "svg": f"store{i}.svg", "pivot": pivot(0.5, (H - base) / H)})
        l, t, r, b = door.overlay_box(cx, base)
        ow, oh = int(r - l), int(b - t)
        inner = door.opened(f"o{i}", cx, base)
        write(f"{d}/store{i}_open.svg",
              svg(ow, oh, f"Store {i}'s doorway, open and lit; placed on the store's own position it covers the closed door.",
                  f'<g transform="translate({-l:.1f} {-t:.1f})">{inner}</g>'))
        entries.append({"name": f"Store{i}_Open", "svg": f"store{i}_open.svg",
                        "pivot": pivot((cx - l) / ow, (b - base) / oh)})
    for name, svgtext in mapbg.buttons_and_sky():
        write(f"{d}/{name.lower()}.svg", svgtext)
        entries.append({"name": name, "svg": f"{name.lower()}.svg"})
    sheet(d, entries)


def intro_door():
    d = "Map_Img/Obj_intro"
    entries = []
    for name, text in intro.frames():
        write(f"{d}/{name.lower()}.svg", text)
        entries.append({"name": name, "svg": f"{name.lower()}.svg"})
    sheet(d, entries)


def map_background():
    write("Map_Img/map_bg.svg", mapbg.background())
    for k in range(mapbg.PIECES):
        # each piece reaches 2 px into its neighbours, so filtering never shows a seam
        lap = mapbg.OVERLAP
        sheet(f"Map_Img/Map_Bg_{k}", [{"name": f"Map_Bg_{k}", "svg": "../map_bg.svg",
                                        "pivot": pivot(lap / (mapbg.PIECE_W + 2 * lap), 0.5),
                                        "params": {"X": str(k * mapbg.PIECE_W - lap), "W": str(mapbg.PIECE_W + 2 * lap)}}])


def ads_card():
    d = "Ads_Img/Obj_ads"
    write(f"{d}/card.svg", ads.card())
    write(f"{d}/close.svg", ads.close())
    sheet(d, [{"name": "Ads_Card", "svg": "card.svg"}, {"name": "Ads_Close", "svg": "close.svg"}])


def stage_themes():
    for n in range(1, 6):
        d = f"Stage_Img/Obj_stage{n}"
        entries = []
        for name, text, piv in stage.theme(n):
            write(f"{d}/{name.lower()}.svg", text)
            e = {"name": f"Stage{n}_{name}", "svg": f"{name.lower()}.svg"}
            if piv:
                e["pivot"] = piv
            entries.append(e)
        sheet(d, entries)


if __name__ == "__main__":
    what = sys.argv[1:] or ["map", "ads", "stage"]
    if "map" in what:
        map_objects()
        map_background()
        intro_door()
    if "ads" in what:
        ads_card()
    if "stage" in what:
        stage_themes()
