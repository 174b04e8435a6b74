"""Shared drawing helpers of the scenery art: palette, outlines, highlights, shades."""

import math

OUT = "#4a2c2a"
CREAM, CREAM_D = "#fff4e0", "#f0d9b5"
WAFER, WAFER_D = "#e8a95b", "#c47f35"
WHITE, WHITE_D = "#ffffff", "#dfe7f0"
STRIPE = "#ffb3c7"
BLUE, BLUE_D = "#5bb5e8", "#3a8cc2"
GOLD, GOLD_D = "#ffd23f", "#e0a800"
HEART = "#ff5a7a"
CHOC_MARK = "#5a3420"
LEAF, LEAF_D = "#6aa83a", "#4a7a22"
CHILLI = "#e8260f"
FLAME, FLAME_L = "#ffb020", "#ffe066"
GLASS, GLASS_D = "#cdeeff", "#9fd3f0"
LIGHT, LIGHT_D = "#ffe9a8", "#ffd36b"

FLAVOUR = {
    "Straw": ("#ff8fb1", "#e0668c"),
    "Mango": ("#ffb238", "#e08a10"),
    "Mint": ("#7fe0c4", "#4fbf9f"),
    "Choco": ("#8b5a3c", "#6b3f26"),
    "GreenTea": ("#9cc95a", "#77a43a"),
    "Sherbet": ("#ff9e7a", "#e87654"),
    "Vanilla": ("#fff1b8", "#e8d48a"),
    "Cheese": ("#ffd84d", "#e0b52a"),
    "Cherry": ("#e8364f", "#b81f37"),
    "Jew": ("#6fc3ff", "#b48cff"),
    "Spicy": ("#ff5a1f", "#d23a00"),
}
RAINBOW = ["#ff6b8b", "#ffa94d", "#ffe066", "#8ce99a", "#74c0fc", "#b197fc"]
RAINBOW_D = ["#e84e70", "#f08a2a", "#f0c93a", "#5fcf74", "#4aa3ea", "#9273f0"]


def svg(w, h, comment, body, defs=""):
    d = f"  <defs>\n{defs}\n  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n  <!-- {comment} -->\n{d}'
            f'  <g stroke-linejoin="round" stroke-linecap="round">\n{body}\n  </g>\n</svg>\n')


def stroke(w=6):
    return f'stroke="{OUT}" stroke-width="{w}"'


def shape(d, fill, w=6, extra=""):
    return f'<path d="{d}" fill="{fill}" {stroke(w)} {extra}/>'


def shaded(pid, d, base, dark, dx=-14, dy=-12, w=6):
    """A shape in its base tone with the dark tone as a crescent along the bottom right."""
    return (f'<clipPath id="{pid}"><path d="{d}"/></clipPath>'
            f'<path d="{d}" fill="{dark}"/>'
            f'<g clip-path="url(#{pid})"><path d="{d}" fill="{base}" transform="translate({dx} {dy})"/></g>'
            f'<path d="{d}" fill="none" {stroke(w)}/>')


def rect_d(x, y, w, h, r=0):
    if r <= 0:
        return f"M{x} {y} H{x + w} V{y + h} H{x} Z"
    r = min(r, w / 2, h / 2)
    return (f"M{x + r} {y} H{x + w - r} A{r} {r} 0 0 1 {x + w} {y + r} V{y + h - r} "
            f"A{r} {r} 0 0 1 {x + w - r} {y + h} H{x + r} A{r} {r} 0 0 1 {x} {y + h - r} "
            f"V{y + r} A{r} {r} 0 0 1 {x + r} {y} Z")


def ellipse_d(cx, cy, rx, ry):
    return (f"M{cx - rx} {cy} A{rx} {ry} 0 1 0 {cx + rx} {cy} A{rx} {ry} 0 1 0 {cx - rx} {cy} Z")


def arch_d(x, y, w, h):
    """A door or window with a round top: x, y the top left of its box."""
    r = w / 2
    return f"M{x} {y + h} V{y + r} A{r} {r} 0 0 1 {x + w} {y + r} V{y + h} Z"


def highlight(d, opacity=0.4):
    return f'<path d="{d}" fill="#ffffff" fill-opacity="{opacity}" stroke="none"/>'


def gloss(x1, y1, x2, y2, w=8, opacity=0.45):
    return (f'<path d="M{x1} {y1} L{x2} {y2}" stroke="#ffffff" stroke-opacity="{opacity}" '
            f'stroke-width="{w}" fill="none"/>')


