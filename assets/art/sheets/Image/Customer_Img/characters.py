"""The five customers, drawn part by part in one frame each (440 x 520 px, feet on y 505).

Every part is an SVG group in its character's frame; a part's joint is where it hangs on its
parent (the sprite's pivot and the object's position). Coordinates are frame pixels, y down.
"""

from draw import COCOA, Shapes

GROUND = (220, 505)

SKIN = "#ffd9b8", "#f0b48a"
CREAM = "#fff4e0", "#f0d9b5"


def bunny():
    s = Shapes("b")
    fur, furd = "#ffffff", "#e4ddef"
    dress, dressd = "#ff8fb1", "#e0668c"
    inner = "#ffb3c7"
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffffff" fill-opacity="0.55"/>'
                   for x, y in [(176, 398), (208, 360), (252, 404), (282, 372), (196, 432),
                                (236, 438), (230, 378), (164, 360)])
    collar = (f'<path d="M220 318 Q198 348 176 328 Q188 308 220 318 Z" fill="#ffffff" '
              f'stroke="{COCOA}" stroke-width="5"/>'
              f'<path d="M220 318 Q242 348 264 328 Q252 308 220 318 Z" fill="#ffffff" '
              f'stroke="{COCOA}" stroke-width="5"/>')
    parts = {
        "Tail": ("Body", 0, (262, 430), s.shaded('<circle cx="278" cy="430" r="24"/>', fur, furd,
                                               hl=(270, 420, 8, 5, -30))),
        "Leg_B": ("Sprite", 1, (246, 430),
                  s.shaded('<rect x="232" y="418" width="30" height="74" rx="14"/>', fur, furd) +
                  s.shaded('<ellipse cx="254" cy="494" rx="28" ry="12"/>', fur, furd, shade=(-6, -5))),
        "Leg_F": ("Sprite", 1, (196, 430),
                  s.shaded('<rect x="181" y="418" width="30" height="74" rx="14"/>', fur, furd) +
                  s.shaded('<ellipse cx="186" cy="494" rx="28" ry="12"/>', fur, furd, shade=(-6, -5))),
        "Body": ("Sprite", 2, (220, 440),
                 s.shaded('<path d="M172 316 Q220 302 268 316 L302 438 Q220 462 138 438 Z"/>',
                          dress, dressd, hl=(186, 350, 12, 26, 18), marks=dots) + collar),
        "Arm_B": ("Body", 0, (262, 336),
                  s.limb("M262 336 Q282 366 286 398", fur, 26) +
                  s.shaded('<circle cx="262" cy="338" r="20"/>', dress, dressd, shade=(-5, -5))),
        "Arm_F": ("Body", 3, (178, 336),
                  s.limb("M178 336 Q138 368 108 398", fur, 26) +
                  s.shaded('<circle cx="178" cy="338" r="20"/>', dress, dressd, shade=(-5, -5))),
        "Head": ("Body", 4, (220, 322),
                 s.shaded('<ellipse cx="220" cy="252" rx="96" ry="80"/>', fur, furd,
                          hl=(170, 206, 30, 17, -28)) +
                 f'<ellipse cx="200" cy="272" rx="11" ry="8" fill="{dress}" stroke="{COCOA}" '
                 f'stroke-width="4"/>'),
        "Ear_F": ("Head", 3, (188, 192),
                  s.shaded('<ellipse cx="188" cy="118" rx="30" ry="82" transform="rotate(-12 188 192)"/>',
                           fur, furd,
                           marks=f'<ellipse cx="188" cy="124" rx="14" ry="58" fill="{inner}" '
                                 f'transform="rotate(-12 188 192)"/>')),
        "Ear_B": ("Head", 3, (252, 190),
                  s.shaded('<ellipse cx="252" cy="116" rx="30" ry="82" transform="rotate(14 252 190)"/>',
                           fur, furd,
                           marks=f'<ellipse cx="252" cy="122" rx="14" ry="58" fill="{inner}" '
                                 f'transform="rotate(14 252 190)"/>')),
    }
    return dict(
        name="Bunny", shapes=s, parts=parts,
        head=(220, 252, 96, 80), eyes=(203, 246), ex=34, my=40, fs=1.0,
        cheek="#ff8fb1", hold=(104, 396), hand_part="Arm_F")


