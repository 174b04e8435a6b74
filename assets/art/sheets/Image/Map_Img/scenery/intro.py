"""The stand-alone intro's door: a close-up of the cone stand's door, in frames from shut to
wide open, shown one after another while it opens."""

import math

import stores
from common import *

W, H = 540, 720
CX, BASE = W / 2, 660          # door bottom centre
DW, DH = 300, 460              # the door, the close-up of store 1's


def leaf(angle, fill, dark):
    """The door leaf hinged on the left jamb, swung towards the viewer by angle degrees."""
    x0, top = CX - DW / 2, BASE - DH
    a = math.radians(angle)
    xf = x0 + DW * math.cos(a)
    grow = 26 * math.sin(a)          # the free edge comes closer, so it looks taller
    r = DW / 2
    mid = (x0 + xf) / 2
    d = (f"M{x0} {BASE} V{top + r} Q{x0} {top - 4} {mid:.1f} {top - 4 - grow * 0.5:.1f} "
         f"Q{xf:.1f} {top - grow:.1f} {xf:.1f} {top + r:.1f} V{BASE + grow:.1f} Z")
    inner = angle > 90
    base, shade = (dark, "#b84a6e") if inner else (fill, dark)
    out = shaded(f"lf{angle}", d, base, shade, 8 if inner else -12, -10)
    if not inner and angle < 80:
        wx = x0 + (DW / 2) * math.cos(a)
        out += f'<ellipse cx="{wx:.1f}" cy="{top + DW * 0.5:.1f}" rx="{DW * 0.2 * max(0.15, math.cos(a)):.1f}" ry="{DW * 0.2:.1f}" fill="{GLASS}" {stroke(6)}/>'
        kx = x0 + DW * 0.82 * math.cos(a)
        out += f'<circle cx="{kx:.1f}" cy="{BASE - DH * 0.45:.1f}" r="14" fill="{GOLD}" {stroke(5)}/>'
        px = x0 + DW * 0.2 * math.cos(a)
        out += (f'<path d="M{px:.1f} {BASE - DH * 0.36:.1f} L{x0 + DW * 0.8 * math.cos(a):.1f} {BASE - DH * 0.36:.1f} '
                f'L{x0 + DW * 0.8 * math.cos(a):.1f} {BASE - DH * 0.14:.1f} L{px:.1f} {BASE - DH * 0.14:.1f} Z" fill="none" '
                f'stroke="{OUT}" stroke-opacity="0.35" stroke-width="5"/>')
    return out


def frame(k, angle):
    x0, top = CX - DW / 2, BASE - DH
    o = f'<rect x="-4" y="-4" width="{W + 8}" height="{H + 8}" fill="{CREAM}"/>'
    o += f'<rect x="{W - 60}" y="-4" width="64" height="{H + 8}" fill="{CREAM_D}"/>'
    # the awning's scallops at the top and the waffle skirt at the bottom
    o += scallops(-20, W + 20, 70, 6, 24, None, 8, -20, ("#ff8fb1", "#ffffff"), "aw")
    sk = rect_d(-10, BASE - 90, W + 20, H - BASE + 100)
    o += f'<clipPath id="sk"><path d="{sk}"/></clipPath><path d="{sk}" fill="{WAFER}"/><g clip-path="url(#sk)">'
    o += "".join(f'<path d="M{x} {BASE - 92} l110 114 M{x + 110} {BASE - 92} l-110 114" stroke="{WAFER_D}" stroke-width="7"/>'
                 for x in range(-120, W + 60, 60))
    o += f'</g><path d="M-10 {BASE - 90} H{W + 10}" {stroke(8)}/>'
    # door frame and doorway
    fr = arch_d(x0 - 24, top - 24, DW + 48, DH + 24)
    o += shape(fr, WAFER, 8)
    door = arch_d(x0, top, DW, DH)
    o += f'<clipPath id="dw"><path d="{door}"/></clipPath><path d="{door}" fill="{LIGHT}"/><g clip-path="url(#dw)">'
    ct = BASE - DH * 0.3
    o += f'<path d="M{CX} {top} V{top + 110}" stroke="{OUT}" stroke-width="5"/><circle cx="{CX}" cy="{top + 128}" r="20" fill="#ffffff" {stroke(5)}/>'
    for i, c in enumerate((FLAVOUR["Straw"][0], FLAVOUR["Mint"][0], FLAVOUR["Mango"][0])):
        x = x0 + DW * (0.25 + 0.25 * i)
        o += f'<path d="M{x - 24} {ct - 20} L{x + 24} {ct - 20} L{x} {ct + 30} Z" fill="{WAFER}" {stroke(5)}/>'
        o += f'<circle cx="{x}" cy="{ct - 36}" r="28" fill="{c}" {stroke(5)}/>'
    o += f'<path d="{rect_d(x0 - 10, ct, DW + 20, DH * 0.34)}" fill="{LIGHT_D}" {stroke(5)}/>'
    o += f'<path d="M{CX - 20} {top - 10} L{CX + 170} {top - 10} L{CX + 60} {BASE + 10} L{CX - 130} {BASE + 10} Z" fill="#ffffff" fill-opacity="0.35"/>'
    o += f'</g><path d="{door}" fill="none" {stroke(8)}/>'
    # light on the step once the door is open
    if angle > 0:
        glow = min(1.0, angle / 120)
        o += f'<path d="M{x0 + 8} {BASE + 4} H{x0 + DW - 8} L{x0 + DW + 60} {BASE + 50} H{x0 - 60} Z" fill="{LIGHT}" fill-opacity="{0.75 * glow:.2f}"/>'
    o += leaf(angle, FLAVOUR["Straw"][0], FLAVOUR["Straw"][1])
    if angle >= 150:
        for x, y, r in ((CX + 200, top + 40, 26), (CX + 180, top + 220, 16), (x0 - 90, top + 10, 20)):
            o += sparkle(x, y, r, "#ffffff", 4)
    return svg(W, H, f"The intro's door, frame {k}: opened {angle} degrees.", o)


ANGLES = [0, 40, 80, 120, 160]


def frames():
    return [(f"Intro_Door_{k}", frame(k, a)) for k, a in enumerate(ANGLES)]
