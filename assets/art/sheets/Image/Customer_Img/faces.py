"""The face template (eyes, brows, mouth, cheeks), one group per expression, and the shared
reaction effects and order bubble."""

from draw import COCOA

EXPRESSIONS = ["Neutral", "Blink", "Wait", "Happy", "Sulk", "Touch", "Cherry", "Jew", "Spi",
               "Rainbow"]

# The face canvas in face units: (0, 0) is the middle of the eye line.
FACE_BOX = (-100, -50, 200, 160)

C = COCOA
RED = "#ff5a7a"


def eyes(left, right=None):
    """Left eye drawn at (-EX, 0), right at (EX, 0); right defaults to the left mirrored."""
    if right is None:
        right = f'<g transform="scale(-1 1)">{left}</g>'
    return (f'<g transform="translate(-@EX@ 0)">{left}</g>'
            f'<g transform="translate(@EX@ 0)">{right}</g>')


def mouth(m):
    return f'<g transform="translate(0 @MY@)">{m}</g>'


def cheeks(colour="@CHEEK@", opacity=0.5, ry=8):
    return "".join(f'<g transform="translate({sign}@EX@ 0)"><ellipse cx="{sign}14" cy="22" rx="15" '
                   f'ry="{ry}" fill="{colour}" fill-opacity="{opacity}"/></g>' for sign in ("-", ""))


OPEN = (f'<ellipse rx="10" ry="14" fill="{C}"/><circle cx="-3" cy="-6" r="4.5" fill="#ffffff"/>'
        f'<circle cx="3" cy="5" r="2" fill="#ffffff"/>')
CLOSED = f'<path d="M-12 0 Q0 9 12 0" fill="none" stroke="{C}" stroke-width="5.5"/>'
JOY = f'<path d="M-12 5 Q0 -12 12 5" fill="none" stroke="{C}" stroke-width="6"/>'
BIG = (f'<ellipse rx="12" ry="16" fill="{C}"/><circle cx="2" cy="-7" r="5.5" fill="#ffffff"/>'
       f'<circle cx="-5" cy="5" r="2.5" fill="#ffffff"/>')
SAD = (f'<path d="M-10 0 A10 11 0 0 0 10 0 Z" fill="{C}"/>'
       f'<path d="M-12 -1 L12 -1" stroke="{C}" stroke-width="5"/>'
       f'<circle cx="-3" cy="4" r="2.5" fill="#ffffff"/>'
       f'<path d="M-12 -16 L10 -24" fill="none" stroke="{C}" stroke-width="5"/>')
HEART = (f'<path d="M0 13 C-6 8 -15 2 -15 -6 C-15 -12 -10 -15 -6 -15 C-3 -15 -1 -13 0 -10 '
         f'C1 -13 3 -15 6 -15 C10 -15 15 -12 15 -6 C15 2 6 8 0 13 Z" fill="{RED}" stroke="{C}" '
         f'stroke-width="3.5"/><ellipse cx="-7" cy="-8" rx="3.5" ry="2.5" fill="#ffffff" '
         f'fill-opacity="0.8"/>')
STAR = (f'<path d="M0 -18 Q3 -3 18 0 Q3 3 0 18 Q-3 3 -18 0 Q-3 -3 0 -18 Z" fill="#6fc3ff" '
        f'stroke="{C}" stroke-width="3"/><path d="M0 -8 Q1.5 -1.5 8 0 Q1.5 1.5 0 8 Q-1.5 1.5 -8 0 '
        f'Q-1.5 -1.5 0 -8 Z" fill="#ffffff"/>')
SQUEEZE = f'<path d="M-10 -9 L8 0 L-10 9" fill="none" stroke="{C}" stroke-width="6"/>'
DAZZLE = (f'<ellipse rx="13" ry="17" fill="{C}"/><ellipse rx="8" ry="11" fill="#b197fc" cy="3"/>'
          f'<ellipse rx="4" ry="6" fill="#74c0fc" cy="6"/>'
          f'<path d="M-3 -14 Q-2 -8 4 -7 Q-2 -6 -3 0 Q-4 -6 -10 -7 Q-4 -8 -3 -14 Z" fill="#ffffff"/>'
          f'<circle cx="6" cy="6" r="2.5" fill="#ffffff"/>')

