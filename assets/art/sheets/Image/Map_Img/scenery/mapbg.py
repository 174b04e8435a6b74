"""The map's scrolling background: one wide landscape of five lands, one per store, cut into
pieces that line up side by side. Also the map's arrow buttons, clouds and sparkle."""

import math
import random

from common import *

TOTAL_W, H = 5520, 1080
PIECES = 4
PIECE_W = TOTAL_W // PIECES
OVERLAP = 2
SPACING = 800            # px between store centres
FIRST = 1160             # px from the map's left edge to store 1's centre
STORE_X = [FIRST + i * SPACING for i in range(5)]
BASE_Y = 864             # px from the top: where every store's door meets the path
SKY_TOP, SKY_LOW = "#8fd4ff", "#e6f7ff"

# per land: far hill, near hill (base, dark), grass (base, dark)
LANDS = [
    dict(far="#c9ecb0", near=("#a5db7c", "#7fbf55"), grass=("#9fd67a", "#7fbf55")),   # cone meadow
    dict(far="#ffd0dc", near=("#ffadc2", "#f08aa6"), grass=("#a7dc80", "#86c45c")),   # strawberry fields
    dict(far="#c4f0e2", near=("#8fe3c7", "#5fc7a6"), grass=("#96dcae", "#6cc08c")),   # mint and gem valley
    dict(far="#e6c4a4", near=("#b98560", "#8b5a3c"), grass=("#b4cf78", "#90ad54")),   # chocolate hills
    dict(far="#e4d8ff", near=("#c9b5ff", "#a48cf0"), grass=("#c8f0b0", "#9fd489")),   # rainbow clouds
]


def zone_gradient(gid, key, idx=None, y=False):
    stops = []
    for i, land in enumerate(LANDS):
        c = land[key] if idx is None else land[key][idx]
        for dx in (-260, 260):
            stops.append(f'<stop offset="{(STORE_X[i] + dx) / TOTAL_W:.4f}" stop-color="{c}"/>')
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="{TOTAL_W}" y2="0">'
            + "".join(stops) + "</linearGradient>")


def ridge(y0, amp, period, phase, x0=-40, x1=TOTAL_W + 40, step=40):
    pts = []
    x = x0
    while x <= x1:
        yy = y0 - amp * (0.6 * math.sin(x / period + phase) + 0.4 * math.sin(x / (period * 0.43) + phase * 2.1))
        pts.append((x, yy))
        x += step
    d = f"M{x0} {H + 20} L{pts[0][0]} {pts[0][1]:.1f}"
    for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
        d += f" Q{xa} {ya:.1f} {(xa + xb) / 2:.1f} {(ya + yb) / 2:.1f}"
    d += f" L{x1} {pts[-1][1]:.1f} L{x1} {H + 20} Z"
    return d


def land_of(x):
    return max(0, min(4, round((x - FIRST) / SPACING)))


# ---------------------------------------------------------------- scenery pieces by land
def round_tree(x, y, s):
    out = shape(rect_d(x - s * 0.12, y - s * 0.9, s * 0.24, s * 0.95, 6), WAFER_D, 5)
    crown = (f"M{x - s * 0.7} {y - s * 0.8} Q{x - s * 0.9} {y - s * 1.5} {x - s * 0.3} {y - s * 1.6} "
             f"Q{x} {y - s * 2.1} {x + s * 0.4} {y - s * 1.6} Q{x + s * 0.95} {y - s * 1.45} {x + s * 0.7} {y - s * 0.8} Z")
    out += shaded(f"rt{x}_{y}", crown, "#8fd16a", LEAF, -s * 0.12, -s * 0.1, 5)
    for k in range(3):
        out += f'<circle cx="{x - s * 0.35 + k * s * 0.33:.1f}" cy="{y - s * (1.1 + 0.2 * (k % 2)):.1f}" r="{s * 0.09:.1f}" fill="{HEART}" stroke="{OUT}" stroke-width="3"/>'
    return out


