"""The five shop themes: wall, counter and decorations of each stage, each in the look of its
store on the map. The wall and the counter are 2400 px wide: the 1920 px reference screen plus
240 px on either side for screens up to 2.2:1; the wall reaches 180 px above the screen and the
counter 180 px below it, for screens as tall as 4:3."""

import math

import mapbg
from common import *

WW = 2400              # wall and counter width
PAD = (WW - 1920) // 2
TALL = 180             # what a 4:3 screen sees above and below the 16:9 reference
WALL_H = 700           # the wall shows from the top of the screen down to the counter
COUNTER_H = 420 + TALL # the counter from 660 px to the bottom of the screen, and below it
TOP = 20               # the counter's far edge, in counter px
EDGE = 280             # the counter's front edge (worktop ends), in counter px
RAIL = 560             # the wainscot's top rail, in wall px

THEMES = {
    1: dict(name="cone stand", wall=CREAM, wall_d=CREAM_D, stripe="#ffd6e0", wain=WAFER, wain_d=WAFER_D,
            rail=HEART, top=("#fffaf0", "#f0e4cc"), trim=("#ff8fb1", "#e0668c"), front=(WAFER, WAFER_D), land=0),
    2: dict(name="strawberry parlour", wall="#ffd6e0", wall_d="#f7b5c6", stripe="#ffffff", wain="#ff8fb1", wain_d="#e0668c",
            rail="#e8364f", top=("#fff0f4", "#f6d3dd"), trim=("#e8364f", "#b81f37"), front=("#ffffff", "#f2c4d0"), land=1),
    3: dict(name="mint gem house", wall="#c8f3e6", wall_d="#a2e6d2", stripe="#7fe0c4", wain="#4fbf9f", wain_d="#2f9a7c",
            rail="#6fc3ff", top=("#effcf8", "#cdeee4"), trim=("#5bb5e8", "#3a8cc2"), front=("#7fe0c4", "#4fbf9f"), land=2),
    4: dict(name="chocolate and chilli shop", wall="#8b5a3c", wall_d="#6b3f26", stripe="#9c6a4a", wain=CHOC_MARK, wain_d="#3f2416",
            rail="#ff5a1f", top=("#f6dcb8", "#e3bf92"), trim=("#ff5a1f", "#d23a00"), front=("#8b5a3c", "#6b3f26"), land=3),
    5: dict(name="rainbow tower", wall="#ece4ff", wall_d="#d4c2ff", stripe="#ffffff", wain="#b197fc", wain_d="#9273f0",
            rail=GOLD, top=("#ffffff", "#e6defa"), trim=(GOLD, GOLD_D), front=("#b197fc", "#9273f0"), land=4),
}


def X(x):
    """Reference-screen x to wall/counter canvas x."""
    return x + PAD