SMILE = f'<path d="M-11 -3 Q0 9 11 -3" fill="none" stroke="{C}" stroke-width="5"/>'
OH = (f'<ellipse rx="8" ry="10" fill="{C}"/>'
      f'<ellipse cy="5" rx="5" ry="3.5" fill="#ff8fb1"/>')
GRIN_SHAPE = "M-20 -5 Q0 -1 20 -5 Q17 22 0 24 Q-17 22 -20 -5 Z"
GRIN = (f'<defs><clipPath id="grin"><path d="{GRIN_SHAPE}"/></clipPath></defs>'
        f'<path d="{GRIN_SHAPE}" fill="{C}"/><g clip-path="url(#grin)">'
        f'<ellipse cy="22" rx="12" ry="9" fill="#ff8fb1"/></g>'
        f'<path d="{GRIN_SHAPE}" fill="none" stroke="{C}" stroke-width="4"/>')
TEETH_GRIN = (f'<defs><clipPath id="teeth"><path d="{GRIN_SHAPE}"/></clipPath></defs>'
              f'<path d="{GRIN_SHAPE}" fill="{C}"/><g clip-path="url(#teeth)">'
              f'<rect x="-20" y="-8" width="40" height="10" fill="#ffffff"/>'
              f'<ellipse cy="22" rx="12" ry="9" fill="#ff8fb1"/></g>'
              f'<path d="{GRIN_SHAPE}" fill="none" stroke="{C}" stroke-width="4"/>')
POUT = (f'<path d="M-13 8 Q-6 -3 0 2 Q6 -3 13 8" fill="none" stroke="{C}" stroke-width="5"/>')
KISS = (f'<path d="M-3 -9 Q8 -7 1 0 Q8 7 -3 9" fill="none" stroke="{C}" stroke-width="5"/>')
WOW = (f'<ellipse rx="11" ry="14" fill="{C}"/><ellipse cy="6" rx="7" ry="4.5" fill="#ff8fb1"/>')
HOT_SHAPE = "M-19 -7 Q0 -11 19 -7 Q17 14 0 16 Q-17 14 -19 -7 Z"
HOT = (f'<path d="{HOT_SHAPE}" fill="{C}"/>'
       f'<path d="M-9 6 Q-10 30 0 30 Q10 30 9 6 Z" fill="#ff6b8b" stroke="{C}" stroke-width="4"/>'
       f'<path d="M0 10 L0 22" stroke="#e0456a" stroke-width="3"/>')

BROWS_UP = "".join(f'<g transform="translate({s}@EX@ 0)"><path d="M-11 -27 Q0 -34 11 -27" '
                   f'fill="none" stroke="{C}" stroke-width="4.5"/></g>' for s in ("-", ""))


def expression(name):
    return {
        "Neutral": eyes(OPEN) + mouth(SMILE) + cheeks(),
        "Blink": eyes(CLOSED) + mouth(SMILE) + cheeks(),
        "Wait": eyes(BIG) + BROWS_UP + mouth(OH) + cheeks(),
        "Happy": eyes(JOY) + mouth(GRIN) + cheeks(opacity=0.85, ry=10),
        "Sulk": eyes(SAD) + mouth(POUT) + cheeks(opacity=0.35),
        "Touch": eyes(JOY, OPEN) + mouth(GRIN) + cheeks(opacity=0.8, ry=10),
        "Cherry": eyes(HEART) + mouth(KISS) + cheeks(RED, 0.8, 10),
        "Jew": eyes(STAR) + BROWS_UP + mouth(WOW) + cheeks(),
        "Spi": eyes(SQUEEZE) + mouth(HOT) + cheeks("#ff5a1f", 0.9, 11),
        "Rainbow": eyes(DAZZLE) + BROWS_UP + mouth(TEETH_GRIN) + cheeks(opacity=0.8, ry=10),
    }[name]