def strawberry(x, y, s, pid):
    d = f"M{x} {y} C{x - s * 1.1} {y - s * 0.6} {x - s * 0.8} {y - s * 1.5} {x} {y - s * 1.3} C{x + s * 0.8} {y - s * 1.5} {x + s * 1.1} {y - s * 0.6} {x} {y} Z"
    seeds = "".join(f'<ellipse cx="{x + dx * s:.1f}" cy="{y - dy * s:.1f}" rx="{s * 0.06:.1f}" ry="{s * 0.1:.1f}" fill="#ffe9a8"/>'
                    for dx, dy in ((-0.4, 0.9), (0, 0.95), (0.4, 0.9), (-0.2, 0.6), (0.2, 0.6), (0, 0.3)))
    out = (f'<clipPath id="{pid}"><path d="{d}"/></clipPath><path d="{d}" fill="#c42a44"/>'
           f'<g clip-path="url(#{pid})"><path d="{d}" fill="#f2485f" transform="translate({-s * 0.15:.1f} {-s * 0.1:.1f})"/>{seeds}</g>'
           f'<path d="{d}" fill="none" {stroke(5)}/>')
    out += shape(f"M{x - s * 0.5} {y - s * 1.3} Q{x} {y - s * 1.05} {x + s * 0.5} {y - s * 1.3} Q{x} {y - s * 1.7} {x - s * 0.5} {y - s * 1.3} Z", LEAF, 4)
    return out


def bush(x, y, s, base, dark, pid, dots=None):
    d = (f"M{x - s} {y} Q{x - s * 1.1} {y - s * 0.7} {x - s * 0.45} {y - s * 0.75} Q{x - s * 0.2} {y - s * 1.25} "
         f"{x + s * 0.3} {y - s * 0.85} Q{x + s * 1.05} {y - s * 0.9} {x + s} {y} Z")
    out = shaded(pid, d, base, dark, -s * 0.12, -s * 0.1, 5)
    if dots:
        for k, (dx, dy) in enumerate(((-0.5, 0.4), (0.1, 0.65), (0.55, 0.35), (-0.1, 0.25))):
            out += f'<circle cx="{x + dx * s:.1f}" cy="{y - dy * s:.1f}" r="{s * 0.12:.1f}" fill="{dots}" stroke="{OUT}" stroke-width="3"/>'
    return out


def pine(x, y, s, pid, base="#7fe0c4", dark="#4fbf9f"):
    out = shape(rect_d(x - s * 0.1, y - s * 0.5, s * 0.2, s * 0.55, 4), WAFER_D, 5)
    for k in range(3):
        top = y - s * (0.9 + k * 0.55)
        w = s * (0.75 - k * 0.17)
        d = f"M{x - w} {top + s * 0.55} Q{x} {top + s * 0.75} {x + w} {top + s * 0.55} L{x} {top - s * 0.25} Z"
        out += shaded(f"{pid}{k}", d, base, dark, -s * 0.1, -s * 0.06, 5)
        for j in range(2):
            out += f'<ellipse cx="{x - w * 0.3 + j * w * 0.55:.1f}" cy="{top + s * 0.38:.1f}" rx="{s * 0.06:.1f}" ry="{s * 0.04:.1f}" fill="{CHOC_MARK}"/>'
    return out


def crystal(x, y, s, pid, c=("#6fc3ff", "#b48cff")):
    d = f"M{x - s * 0.3} {y} L{x - s * 0.35} {y - s * 0.9} L{x} {y - s * 1.4} L{x + s * 0.35} {y - s * 0.9} L{x + s * 0.3} {y} Z"
    out = (f'<clipPath id="{pid}"><path d="{d}"/></clipPath><path d="{d}" fill="{c[0]}"/>'
           f'<g clip-path="url(#{pid})"><path d="M{x} {y - s * 1.4} L{x + s * 0.4} {y - s * 0.9} L{x + s * 0.35} {y} L{x + s * 0.05} {y} Z" fill="{c[1]}"/>'
           f'<path d="M{x - s * 0.35} {y - s * 0.9} L{x} {y - s * 1.4} L{x - s * 0.05} {y - s * 0.5} Z" fill="#ffffff" fill-opacity="0.5"/></g>'
           f'<path d="{d}" fill="none" {stroke(5)}/>')
    return out


