"""The five stores of the map. Each store is drawn on its own canvas with the bottom centre of
its door at (W / 2, H - BASE_GAP): the sprite's pivot, the point the map places and the camera
zooms onto. The door's open state is a separate overlay drawn around the same point."""

from common import *

BASE_GAP = 36


class Door:
    def __init__(self, w, h, fill, dark, trim, window="round", arch=True, treats=("#ff8fb1", "#7fe0c4", "#ffb238")):
        self.w, self.h, self.fill, self.dark, self.trim = w, h, fill, dark, trim
        self.treats = treats
        self.window, self.arch = window, arch

    def outline_d(self, cx, base):
        x, y = cx - self.w / 2, base - self.h
        return arch_d(x, y, self.w, self.h) if self.arch else rect_d(x, y, self.w, self.h, 14)

    def frame(self, pid, cx, base):
        """The frame round the doorway, drawn in both states."""
        x, y = cx - self.w / 2 - 12, base - self.h - 12
        d = arch_d(x, y, self.w + 24, self.h + 12) if self.arch else rect_d(x, y, self.w + 24, self.h + 12, 18)
        return shape(d, self.trim, 6)

    def closed(self, pid, cx, base):
        d = self.outline_d(cx, base)
        out = self.frame(pid, cx, base) + shaded(pid + "d", d, self.fill, self.dark, -12, -10)
        # a panel line and the window
        wy = base - self.h + self.w * 0.5
        if self.window == "round":
            out += f'<circle cx="{cx}" cy="{wy}" r="{self.w * 0.22:.1f}" fill="{GLASS}" {stroke(5)}/>'
            out += highlight(ellipse_d(cx - self.w * 0.08, wy - self.w * 0.08, self.w * 0.07, self.w * 0.05), 0.7)
        elif self.window == "heart":
            s = self.w * 0.2
            hd = (f"M{cx} {wy + s * 0.9} C{cx - s * 1.6} {wy - s * 0.1} {cx - s * 0.9} {wy - s * 1.3} {cx} {wy - s * 0.5} "
                  f"C{cx + s * 0.9} {wy - s * 1.3} {cx + s * 1.6} {wy - s * 0.1} {cx} {wy + s * 0.9} Z")
            out += shape(hd, GLASS, 5) + highlight(ellipse_d(cx - s * 0.6, wy - s * 0.45, s * 0.22, s * 0.15), 0.7)
        elif self.window == "diamond":
            s = self.w * 0.22
            out += shape(f"M{cx} {wy - s} L{cx + s} {wy} L{cx} {wy + s} L{cx - s} {wy} Z", GLASS, 5)
            out += highlight(ellipse_d(cx - s * 0.3, wy - s * 0.25, s * 0.2, s * 0.12), 0.7)
        elif self.window == "star":
            out += shape(star_d(cx, wy + 4, self.w * 0.24, 0.5), GLASS, 5)
        elif self.window == "square":
            s = self.w * 0.2
            out += shape(rect_d(cx - s, wy - s, 2 * s, 2 * s, 8), GLASS, 5)
            out += f'<path d="M{cx} {wy - s} V{wy + s} M{cx - s} {wy} H{cx + s}" stroke="{OUT}" stroke-width="4"/>'
        py = base - self.h * 0.36
        out += shape(rect_d(cx - self.w * 0.3, py, self.w * 0.6, self.h * 0.22, 8), "none", 4,
                     f'stroke-opacity="0.35"')
        out += f'<circle cx="{cx + self.w * 0.3:.1f}" cy="{base - self.h * 0.45:.1f}" r="8" fill="{GOLD}" {stroke(4)}/>'
        return out

    def opened(self, pid, cx, base):
        """The doorway lit from inside with the door swung open to the left."""
        d = self.outline_d(cx, base)
        x0 = cx - self.w / 2
        out = self.frame(pid, cx, base)
        out += f'<clipPath id="{pid}in"><path d="{d}"/></clipPath>'
        out += f'<path d="{d}" fill="{LIGHT}"/>'
        out += f'<g clip-path="url(#{pid}in)">'
        # a glimpse of the shop: a lamp, a counter and three of its flavours on cones
        out += f'<path d="M{cx} {base - self.h} V{base - self.h * 0.72}" stroke="{OUT}" stroke-width="3"/>'
        out += f'<circle cx="{cx}" cy="{base - self.h * 0.68:.1f}" r="{self.w * 0.07:.1f}" fill="#ffffff" stroke="{OUT}" stroke-width="3"/>'
        ct = base - self.h * 0.3
        for i, c in enumerate(self.treats):
            x = x0 + self.w * (0.25 + 0.25 * i)
            r = self.w * 0.085
            out += f'<path d="M{x - r} {ct - r * 0.9:.1f} L{x + r} {ct - r * 0.9:.1f} L{x} {ct + 2:.1f} Z" fill="{WAFER}" stroke="{OUT}" stroke-width="3"/>'
            out += f'<circle cx="{x:.1f}" cy="{ct - r * 1.5:.1f}" r="{r:.1f}" fill="{c}" stroke="{OUT}" stroke-width="3"/>'
        out += f'<path d="{rect_d(x0 - 10, ct, self.w + 20, self.h * 0.34)}" fill="{LIGHT_D}" stroke="{OUT}" stroke-width="3"/>'
        out += (f'<path d="M{cx - self.w * 0.1} {base - self.h} L{cx + self.w * 0.5} {base - self.h} '
                f'L{cx + self.w * 0.2} {base} L{cx - self.w * 0.5} {base} Z" fill="#ffffff" fill-opacity="0.35"/>')
        out += '</g>'
        out += f'<path d="{d}" fill="none" {stroke(6)}/>'
        # the door leaf seen edge-on-ish, hinged on the left jamb
        top = base - self.h + (self.w * 0.5 if self.arch else 0)
        leaf = (f"M{x0} {base} L{x0} {top} Q{x0 - self.w * 0.2} {base - self.h - 2 if self.arch else top} "
                f"{x0 - self.w * 0.38} {top + 14} L{x0 - self.w * 0.38} {base + 10} Z")
        out += shaded(pid + "l", leaf, self.fill, self.dark, -6, -6)
        out += f'<circle cx="{x0 - self.w * 0.3:.1f}" cy="{base - self.h * 0.45:.1f}" r="7" fill="{GOLD}" {stroke(4)}/>'
        # light spilling onto the path
        out += (f'<path d="M{x0 + 4} {base + 2} H{x0 + self.w - 4} L{x0 + self.w + 30} {base + 26} H{x0 - 30} Z" '
                f'fill="{LIGHT}" fill-opacity="0.7"/>')
        for sx, sy, r in ((x0 + self.w + 26, base - self.h * 0.8, 14), (x0 + self.w + 10, base - self.h * 0.45, 9),
                          (x0 - self.w * 0.5, base - self.h * 0.95, 11)):
            out += sparkle(sx, sy, r, "#ffffff", 3)
        return out

    def overlay_box(self, cx, base):
        """The overlay canvas round the doorway: left, top, right, bottom in store coordinates."""
        return (cx - self.w / 2 - self.w * 0.5 - 40, base - self.h - 40, cx + self.w / 2 + 50, base + 32)