def scallops(x0, x1, y, n, depth, fill, w=6, flat_top=None, stripes=None, pid=None):
    """An awning: a band from flat_top to y with n scallops hanging below y.
    stripes: (colour_a, colour_b) alternating per scallop."""
    top = flat_top if flat_top is not None else y - 40
    step = (x1 - x0) / n
    d = f"M{x0} {top} H{x1} V{y}"
    for i in range(n):
        xa = x1 - i * step
        xb = xa - step
        d += f" Q{xa - step / 2} {y + depth * 2} {xb} {y}"
    d += " Z"
    body = ""
    if stripes:
        body += f'<clipPath id="{pid}"><path d="{d}"/></clipPath><g clip-path="url(#{pid})">'
        for i in range(n):
            c = stripes[i % 2]
            body += f'<path d="{rect_d(x0 + i * step, top - 5, step, y - top + depth * 2 + 10)}" fill="{c}"/>'
        body += (f'<path d="{rect_d(x0, top - 5, x1 - x0, 16)}" fill="#ffffff" fill-opacity="0.35"/>'
                 '</g>')
        body += f'<path d="{d}" fill="none" {stroke(w)}/>'
    else:
        body += shape(d, fill, w)
    return body


def sparkle(x, y, r, fill="#ffffff", w=3):
    d = (f"M{x} {y - r} Q{x + r * 0.18} {y - r * 0.18} {x + r} {y} Q{x + r * 0.18} {y + r * 0.18} "
         f"{x} {y + r} Q{x - r * 0.18} {y + r * 0.18} {x - r} {y} Q{x - r * 0.18} {y - r * 0.18} {x} {y - r} Z")
    return f'<path d="{d}" fill="{fill}" {stroke(w)}/>'


def star_d(cx, cy, r, inner=0.5, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def scoop(pid, cx, cy, r, base, dark, w=6, marks=""):
    """A dome of ice cream with a ruffled lip, centred on cx and resting on y = cy."""
    rr = r
    d = (f"M{cx - rr} {cy} C{cx - rr} {cy - rr * 1.35} {cx + rr} {cy - rr * 1.35} {cx + rr} {cy}")
    n = 5
    step = 2 * rr / n
    for i in range(n):
        xa = cx + rr - i * step
        d += f" Q{xa - step / 2} {cy + rr * 0.32} {xa - step} {cy}"
    d += " Z"
    out = (f'<clipPath id="{pid}"><path d="{d}"/></clipPath><path d="{d}" fill="{dark}"/>'
           f'<g clip-path="url(#{pid})"><path d="{d}" fill="{base}" transform="translate({-rr * 0.16:.1f} {-rr * 0.14:.1f})"/>{marks}</g>'
           f'<path d="{d}" fill="none" {stroke(w)}/>')
    out += highlight(ellipse_d(cx - rr * 0.42, cy - rr * 0.62, rr * 0.22, rr * 0.14), 0.45)
    return out


def cone(pid, cx, top, half, h, w=6):
    """Wafer cone with its rim centred on cx at y = top."""
    d = f"M{cx - half} {top} L{cx + half} {top} L{cx + 6} {top + h - 6} Q{cx} {top + h + 4} {cx - 6} {top + h - 6} Z"
    grid = ""
    for k in range(-6, 8):
        x = cx - half + k * half * 0.42
        grid += f"M{x} {top} L{x + h * 0.7} {top + h} M{x + half * 0.9} {top} L{x + half * 0.9 - h * 0.7} {top + h} "
    rim = rect_d(cx - half - 8, top - 14, 2 * half + 16, 26, 12)
    return (f'<clipPath id="{pid}"><path d="{d}"/></clipPath><path d="{d}" fill="{WAFER}"/>'
            f'<g clip-path="url(#{pid})"><path d="{grid}" stroke="{WAFER_D}" stroke-width="{max(3, w - 1)}" fill="none"/>'
            f'<path d="M{cx + half * 0.35} {top} L{cx + half} {top} L{cx + 6} {top + h} Z" fill="{WAFER_D}" fill-opacity="0.55"/></g>'
            f'<path d="{d}" fill="none" {stroke(w)}/>' + shape(rim, WAFER, w) +
            gloss(cx - half + 6, top - 3, cx - half * 0.2, top - 3, 6, 0.45))


def flower(x, y, r, petal, centre=GOLD, w=3):
    out = ""
    for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31)):
        out += f'<circle cx="{x + dx * r:.1f}" cy="{y + dy * r:.1f}" r="{r * 0.62:.1f}" fill="{petal}" {stroke(w)}/>'
    out += f'<circle cx="{x}" cy="{y}" r="{r * 0.5:.1f}" fill="{centre}" {stroke(w)}/>'
    return out


