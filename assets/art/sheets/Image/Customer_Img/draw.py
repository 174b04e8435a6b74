"""SVG drawing helpers for the customers: shaded, outlined shapes in the game's style."""

COCOA = "#4a2c2a"


class Shapes:
    """Collects defs and drawing for one SVG; each shaded shape gets its own ids."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.n = 0
        self.defs = []

    def _id(self):
        self.n += 1
        return f"{self.prefix}{self.n}"

    def shaded(self, elem, base, dark=None, sw=6, shade=(-9, -9), hl=None, marks="",
               overlay=False):
        """elem: one SVG element without fill, e.g. '<ellipse cx="0" cy="0" rx="9" ry="9"/>'.
        Draws the dark tone, the base tone shifted up-left and clipped (a crescent shade at the
        bottom right), marks clipped to the shape, an optional highlight (cx, cy, rx, ry, deg)
        and the outline. With overlay, the crescent is see-through cocoa laid over the marks
        (for clothes whose marks cover most of the shape)."""
        i = self._id()
        tag_end = elem.index(" ")
        with_id = elem[:tag_end] + f' id="{i}"' + elem[tag_end:]
        self.defs.append(with_id)
        self.defs.append(f'<clipPath id="{i}c"><use href="#{i}"/></clipPath>')
        out = []
        if overlay:
            dx, dy = shade
            self.defs.append(
                f'<mask id="{i}m"><rect x="-100" y="-100" width="700" height="800" fill="#ffffff"/>'
                f'<use href="#{i}" fill="#000000" transform="translate({dx} {dy})"/></mask>')
            out.append(f'<use href="#{i}" fill="{base}"/>')
            out.append(
                f'<g clip-path="url(#{i}c)">{marks}<rect x="-100" y="-100" width="700" height="800" '
                f'fill="{COCOA}" fill-opacity="0.2" mask="url(#{i}m)"/></g>')
        elif dark:
            out.append(f'<use href="#{i}" fill="{dark}"/>')
            out.append(
                f'<g clip-path="url(#{i}c)"><use href="#{i}" fill="{base}" '
                f'transform="translate({shade[0]} {shade[1]})"/>{marks}</g>')
        else:
            out.append(f'<use href="#{i}" fill="{base}"/>')
            if marks:
                out.append(f'<g clip-path="url(#{i}c)">{marks}</g>')
        if hl:
            cx, cy, rx, ry, deg = hl
            out.append(
                f'<g clip-path="url(#{i}c)"><ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" '
                f'fill="#ffffff" fill-opacity="0.4" transform="rotate({deg} {cx} {cy})"/></g>')
        if sw:
            out.append(f'<use href="#{i}" fill="none" stroke="{COCOA}" stroke-width="{sw}"/>')
        return "\n".join(out)

    def limb(self, d, base, width, sw=6):
        """A round-capped noodle limb along path d: outline, then the fill."""
        return (f'<path d="{d}" fill="none" stroke="{COCOA}" stroke-width="{width + 2 * sw}"/>'
                f'<path d="{d}" fill="none" stroke="{base}" stroke-width="{width}"/>')

    def svg(self, body, params_box=True):
        defs = "\n    ".join(self.defs)
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" width="@W@" height="@H@" '
            'viewBox="@X@ @Y@ @VW@ @VH@">\n'
            f'  <defs>\n    {defs}\n  </defs>\n'
            f'  <g stroke-linejoin="round" stroke-linecap="round">\n{body}\n  </g>\n</svg>\n')