def ground_shadow(cx, base, rx):
    return f'<ellipse cx="{cx}" cy="{base + 4}" rx="{rx}" ry="16" fill="{OUT}" fill-opacity="0.18"/>'


def window_pane(pid, x, y, w, h, r=14, glass=GLASS, mullion=True, inside=""):
    d = rect_d(x, y, w, h, r)
    out = f'<clipPath id="{pid}"><path d="{d}"/></clipPath><path d="{d}" fill="{glass}"/>'
    out += f'<g clip-path="url(#{pid})">{inside}<path d="M{x + w * 0.55} {y - 4} L{x + w + 10} {y - 4} L{x + w + 10} {y + h * 0.2} L{x + w * 0.3} {y + h + 6} L{x} {y + h + 6} Z" fill="{GLASS_D}" fill-opacity="0.5"/></g>'
    if mullion:
        out += f'<path d="M{x + w / 2} {y} V{y + h} M{x} {y + h / 2} H{x + w}" stroke="{OUT}" stroke-width="4"/>'
    out += f'<path d="{d}" fill="none" {stroke(6)}/>'
    out += gloss(x + w * 0.16, y + h * 0.3, x + w * 0.3, y + h * 0.14, 6, 0.7)
    return out


def window_sill(x, y, w, fill):
    return shape(rect_d(x - 10, y, w + 20, 18, 8), fill, 6)