def gem(pid, cx, cy, s, base="#6fc3ff", dark="#b48cff", w=6):
    """A faceted gem, s its half width."""
    top = cy - s * 0.55
    d = (f"M{cx - s * 0.55} {top} H{cx + s * 0.55} L{cx + s} {cy - s * 0.1} L{cx} {cy + s * 0.95} "
         f"L{cx - s} {cy - s * 0.1} Z")
    facets = (f"M{cx - s} {cy - s * 0.1} H{cx + s} M{cx - s * 0.55} {top} L{cx - s * 0.3} {cy - s * 0.1} "
              f"L{cx} {cy + s * 0.95} L{cx + s * 0.3} {cy - s * 0.1} L{cx + s * 0.55} {top} "
              f"M{cx - s * 0.3} {cy - s * 0.1} L{cx} {top} L{cx + s * 0.3} {cy - s * 0.1}")
    return (f'<clipPath id="{pid}"><path d="{d}"/></clipPath><path d="{d}" fill="{base}"/>'
            f'<g clip-path="url(#{pid})"><path d="M{cx + s * 0.3} {cy - s * 0.1} L{cx + s} {cy - s * 0.1} L{cx} {cy + s} Z" fill="{dark}"/>'
            f'<path d="M{cx - s * 0.55} {top} L{cx - s * 0.3} {cy - s * 0.1} L{cx - s} {cy - s * 0.1} Z" fill="#ffffff" fill-opacity="0.45"/></g>'
            f'<path d="{facets}" fill="none" stroke="{OUT}" stroke-width="{max(2, w // 2)}"/>'
            f'<path d="{d}" fill="none" {stroke(w)}/>')


def chilli(pid, x, y, s, angle=0, w=6):
    """A chilli pepper lying with its stem at x, y, s its length."""
    d = (f"M0 0 C{s * 0.1} {-s * 0.22} {s * 0.55} {-s * 0.24} {s * 0.8} {-s * 0.05} "
         f"Q{s * 0.95} {s * 0.08} {s} {s * 0.3} Q{s * 0.7} {s * 0.12} {s * 0.3} {s * 0.18} "
         f"C{s * 0.1} {s * 0.2} {-s * 0.04} {s * 0.1} 0 0 Z")
    stem = f"M{-s * 0.02} {s * 0.02} Q{-s * 0.12} {-s * 0.02} {-s * 0.16} {-s * 0.14}"
    cap = ellipse_d(s * 0.02, s * 0.02, s * 0.09, s * 0.12)
    return (f'<g transform="translate({x} {y}) rotate({angle})">' + shaded(pid, d, CHILLI, "#b81f0a", -s * 0.03, -s * 0.04, w) +
            gloss(s * 0.2, -s * 0.08, s * 0.55, -s * 0.1, max(4, s * 0.05), 0.5) +
            f'<path d="{stem}" fill="none" stroke="{OUT}" stroke-width="{w + 6}"/>'
            f'<path d="{stem}" fill="none" stroke="{LEAF}" stroke-width="{w}"/>' + shape(cap, LEAF, w) + "</g>")


def cherry(x, y, r, w=4, stem=True):
    out = ""
    if stem:
        out += f'<path d="M{x} {y - r * 0.8} Q{x + r * 0.2} {y - r * 2} {x + r * 1.0} {y - r * 2.5}" fill="none" stroke="{OUT}" stroke-width="{w + 4}"/>'
        out += f'<path d="M{x} {y - r * 0.8} Q{x + r * 0.2} {y - r * 2} {x + r * 1.0} {y - r * 2.5}" fill="none" stroke="{LEAF_D}" stroke-width="{w}"/>'
    out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e8364f" {stroke(w)}/>'
    out += highlight(ellipse_d(x - r * 0.38, y - r * 0.35, r * 0.26, r * 0.18), 0.55)
    return out


def rainbow_arc(pid, cx, cy, r, band, w=6, colours=RAINBOW):
    """A rainbow arc standing on y = cy: outermost band outer radius r."""
    out = ""
    for i, c in enumerate(colours):
        ro = r - i * band
        ri = ro - band
        d = f"M{cx - ro} {cy} A{ro} {ro} 0 0 1 {cx + ro} {cy} H{cx + ri} A{ri} {ri} 0 0 0 {cx - ri} {cy} Z"
        out += f'<path d="{d}" fill="{c}"/>'
    ro, ri = r, r - band * len(colours)
    d = f"M{cx - ro} {cy} A{ro} {ro} 0 0 1 {cx + ro} {cy} H{cx + ri} A{ri} {ri} 0 0 0 {cx - ri} {cy} Z"
    out += f'<path d="{d}" fill="none" {stroke(w)}/>'
    return out


def cloud_d(cx, cy, s):
    """A puffy cloud with a flat bottom, s its half width."""
    return (f"M{cx - s} {cy} Q{cx - s * 1.05} {cy - s * 0.42} {cx - s * 0.62} {cy - s * 0.42} "
            f"Q{cx - s * 0.55} {cy - s * 0.9} {cx - s * 0.1} {cy - s * 0.8} "
            f"Q{cx + s * 0.2} {cy - s * 1.12} {cx + s * 0.52} {cy - s * 0.66} "
            f"Q{cx + s * 1.02} {cy - s * 0.7} {cx + s} {cy} Z")