def bear():
    s = Shapes("r")
    fur, furd = "#b5794c", "#8f5a33"
    shirt, shirtd = "#fff1b8", "#e8d48a"
    blue, blued = "#5bb5e8", "#3a8cc2"
    overalls = (f'<path d="M90 408 L350 408 L350 500 L90 500 Z" fill="{blue}"/>'
                f'<path d="M162 334 L278 334 L278 412 L162 412 Z" fill="{blue}"/>'
                f'<path d="M166 338 L146 306 M274 338 L294 306" stroke="{blue}" stroke-width="18"/>'
                f'<path d="M90 412 L350 412" stroke="{blued}" stroke-width="5"/>'
                f'<rect x="196" y="352" width="48" height="34" rx="8" fill="none" stroke="{blued}" '
                f'stroke-width="4"/>')
    buttons = "".join(f'<circle cx="{x}" cy="344" r="8" fill="#ffd23f" stroke="{COCOA}" '
                      f'stroke-width="3"/>' for x in (172, 268))
    parts = {
        "Leg_B": ("Sprite", 1, (262, 456),
                  s.shaded('<rect x="236" y="438" width="54" height="52" rx="18"/>', blue, blued) +
                  s.shaded('<ellipse cx="270" cy="494" rx="34" ry="13"/>', fur, furd, shade=(-6, -5))),
        "Leg_F": ("Sprite", 1, (178, 456),
                  s.shaded('<rect x="150" y="438" width="54" height="52" rx="18"/>', blue, blued) +
                  s.shaded('<ellipse cx="170" cy="494" rx="34" ry="13"/>', fur, furd, shade=(-6, -5))),
        "Body": ("Sprite", 2, (220, 470),
                 s.shaded('<ellipse cx="220" cy="392" rx="114" ry="90"/>', shirt, None,
                          hl=(150, 350, 20, 30, 30), marks=overalls, overlay=True) + buttons),
        "Arm_B": ("Body", 0, (312, 348),
                  s.limb("M312 348 Q338 378 342 410", fur, 40) +
                  s.shaded('<circle cx="312" cy="348" r="26"/>', shirt, shirtd, shade=(-6, -6))),
        "Arm_F": ("Body", 3, (128, 348),
                  s.limb("M128 348 Q92 362 62 392", fur, 40) +
                  s.shaded('<circle cx="128" cy="348" r="26"/>', shirt, shirtd, shade=(-6, -6))),
        "Head": ("Body", 4, (220, 300),
                 s.shaded('<ellipse cx="220" cy="212" rx="106" ry="92"/>', fur, furd,
                          hl=(160, 160, 30, 17, -28)) +
                 s.shaded('<ellipse cx="206" cy="258" rx="52" ry="36"/>', *CREAM, sw=6, shade=(-6, -6)) +
                 f'<ellipse cx="206" cy="238" rx="19" ry="13" fill="{COCOA}"/>'
                 f'<ellipse cx="200" cy="234" rx="6" ry="3.5" fill="#ffffff" fill-opacity="0.7"/>'),
        "Ear_F": ("Head", 3, (150, 150),
                  s.shaded('<circle cx="136" cy="130" r="38"/>', fur, furd,
                           marks=f'<circle cx="138" cy="134" r="19" fill="{CREAM[1]}"/>')),
        "Ear_B": ("Head", 3, (290, 150),
                  s.shaded('<circle cx="304" cy="130" r="38"/>', fur, furd,
                           marks=f'<circle cx="302" cy="134" r="19" fill="{CREAM[1]}"/>')),
    }
    return dict(
        name="Bear", shapes=s, parts=parts,
        head=(220, 212, 106, 92), eyes=(206, 204), ex=42, my=62, fs=1.1,
        cheek="#ff8fb1", hold=(60, 372), hand_part="Arm_F")