def choco_rock(x, y, s, pid):
    """A chocolate bar stuck in the ground, half in its gold foil."""
    w, h = s * 0.9, s * 1.5
    bar = rect_d(-w / 2, -h, w, h, 10)
    out = f'<g transform="translate({x} {y}) rotate(-12)">'
    out += f'<clipPath id="{pid}"><path d="{bar}"/></clipPath><path d="{bar}" fill="#6b3f26"/><g clip-path="url(#{pid})">'
    for j in range(4):
        for i in range(2):
            out += f'<path d="{rect_d(-w / 2 + 8 + i * (w / 2 - 4), -h + 8 + j * (h / 4 - 2), w / 2 - 16, h / 4 - 14, 6)}" fill="#8b5a3c"/>'
    out += f'<path d="{rect_d(-w / 2 - 4, -h * 0.42, w + 8, h * 0.5)}" fill="{GOLD}"/>'
    out += f'<path d="M{-w / 2 - 4} {-h * 0.42} l{w * 0.25} 10 l{w * 0.25} -8 l{w * 0.25} 10 l{w * 0.3} -8" fill="none" stroke="{GOLD_D}" stroke-width="5"/>'
    out += f'<path d="{rect_d(-w / 2 + 8, -h * 0.3, 18, h * 0.28, 8)}" fill="#ffffff" fill-opacity="0.45"/>'
    out += f'</g><path d="{bar}" fill="none" {stroke(5)}/></g>'
    return out


def chilli_plant(x, y, s, pid):
    out = f'<path d="M{x} {y} Q{x - s * 0.1} {y - s * 0.6} {x} {y - s}" fill="none" stroke="{OUT}" stroke-width="11"/>'
    out += f'<path d="M{x} {y} Q{x - s * 0.1} {y - s * 0.6} {x} {y - s}" fill="none" stroke="{LEAF}" stroke-width="5"/>'
    for k, (dx, dy, a) in enumerate(((-0.3, 0.55, 200), (0.3, 0.7, -20), (0.05, 1.0, 250))):
        out += f'<g transform="translate({x + dx * s:.1f} {y - dy * s:.1f}) rotate({a})">' + \
               shape(f"M0 0 Q{s * 0.25} {-s * 0.18} {s * 0.45} 0 Q{s * 0.25} {s * 0.18} 0 0 Z", LEAF, 4) + "</g>"
    out += chilli(pid + "a", x - s * 0.12, y - s * 0.75, s * 0.5, 100, 4)
    out += chilli(pid + "b", x + s * 0.15, y - s * 0.5, s * 0.45, 70, 4)
    return out


def lollipop(x, y, s, pid, colours):
    out = shape(rect_d(x - 6, y - s * 1.6, 12, s * 1.6, 5), "#ffffff", 5)
    out += f'<circle cx="{x}" cy="{y - s * 1.6}" r="{s * 0.55:.1f}" fill="{colours[0]}" {stroke(5)}/>'
    out += f'<clipPath id="{pid}"><circle cx="{x}" cy="{y - s * 1.6}" r="{s * 0.55:.1f}"/></clipPath><g clip-path="url(#{pid})">'
    for k in range(3):
        out += f'<path d="M{x} {y - s * 1.6} m{-s * 0.5} 0 a{s * 0.5} {s * 0.3} {k * 60} 1 1 {s} 0" fill="none" stroke="{colours[1 + k % 2]}" stroke-width="{s * 0.12:.1f}" transform="rotate({k * 60} {x} {y - s * 1.6})"/>'
    out += '</g>' + f'<circle cx="{x}" cy="{y - s * 1.6}" r="{s * 0.55:.1f}" fill="none" {stroke(5)}/>'
    out += highlight(ellipse_d(x - s * 0.22, y - s * 1.82, s * 0.14, s * 0.09), 0.5)
    return out


def candy_lamp(x, y, land, pid):
    """A lamp post between two lands, striped in both lands' colours."""
    a = LANDS[land]["near"][0]
    b = LANDS[min(4, land + 1)]["near"][0]
    post = rect_d(x - 10, y - 230, 20, 232, 8)
    out = f'<clipPath id="{pid}"><path d="{post}"/></clipPath><path d="{post}" fill="#ffffff"/><g clip-path="url(#{pid})">'
    out += "".join(f'<path d="M{x - 14} {yy} L{x + 14} {yy - 16} V{yy - 4} L{x - 14} {yy + 12} Z" fill="{a if k % 2 else b}"/>'
                   for k, yy in enumerate(range(int(y - 240), int(y + 10), 24)))
    out += f'</g><path d="{post}" fill="none" {stroke(5)}/>'
    out += shape(f"M{x - 34} {y - 232} Q{x} {y - 262} {x + 34} {y - 232} Z", GOLD, 5)
    out += f'<circle cx="{x}" cy="{y - 270}" r="28" fill="{LIGHT}" {stroke(5)}/>'
    out += highlight(ellipse_d(x - 9, y - 280, 8, 6), 0.7)
    out += shape(f"M{x - 20} {y - 294} Q{x} {y - 316} {x + 20} {y - 294} Z", GOLD, 5)
    out += shape(rect_d(x - 26, y - 8, 52, 14, 6), "#ffffff", 5)
    return out