# ---------------------------------------------------------------- wall patterns
def wallpaper(n, t):
    o = f'<rect x="-4" y="-4" width="{WW + 8}" height="{WALL_H + 8}" fill="{t["wall"]}"/>'
    if n == 1:
        # cup stripes
        for x in range(0, WW, 96):
            o += f'<rect x="{x + 24}" y="0" width="44" height="{RAIL}" fill="{t["stripe"]}"/>'
    elif n == 2:
        # polka dots and little strawberries
        for row, y in enumerate(range(40, RAIL, 80)):
            for x in range((row % 2) * 60, WW + 60, 120):
                if (x // 120 + row) % 3 == 0:
                    o += f'<path d="M{x} {y + 16} C{x - 20} {y + 4} {x - 16} {y - 14} {x} {y - 10} C{x + 16} {y - 14} {x + 20} {y + 4} {x} {y + 16} Z" fill="#ff8fb1"/>'
                    o += f'<path d="M{x - 8} {y - 10} Q{x} {y - 4} {x + 8} {y - 10} Q{x} {y - 18} {x - 8} {y - 10} Z" fill="{LEAF}"/>'
                else:
                    o += f'<circle cx="{x}" cy="{y}" r="11" fill="{t["stripe"]}"/>'
    elif n == 3:
        # diamond lattice with chocolate chips
        for y in range(0, RAIL + 80, 80):
            for x in range(0, WW + 80, 80):
                o += f'<path d="M{x} {y - 40} L{x + 40} {y} L{x} {y + 40} L{x - 40} {y} Z" fill="none" stroke="{t["stripe"]}" stroke-width="5"/>'
                o += f'<ellipse cx="{x + 40}" cy="{y}" rx="8" ry="5" fill="{CHOC_MARK}" fill-opacity="0.8" transform="rotate({(x + y) % 70 - 35} {x + 40} {y})"/>'
    elif n == 4:
        # chocolate-bar tiles
        for y in range(0, RAIL, 110):
            for x in range(0, WW, 120):
                o += f'<path d="{rect_d(x + 8, y + 8, 104, 94, 12)}" fill="{t["stripe"]}" stroke="{t["wall_d"]}" stroke-width="6"/>'
                o += f'<path d="M{x + 20} {y + 22} H{x + 60}" stroke="#ffffff" stroke-opacity="0.15" stroke-width="6"/>'
    elif n == 5:
        # stars and small rainbows
        for row, y in enumerate(range(50, RAIL, 100)):
            for k, x in enumerate(range((row % 2) * 80, WW + 80, 160)):
                if (k + row) % 2:
                    o += f'<path d="{star_d(x, y, 16, 0.5)}" fill="{RAINBOW[(k + row) % 6]}" fill-opacity="0.8"/>'
                else:
                    for j, c in enumerate(RAINBOW[:4]):
                        r = 26 - j * 6
                        o += f'<path d="M{x - r} {y + 10} A{r} {r} 0 0 1 {x + r} {y + 10}" fill="none" stroke="{c}" stroke-width="6" stroke-opacity="0.8"/>'
    return o


def wainscot(n, t):
    o = f'<rect x="-4" y="{RAIL}" width="{WW + 8}" height="{WALL_H - RAIL + 4}" fill="{t["wain"]}"/>'
    if n == 1:
        for x in range(-40, WW + 40, 44):
            o += f'<path d="M{x} {RAIL} l200 200 M{x + 200} {RAIL} l-200 200" stroke="{t["wain_d"]}" stroke-opacity="0.55" stroke-width="6"/>'
    elif n == 2:
        for y in range(RAIL, WALL_H, 50):
            for x in range(((y - RAIL) // 50 % 2) * 50, WW, 100):
                o += f'<rect x="{x}" y="{y}" width="50" height="50" fill="#ffd6e0"/>'
    elif n == 3:
        for x in range(0, WW, 160):
            o += f'<path d="{rect_d(x + 16, RAIL + 30, 128, 150, 14)}" fill="{t["wain_d"]}" fill-opacity="0.5" {stroke(5)}/>'
            o += f'<path d="M{x + 80} {RAIL + 60} L{x + 110} {RAIL + 105} L{x + 80} {RAIL + 150} L{x + 50} {RAIL + 105} Z" fill="#6fc3ff" {stroke(4)}/>'
    elif n == 4:
        for x in range(0, WW, 120):
            o += f'<path d="{rect_d(x + 10, RAIL + 28, 100, 160, 10)}" fill="{t["wain_d"]}" fill-opacity="0.6"/>'
    elif n == 5:
        for x in range(0, WW, 220):
            o += f'<path d="{cloud_d(x + 110, RAIL + 150, 90)}" fill="#ffffff" fill-opacity="0.55"/>'
    # top rail
    o += shape(rect_d(-10, RAIL - 14, WW + 20, 28, 8), t["rail"], 6)
    o += gloss(0, RAIL - 6, WW, RAIL - 6, 5, 0.35)
    return o


def frieze(n, t):
    """The decoration along the ceiling."""
    o = ""
    if n in (1, 2, 5):
        # bunting
        cols = {1: ("#ff8fb1", "#ffffff", "#7fe0c4", GOLD), 2: ("#e8364f", "#ffffff", "#ff8fb1"), 5: RAINBOW}[n]
        def sag(x):
            return 24 + 40 * abs(math.sin(math.pi * x / (WW / 3)))
        line = "M" + " L".join(f"{x} {sag(x):.1f}" for x in range(-10, WW + 20, 20))
        o += f'<path d="{line}" fill="none" stroke="{OUT}" stroke-width="5"/>'
        for k, x in enumerate(range(20, WW, 72)):
            y = sag(x) - 2
            c = cols[k % len(cols)]
            if n == 2 and k % 2 == 0:
                o += shape(f"M{x} {y + 46} C{x - 34} {y + 24} {x - 26} {y - 4} {x} {y + 8} C{x + 26} {y - 4} {x + 34} {y + 24} {x} {y + 46} Z", c, 4)
            elif n == 5 and k % 2 == 0:
                o += shape(star_d(x, y + 20, 24, 0.5), GOLD, 4)
            else:
                o += shape(f"M{x - 24} {y} L{x + 24} {y} L{x} {y + 50} Z", c, 4)
    elif n == 3:
        # a row of hanging gems
        for k, x in enumerate(range(40, WW, 140)):
            if X(690) < x < X(1230):
                continue  # the sign and the lamps hang there
            L = 30 + (k % 3) * 18
            o += f'<path d="M{x} 0 V{L}" stroke="{OUT}" stroke-width="4"/>'
            o += gem(f"fg{k}", x, L + 16, 22, ("#6fc3ff", "#b48cff", "#7fe0c4")[k % 3], "#9273f0", 4)
    elif n == 4:
        # fudge dripping from the ceiling
        d = f"M-10 -10 H{WW + 10} V30"
        for k, x in enumerate(range(WW, -60, -60)):
            dy = (22, 48, 14, 36, 60, 26)[k % 6]
            d += f" Q{x - 10} {30 + dy} {x - 30} {30 + dy} Q{x - 50} {30 + dy} {x - 60} 30"
        d += " Z"
        o += shape(d, CHOC_MARK, 6) + gloss(40, 14, WW - 40, 14, 6, 0.2)
    return o


def window(n, t, x, y, w, h):
    """A window on the wall with a view of the store's land."""
    land = mapbg.LANDS[t["land"]]
    pid = f"win{n}"
    if n == 2:
        d = f"M{x} {y + h} V{y + w / 2} A{w / 2} {w / 2} 0 0 1 {x + w} {y + w / 2} V{y + h} Z"
    elif n == 3:
        d = arch_d(x, y, w, h)
    elif n == 5:
        d = ellipse_d(x + w / 2, y + h / 2, w / 2, h / 2)
    else:
        d = rect_d(x, y, w, h, 20)
    view = f'<rect x="{x - 10}" y="{y - 10}" width="{w + 20}" height="{h + 20}" fill="{mapbg.SKY_LOW}"/>'
    view += f'<rect x="{x - 10}" y="{y - 10}" width="{w + 20}" height="{h * 0.5}" fill="{mapbg.SKY_TOP}" fill-opacity="0.6"/>'
    view += f'<path d="{cloud_d(x + w * 0.3, y + h * 0.3, w * 0.14)}" fill="#ffffff"/>'
    view += f'<path d="M{x - 10} {y + h * 0.72} Q{x + w * 0.3} {y + h * 0.5} {x + w * 0.6} {y + h * 0.68} T{x + w + 10} {y + h * 0.6} V{y + h + 10} H{x - 10} Z" fill="{land["far"]}" stroke="{OUT}" stroke-width="4" stroke-opacity="0.5"/>'
    view += f'<path d="M{x - 10} {y + h * 0.85} Q{x + w * 0.5} {y + h * 0.72} {x + w + 10} {y + h * 0.85} V{y + h + 10} H{x - 10} Z" fill="{land["near"][0]}" {stroke(4)}/>'
    if n == 5:
        view += f'<g opacity="0.8">{rainbow_arc(pid + "rb", x + w * 0.62, y + h * 0.8, w * 0.36, w * 0.035, 4)}</g>'
    o = f'<clipPath id="{pid}"><path d="{d}"/></clipPath>'
    o += f'<path d="{d}" fill="#ffffff" transform="translate(0 0)" stroke="{OUT}" stroke-width="30"/>'
    o += f'<path d="{d}" fill="none" stroke="{t["trim"][0]}" stroke-width="18"/>'
    o += f'<g clip-path="url(#{pid})">{view}<path d="M{x + w * 0.6} {y - 10} L{x + w * 0.8} {y - 10} L{x + w * 0.3} {y + h + 10} L{x + w * 0.1} {y + h + 10} Z" fill="#ffffff" fill-opacity="0.35"/></g>'
    o += f'<path d="M{x + w / 2} {y} V{y + h}" stroke="{t["trim"][0]}" stroke-width="12"/>'
    o += f'<path d="{d}" fill="none" {stroke(6)}/>'
    # sill
    o += shape(rect_d(x - 26, y + h + 2, w + 52, 24, 10), t["trim"][0], 6)
    return o


def ceiling(t):
    """Above the reference screen: the wallpaper's plain colour under a cornice."""
    o = f'<rect x="-4" y="-4" width="{WW + 8}" height="{TALL + 8}" fill="{t["wall_d"]}"/>'
    o += shape(rect_d(-10, TALL - 34, WW + 20, 26, 8), t["rail"], 6)
    return o + gloss(0, TALL - 26, WW, TALL - 26, 5, 0.35)


# Where each shop's window is, px from the 16:9 screen's left: the shops whose tubs stand on the
# left have it on the right, away from the customers.
WINDOW_X = {1: 50, 2: 50, 3: 1590, 4: 1590, 5: 50}


def wall(n):
    t = THEMES[n]
    o = wallpaper(n, t) + wainscot(n, t)
    # a soft shade under the ceiling
    o += f'<rect x="-4" y="-4" width="{WW + 8}" height="70" fill="url(#ceiling)"/>'
    o += window(n, t, X(WINDOW_X[n]), 150, 280, 240)
    o += frieze(n, t)
    o = f'<g transform="translate(0 {TALL})">{o}</g>' + ceiling(t)
    shade = (f'<linearGradient id="ceiling" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{OUT}" stop-opacity="0.12"/>'
               f'<stop offset="1" stop-color="{OUT}" stop-opacity="0"/></linearGradient>')
    return svg(WW, WALL_H + TALL, f"Stage {n} ({t['name']}): the back wall above the counter.", o, shade)


# ---------------------------------------------------------------- counter
def counter_front(n, t, y0):
    o = ""
    base, dark = t["front"]
    o += f'<rect x="-4" y="{y0}" width="{WW + 8}" height="{COUNTER_H - y0 + 4}" fill="{base}"/>'
    if n == 1:
        for x in range(-40, WW + 40, 40):
            o += f'<path d="M{x} {y0} l160 160 M{x + 160} {y0} l-160 160" stroke="{dark}" stroke-width="6"/>'
    elif n == 2:
        for k, x in enumerate(range(0, WW, 60)):
            if k % 2:
                o += f'<rect x="{x}" y="{y0}" width="60" height="{COUNTER_H - y0}" fill="#ff8fb1"/>'
    elif n == 3:
        for x in range(0, WW, 180):
            m = y0 + (COUNTER_H - y0) / 2 - 6
            o += shape(f"M{x + 90} {m - 36} L{x + 122} {m} L{x + 90} {m + 36} L{x + 58} {m} Z", "#6fc3ff", 5)
            o += f'<circle cx="{x}" cy="{m}" r="8" fill="{CHOC_MARK}"/>'
    elif n == 4:
        for x in range(0, WW, 120):
            o += shaded(f"cf{x}", rect_d(x + 10, y0 + 24, 100, 90, 12), "#9c6a4a", dark, -6, -6, 5)
    elif n == 5:
        band = (COUNTER_H - y0) / 6
        for k, c in enumerate(RAINBOW):
            o += f'<rect x="-4" y="{y0 + k * band:.1f}" width="{WW + 8}" height="{band + 1:.1f}" fill="{c}"/>'
        for x in range(60, WW, 160):
            o += f'<path d="{star_d(x, y0 + 48, 16, 0.5)}" fill="#ffffff" fill-opacity="0.8"/>'
    # kick plate shade at the bottom
    o += f'<rect x="-4" y="{COUNTER_H - 24}" width="{WW + 8}" height="30" fill="{OUT}" fill-opacity="0.2"/>'
    return o


def counter(n):
    t = THEMES[n]
    tb, td = t["top"]
    o = ""
    # worktop: one calm surface; the far edge a little darker
    top = f"M0 {TOP} H{WW} V{EDGE} H0 Z"
    o += f'<path d="{top}" fill="{tb}"/>'
    o += f'<rect x="0" y="{TOP}" width="{WW}" height="34" fill="{td}"/>'
    o += f'<rect x="0" y="{TOP + 34}" width="{WW}" height="18" fill="{td}" fill-opacity="0.45"/>'
    # a faint speckle, too soft to compete with the tubs and tools
    o += "".join(f'<circle cx="{(k * 577) % WW}" cy="{TOP + 70 + (k * 131) % (EDGE - TOP - 90)}" r="{3 + k % 3}" fill="{td}" fill-opacity="0.6"/>'
                 for k in range(90))
    # a faint sheen, kept near the ends so the working area stays plain
    for x in (X(-60), X(1760)):
        o += f'<path d="M{x} {EDGE - 20} L{x + 80} {TOP + 60} L{x + 150} {TOP + 60} L{x + 70} {EDGE - 20} Z" fill="#ffffff" fill-opacity="0.35"/>'
    o += f'<path d="M-10 {TOP} H{WW + 10}" stroke="{OUT}" stroke-width="6"/>'
    # the front edge: a rounded band in the trim colour
    o += f'<path d="{rect_d(-10, EDGE, WW + 20, 36, 14)}" fill="{t["trim"][0]}" {stroke(6)}/>'
    o += f'<rect x="-10" y="{EDGE + 22}" width="{WW + 20}" height="10" fill="{t["trim"][1]}"/>'
    o += gloss(0, EDGE + 10, WW, EDGE + 10, 6, 0.4)
    o += counter_front(n, t, EDGE + 36)
    o += f'<path d="M-10 {EDGE + 36} H{WW + 10}" stroke="{OUT}" stroke-width="6"/>'
    if n == 4:
        # fudge drips over the front edge
        d = f"M-10 {EDGE + 30} H{WW + 10} V{EDGE + 44}"
        for k, x in enumerate(range(WW, -80, -80)):
            dy = (16, 34, 10, 26)[k % 4]
            d += f" Q{x - 10} {EDGE + 44 + dy} {x - 40} {EDGE + 44 + dy} Q{x - 70} {EDGE + 44 + dy} {x - 80} {EDGE + 44}"
        d += " Z"
        o += shape(d, CHOC_MARK, 5)
    # the shop's badge is a sprite of its own, so a finger can poke it
    return svg(WW, COUNTER_H, f"Stage {n} ({t['name']}): the counter, worktop and front; the worktop is left plain for the rack, tubs and tools.", o)


def emblem(n, cx, cy, s=1.0, pid=None):
    """The shop's badge: a round plaque with its signature treat."""
    p = pid or f"em{n}_{int(cx)}_{int(cy)}"
    t = THEMES[n]
    r = 54 * s
    o = f'<circle cx="{cx}" cy="{cy}" r="{r + 10 * s:.1f}" fill="{t["trim"][0]}" {stroke(6)}/>'
    o += f'<circle cx="{cx}" cy="{cy}" r="{r:.1f}" fill="#ffffff" {stroke(5)}/>'
    if n == 1:
        o += cone(p + "c", cx, cy - 4 * s, 22 * s, 46 * s, 4) + scoop(p + "s", cx, cy - 8 * s, 24 * s, *FLAVOUR["Straw"], w=4)
    elif n == 2:
        o += mapbg.strawberry(cx, cy + 30 * s, 40 * s, p + "s")
    elif n == 3:
        o += gem(p + "g", cx, cy - 6 * s, 34 * s, w=5)
    elif n == 4:
        o += chilli(p + "c", cx - 34 * s, cy - 6 * s, 72 * s, 14, 5)
    elif n == 5:
        o += rainbow_arc(p + "r", cx, cy + 16 * s, 40 * s, 6 * s, 4) + shape(star_d(cx, cy - 30 * s, 14 * s, 0.5), GOLD, 3)
    return o


def badge(n):
    """The shop's badge on the counter's front, big enough for a finger to poke."""
    W = H = 164
    return svg(W, H, f"Stage {n}: the shop's badge on the front of the counter.", emblem(n, W / 2, H / 2, 1.2, "bg")), None


# ---------------------------------------------------------------- decorations
def sign(n):
    t = THEMES[n]
    W, H = 300, 150
    o = ""
    for x in (50, W - 50):
        o += f'<path d="M{x} 0 V40" stroke="{OUT}" stroke-width="6"/>'
    board = rect_d(12, 30, W - 24, H - 42, 36)
    o += shaded("bd", board, t["trim"][0], t["trim"][1], -10, -8)
    o += f'<path d="{rect_d(26, 42, W - 52, H - 66, 28)}" fill="#ffffff" {stroke(5)}/>'
    cy = 30 + (H - 42) / 2
    o += emblem(n, W / 2, cy, 0.66, "sg")
    # the shop's treats either side of the badge
    for side in (-1, 1):
        x = W / 2 + side * 88
        if n == 1:
            o += cone(f"sc{side}", x, cy - 2, 16, 36, 4) + scoop(f"ss{side}", x, cy - 6, 18, *FLAVOUR["Mint" if side < 0 else "Vanilla"], w=4)
        elif n == 2:
            o += cherry(x - 10, cy + 14, 14, 4) + cherry(x + 14, cy + 12, 14, 4)
        elif n == 3:
            o += gem(f"sg{side}", x, cy - 4, 22, "#7fe0c4", "#4fbf9f", 4)
        elif n == 4:
            o += shape(rect_d(x - 30, cy - 22, 60, 44, 8), "#8b5a3c", 5)
            o += f'<path d="M{x} {cy - 22} V{cy + 22} M{x - 30} {cy} H{x + 30}" stroke="#6b3f26" stroke-width="4"/>'
        elif n == 5:
            o += shape(star_d(x, cy, 24, 0.5), RAINBOW[0 if side < 0 else 4], 4)
    o += gloss(44, 40, 110, 40, 6, 0.4)
    return svg(W, H, f"Stage {n}: the shop's sign, hanging from the ceiling.", o), [0.5, 1]


def lamp(n):
    t = THEMES[n]
    W, H = 200, 300
    cx = W / 2
    o = f'<path d="M{cx} 0 V150" stroke="{OUT}" stroke-width="6"/>'
    glow = f'<circle cx="{cx}" cy="236" r="56" fill="{LIGHT}" fill-opacity="0.5"/>'
    if n == 1:
        # a cone-shaped shade with a scoop bulb
        o += glow + shape(f"M{cx - 70} 220 L{cx + 70} 220 L{cx + 10} 150 L{cx - 10} 150 Z", WAFER, 6)
        o += f'<path d="M{cx - 40} 220 L{cx - 4} 160 M{cx + 40} 220 L{cx + 4} 160" stroke="{WAFER_D}" stroke-width="5"/>'
        o += scoop("lb", cx, 252, 34, LIGHT, LIGHT_D)
    elif n == 2:
        o += glow + f'<g transform="translate(0 -24)">' + mapbg.strawberry(cx, 290, 70, "ls") + "</g>"
    elif n == 3:
        o += glow + gem("lg", cx, 210, 66)
    elif n == 4:
        # a chocolate-drop shade with its warm bulb showing below
        o += f'<circle cx="{cx}" cy="250" r="44" fill="{LIGHT}" fill-opacity="0.45"/>'
        o += f'<circle cx="{cx}" cy="250" r="26" fill="{LIGHT}" {stroke(5)}/>' + highlight(ellipse_d(cx - 8, 244, 8, 6), 0.8)
        drop = f"M{cx} 146 C{cx + 18} 180 {cx + 70} 200 {cx + 72} 240 Q{cx} 226 {cx - 72} 240 C{cx - 70} 200 {cx - 18} 180 {cx} 146 Z"
        o += shaded("ld", drop, "#8b5a3c", "#6b3f26", -10, -8)
        o += f'<path d="M{cx - 50} 214 Q{cx - 44} 196 {cx - 26} 186" stroke="#ffffff" stroke-opacity="0.35" stroke-width="7" fill="none"/>'
    elif n == 5:
        o += glow + shape(star_d(cx, 226, 76, 0.5), GOLD, 6) + highlight(ellipse_d(cx - 16, 206, 12, 8), 0.6)
    o += shape(rect_d(cx - 16, 140, 32, 20, 6), t["trim"][0], 5)
    return svg(W, H, f"Stage {n}: a pendant lamp; its pivot is the top of the cord, for a gentle swing.", o), [0.5, 1]


def shelf(n):
    t = THEMES[n]
    W, H = 460, 220
    o = ""
    # brackets and board
    for x in (70, W - 70):
        o += shape(f"M{x - 14} 170 L{x + 14} 170 L{x + 14} 190 Q{x} 214 {x - 14} 190 Z", t["trim"][1], 5)
    o += shaded("sb", rect_d(16, 150, W - 32, 30, 10), t["trim"][0], t["trim"][1], -8, -6)
    # jars and treats on the shelf
    items = {
        1: [("jar", "#ff8fb1"), ("cones", None), ("jar", "#7fe0c4"), ("tub", "#fff1b8")],
        2: [("jar", "#e8364f"), ("sundae", "#ff8fb1"), ("jar", "#ffffff"), ("berry", None)],
        3: [("jar", "#6fc3ff"), ("gem", None), ("jar", "#7fe0c4"), ("tub", "#7fe0c4")],
        4: [("jar", "#8b5a3c"), ("chilli", None), ("jar", "#ff5a1f"), ("bar", None)],
        5: [("jar", "#b197fc"), ("star", None), ("jar", "#ffe066"), ("rainbowjar", None)],
    }[n]
    for k, (kind, c) in enumerate(items):
        x = 70 + k * 106
        if kind == "jar":
            jar = f"M{x - 34} 64 Q{x - 38} 148 {x - 28} 150 H{x + 28} Q{x + 38} 148 {x + 34} 64 Z"
            o += shape(jar, GLASS, 5)
            o += f'<clipPath id="jc{k}"><path d="{jar}"/></clipPath><g clip-path="url(#jc{k})">'
            o += f'<rect x="{x - 40}" y="96" width="80" height="60" fill="{c}"/>'
            o += "".join(f'<rect x="{x - 26 + j * 14}" y="{104 + (j % 3) * 12}" width="10" height="4" rx="2" fill="#ffffff"/>' for j in range(4))
            o += '</g>' + f'<path d="{jar}" fill="none" {stroke(5)}/>'
            o += shape(rect_d(x - 38, 46, 76, 22, 8), c, 5) + gloss(x - 22, 80, x - 22, 120, 6, 0.6)
        elif kind == "cones":
            for j in range(3):
                o += cone(f"sc{k}{j}", x, 70 + j * 16, 26, 66 - j * 4, 4)
        elif kind == "tub":
            o += shape(f"M{x - 40} 90 H{x + 40} L{x + 32} 150 H{x - 32} Z", "#ffffff", 5)
            o += f'<path d="M{x - 38} 110 H{x + 38}" stroke="{c}" stroke-width="14"/>'
            o += scoop(f"st{k}", x, 92, 34, c, FLAVOUR["Vanilla"][1] if c == "#fff1b8" else FLAVOUR["Mint"][1], w=5)
        elif kind == "sundae":
            o += shape(f"M{x - 40} 110 H{x + 40} Q{x + 36} 140 {x + 10} 142 V150 H{x - 10} V142 Q{x - 36} 140 {x - 40} 110 Z", GLASS, 5)
            o += scoop(f"su{k}", x, 112, 36, c, FLAVOUR["Straw"][1], w=5) + cherry(x, 60, 12, 4)
        elif kind == "berry":
            o += mapbg.strawberry(x, 150, 56, f"sb{k}")
        elif kind == "gem":
            o += gem(f"sg{k}", x, 100, 44)
        elif kind == "chilli":
            o += chilli(f"shc{k}", x - 44, 130, 96, -12, 5)
        elif kind == "bar":
            o += shaded(f"sbr{k}", rect_d(x - 36, 70, 72, 80, 8), "#8b5a3c", "#6b3f26", -6, -6, 5)
            o += f'<path d="M{x} 70 V150 M{x - 36} 110 H{x + 36}" stroke="#6b3f26" stroke-width="4"/>'
            o += shape(f"M{x - 40} 112 H{x + 40} V150 H{x - 40} Z", "#ff5a1f", 5)
        elif kind == "star":
            o += shape(star_d(x, 104, 44, 0.5), GOLD, 5)
        elif kind == "rainbowjar":
            jar = rect_d(x - 34, 60, 68, 90, 16)
            o += f'<clipPath id="rj{k}"><path d="{jar}"/></clipPath><g clip-path="url(#rj{k})">'
            o += "".join(f'<rect x="{x - 40}" y="{60 + j * 15}" width="80" height="16" fill="{c2}"/>' for j, c2 in enumerate(RAINBOW))
            o += '</g>' + f'<path d="{jar}" fill="none" {stroke(5)}/>' + gloss(x - 20, 76, x - 20, 128, 6, 0.6)
    return svg(W, H, f"Stage {n}: a wall shelf with the shop's jars and treats.", o), None


def plant(n):
    t = THEMES[n]
    W, H = 220, 320
    cx = W / 2
    o = ""
    pot = f"M{cx - 62} 230 H{cx + 62} L{cx + 50} 312 H{cx - 50} Z"
    if n == 1:
        for a, h in ((-20, 150), (0, 190), (22, 140)):
            o += f'<path d="M{cx} 236 Q{cx + a} {236 - h / 2} {cx + a * 2} {236 - h}" fill="none" stroke="{OUT}" stroke-width="11"/>'
            o += f'<path d="M{cx} 236 Q{cx + a} {236 - h / 2} {cx + a * 2} {236 - h}" fill="none" stroke="{LEAF}" stroke-width="5"/>'
            o += flower(cx + a * 2, 236 - h, 22, "#ffffff")
        o += shaded("lf1", f"M{cx} 220 Q{cx - 70} 200 {cx - 80} 160 Q{cx - 30} 160 {cx} 220 Z", LEAF, LEAF_D, -6, -6, 5)
    elif n == 2:
        o += mapbg.bush(cx, 236, 80, "#8fd16a", LEAF, "bushy")
        o += mapbg.strawberry(cx - 40, 200, 36, "p2a") + mapbg.strawberry(cx + 36, 186, 32, "p2b") + mapbg.strawberry(cx, 140, 30, "p2c")
    elif n == 3:
        for k, a in enumerate((-45, -22, 0, 22, 45)):
            o += f'<g transform="rotate({a} {cx} 236)">' + shaded(f"ml{k}", f"M{cx} 236 Q{cx - 40} 160 {cx} 90 Q{cx + 40} 160 {cx} 236 Z", "#7fe0c4", "#4fbf9f", -6, -6, 5) + \
                 f'<path d="M{cx} 226 V110" stroke="#4fbf9f" stroke-width="4"/></g>'
    elif n == 4:
        o += mapbg.chilli_plant(cx, 236, 140, "p4")
    elif n == 5:
        o += mapbg.lollipop(cx - 40, 236, 70, "p5a", (RAINBOW[0], "#ffffff", RAINBOW[4]))
        o += mapbg.lollipop(cx + 40, 236, 90, "p5b", (RAINBOW[2], "#ffffff", RAINBOW[5]))
    o += shaded("pot", pot, t["trim"][0], t["trim"][1], -10, -6)
    o += shape(rect_d(cx - 70, 220, 140, 24, 10), t["trim"][0], 6)
    # drawn at 0.72 so it stands on the window sill without hiding the view
    o = f'<g transform="translate(8.8 25.6) scale(0.72)">{o}</g>'
    return svg(176, 256, f"Stage {n}: a potted plant for the window sill; its pivot is the pot's bottom.", o), [0.5, 0.0227]


def poster(n):
    t = THEMES[n]
    W, H = 260, 320
    o = ""
    o += shape(rect_d(10, 10, W - 20, H - 20, 16), t["trim"][0], 6)
    inner = rect_d(30, 30, W - 60, H - 60, 8)
    bg = {1: "#fff1b8", 2: "#ffd6e0", 3: "#cdeeff", 4: "#ffe9a8", 5: "#ece4ff"}[n]
    o += f'<clipPath id="pi"><path d="{inner}"/></clipPath><path d="{inner}" fill="{bg}"/><g clip-path="url(#pi)">'
    for k in range(12):
        a0, a1 = math.radians(k * 30), math.radians(k * 30 + 15)
        o += f'<path d="M130 170 L{130 + 300 * math.cos(a0):.0f} {170 + 300 * math.sin(a0):.0f} L{130 + 300 * math.cos(a1):.0f} {170 + 300 * math.sin(a1):.0f} Z" fill="#ffffff" fill-opacity="0.5"/>'
    o += '</g>'
    cx = W / 2
    top_flavour = {1: "Straw", 2: "Straw", 3: "Jew", 4: "Choco", 5: None}[n]
    low_flavour = {1: "Mint", 2: "Cherry", 3: "Mint", 4: "Spicy", 5: None}[n]
    o += cone("pc", cx, 190, 46, 90, 5)
    if n == 5:
        marks = "".join(f'<path d="M{cx - 80 + k * 26} 100 l60 90" stroke="{c}" stroke-width="14"/>' for k, c in enumerate(RAINBOW * 2))
        o += scoop("p1", cx, 190, 56, "#ffe066", "#f0c93a", marks=marks)
        o += scoop("p2", cx, 126, 48, "#74c0fc", "#4aa3ea", marks="".join(f'<path d="M{cx - 70 + k * 24} 50 l50 80" stroke="{c}" stroke-width="12"/>' for k, c in enumerate(RAINBOW * 2)))
    else:
        o += scoop("p1", cx, 190, 56, *FLAVOUR[low_flavour])
        o += scoop("p2", cx, 126, 48, *FLAVOUR[top_flavour])
    topping = {1: "", 2: cherry(cx + 4, 66, 14, 4), 3: gem("ptg", cx, 62, 20, w=4), 4: chilli("ptc", cx - 30, 70, 60, -10, 4), 5: shape(star_d(cx, 60, 22, 0.5), GOLD, 4)}[n]
    o += topping
    for x, y, r in ((58, 64, 12), (206, 96, 9), (200, 250, 11)):
        o += sparkle(x, y, r)
    o += f'<path d="{inner}" fill="none" {stroke(5)}/>'
    o += f'<circle cx="{cx}" cy="20" r="7" fill="{GOLD}" {stroke(4)}/>'
    return svg(W, H, f"Stage {n}: a framed picture of the shop's ice cream, no words.", o), None


def theme(n):
    """(sprite name, SVG text, pivot or None) for stage n, in sheet order."""
    # Pivots at the reference screen's top and bottom edges.
    out = [("Wall", wall(n), [0.5, round(WALL_H / (WALL_H + TALL), 6)]),
           ("Counter", counter(n), [0.5, round(TALL / COUNTER_H, 4)])]
    for make, name in ((sign, "Sign"), (lamp, "Lamp"), (shelf, "Shelf"), (plant, "Plant"), (poster, "Poster"),
                      (badge, "Badge")):
        text, piv = make(n)
        out.append((name, text, piv))
    return out
