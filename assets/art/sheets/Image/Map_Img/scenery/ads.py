"""The house ad: a full-screen card showing the game's five shops, and its close button."""

import math

import stores
from common import *

W, H = 1920, 1080


def card():
    defs = (f'<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#ffd6e4"/><stop offset="0.7" stop-color="#fff4e0"/></linearGradient>')
    o = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
    # sunburst behind everything
    for k in range(16):
        a0, a1 = math.radians(k * 22.5), math.radians(k * 22.5 + 11.25)
        r = 1500
        o += (f'<path d="M960 700 L{960 + r * math.cos(a0):.0f} {700 + r * math.sin(a0):.0f} '
              f'L{960 + r * math.cos(a1):.0f} {700 + r * math.sin(a1):.0f} Z" fill="#ffffff" fill-opacity="0.35"/>')
    o += rainbow_arc("rb", 960, 780, 760, 40, 6)
    for x, y, s in ((250, 200, 110), (1480, 190, 120), (1180, 100, 64), (640, 120, 80)):
        o += shaded(f"cl{x}", cloud_d(x, y, s), "#ffffff", WHITE_D, -s * 0.08, -s * 0.1)
    # hills and a path
    o += shape("M-20 760 Q300 640 620 740 Q960 820 1300 730 Q1620 650 1940 760 V1100 H-20 Z", "#a5db7c", 6)
    o += shape("M-20 880 Q480 840 960 880 T1940 880 V1100 H-20 Z", "#9fd67a", 6)
    o += shape("M-20 930 Q480 890 960 930 T1940 930 V990 Q1440 950 960 990 T-20 990 Z", CREAM, 6)
    # the five shops, the middle one largest
    base = 930
    placing = [(0, 200, 0.58), (4, 1570, 0.58), (1, 520, 0.68), (3, 1250, 0.68), (2, 885, 0.8)]
    for idx, x, sc in placing:
        Ws, Hs, b, body, door = stores.STORES[idx](f"a{idx}")
        o += (f'<g transform="translate({x - Ws / 2 * sc:.1f} {base - b * sc:.1f}) scale({sc})">{body}</g>')
    # treats in the foreground
    for k, x in enumerate(range(60, W, 150)):
        o += flower(x, 1030 + (k % 2) * 22, 17, ("#ff8fb1", "#ffffff", "#7fe0c4", "#ffb238", "#b197fc")[k % 5])
    for x, y, r in ((120, 420, 22), (1790, 460, 18), (760, 300, 14), (1180, 290, 16), (420, 560, 12), (1520, 560, 14)):
        o += sparkle(x, y, r)
    for x, y, s in ((360, 380, 26), (1560, 360, 30)):
        o += shape(f"M{x} {y + s} C{x - s * 1.8} {y} {x - s} {y - s * 1.2} {x} {y - s * 0.4} C{x + s} {y - s * 1.2} {x + s * 1.8} {y} {x} {y + s} Z", HEART, 5)
    # a big play badge: the ad's call to come and play
    o += f'<circle cx="1798" cy="958" r="94" fill="{OUT}" fill-opacity="0.2"/>'
    o += shaded("pb", ellipse_d(1794, 950, 90, 90), GOLD, GOLD_D, -10, -10)
    o += f'<circle cx="1794" cy="950" r="72" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="8"/>'
    o += shape("M1770 904 L1846 950 L1770 996 Q1758 996 1758 984 V916 Q1758 904 1770 904 Z", "#ffffff", 6)
    o += highlight(ellipse_d(1752, 904, 24, 14), 0.45)
    # scalloped frame
    frame = rect_d(16, 16, W - 32, H - 32, 44)
    o += f'<path d="{frame}" fill="none" stroke="{OUT}" stroke-width="22"/>'
    o += f'<path d="{frame}" fill="none" stroke="#ff8fb1" stroke-width="12"/>'
    o += f'<path d="{frame}" fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="2 26"/>'
    return svg(W, H, "The house ad: the game's five shops under a rainbow.", o, defs)


def close():
    S = 160
    c = S / 2
    o = f'<circle cx="{c}" cy="{c + 5}" r="66" fill="{OUT}" fill-opacity="0.25"/>'
    o += shaded("d", ellipse_d(c, c, 66, 66), "#ffffff", WHITE_D, -8, -8)
    x = f"M{c - 26} {c - 26} L{c + 26} {c + 26} M{c + 26} {c - 26} L{c - 26} {c + 26}"
    o += f'<path d="{x}" stroke="{OUT}" stroke-width="30"/><path d="{x}" stroke="{HEART}" stroke-width="16"/>'
    return svg(S, S, "The house ad's close button.", o)