def scoops_inside(x, y, w, h, colours):
    """Tubs glimpsed through a window: round scoops peeking over the sill."""
    out = ""
    n = len(colours)
    for i, c in enumerate(colours):
        cx = x + w * (i + 0.5) / n
        out += f'<circle cx="{cx:.1f}" cy="{y + h - 10}" r="{w / n * 0.42:.1f}" fill="{c}" stroke="{OUT}" stroke-width="3"/>'
    return out


# ---------------------------------------------------------------- store 1: the cone stand
def store1(p="s1"):
    W, H = 560, 800
    base = H - BASE_GAP
    cx = W / 2
    door = Door(120, 184, FLAVOUR["Straw"][0], FLAVOUR["Straw"][1], WAFER, "round",
                treats=(FLAVOUR["Straw"][0], FLAVOUR["Mint"][0], FLAVOUR["Mango"][0]))
    o = ground_shadow(cx, base, 240)
    # the giant cone on the roof, behind the awning
    o += cone(p + "cn", cx, 236, 92, 210)
    o += scoop(p + "sc1", cx, 234, 100, *FLAVOUR["Mint"],
               marks="".join(f'<ellipse cx="{cx + dx}" cy="{234 + dy}" rx="9" ry="6" fill="{CHOC_MARK}"/>'
                             for dx, dy in ((-60, -30), (-20, -70), (30, -40), (64, -18), (-4, -12), (40, -86))))
    o += scoop(p + "sc2", cx, 150, 82, *FLAVOUR["Straw"],
               marks="".join(f'<path d="M{cx + dx} {150 + dy} q4 -9 8 0 q-4 6 -8 0 Z" fill="#ffd1dc"/>'
                             for dx, dy in ((-50, -30), (-10, -64), (30, -26), (50, -56), (-30, -8), (12, -4))))
    # sprinkles on the top scoop
    for dx, dy, c, a in ((-30, -92, "#74c0fc", 30), (10, -100, GOLD, -20), (36, -80, "#8ce99a", 60),
                         (-8, -76, "#ffffff", 80), (-44, -64, "#b197fc", -40)):
        o += f'<rect x="{cx + dx}" y="{150 + dy}" width="18" height="7" rx="3.5" fill="{c}" stroke="{OUT}" stroke-width="2" transform="rotate({a} {cx + dx + 9} {150 + dy + 3})"/>'
    # roof slab
    o += shaded(p + "rf", rect_d(70, 392, 420, 40, 14), WAFER, WAFER_D, -8, -6)
    # walls
    walls = rect_d(96, 420, 368, base - 420, 10)
    o += shaded(p + "wl", walls, CREAM, CREAM_D, -22, 0)
    # waffle skirting
    sk = rect_d(96, base - 58, 368, 58, 6)
    o += f'<clipPath id="{p}sk"><path d="{sk}"/></clipPath><path d="{sk}" fill="{WAFER}"/>'
    o += f'<g clip-path="url(#{p}sk)">' + "".join(
        f'<path d="M{x} {base - 60} l60 62 M{x + 60} {base - 60} l-60 62" stroke="{WAFER_D}" stroke-width="5"/>'
        for x in range(80, 480, 36)) + '</g>'
    o += f'<path d="{sk}" fill="none" {stroke(6)}/>'
    # windows with tubs behind
    for i, x in enumerate((120, 346)):
        o += window_pane(f"{p}w{i}", x, 548, 94, 100, 16,
                         inside=scoops_inside(x, 548, 94, 100, ("#ff8fb1", "#fff1b8") if i == 0 else ("#8b5a3c", "#ffb238")))
        o += window_sill(x, 646, 94, WAFER)
    o += door.closed(p + "dr", cx, base)
    # awning: pink and white stripes
    o += scallops(74, 486, 500, 9, 14, None, 6, 430, ("#ff8fb1", "#ffffff"), p + "aw")
    # round badge with a cone in the middle of the awning
    o += f'<circle cx="{cx}" cy="{466}" r="36" fill="{CREAM}" {stroke(6)}/>'
    o += cone(p + "bc", cx, 458, 16, 34, 4) + scoop(p + "bs", cx, 456, 17, *FLAVOUR["Straw"], w=4)
    # two little pennants on the roof corners
    for x in (86, 474):
        o += f'<path d="M{x} 392 V330" stroke="{OUT}" stroke-width="6"/>'
        o += shape(f"M{x} 332 L{x + (40 if x < cx else -40)} 344 L{x} 358 Z", HEART, 4)
    return W, H, base, o, door