def background():
    rnd = random.Random(7)
    defs = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1" gradientUnits="objectBoundingBox">'
            f'<stop offset="0" stop-color="{SKY_TOP}"/><stop offset="0.68" stop-color="{SKY_LOW}"/></linearGradient>'
            + zone_gradient("far", "far") + zone_gradient("near", "near", 0) + zone_gradient("neard", "near", 1)
            + zone_gradient("grass", "grass", 0) + zone_gradient("grassd", "grass", 1))
    o = f'<rect x="-10" y="-10" width="{TOTAL_W + 20}" height="{H + 20}" fill="url(#sky)"/>'
    # soft clouds high up
    for k, x in enumerate(range(200, TOTAL_W, 620)):
        y = 150 + (k * 97) % 170
        s = 90 + (k * 53) % 60
        o += f'<path d="{cloud_d(x, y, s)}" fill="#ffffff" fill-opacity="0.85" stroke="#ffffff" stroke-opacity="0.5" stroke-width="8"/>'
    # land five's rainbow in the sky
    o += f'<g opacity="0.75">{rainbow_arc("skyrb", STORE_X[4], 640, 520, 30, 5)}</g>'
    # far hills
    far = ridge(560, 70, 260, 0.4)
    o += f'<path d="{far}" fill="url(#far)" stroke="{OUT}" stroke-width="5" stroke-opacity="0.55"/>'
    # land three's gem mountains and land four's chocolate peaks on the far hills
    for k, (x, s) in enumerate(((STORE_X[2] - 330, 150), (STORE_X[2] + 320, 120), (STORE_X[2] + 440, 80))):
        o += crystal(x, 600, s, f"fc{k}", ("#b3e0ff", "#cfbcff"))
    for k, x in enumerate((STORE_X[3] - 380, STORE_X[3] + 300)):
        d = f"M{x - 180} 640 L{x} 420 L{x + 180} 640 Z"
        o += shape(d, "#d2a784", 5, 'stroke-opacity="0.6"')
        o += shape(f"M{x - 62} 496 L{x} 420 L{x + 62} 496 Q{x + 40} 530 {x + 24} 500 Q{x} 540 {x - 20} 502 Q{x - 44} 528 {x - 62} 496 Z",
                   CHOC_MARK, 4, 'stroke-opacity="0.6"')
    # near hills
    near = ridge(700, 46, 190, 1.7)
    o += f'<clipPath id="nearc"><path d="{near}"/></clipPath><path d="{near}" fill="url(#neard)"/>'
    o += f'<g clip-path="url(#nearc)"><path d="{near}" fill="url(#near)" transform="translate(-18 -12)"/></g>'
    o += f'<path d="{near}" fill="none" {stroke(5)}/>'
    # land scenery on the near hills, kept away from the stores' own space
    for i, sx in enumerate(STORE_X):
        for side in (-1, 1):
            for k, off in enumerate((300, 520)):
                x = sx + side * off
                if x < 40 or x > TOTAL_W - 40 or (k == 1 and 0 < x - FIRST < STORE_X[4] - FIRST):
                    continue
                y = 770 if k == 0 else 780
                pid = f"sc{i}_{side}_{k}"
                if i == 0:
                    o += round_tree(x, y, 96)
                elif i == 1:
                    o += strawberry(x, y, 84, pid) if side < 0 else bush(x, y, 74, "#8fd16a", LEAF, pid, "#f2485f")
                elif i == 2:
                    o += pine(x, y, 104, pid) if side < 0 else crystal(x, y, 76, pid)
                elif i == 3:
                    o += choco_rock(x, y, 78, pid) if side < 0 else chilli_plant(x, y, 110, pid)
                else:
                    o += lollipop(x, y, 74, pid, (RAINBOW[(side + 2 + k) % 6], "#ffffff", RAINBOW[(side + 5 + k) % 6]))
    # more of the first and last lands beyond the outer stores
    for k, x in enumerate((FIRST - 760, FIRST - 980)):
        o += round_tree(x, 775, 110 - k * 20)
        o += bush(x + 110, 790, 54, "#8fd16a", LEAF, f"eb{k}", "#ffffff")
    for k, x in enumerate((STORE_X[4] + 760, STORE_X[4] + 980)):
        o += lollipop(x, 785, 86 - k * 14, f"el{k}", (RAINBOW[k * 2], "#ffffff", RAINBOW[k * 2 + 3]))
        o += shaded(f"ec{k}", cloud_d(x + 110, 800, 70), "#ffffff", WHITE_D, -6, -6, 5)
    # the grass field
    field = f"M-40 790 Q{TOTAL_W / 4} 770 {TOTAL_W / 2} 790 T{TOTAL_W + 40} 790 V{H + 20} H-40 Z"
    o += f'<clipPath id="fieldc"><path d="{field}"/></clipPath><path d="{field}" fill="url(#grassd)"/>'
    o += f'<g clip-path="url(#fieldc)"><path d="{field}" fill="url(#grass)" transform="translate(0 16)"/>'
    for k in range(160):
        x = rnd.randint(0, TOTAL_W)
        y = rnd.randint(820, H)
        o += f'<path d="M{x} {y} q6 -14 12 0" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="4"/>'
    o += '</g>' + f'<path d="{field}" fill="none" {stroke(5)}/>'
    # the path from store to store, with a round plaza at each door
    pts = [(-60, BASE_Y + 20)]
    for i, sx in enumerate(STORE_X):
        pts.append((sx, BASE_Y + 14))
        if i < 4:
            pts.append((sx + SPACING / 2, BASE_Y + 44 if i % 2 == 0 else BASE_Y - 4))
    pts.append((TOTAL_W + 60, BASE_Y + 20))
    road = "M" + " L".join(f"{x} {y - 26}" for x, y in pts) + " L" + " L".join(f"{x} {y + 26}" for x, y in reversed(pts)) + " Z"
    o += f'<path d="{road}" fill="{CREAM_D}" stroke="{OUT}" stroke-width="5"/>'
    o += f'<path d="{road}" fill="{CREAM}" transform="translate(0 -6)" stroke="none"/>'
    for k in range(0, TOTAL_W, 90):
        # stepping-stone dashes along the path's middle
        yy = BASE_Y + 14
        o += f'<ellipse cx="{k + 45}" cy="{yy + 2}" rx="18" ry="6" fill="{WAFER}" fill-opacity="0.45"/>'
    for i, sx in enumerate(STORE_X):
        o += f'<ellipse cx="{sx}" cy="{BASE_Y + 10}" rx="290" ry="46" fill="{CREAM_D}" {stroke(5)}/>'
        o += f'<ellipse cx="{sx - 8}" cy="{BASE_Y + 4}" rx="272" ry="36" fill="{CREAM}"/>'
        o += f'<ellipse cx="{sx}" cy="{BASE_Y + 10}" rx="200" ry="26" fill="none" stroke="{WAFER}" stroke-opacity="0.5" stroke-width="5" stroke-dasharray="22 18"/>'
    # lamp posts between the lands
    for i in range(4):
        x = STORE_X[i] + SPACING / 2
        o += candy_lamp(x, BASE_Y + (30 if i % 2 == 0 else -18), i, f"lamp{i}")
    # foreground flowers and treats along the bottom edge
    for k, x in enumerate(range(40, TOTAL_W, 110)):
        y = 1000 + rnd.randint(0, 50)
        land = land_of(x)
        pid = f"fg{k}"
        if land == 0:
            o += flower(x, y, 16, "#ffffff")
        elif land == 1:
            o += strawberry(x, y + 20, 30, pid) if k % 2 else flower(x, y, 15, "#ff8fb1")
        elif land == 2:
            o += crystal(x, y + 24, 34, pid) if k % 3 == 0 else flower(x, y, 15, "#7fe0c4", "#ffffff")
        elif land == 3:
            o += chilli(pid, x - 24, y, 56, 10 + k % 3 * 12, 4) if k % 2 else flower(x, y, 15, "#ffb238", CHOC_MARK)
        else:
            o += shape(star_d(x, y, 20, 0.5), RAINBOW[k % 6], 4)
    body = f'<g>{o}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="@W@" height="{H}" viewBox="@X@ 0 @W@ {H}">\n'
            f'  <!-- The whole map, {TOTAL_W} x {H}; each piece is a window of it, X and W in px. -->\n'
            f'  <defs>{defs}</defs>\n  <g stroke-linejoin="round" stroke-linecap="round">\n{body}\n  </g>\n</svg>\n')


