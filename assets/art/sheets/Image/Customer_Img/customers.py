#!/usr/bin/env python3
"""Writes the customers' sheet (SVG sources and sheet.json), their clips and controllers,
the object table in README.md and the test fixture scene, all from one description, so the
sprites, the pivots, the hierarchy and the clips always fit together.

    python3 assets/art/sheets/Image/Customer_Img/customers.py

Needs rsvg-convert (to measure each part's extent)."""

import json
import math
import os
import struct
import subprocess
import sys
import zlib

sys.dont_write_bytecode = True  # keep the source folder clean

import characters
import clips
import faces

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, *[".."] * 5))
SHEET_DIR = os.path.join(HERE, "Obj_customer")
SHEET = "Image/Customer_Img/Obj_customer"
ANIM_DIR = os.path.join(REPO, "assets", "anim")
FIXTURE = os.path.join(REPO, "tests", "fixtures", "customers", "scenes", "CustomerLineup.scene.json")
README = os.path.join(HERE, "README.md")

SCALE = 1.0  # frame pixels to sprite pixels
UNIT = 100 / SCALE  # frame pixels per world unit
STEP = 2  # crops are whole multiples of this many frame pixels
MARGIN = 6

# The served ice cream: socket table (Cup column) plus the container table's Cup offset, by
# character number; the hold object is placed so that a cup lands in the front hand.
CUP_SOCKET = {1: (-1.5, -2.3), 2: (-1.43, -2.3), 3: (-1.3, -2.3), 4: (-2.0, -2.3), 5: (-1.5, -2.3)}
CUP_IN_SOCKET = (0.54, 0.017)
# The bubble's pivot seen from the tip of its tail, in units.
BUBBLE_TIP = (1.76, 1.62)


def png_alpha_box(data):
    """Bounding box (x0, y0, x1, y1) of the non-transparent pixels of an RGBA PNG."""
    pos, chunks, width, height = 8, [], 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, "expected 8-bit RGBA"
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride = width * 4
    prev = bytearray(stride)
    x0, y0, x1, y1 = width, height, -1, -1
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        alphas = line[3::4]
        if any(alphas):
            xs = [i for i, v in enumerate(alphas) if v]
            x0, x1 = min(x0, xs[0]), max(x1, xs[-1])
            y0, y1 = min(y0, y), max(y1, y)
        prev = line
    return x0, y0, x1 + 1, y1 + 1


def fill(template, params):
    out = template
    for k, v in params.items():
        out = out.replace(f"@{k}@", str(v))
    return out


def crop(extent):
    x0, y0, x1, y1 = extent
    x0, y0 = math.floor((x0 - MARGIN) / STEP) * STEP, math.floor((y0 - MARGIN) / STEP) * STEP
    x1, y1 = math.ceil((x1 + MARGIN) / STEP) * STEP, math.ceil((y1 + MARGIN) / STEP) * STEP
    return x0, y0, x1 - x0, y1 - y0


def box_params(box):
    x, y, w, h = box
    return {"X": x, "Y": y, "VW": w, "VH": h, "W": round(w * SCALE), "H": round(h * SCALE)}


def measure(template, params, frame):
    text = fill(template, {**params, **box_params(frame)})
    png = subprocess.run(["rsvg-convert", "-f", "png"], input=text.encode(),
                         capture_output=True, check=True).stdout
    x0, y0, x1, y1 = png_alpha_box(png)
    fx, fy, fw, fh = frame
    k = fw / round(fw * SCALE)
    return fx + x0 * k, fy + y0 * k, fx + x1 * k, fy + y1 * k


def pivot(box, joint):
    x, y, w, h = box
    return [round((joint[0] - x) / w, 4), round((y + h - joint[1]) / h, 4)]