# ---------------------------------------------------------------- store 2: the strawberry parlour
def store2(p="s2"):
    W, H = 600, 800
    base = H - BASE_GAP
    cx = W / 2
    door = Door(124, 188, "#e8364f", "#b81f37", "#ffffff", "heart",
                treats=(FLAVOUR["Straw"][0], FLAVOUR["Cherry"][0], FLAVOUR["Vanilla"][0]))
    o = ground_shadow(cx, base, 250)
    # leaves and stalk on the top of the strawberry dome
    o += shape(f"M{cx - 8} 150 Q{cx - 14} 90 {cx + 26} 58", "none", 12)
    o += f'<path d="M{cx - 8} 150 Q{cx - 14} 90 {cx + 26} 58" fill="none" stroke="{LEAF}" stroke-width="6"/>'
    for a in (-70, -35, 0, 35, 70):
        o += (f'<g transform="rotate({a} {cx} 170)">' +
              shaded(f"{p}lf{a + 100}", f"M{cx} 170 Q{cx - 34} 130 {cx} 92 Q{cx + 34} 130 {cx} 170 Z", LEAF, LEAF_D, -6, -6) +
              '</g>')
    # the dome: a strawberry
    dome = (f"M70 440 C40 300 150 150 {cx} 150 C450 150 560 300 530 440 Z")
    seeds = "".join(f'<path d="M{x} {y} q5 -11 10 0 q-5 8 -10 0 Z" fill="#ffe9a8"/>'
                    for x, y in ((130, 330), (190, 260), (260, 210), (340, 210), (410, 260), (470, 330),
                                 (170, 390), (240, 330), (300, 280), (360, 330), (430, 390), (300, 380),
                                 (120, 410), (480, 410), (220, 420), (380, 420)))
    o += f'<clipPath id="{p}dm"><path d="{dome}"/></clipPath><path d="{dome}" fill="#c42a44"/>'
    o += f'<g clip-path="url(#{p}dm)"><path d="{dome}" fill="#f2485f" transform="translate(-22 -14)"/>{seeds}</g>'
    o += f'<path d="{dome}" fill="none" {stroke(6)}/>'
    o += highlight(ellipse_d(170, 250, 40, 24), 0.4) + highlight(ellipse_d(140, 300, 10, 8), 0.4)
    # walls with polka dots
    walls = rect_d(104, 430, 392, base - 430, 10)
    o += f'<clipPath id="{p}wl"><path d="{walls}"/></clipPath><path d="{walls}" fill="#f7b5c6"/>'
    o += f'<g clip-path="url(#{p}wl)"><path d="{walls}" fill="#ffd6e0" transform="translate(-22 0)"/>'
    o += "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#ffffff" fill-opacity="0.8"/>'
                 for y in range(470, base, 46) for x in range(120 + (y // 46 % 2) * 23, 500, 46))
    o += f'</g><path d="{walls}" fill="none" {stroke(6)}/>'
    # round windows with sundaes
    for i, x in enumerate((172, 428)):
        o += f'<circle cx="{x}" cy="586" r="54" fill="#ffffff" {stroke(6)}/>'
        o += f'<clipPath id="{p}pw{i}"><circle cx="{x}" cy="586" r="40"/></clipPath>'
        o += f'<circle cx="{x}" cy="586" r="40" fill="{GLASS}"/><g clip-path="url(#{p}pw{i})">'
        o += scoop(f"{p}ws{i}", x, 612, 26, *FLAVOUR["Straw" if i == 0 else "Vanilla"], w=4)
        o += f'<path d="M{x - 30} 612 H{x + 30} L{x + 18} 640 H{x - 18} Z" fill="#ffffff" {stroke(4)}/>'
        o += cherry(x + 4, 566, 9, 3, stem=False)
        o += f'</g><circle cx="{x}" cy="586" r="40" fill="none" {stroke(5)}/>'
        o += gloss(x - 24, 570, x - 12, 556, 6, 0.7)
    o += door.closed(p + "dr", cx, base)
    # red and white awning
    o += scallops(84, 516, 494, 8, 14, None, 6, 432, ("#e8364f", "#ffffff"), p + "aw")
    # cherries hanging from the awning's middle
    o += cherry(cx - 16, 540, 16, 4) + cherry(cx + 20, 536, 16, 4)
    o += shaded(p + "cl", f"M{cx + 36} 490 Q{cx + 54} 474 {cx + 64} 494 Q{cx + 48} 500 {cx + 36} 490 Z", LEAF, LEAF_D, -3, -3, 4)
    return W, H, base, o, door


# ---------------------------------------------------------------- store 3: the mint gem house
def store3(p="s3"):
    W, H = 580, 800
    base = H - BASE_GAP
    cx = W / 2
    door = Door(118, 180, "#4fbf9f", "#2f9a7c", "#ffffff", "diamond",
                treats=(FLAVOUR["Mint"][0], FLAVOUR["Jew"][0], FLAVOUR["Jew"][1]))
    o = ground_shadow(cx, base, 240)
    # tall roof with scalloped tiles
    roof = f"M56 458 L{cx} 150 L524 458 Z"
    o += f'<clipPath id="{p}rf"><path d="{roof}"/></clipPath><path d="{roof}" fill="#3a8cc2"/>'
    o += f'<g clip-path="url(#{p}rf)"><path d="{roof}" fill="#6fc3ff" transform="translate(-20 -6)"/>'
    for row, y in enumerate(range(210, 470, 46)):
        for x in range(40 + (row % 2) * 26, 560, 52):
            o += f'<path d="M{x - 26} {y} Q{x} {y + 34} {x + 26} {y}" fill="none" stroke="#3a8cc2" stroke-width="5"/>'
    o += '</g>' + f'<path d="{roof}" fill="none" {stroke(6)}/>'
    o += gloss(150, 360, 240, 250, 10, 0.4)
    # round attic window with a little gem light
    o += f'<circle cx="{cx}" cy="352" r="44" fill="#ffffff" {stroke(6)}/><circle cx="{cx}" cy="352" r="30" fill="{GLASS}" {stroke(5)}/>'
    o += gem(p + "ag", cx, 350, 18, w=4)
    # the big gem on the peak with sparkles
    o += gem(p + "gm", cx, 112, 70)
    o += sparkle(cx - 92, 84, 16) + sparkle(cx + 96, 126, 12) + sparkle(cx + 70, 40, 10)
    # mint walls with chocolate chips
    walls = rect_d(100, 452, 380, base - 452, 10)
    o += f'<clipPath id="{p}wl"><path d="{walls}"/></clipPath><path d="{walls}" fill="#4fbf9f"/>'
    o += f'<g clip-path="url(#{p}wl)"><path d="{walls}" fill="#7fe0c4" transform="translate(-22 0)"/>'
    o += "".join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="6" fill="{CHOC_MARK}" transform="rotate({(x * 7) % 60 - 30} {x} {y})"/>'
                 for y in range(484, base, 52) for x in range(128 + (y // 52 % 2) * 30, 480, 62))
    o += f'</g><path d="{walls}" fill="none" {stroke(6)}/>'
    # diamond windows with a white frame
    for i, x in enumerate((166, 414)):
        o += shape(f"M{x} 514 L{x + 62} 588 L{x} 662 L{x - 62} 588 Z", "#ffffff", 6)
        o += shape(f"M{x} 530 L{x + 46} 588 L{x} 646 L{x - 46} 588 Z", GLASS, 5)
        o += f'<path d="M{x} 530 V646 M{x - 46} 588 H{x + 46}" stroke="{OUT}" stroke-width="4"/>'
        o += gloss(x - 26, 586, x - 8, 560, 6, 0.7)
    o += door.closed(p + "dr", cx, base)
    # mint and white awning over the door only
    o += scallops(cx - 76, cx + 76, 560, 4, 10, None, 6, 526, ("#7fe0c4", "#ffffff"), p + "aw")
    return W, H, base, o, door


# ---------------------------------------------------------------- store 4: the chocolate and chilli shop
def store4(p="s4"):
    W, H = 600, 800
    base = H - BASE_GAP
    cx = W / 2
    door = Door(126, 186, CREAM, CREAM_D, WAFER, "square", arch=False,
                treats=(FLAVOUR["Choco"][0], FLAVOUR["Spicy"][0], FLAVOUR["Cherry"][0]))
    o = ground_shadow(cx, base, 250)
    # chimney with a flame puff
    o += shaded(p + "ch", rect_d(404, 214, 70, 170, 6), CHILLI, "#b81f0a", -10, 0)
    o += "".join(f'<path d="M404 {y} H474" stroke="#b81f0a" stroke-width="4"/>' for y in (254, 294, 334))
    o += f'<path d="{rect_d(404, 214, 70, 170, 6)}" fill="none" {stroke(6)}/>'
    o += shape(rect_d(394, 200, 90, 28, 8), "#ff5a1f", 6)
    flame = "M439 196 C404 180 414 140 432 124 C432 146 446 146 444 128 C462 140 476 176 439 196 Z"
    o += shape(flame, FLAME, 5) + f'<path d="M439 190 C424 182 426 164 436 154 C438 166 448 168 448 156 C456 168 454 184 439 190 Z" fill="{FLAME_L}"/>'
    # the chocolate bar building
    walls = rect_d(92, 340, 416, base - 340, 12)
    o += f'<clipPath id="{p}wl"><path d="{walls}"/></clipPath><path d="{walls}" fill="#6b3f26"/>'
    o += f'<g clip-path="url(#{p}wl)"><path d="{walls}" fill="#8b5a3c" transform="translate(-22 0)"/>'
    for y in range(352, base, 92):
        for x in range(102, 508, 100):
            o += shaded(f"{p}bl{x}_{y}", rect_d(x, y, 86, 80, 10), "#9c6a4a", "#6b3f26", -6, -6, 4)
    o += f'</g><path d="{walls}" fill="none" {stroke(6)}/>'
    # the fudge dripping over the top
    drip = "M80 330 Q80 306 110 306 H490 Q520 306 520 330 V376"
    for x, dy in ((500, 30), (452, 58), (404, 22), (350, 72), (300, 34), (246, 62), (196, 26), (142, 54), (100, 28)):
        drip += f" Q{x + 10} {376 + dy} {x} {376 + dy} Q{x - 18} {376 + dy} {x - 20} 376"
    drip += " Z"
    o += f'<clipPath id="{p}dp"><path d="{drip}"/></clipPath><path d="{drip}" fill="#3f2416"/>'
    o += f'<g clip-path="url(#{p}dp)"><path d="{drip}" fill="{CHOC_MARK}" transform="translate(-10 -8)"/></g>'
    o += f'<path d="{drip}" fill="none" {stroke(6)}/>'
    o += gloss(120, 320, 220, 318, 8, 0.3)
    # a big chilli lying on the roof as the shop's sign
    o += chilli(p + "cs", 150, 276, 210, -8)
    # warm windows
    for i, x in enumerate((110, 396)):
        o += window_pane(f"{p}w{i}", x, 486, 94, 104, 12, glass=LIGHT,
                         inside=scoops_inside(x, 486, 94, 104, ("#8b5a3c", "#ff5a1f") if i == 0 else ("#e8364f", "#8b5a3c")))
        o += window_sill(x, 588, 94, WAFER)
    o += door.closed(p + "dr", cx, base)
    # orange and cream awning
    o += scallops(cx - 86, cx + 86, 540, 4, 12, None, 6, 494, ("#ff5a1f", CREAM), p + "aw")
    return W, H, base, o, door


# ---------------------------------------------------------------- store 5: the rainbow tower
def store5(p="s5"):
    W, H = 540, 800
    base = H - BASE_GAP
    cx = W / 2
    door = Door(118, 176, "#b197fc", "#9273f0", GOLD, "star",
                treats=(RAINBOW[0], RAINBOW[2], RAINBOW[4]))
    o = ground_shadow(cx, base, 230)
    # the striped tower
    tower = rect_d(150, 250, 240, 420, 20)
    o += f'<clipPath id="{p}tw"><path d="{tower}"/></clipPath><g clip-path="url(#{p}tw)">'
    for i in range(8):
        c, d = RAINBOW[i % 6], RAINBOW_D[i % 6]
        y = 250 + i * 56
        o += f'<path d="{rect_d(140, y, 260, 56)}" fill="{c}"/><path d="{rect_d(140, y + 44, 260, 12)}" fill="{d}"/>'
    o += f'<path d="{rect_d(340, 240, 60, 440)}" fill="#000000" fill-opacity="0.1"/>'
    o += "".join(f'<rect x="{x}" y="{y}" width="14" height="5" rx="2.5" fill="#ffffff" transform="rotate({(x + y) % 90 - 45} {x + 7} {y + 2})"/>'
                 for x, y in ((176, 290), (300, 320), (220, 380), (330, 430), (190, 470), (270, 520), (350, 560), (200, 600)))
    o += f'</g><path d="{tower}" fill="none" {stroke(6)}/>'
    o += gloss(170, 300, 170, 420, 10, 0.4)
    # round windows up the tower
    for y in (330, 454):
        o += f'<circle cx="{cx}" cy="{y}" r="38" fill="#ffffff" {stroke(6)}/><circle cx="{cx}" cy="{y}" r="26" fill="{GLASS}" {stroke(5)}/>'
        o += gloss(cx - 14, y - 4, cx - 6, y - 14, 5, 0.8)
    # balcony ring
    o += shaded(p + "bk", rect_d(128, 232, 284, 34, 16), GOLD, GOLD_D, -8, -6)
    # spire with a star
    spire = f"M118 240 Q{cx} 210 422 240 L{cx + 10} 64 Q{cx} 52 {cx - 10} 64 Z"
    o += f'<clipPath id="{p}sp"><path d="{spire}"/></clipPath><path d="{spire}" fill="#9273f0"/>'
    o += f'<g clip-path="url(#{p}sp)"><path d="{spire}" fill="#b197fc" transform="translate(-18 0)"/>'
    o += "".join(f'<path d="{star_d(x, y, 9, 0.45)}" fill="{GOLD}"/>' for x, y in ((220, 200), (300, 160), (250, 120), (330, 210)))
    o += f'</g><path d="{spire}" fill="none" {stroke(6)}/>'
    o += shape(star_d(cx, 48, 36, 0.48), GOLD, 6) + highlight(ellipse_d(cx - 9, 39, 7, 5), 0.6)
    o += sparkle(cx - 70, 40, 14) + sparkle(cx + 64, 86, 11)
    # the wide base with clouds
    basebox = rect_d(96, 600, 348, base - 600, 16)
    o += shaded(p + "bs", basebox, "#f3edff", "#d4c2ff", -20, 0)
    o += rainbow_arc(p + "ra", cx, base - 160, 108, 7, 5)
    o += door.closed(p + "dr", cx, base)
    for x, y, s in ((96, base - 4, 70), (444, base - 4, 66), (150, base + 4, 44)):
        o += shaded(f"{p}cl{x}", cloud_d(x, y, s), "#ffffff", WHITE_D, -8, -8)
    return W, H, base, o, door


STORES = [store1, store2, store3, store4, store5]