def arrow_button(direction):
    S = 180
    c = S / 2
    disc = ellipse_d(c, c, 78, 78)
    body = f'<circle cx="{c}" cy="{c + 6}" r="78" fill="{OUT}" fill-opacity="0.2"/>'
    body += shaded("b", disc, HEART, "#d93e60", -8, -9)
    body += f'<circle cx="{c}" cy="{c}" r="62" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="6"/>'
    s = 1 if direction == "Right" else -1
    # a chunky arrow: a square-ended shaft and a wide head
    arr = (f"M{c + s * 40} {c} L{c + s * 2} {c - 40} L{c + s * 2} {c - 18} L{c - s * 38} {c - 18} "
           f"L{c - s * 38} {c + 18} L{c + s * 2} {c + 18} L{c + s * 2} {c + 40} Z")
    body += shape(arr, "#ffffff", 6)
    body += highlight(ellipse_d(c - 34, c - 42, 18, 11), 0.45)
    return svg(S, S, f"The map's {direction.lower()} arrow button.", body)


def cloud(k):
    W, Hh = (420, 250) if k == 0 else (300, 184)
    s = W / 2 - 14
    d = cloud_d(W / 2, Hh - 14, s)
    body = shaded("c", d, "#ffffff", WHITE_D, -s * 0.08, -s * 0.1)
    return svg(W, Hh, "A drifting cloud for the sky above the map.", body)