def local(joint, parent_joint):
    return [round((joint[0] - parent_joint[0]) / UNIT, 3),
            round((parent_joint[1] - joint[1]) / UNIT, 3)]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def build():
    sprites, objects_by_char = [], {}
    face_template = faces.face_svg()
    write(os.path.join(SHEET_DIR, "face.svg"), face_template)
    frame = (0, 0, 440, 520)

    for number, make in enumerate(characters.CHARACTERS, start=1):
        c = make()
        part_names = list(c["parts"])
        flags = {f"P_{p.upper()}": "none" for p in part_names}
        groups = "\n".join(f'    <g display="@P_{p.upper()}@">\n{c["parts"][p][3]}\n    </g>'
                           for p in part_names)
        svg_name = f"customer_{number}.svg"
        template = c["shapes"].svg(groups).replace(
            "<defs>", f"<!-- Customer {number}, the {c['name'].lower()}: one group per part "
                      f"(P_* \"inline\" or \"none\"), cropped by X Y VW VH. -->\n  <defs>", 1)
        write(os.path.join(SHEET_DIR, svg_name), template)

        joints = {"Sprite": characters.GROUND}
        extent = []
        for p in part_names:
            joints[p] = c["parts"][p][2]
        objects = [dict(name="Sprite", parent=None, position=[0, 0], sprite=None, order=None)]
        for p in part_names:
            parent, order, joint, _ = c["parts"][p]
            params = {**flags, f"P_{p.upper()}": "inline"}
            box = crop(measure(template, params, frame))
            extent.append(box)
            name = f"C{number}_{p}"
            sprites.append({"name": name, "svg": svg_name, "pivot": pivot(box, joint),
                            "params": {**params, **box_params(box)}})
            objects.append(dict(name=p, parent=parent, position=local(joint, joints[parent]),
                                sprite=name, order=order))

        # The face: a sprite per expression, on the head at the eye line.
        ex, ey = c["eyes"]
        fbox = faces.FACE_BOX
        for e in faces.EXPRESSIONS:
            params = {f"E_{x.upper()}": ("inline" if x == e else "none") for x in faces.EXPRESSIONS}
            params.update(EX=c["ex"], MY=c["my"], FS=c["fs"], CHEEK=c["cheek"], **box_params(fbox))
            sprites.append({"name": f"C{number}_Face_{e}", "svg": "face.svg",
                            "pivot": pivot(fbox, (0, 0)), "params": params})
        objects.append(dict(name="Face", parent="Head", position=local((ex, ey), joints["Head"]),
                            sprite=f"C{number}_Face_Neutral", order=5))
        joints["Face"] = (ex, ey)

        # Where a served cup sits: the hold object is placed so that the socket table's cup
        # position lands in the front hand.
        hand = c["hand_part"]
        hold = local(c["hold"], joints[hand])
        sx, sy = CUP_SOCKET[number]
        objects.append(dict(name="IceCream_Hold", parent=hand, active=False, sprite=None, order=None,
                            position=[round(hold[0] - sx - CUP_IN_SOCKET[0], 3),
                                      round(hold[1] - sy - CUP_IN_SOCKET[1], 3)]))
        objects.append(dict(name="IceCream_Socket", parent="IceCream_Hold", sprite=None, order=9,
                            position=[sx, sy], socket=True))

        # Reaction effects, hidden until a clip shows them.
        mouth = (ex, ey + c["my"] * c["fs"])
        fx = clips.effect_places(c, joints, local, mouth)
        for name, (parent, pos, sprite, order) in fx.items():
            objects.append(dict(name=name, parent=parent, position=pos, sprite=sprite, order=order,
                                active=False))
        x0 = min(b[0] for b in extent)
        y0 = min(b[1] for b in extent)
        x1 = max(b[0] + b[2] for b in extent)
        y1 = max(b[1] + b[3] for b in extent)
        lo, hi = local((x0, y1), characters.GROUND), local((x1, y0), characters.GROUND)
        c["extent"] = (lo, hi)
        objects_by_char[number] = (c, objects)

    for name, (box, piv, body) in list(faces.FX.items()) + [("Bubble", faces.BUBBLE)]:
        svg = name.lower() + ".svg"
        write(os.path.join(SHEET_DIR, svg), faces.fx_svg(box, body, {
            "Bubble": "The customer's order bubble, empty; the tail points down-left to the customer.",
        }.get(name, f"A reaction effect: {name[3:].lower()}."), faces.FX_SCALE.get(name, 1.0)))
        sprites.append({"name": name, "svg": svg, "pivot": list(piv)})

    lines = ",\n".join("  " + json.dumps(s, separators=(", ", ": ")) for s in sprites)
    write(os.path.join(SHEET_DIR, "sheet.json"), '{"sprites": [\n' + lines + "\n]}\n")

    for number, (c, objects) in objects_by_char.items():
        clips.write_clips(number, c, objects, ANIM_DIR, SHEET, write)
    write_fixture(objects_by_char)
    write_readme_table(objects_by_char)