def kid():
    s = Shapes("k")
    hair, haird = "#6b3f26", "#4a2c1a"
    coat, coatd = "#ffd23f", "#e0a800"
    red, redd = "#e8364f", "#b81f37"
    blue = "#5bb5e8"
    buttons = "".join(f'<circle cx="206" cy="{y}" r="7" fill="{blue}" stroke="{COCOA}" '
                      f'stroke-width="3"/>' for y in (376, 404, 432))
    collar = (f'<path d="M220 344 Q200 372 178 352 Q190 334 220 344 Z" fill="#ffffff" '
              f'stroke="{COCOA}" stroke-width="5"/>'
              f'<path d="M220 344 Q240 372 262 352 Q250 334 220 344 Z" fill="#ffffff" '
              f'stroke="{COCOA}" stroke-width="5"/>')
    tie = (lambda x, y, a: f'<ellipse cx="{x}" cy="{y}" rx="14" ry="9" fill="{red}" '
           f'stroke="{COCOA}" stroke-width="4" transform="rotate({a} {x} {y})"/>')
    parts = {
        "Leg_B": ("Sprite", 1, (242, 446),
                  s.shaded('<rect x="231" y="436" width="22" height="46" rx="10"/>', *SKIN, shade=(-5, 0)) +
                  s.shaded('<rect x="228" y="466" width="42" height="32" rx="13"/>', red, redd, shade=(-6, -6))),
        "Leg_F": ("Sprite", 1, (200, 446),
                  s.shaded('<rect x="188" y="436" width="22" height="46" rx="10"/>', *SKIN, shade=(-5, 0)) +
                  s.shaded('<rect x="170" y="466" width="42" height="32" rx="13"/>', red, redd, shade=(-6, -6))),
        "Body": ("Sprite", 2, (220, 452),
                 s.shaded('<path d="M178 344 Q220 334 262 344 L296 452 Q220 470 144 452 Z"/>',
                          coat, coatd, hl=(188, 378, 11, 24, 18),
                          marks=f'<path d="M220 352 L220 470" stroke="{coatd}" stroke-width="4"/>')
                 + buttons + collar),
        "Arm_B": ("Body", 0, (258, 362),
                  s.limb("M258 362 Q276 388 282 410", coat, 30) +
                  s.shaded('<circle cx="284" cy="420" r="13"/>', *SKIN, sw=6, shade=(-4, -4))),
        "Arm_F": ("Body", 3, (184, 362),
                  s.limb("M184 362 Q146 396 120 422", coat, 30) +
                  s.shaded('<circle cx="112" cy="430" r="13"/>', *SKIN, sw=6, shade=(-4, -4))),
        "Head": ("Body", 4, (220, 348),
                 s.shaded('<circle cx="134" cy="284" r="15"/>', *SKIN, sw=6, shade=(-4, -4)) +
                 s.shaded('<circle cx="306" cy="284" r="15"/>', *SKIN, sw=6, shade=(-4, -4)) +
                 s.shaded('<circle cx="220" cy="266" r="88"/>', *SKIN) +
                 s.shaded('<path d="M132 278 C124 196 170 170 220 170 C270 170 316 196 308 278 '
                          'C300 246 284 230 266 226 C252 244 218 242 202 228 C184 240 152 252 132 278 Z"/>',
                          hair, haird, shade=(-7, -7), hl=(180, 192, 28, 12, -18)) +
                 f'<path d="M199 302 Q204 307 209 302" fill="none" stroke="{SKIN[1]}" stroke-width="4"/>'),
        "Bun_F": ("Head", 3, (168, 198),
                  s.shaded('<circle cx="150" cy="178" r="36"/>', hair, haird, hl=(138, 164, 10, 6, -30)) +
                  tie(168, 200, -40)),
        "Bun_B": ("Head", 3, (272, 196),
                  s.shaded('<circle cx="292" cy="176" r="36"/>', hair, haird, hl=(280, 162, 10, 6, -30)) +
                  tie(274, 198, 40)),
    }
    return dict(
        name="Kid", shapes=s, parts=parts,
        head=(220, 266, 88, 88), eyes=(204, 280), ex=32, my=38, fs=0.95,
        cheek="#ff8fb1", hold=(112, 420), hand_part="Arm_F")