def sparkle_svg():
    body = sparkle(60, 60, 52, "#ffffff", 5) + sparkle(60, 60, 22, GOLD, 3)
    return svg(120, 120, "A sparkle for the store's opening.", body)


def balloon():
    """A hot-air balloon that is a scoop of ice cream in a wafer basket, for the title's sky."""
    W, Hh = 300, 440
    cx = W / 2
    d = (f"M{cx} 20 C{cx + 150} 20 {cx + 150} 200 {cx + 60} 270 Q{cx + 30} 296 {cx + 26} 310 H{cx - 26} "
         f"Q{cx - 30} 296 {cx - 60} 270 C{cx - 150} 200 {cx - 150} 20 {cx} 20 Z")
    stripes = "".join(f'<path d="M{cx + k * 44} 0 Q{cx + k * 60} 160 {cx + k * 12} 320" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="18"/>'
                      for k in (-2, 0, 2))
    body = shaded("bl", d, "#ff8fb1", "#e0668c", -22, -16)
    body = body.replace('</g><path d=', stripes + '</g><path d=', 1)
    # a ruffled lip where the scoop meets the basket
    lip = f"M{cx - 70} 262"
    for k in range(5):
        lip += f" Q{cx - 56 + k * 28} 292 {cx - 42 + k * 28} 262"
    body += shape(lip + " Z", "#ff8fb1", 5)
    body += highlight(ellipse_d(cx - 56, 92, 26, 16), 0.45)
    body += cherry(cx + 6, 30, 18, 4)
    # ropes and basket
    body += f'<path d="M{cx - 24} 312 L{cx - 30} 352 M{cx + 24} 312 L{cx + 30} 352" stroke="{OUT}" stroke-width="5"/>'
    body += cone("bk", cx, 352, 40, 56, 5)
    return svg(W, Hh, "An ice-cream balloon drifting in the title's sky.", f'<g transform="translate(0 22)">{body}</g>')


def sun():
    S = 280
    c = S / 2
    body = ""
    for k in range(12):
        a = math.radians(k * 30)
        x1, y1 = c + 96 * math.cos(a), c + 96 * math.sin(a)
        x2, y2 = c + 120 * math.cos(a), c + 120 * math.sin(a)
        body += f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{OUT}" stroke-width="20"/>'
        body += f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{GOLD}" stroke-width="9"/>'
    body += shaded("sn", ellipse_d(c, c, 80, 80), GOLD, GOLD_D, -10, -10)
    body += highlight(ellipse_d(c - 32, c - 34, 20, 13), 0.5)
    return svg(S, S, "The sun for the title's sky.", body)


def buttons_and_sky():
    return [("Map_Arrow_Left", arrow_button("Left")), ("Map_Arrow_Right", arrow_button("Right")),
            ("Map_Cloud_0", cloud(0)), ("Map_Cloud_1", cloud(1)), ("Map_Sparkle", sparkle_svg()),
            ("Map_Balloon", balloon()), ("Map_Sun", sun())]
