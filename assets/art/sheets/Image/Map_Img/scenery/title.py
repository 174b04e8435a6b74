"""The title's board (a plate for the game's name, written on it per language) and round
buttons for the title and the map."""

import math

from common import *


def board():
    W, H = 1200, 420
    o = ""
    plate = rect_d(60, 70, W - 120, H - 130, 90)
    o += f'<path d="{rect_d(64, 84, W - 120, H - 130, 90)}" fill="{OUT}" fill-opacity="0.2"/>'
    o += shaded("pl", plate, "#ff8fb1", "#e0668c", -16, -14)
    # cream dripping over the plate's top
    drip = f"M70 150 Q60 80 150 72 H{W - 150} Q{W - 60} 80 {W - 70} 150"
    for k, x in enumerate(range(W - 110, 90, -70)):
        dy = (34, 62, 22, 48, 70, 30)[k % 6]
        drip += f" Q{x + 6} {150 + dy} {x - 20} {150 + dy} Q{x - 46} {150 + dy} {x - 50} 150"
    drip += " Z"
    o += shaded("dr", drip, CREAM, CREAM_D, -10, -8)
    # sprinkles on the cream
    for k, x in enumerate(range(170, W - 160, 74)):
        c = RAINBOW[k % 6]
        y = 98 + (k * 17) % 30
        o += f'<rect x="{x}" y="{y}" width="26" height="9" rx="4.5" fill="{c}" stroke="{OUT}" stroke-width="2" transform="rotate({(k * 37) % 120 - 60} {x + 13} {y + 4})"/>'
    # the name's panel, kept plain
    o += f'<path d="{rect_d(170, 200, W - 340, 150, 40)}" fill="#fff4e0" {stroke(6)}/>'
    o += gloss(200, 214, 420, 214, 8, 0.6)
    # a cone at either end
    for side, (top, low) in ((-1, ("Straw", "Mint")), (1, ("Mango", "Vanilla"))):
        cx = W / 2 + side * (W / 2 - 96)
        o += cone(f"c{side}", cx, 250, 52, 150, 6)
        o += scoop(f"l{side}", cx, 250, 58, *FLAVOUR[low])
        o += scoop(f"t{side}", cx, 178, 48, *FLAVOUR[top])
        o += cherry(cx + 4, 112, 16, 4)
    for x, y, r in ((40, 60, 20), (W - 40, 70, 16), (300, 30, 12), (W - 320, 30, 14)):
        o += sparkle(x, y, r)
    return svg(W, H, "The title's board: the game's name goes on the cream panel in the middle (170 ... 1030 x 200 ... 350).", o)


def round_button(pid, S, base, dark, icon):
    c = S / 2
    r = S / 2 - 12
    o = f'<circle cx="{c}" cy="{c + 6}" r="{r}" fill="{OUT}" fill-opacity="0.2"/>'
    o += shaded(pid, ellipse_d(c, c, r, r), base, dark, -r * 0.1, -r * 0.11)
    o += f'<circle cx="{c}" cy="{c}" r="{r - 16}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="6"/>'
    o += icon(c)
    o += highlight(ellipse_d(c - r * 0.45, c - r * 0.52, r * 0.22, r * 0.14), 0.45)
    return o


def start():
    S = 300

    def icon(c):
        return shape(f"M{c - 34} {c - 62} L{c + 62} {c} L{c - 34} {c + 62} Q{c - 50} {c + 62} {c - 50} {c + 46} V{c - 46} Q{c - 50} {c - 62} {c - 34} {c - 62} Z", "#ffffff", 7)
    return svg(S, S, "The title's start button.", round_button("st", S, GOLD, GOLD_D, icon))


def video():
    S = 180

    def icon(c):
        o = shape(rect_d(c - 44, c - 32, 88, 60, 12), "#ffffff", 5)
        o += shape(f"M{c - 10} {c - 16} L{c + 16} {c - 2} L{c - 10} {c + 12} Z", HEART, 4)
        o += f'<path d="M{c - 18} {c + 40} H{c + 18}" {stroke(8)}/>'
        return o
    return svg(S, S, "The title's button to the maker's video channel.", round_button("vd", S, HEART, "#d93e60", icon))


def game():
    S = 180

    def icon(c):
        pad = f"M{c - 50} {c - 10} Q{c - 50} {c - 30} {c - 30} {c - 30} H{c + 30} Q{c + 50} {c - 30} {c + 50} {c - 10} L{c + 54} {c + 22} Q{c + 56} {c + 40} {c + 40} {c + 40} Q{c + 28} {c + 40} {c + 18} {c + 22} H{c - 18} Q{c - 28} {c + 40} {c - 40} {c + 40} Q{c - 56} {c + 40} {c - 54} {c + 22} Z"
        o = shape(pad, "#ffffff", 5)
        o += f'<path d="M{c - 30} {c - 4} H{c - 14} M{c - 22} {c - 12} V{c + 4}" {stroke(6)}/>'
        o += f'<circle cx="{c + 20}" cy="{c - 8}" r="6" fill="{HEART}" {stroke(3)}/><circle cx="{c + 32}" cy="{c + 4}" r="6" fill="{GOLD}" {stroke(3)}/>'
        return o
    return svg(S, S, "The title's button to the maker's other game.", round_button("gm", S, BLUE, BLUE_D, icon))


def setup():
    S = 160

    def icon(c):
        d = ""
        n = 8
        for k in range(n):
            a0 = math.radians(k * 360 / n - 12)
            a1 = math.radians(k * 360 / n + 12)
            b0 = math.radians(k * 360 / n + 360 / n / 2 - 10)
            b1 = math.radians(k * 360 / n + 360 / n / 2 + 10)
            d += (f"{'M' if k == 0 else 'L'}{c + 40 * math.cos(a0):.1f} {c + 40 * math.sin(a0):.1f} "
                  f"L{c + 40 * math.cos(a1):.1f} {c + 40 * math.sin(a1):.1f} "
                  f"L{c + 30 * math.cos(b0):.1f} {c + 30 * math.sin(b0):.1f} L{c + 30 * math.cos(b1):.1f} {c + 30 * math.sin(b1):.1f} ")
        d += "Z"
        return shape(d, "#ffffff", 5) + f'<circle cx="{c}" cy="{c}" r="12" fill="{WAFER}" {stroke(5)}/>'
    return svg(S, S, "The map's setup button.", round_button("su", S, WAFER, WAFER_D, icon))


def sprites():
    return [("Title_Board", board()), ("Title_Button_Start", start()), ("Title_Button_Video", video()),
            ("Title_Button_Game", game()), ("Map_Button_Setup", setup())]