def face_svg():
    groups = "\n".join(f'    <g display="@E_{e.upper()}@">{expression(e)}</g>' for e in EXPRESSIONS)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="@W@" height="@H@" '
            'viewBox="@X@ @Y@ @VW@ @VH@">\n'
            '  <!-- A customer\'s face: one group per expression (E_* "inline" or "none");\n'
            '       EX is half the eye spacing, MY the mouth below the eye line, FS the scale,\n'
            '       CHEEK the blush. -->\n'
            '  <g stroke-linejoin="round" stroke-linecap="round" transform="scale(@FS@)">\n'
            f'{groups}\n  </g>\n</svg>\n')


# Shared effects: name -> (view box, pivot, body).
FX = {
    "FX_Heart": ((0, 0, 100, 92), (0.5, 0.5),
                 f'<path d="M50 86 C30 72 4 54 4 30 C4 14 16 4 29 4 C39 4 46 10 50 18 C54 10 61 4 71 4 '
                 f'C84 4 96 14 96 30 C96 54 70 72 50 86 Z" fill="{RED}" stroke="{C}" stroke-width="5"/>'
                 f'<path d="M88 26 C90 48 72 64 54 78 C68 64 82 50 88 26 Z" fill="#e0365a"/>'
                 f'<ellipse cx="26" cy="24" rx="10" ry="7" fill="#ffffff" fill-opacity="0.45" '
                 f'transform="rotate(-30 26 24)"/>'),
    "FX_Sparkle": ((0, 0, 80, 80), (0.5, 0.5),
                   f'<path d="M40 4 Q44 34 76 40 Q44 46 40 76 Q36 46 4 40 Q36 34 40 4 Z" '
                   f'fill="#ffd23f" stroke="{C}" stroke-width="4"/>'
                   f'<path d="M40 22 Q42 38 58 40 Q42 42 40 58 Q38 42 22 40 Q38 38 40 22 Z" '
                   f'fill="#ffffff"/>'),
    "FX_Tear": ((0, 0, 44, 60), (0.5, 0.8),
                f'<path d="M22 4 Q40 30 38 40 Q36 56 22 56 Q8 56 6 40 Q4 30 22 4 Z" fill="#74c0fc" '
                f'stroke="{C}" stroke-width="4"/><ellipse cx="16" cy="38" rx="4" ry="7" '
                f'fill="#ffffff" fill-opacity="0.6"/>'),
    "FX_Sweat": ((0, 0, 34, 46), (0.5, 0.5),
                 f'<path d="M17 4 Q30 22 29 30 Q28 42 17 42 Q6 42 5 30 Q4 22 17 4 Z" fill="#74c0fc" '
                 f'stroke="{C}" stroke-width="3.5"/>'),
    "FX_Flame": ((0, 0, 110, 150), (0.5, 0.06),
                 f'<path d="M55 144 C20 144 6 118 10 92 C14 66 34 56 34 30 C48 42 52 56 50 70 '
                 f'C60 52 64 30 58 6 C84 26 104 58 102 96 C100 126 84 144 55 144 Z" fill="#ff5a1f" '
                 f'stroke="{C}" stroke-width="5"/>'
                 f'<path d="M55 136 C34 136 26 120 28 104 C30 88 42 82 44 66 C54 76 58 88 56 98 '
                 f'C64 90 68 78 68 64 C82 80 90 96 88 110 C86 126 74 136 55 136 Z" fill="#ffb020"/>'
                 f'<path d="M55 130 C44 130 40 122 42 112 C44 102 50 98 52 90 C60 98 66 106 66 114 '
                 f'C66 124 62 130 55 130 Z" fill="#ffe066"/>'),
    "FX_Rainbow": ((0, 0, 340, 190), (0.5, 0.08),
                   "".join(f'<path d="M{30 + 14 * i} 176 A{140 - 14 * i} {140 - 14 * i} 0 0 1 '
                           f'{310 - 14 * i} 176" fill="none" stroke="{col}" stroke-width="15"/>'
                           for i, col in enumerate(["#ff6b8b", "#ffa94d", "#ffe066", "#8ce99a",
                                                    "#74c0fc", "#b197fc"])) +
                   f'<path d="M23 176 A147 147 0 0 1 317 176" fill="none" stroke="{C}" stroke-width="4"/>'
                   f'<path d="M107 176 A63 63 0 0 1 233 176" fill="none" stroke="{C}" stroke-width="4"/>'
                   + "".join(f'<path d="M{x - 34} 180 Q{x - 36} 156 {x - 14} 158 Q{x - 6} 138 {x + 12} 150 '
                             f'Q{x + 34} 146 {x + 34} 168 Q{x + 42} 182 {x + 28} 184 L{x - 28} 184 '
                             f'Q{x - 40} 184 {x - 34} 180 Z" fill="#ffffff" stroke="{C}" stroke-width="4"/>'
                             for x in (58, 282))),
    "FX_Cloud": ((0, 0, 130, 110), (0.5, 0.5),
                 f'<path d="M26 62 Q8 62 10 46 Q12 30 30 32 Q34 10 58 12 Q78 12 84 28 Q104 22 114 38 '
                 f'Q124 58 104 64 Z" fill="#a9b3c4" stroke="{C}" stroke-width="5"/>'
                 f'<path d="M30 44 Q36 36 46 38" fill="none" stroke="#ffffff" stroke-opacity="0.5" '
                 f'stroke-width="5"/>'
                 + "".join(f'<path d="M{x} {y} Q{x + 6} {y + 10} {x} {y + 14} Q{x - 6} {y + 10} {x} {y} Z" '
                           f'fill="#74c0fc" stroke="{C}" stroke-width="3"/>'
                           for x, y in [(38, 76), (64, 86), (90, 76)])),
    "FX_Gem": ((0, 0, 70, 64), (0.5, 0.5),
               f'<path d="M18 6 L52 6 L66 22 L35 58 L4 22 Z" fill="#6fc3ff" stroke="{C}" stroke-width="4"/>'
               f'<path d="M4 22 L66 22 M18 6 L26 22 L35 58 L44 22 L52 6" fill="none" stroke="{C}" '
               f'stroke-width="2.5"/><path d="M26 22 L35 58 L44 22 Z" fill="#b48cff"/>'
               f'<path d="M20 10 L24 18" stroke="#ffffff" stroke-width="4"/>'),
}