def cat():
    s = Shapes("c")
    fur, furd = "#ffa94d", "#e8872a"
    stripe = "#d9661a"
    shirt, shirtd = "#8ce99a", "#5cc46e"
    shorts = "#74c0fc"
    inner = "#ffb3c7"
    head_marks = "".join(f'<path d="{d}" fill="none" stroke="{stripe}" stroke-width="9"/>' for d in
                         ["M204 128 L208 156", "M222 126 L222 158", "M240 128 L236 156",
                          "M118 208 L146 206", "M120 230 L146 224", "M322 208 L294 206",
                          "M320 230 L294 224"])
    shirt_marks = ("".join(f'<path d="M150 {y} L290 {y}" stroke="#ffffff" stroke-opacity="0.85" '
                           f'stroke-width="10"/>' for y in (304, 330, 354)) +
                   f'<path d="M150 372 L290 372 L290 404 L150 404 Z" fill="{shorts}"/>'
                   f'<path d="M150 372 L290 372" stroke="#4a9ee0" stroke-width="5"/>')
    whiskers = "".join(f'<path d="{d}" fill="none" stroke="{COCOA}" stroke-width="3.5"/>' for d in
                       ["M160 246 L116 238", "M160 256 L118 262", "M250 246 L294 238",
                        "M250 256 L292 262"])
    parts = {
        "Tail": ("Body", 0, (252, 388),
                 s.limb("M252 386 C300 396 336 366 328 320 C324 292 340 272 358 284", fur, 20) +
                 f'<path d="M316 350 L336 340 M322 312 L342 312" stroke="{stripe}" stroke-width="7"/>'),
        "Leg_B": ("Sprite", 1, (240, 388),
                  s.shaded('<rect x="228" y="382" width="24" height="104" rx="12"/>', fur, furd, shade=(-6, 0)) +
                  s.shaded('<ellipse cx="246" cy="492" rx="22" ry="12"/>', *CREAM, shade=(-5, -5))),
        "Leg_F": ("Sprite", 1, (202, 388),
                  s.shaded('<rect x="190" y="382" width="24" height="104" rx="12"/>', fur, furd, shade=(-6, 0)) +
                  s.shaded('<ellipse cx="194" cy="492" rx="22" ry="12"/>', *CREAM, shade=(-5, -5))),
        "Body": ("Sprite", 2, (220, 392),
                 s.shaded('<path d="M180 276 Q220 266 260 276 L276 390 Q220 402 164 390 Z"/>',
                          shirt, None, hl=(190, 300, 10, 18, 14), marks=shirt_marks, overlay=True)),
        "Arm_B": ("Body", 0, (256, 296),
                  s.limb("M256 296 Q278 326 284 360", fur, 22) +
                  s.shaded('<circle cx="256" cy="296" r="17"/>', shirt, shirtd, shade=(-5, -5))),
        "Arm_F": ("Body", 3, (184, 296),
                  s.limb("M184 296 Q146 340 116 378", fur, 22) +
                  s.shaded('<circle cx="184" cy="296" r="17"/>', shirt, shirtd, shade=(-5, -5))),
        "Head": ("Body", 4, (220, 278),
                 s.shaded('<ellipse cx="220" cy="206" rx="98" ry="76"/>', fur, furd,
                          hl=(160, 166, 26, 15, -28), marks=head_marks) +
                 s.shaded('<path d="M205 234 C190 222 164 228 166 248 C168 268 196 268 205 256 '
                          'C214 268 242 268 244 248 C246 228 220 222 205 234 Z"/>', *CREAM, sw=5,
                          shade=(-5, -5)) +
                 f'<path d="M195 228 L215 228 L205 240 Z" fill="{inner}" stroke="{COCOA}" stroke-width="4"/>'
                 + whiskers),
        "Ear_F": ("Head", 3, (160, 150),
                  s.shaded('<path d="M130 164 L136 84 L198 134 Z"/>', fur, furd, shade=(-6, -6),
                           marks=f'<path d="M146 148 L148 106 L182 134 Z" fill="{inner}"/>')),
        "Ear_B": ("Head", 3, (280, 150),
                  s.shaded('<path d="M310 164 L304 84 L242 134 Z"/>', fur, furd, shade=(-6, -6),
                           marks=f'<path d="M294 148 L292 106 L258 134 Z" fill="{inner}"/>')),
    }
    return dict(
        name="Cat", shapes=s, parts=parts,
        head=(220, 206, 98, 76), eyes=(205, 198), ex=38, my=54, fs=0.95,
        cheek="#ff6b8b", hold=(108, 374), hand_part="Arm_F")