def object_json(o, children):
    node = {"name": o["name"]}
    if not o.get("active", True):
        node["active"] = False
    node["transform"] = {"position": o["position"]}
    comps = []
    if o["sprite"] or o.get("socket"):
        r = {"type": "SpriteRenderer"}
        if o["sprite"]:
            r["sprite"] = f"{SHEET}#{o['sprite']}"
        r["sortingOrder"] = o["order"]
        comps.append(r)
    if comps:
        node["components"] = comps
    if children:
        node["children"] = children
    return node


def tree(objects, parent):
    out = []
    for o in objects:
        if o["parent"] == parent:
            out.append(object_json(o, tree(objects, o["name"])))
    return out


def write_fixture(objects_by_char):
    scene = [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographicSize": 5.4,
                              "backgroundColor": "#fdf1d6"}]}]
    for number, (c, objects) in objects_by_char.items():
        scene.append({"name": f"Customer_{number}",
                      "transform": {"position": [-7.3 + 3.75 * (number - 1), -4.9]},
                      "components": [{"type": "Animator", "controller": f"Customer_{number}"}],
                      "children": tree(objects, None)})
    text = json.dumps({"objects": scene}, indent=1)
    write(FIXTURE, text + "\n")


def write_readme_table(objects_by_char):
    rows = []
    for number, (c, objects) in objects_by_char.items():
        rows.append(f"\n### Customer {number}: the {c['name'].lower()}\n")
        rows.append("| Object | Parent | Sprite | Order | Local position | Active |")
        rows.append("|---|---|---|---|---|---|")
        rows.append(f"| `Customer_{number}` (root, `Animator` with `Customer_{number}`) | | | | at "
                    f"its feet | yes |")
        for o in objects:
            parent = o["parent"] or f"Customer_{number}"
            sprite = f"`{o['sprite']}`" if o["sprite"] else ("(renderer, no sprite)" if o.get("socket") else "")
            order = "" if o["order"] is None else str(o["order"])
            pos = f"({o['position'][0]}, {o['position'][1]})"
            active = "no" if not o.get("active", True) else "yes"
            rows.append(f"| `{o['name']}` | `{parent}` | {sprite} | {order} | {pos} | {active} |")
        hx, hy, rx, ry = c["head"]
        tip = local((hx + 0.75 * rx + 16, hy - 0.75 * ry - 16), characters.GROUND)
        box = [round(tip[0] + BUBBLE_TIP[0], 2), round(tip[1] + BUBBLE_TIP[1], 2)]
        (lx, ly), (hx_, hy_) = c["extent"]
        rows.append(f"\nStanding still it covers x {lx} to {hx_} and y {ly} to {hy_}: a box collider of "
                    f"size ({round(hx_ - lx, 2)}, {round(hy_ - ly, 2)}) at offset "
                    f"({round((lx + hx_) / 2, 2)}, {round((ly + hy_) / 2, 2)}) on the root covers it.")
        rows.append(f"\nThe order bubble (`orderBox`, with `Bubble`) fits at ({box[0]}, {box[1]}) under "
                    f"`Customer_{number}`: its tail then points at the head's top right.")
    table = "\n".join(rows)
    with open(README) as f:
        text = f.read()
    start, end = "<!-- objects: begin -->", "<!-- objects: end -->"
    a, b = text.index(start) + len(start), text.index(end)
    write(README, text[:a] + "\n" + table + "\n" + text[b:])


if __name__ == "__main__":
    build()