# Effects are drawn large and shown smaller: name -> scale.
FX_SCALE = {"FX_Heart": 0.8, "FX_Sparkle": 0.85, "FX_Tear": 0.8, "FX_Sweat": 1.1, "FX_Flame": 0.85,
            "FX_Rainbow": 1.05, "FX_Cloud": 0.95, "FX_Gem": 0.95}


def fx_svg(box, body, comment, scale=1.0):
    x, y, w, h = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * scale)}" '
            f'height="{round(h * scale)}" '
            f'viewBox="{x} {y} {w} {h}">\n  <!-- {comment} -->\n'
            f'  <g stroke-linejoin="round" stroke-linecap="round">\n    {body}\n  </g>\n</svg>\n')


# Tall enough for three scoops on a cone drawn at full size; the tail's tip stays where it was
# under the pivot.
BUBBLE_PATH = ("M102 10 H318 A90 90 0 0 1 408 100 V240 A90 90 0 0 1 318 330 H166 Q124 352 34 372 "
               "Q88 346 104 330 H102 A90 90 0 0 1 12 240 V100 A90 90 0 0 1 102 10 Z")
BUBBLE = ((0, 0, 420, 380), (0.5, 0.447),
          f'<defs><clipPath id="inside"><path d="{BUBBLE_PATH}"/></clipPath></defs>'
          f'<path d="{BUBBLE_PATH}" fill="#ffffff"/>'
          f'<g clip-path="url(#inside)"><path d="M408 96 V240 A90 90 0 0 1 318 330 H196 '
          f'Q300 326 344 302 Q394 272 396 96 Z" fill="#dfe7f0"/>'
          f'<ellipse cx="92" cy="56" rx="38" ry="16" fill="#ffffff" transform="rotate(-20 92 56)"/></g>'
          f'<path d="{BUBBLE_PATH}" fill="none" stroke="{C}" stroke-width="6"/>'
          f'<circle cx="372" cy="52" r="7" fill="#ffb3c7"/><circle cx="390" cy="76" r="4" fill="#ffb3c7"/>')