def puppy():
    s = Shapes("p")
    fur, furd = "#f7dcaa", "#e0b67a"
    brown, brownd = "#a8724a", "#7f5130"
    shirt, shirtd = "#b197fc", "#8c6fe0"
    band, bandd = "#ff5a7a", "#e0365a"
    heart = ('<path d="M246 452 C238 446 230 440 230 432 C230 426 236 423 240 423 C243 423 245 425 '
             '246 428 C247 425 249 423 252 423 C256 423 262 426 262 432 C262 440 254 446 246 452 Z" '
             'fill="#ffffff" fill-opacity="0.8"/>')
    band_dots = "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="#ffffff"/>'
                        for x, y in [(196, 392), (220, 402), (244, 392), (220, 384), (208, 410), (232, 410)])
    parts = {
        "Tail": ("Body", 0, (284, 452), s.limb("M284 452 Q312 442 318 410", fur, 18)),
        "Leg_B": ("Sprite", 1, (248, 462),
                  s.shaded('<rect x="232" y="450" width="32" height="42" rx="14"/>', fur, furd, shade=(-6, 0)) +
                  s.shaded('<ellipse cx="256" cy="494" rx="26" ry="12"/>', fur, furd, shade=(-5, -5))),
        "Leg_F": ("Sprite", 1, (192, 462),
                  s.shaded('<rect x="176" y="450" width="32" height="42" rx="14"/>', fur, furd, shade=(-6, 0)) +
                  s.shaded('<ellipse cx="186" cy="494" rx="26" ry="12"/>', fur, furd, shade=(-5, -5))),
        "Body": ("Sprite", 2, (220, 470),
                 s.shaded('<ellipse cx="220" cy="426" rx="80" ry="54"/>', shirt, shirtd,
                          hl=(178, 404, 16, 10, -25), marks=heart) +
                 s.shaded('<path d="M164 378 Q220 394 276 378 Q264 404 220 426 Q176 404 164 378 Z"/>',
                          band, bandd, sw=6, shade=(-5, -6), marks=band_dots)),
        "Arm_B": ("Body", 0, (280, 410), s.limb("M280 410 Q298 428 302 448", fur, 24)),
        "Arm_F": ("Body", 3, (160, 410), s.limb("M160 410 Q128 424 108 446", fur, 24)),
        "Head": ("Body", 4, (220, 378),
                 s.shaded('<ellipse cx="220" cy="300" rx="102" ry="80"/>', fur, furd,
                          hl=(164, 258, 26, 15, -28),
                          marks=f'<ellipse cx="246" cy="288" rx="30" ry="26" fill="{brown}"/>') +
                 s.shaded('<ellipse cx="206" cy="334" rx="48" ry="30"/>', *CREAM, sw=5, shade=(-5, -5)) +
                 f'<ellipse cx="206" cy="318" rx="18" ry="12" fill="{COCOA}"/>'
                 f'<ellipse cx="200" cy="314" rx="6" ry="3.5" fill="#ffffff" fill-opacity="0.7"/>'),
        "Ear_F": ("Head", 6, (140, 256),
                  s.shaded('<path d="M144 242 C110 236 90 270 94 316 C98 356 122 368 136 350 '
                           'C152 330 162 278 144 242 Z"/>', brown, brownd, shade=(-6, -6),
                           hl=(118, 270, 8, 16, 10))),
        "Ear_B": ("Head", 6, (300, 256),
                  s.shaded('<path d="M296 242 C330 236 350 270 346 316 C342 356 318 368 304 350 '
                           'C288 330 278 278 296 242 Z"/>', brown, brownd, shade=(-6, -6))),
    }
    return dict(
        name="Puppy", shapes=s, parts=parts,
        head=(220, 300, 102, 80), eyes=(206, 290), ex=36, my=46, fs=1.0,
        cheek="#ff8fb1", hold=(104, 440), hand_part="Arm_F")


CHARACTERS = [bunny, bear, kid, cat, puppy]
