"""The customers' clips and controllers: a walk bob, waiting, a tap giggle, the order, a happy
jump, a sulk and one reaction per special flavour, tuned per character."""

import json
import math
import os

STATES = ["Idle", "NIdle", "Touch", "Order", "sat1", "sat2", "Cherry", "Jew", "Spi", "Rainbow"]
LOOPING = {"Idle", "NIdle"}
THEN_WAIT = {"Order", "Touch"}  # short clips that go back to waiting

# Per character: walk period (s), bob (units), leg swing (deg), ear sway (deg), ear droop in a
# sulk (deg), jump height (units).
STYLE = {
    1: dict(walk=0.56, bob=0.08, leg=16, ear=9, droop=32, jump=0.75),
    2: dict(walk=0.72, bob=0.04, leg=11, ear=4, droop=12, jump=0.4),
    3: dict(walk=0.5, bob=0.06, leg=18, ear=6, droop=14, jump=0.6),
    4: dict(walk=0.6, bob=0.05, leg=20, ear=5, droop=24, jump=0.65),
    5: dict(walk=0.44, bob=0.06, leg=14, ear=12, droop=10, jump=0.5),
}


def effect_places(c, joints, local, mouth):
    """Where each reaction effect hangs: name -> (parent, local position, sprite, order)."""
    hx, hy, rx, ry = c["head"]
    ex, ey = c["eyes"]
    eye_dx = c["ex"] * c["fs"]
    on_head = lambda p: local(p, joints["Head"])
    on_sprite = lambda p: local(p, joints["Sprite"])
    return {
        "Tear": ("Head", on_head((ex - eye_dx, ey + 14)), "FX_Tear", 7),
        "Sweat_1": ("Head", on_head((hx + rx * 0.8, hy - ry * 0.55)), "FX_Sweat", 7),
        "Sweat_2": ("Head", on_head((hx - rx * 0.9, hy - ry * 0.35)), "FX_Sweat", 7),
        "Flame": ("Head", on_head((mouth[0] - 34, mouth[1] + 4)), "FX_Flame", 7),
        "Heart_1": ("Sprite", on_sprite((hx - rx - 44, hy - 30)), "FX_Heart", 8),
        "Heart_2": ("Sprite", on_sprite((hx + rx + 40, hy - ry * 0.55)), "FX_Heart", 8),
        "Heart_3": ("Sprite", on_sprite((hx - 20, hy - ry - 50)), "FX_Heart", 8),
        "Sparkle_1": ("Sprite", on_sprite((hx - rx - 30, hy - ry * 0.6)), "FX_Sparkle", 8),
        "Sparkle_2": ("Sprite", on_sprite((hx + rx + 34, hy + 6)), "FX_Sparkle", 8),
        "Sparkle_3": ("Sprite", on_sprite((hx + rx * 0.55, hy - ry - 34)), "FX_Sparkle", 8),
        "Gem": ("Sprite", on_sprite((hx - rx * 0.35, hy - ry - 44)), "FX_Gem", 8),
        "Cloud": ("Sprite", on_sprite((hx + 16, hy - ry - 80)), "FX_Cloud", 8),
        "Rainbow": ("Sprite", on_sprite((hx, hy + 10)), "FX_Rainbow", 0),
    }


class Clip:
    def __init__(self, objects):
        self.by_name = {o["name"]: o for o in objects}
        self.curves = []

    def path(self, name):
        parts = []
        o = self.by_name[name]
        while o:
            parts.append(o["name"])
            o = self.by_name.get(o["parent"]) if o["parent"] else None
        return "/".join(reversed(parts))

    def has(self, name):
        return name in self.by_name

    def pos(self, name):
        return self.by_name[name]["position"]

    def curve(self, name, prop, keys):
        if not self.has(name):
            return
        keys = [[round(t, 3), v] for t, v in keys]
        self.curves.append({"path": self.path(name), "property": prop, "keys": keys})

    def rot(self, name, keys):
        self.curve(name, "rotation", [(t, round(v, 2)) for t, v in keys])

    def scale(self, name, keys):
        self.curve(name, "scale", [(t, [round(x, 3), round(y, 3)]) for t, (x, y) in keys])

    def move(self, name, keys):
        """keys of (time, (dx, dy)) relative to the object's place."""
        x0, y0 = self.pos(name)
        self.curve(name, "position",
                   [(t, [round(x0 + dx, 3), round(y0 + dy, 3)]) for t, (dx, dy) in keys])

    def face(self, sheet, number, keys):
        self.curve("Face", "sprite", [(t, f"{sheet}#C{number}_Face_{e}") for t, e in keys])

    def show(self, name, t0, t1, length):
        keys = [(0, False)] if t0 > 0 else []
        keys.append((t0, True))
        if t1 < length:
            keys.append((t1, False))
        self.curve(name, "active", keys)

    def pop(self, name, t0, t1, length, rise=(0, 0), size=1.0, fade=0.3):
        """An effect that pops in at t0, drifts by `rise` and fades out by t1."""
        self.show(name, t0, t1, length)
        self.scale(name, [(t0, (0.1, 0.1)), (t0 + 0.15, (size * 1.2, size * 1.2)),
                          (t0 + 0.28, (size, size))])
        self.move(name, [(t0, (0, 0)), (t1, rise)])
        self.curve(name, "alpha", [(t0, 1), (max(t0, t1 - fade), 1), (t1, 0)])


def periodic(period, f, samples=8, cycles=1):
    n = samples * cycles
    return [(period * cycles * i / n, f(2 * math.pi * cycles * i / n)) for i in range(n + 1)]


def idle(k, st, c):
    T = st["walk"]
    k.move("Sprite", periodic(T, lambda a: (0, st["bob"] * abs(math.sin(a)))))
    k.rot("Leg_F", periodic(T, lambda a: st["leg"] * math.cos(a)))
    k.rot("Leg_B", periodic(T, lambda a: -st["leg"] * math.cos(a)))
    k.rot("Arm_F", periodic(T, lambda a: -0.5 * st["leg"] * math.cos(a)))
    k.rot("Arm_B", periodic(T, lambda a: 0.7 * st["leg"] * math.cos(a)))
    k.rot("Body", periodic(T, lambda a: 1.5 * math.sin(2 * a)))
    k.rot("Head", periodic(T, lambda a: 3 * math.sin(a + 0.6)))
    for ear, sign in (("Ear_F", 1), ("Ear_B", -1), ("Bun_F", 1), ("Bun_B", -1)):
        k.rot(ear, periodic(T, lambda a: sign * st["ear"] * math.sin(2 * a - 1.2)))
    k.rot("Tail", periodic(T, lambda a: 14 * math.sin(a)))
    return T


def nidle(k, st, c, sheet, n):
    T = 2.4
    k.scale("Sprite", periodic(T, lambda a: (1 + 0.02 * (1 - math.cos(a)) / 2,
                                             1 - 0.02 * (1 - math.cos(a)) / 2), cycles=2))
    k.rot("Head", periodic(T, lambda a: -3 * (1 - math.cos(a)) / 2))
    k.face(sheet, n, [(0, "Wait"), (1.5, "Blink"), (1.62, "Wait")])
    k.rot("Ear_B", [(0, 0), (0.9, 0), (1.0, -12), (1.1, 0), (1.2, -8), (1.3, 0)])
    k.rot("Bun_B", [(0, 0), (0.9, 0), (1.0, -8), (1.2, 0)])
    k.rot("Tail", periodic(T, lambda a: 12 * math.sin(a), cycles=2))
    return T


def order(k, st, c, sheet, n):
    T = 1.3
    k.move("Sprite", [(0, (0, 0)), (0.12, (0, 0)), (0.3, (0, 0.2)), (0.48, (0, 0))])
    k.scale("Sprite", [(0, (1, 1)), (0.12, (1.08, 0.92)), (0.3, (0.96, 1.05)), (0.48, (1.07, 0.93)),
                       (0.62, (1, 1))])
    k.rot("Arm_B", [(0, 0), (0.3, 135), (0.5, 115), (0.7, 135), (0.9, 118), (1.05, 125), (1.3, 0)])
    k.rot("Head", [(0, 0), (0.3, -7), (1.0, -6), (1.3, 0)])
    k.face(sheet, n, [(0, "Wait")])
    for ear, sign in (("Ear_F", 1), ("Ear_B", -1), ("Bun_F", 1), ("Bun_B", -1)):
        k.rot(ear, [(0, 0), (0.3, -8 * sign), (0.5, 5 * sign), (0.7, 0)])
    k.rot("Tail", [(0, 0), (0.3, 20), (0.5, -15), (0.7, 15), (0.9, 0)])
    return T


def touch(k, st, c, sheet, n):
    T = 0.9
    k.scale("Sprite", [(0, (1, 1)), (0.08, (1.12, 0.86)), (0.22, (0.92, 1.1)), (0.36, (1.05, 0.96)),
                       (0.5, (1, 1))])
    k.rot("Head", [(0, 0), (0.15, 8), (0.3, -8), (0.45, 6), (0.6, -4), (0.75, 0)])
    k.rot("Arm_B", [(0, 0), (0.15, 40), (0.6, 40), (0.9, 0)])
    k.face(sheet, n, [(0, "Touch")])
    k.pop("Heart_3", 0.05, 0.85, T, rise=(0, 0.45), size=0.8)
    return T


def happy(k, st, c, sheet, n):
    T = 2.2
    J = st["jump"]
    k.move("Sprite", [(0, (0, 0)), (0.15, (0, 0)), (0.3, (0, 0.8 * J)), (0.45, (0, J)),
                      (0.58, (0, 0.8 * J)), (0.7, (0, 0)), (0.85, (0, 0)), (0.97, (0, 0.55 * J)),
                      (1.1, (0, 0.7 * J)), (1.2, (0, 0.55 * J)), (1.3, (0, 0))])
    k.scale("Sprite", [(0, (1, 1)), (0.15, (1.14, 0.86)), (0.3, (0.9, 1.12)), (0.45, (0.98, 1.03)),
                       (0.7, (1.14, 0.86)), (0.85, (0.94, 1.07)), (1.1, (1, 1)), (1.3, (1.1, 0.9)),
                       (1.45, (1, 1))])
    k.rot("Leg_F", [(0, 0), (0.3, -16), (0.6, 0), (0.97, -12), (1.25, 0)])
    k.rot("Leg_B", [(0, 0), (0.3, 16), (0.6, 0), (0.97, 12), (1.25, 0)])
    k.rot("Arm_B", [(0, 0), (0.3, 150), (0.5, 128), (0.7, 150), (0.9, 128), (1.1, 150),
                    (1.4, 136), (1.7, 150), (2.2, 140)])
    k.rot("Arm_F", [(0, 0), (0.3, -8), (1.3, -8), (2.2, -5)])
    k.rot("Head", [(0, 0), (0.45, 6), (1.1, -6), (1.6, 4), (2.2, 0)])
    k.face(sheet, n, [(0, "Happy")])
    for ear, sign in (("Ear_F", 1), ("Ear_B", -1), ("Bun_F", 1), ("Bun_B", -1)):
        k.rot(ear, [(0, 0), (0.45, -10 * sign), (0.7, 12 * sign), (0.9, -6 * sign),
                    (1.1, -10 * sign), (1.3, 10 * sign), (1.6, 0)])
    k.rot("Tail", [(i * 0.15, 22 * (1 if i % 2 else -1)) for i in range(15)])
    k.pop("Heart_1", 0.2, 1.9, T, rise=(-0.15, 0.9))
    k.pop("Heart_2", 0.5, 2.1, T, rise=(0.1, 0.9), size=0.85)
    k.pop("Heart_3", 0.8, 2.2, T, rise=(0, 0.7), size=0.7)
    return T


def sulk(k, st, c, sheet, n):
    T = 2.2
    k.scale("Sprite", [(0, (1, 1)), (0.3, (1.03, 0.95)), (2.2, (1.03, 0.95))])
    k.rot("Body", [(0, 0), (0.3, -3), (0.9, 3), (1.5, -3), (2.2, -2)])
    k.rot("Head", [(0, 0), (0.35, 12), (2.2, 10)])
    k.move("Head", [(0, (0, 0)), (0.35, (0, -0.06)), (2.2, (0, -0.06))])
    k.rot("Arm_B", [(0, 0), (0.35, -12), (2.2, -12)])
    k.rot("Arm_F", [(0, 0), (0.35, 6), (2.2, 6)])
    d = st["droop"]
    for ear, sign in (("Ear_F", 1), ("Ear_B", -1), ("Bun_F", 1), ("Bun_B", -1)):
        k.rot(ear, [(0, 0), (0.4, d * sign), (2.2, d * sign * 0.9)])
    k.rot("Tail", [(0, 0), (0.4, -25), (2.2, -25)])
    k.face(sheet, n, [(0, "Sulk")])
    k.show("Tear", 0.4, T + 1, T)
    k.move("Tear", [(0.4, (0, 0)), (1.1, (0, -0.32)), (1.11, (0, 0)), (1.9, (0, -0.32))])
    k.curve("Tear", "alpha", [(0.4, 0), (0.5, 1), (1.0, 1), (1.1, 0), (1.2, 1), (1.8, 1), (1.9, 0)])
    k.show("Cloud", 0.3, T + 1, T)
    k.scale("Cloud", [(0.3, (0.2, 0.2)), (0.55, (1.1, 1.1)), (0.7, (1, 1))])
    k.move("Cloud", [(0.3, (0, 0.3)), (0.6, (0, 0)), (1.2, (0, 0.06)), (1.8, (0, 0)), (2.2, (0, 0.04))])
    k.curve("Cloud", "alpha", [(0.3, 1), (2.0, 1), (2.2, 0)])
    return T


def cherry(k, st, c, sheet, n):
    T = 2.4
    k.face(sheet, n, [(0, "Cherry")])
    k.move("Sprite", [(0, (0, 0)), (0.15, (0, 0.18)), (0.3, (0, 0))])
    k.rot("Sprite", [(0, 0), (0.4, 5), (0.9, -5), (1.4, 5), (1.9, -3), (2.4, 0)])
    k.rot("Head", [(0, 0), (0.3, 10), (2.4, 8)])
    k.rot("Arm_B", [(0, 0), (0.35, 158), (1.4, 150), (2.4, 156)])
    for ear, sign in (("Ear_F", 1), ("Ear_B", -1), ("Bun_F", 1), ("Bun_B", -1)):
        k.rot(ear, [(0, 0), (0.4, 8 * sign), (0.9, -8 * sign), (1.4, 8 * sign), (1.9, 0)])
    k.rot("Tail", [(i * 0.2, 18 * (1 if i % 2 else -1)) for i in range(13)])
    for i, name in enumerate(["Heart_1", "Heart_2", "Heart_3"]):
        t0 = 0.1 + 0.12 * i
        k.show(name, t0, T, T)
        beat = [(t0, (0.1, 0.1)), (t0 + 0.2, (1.25, 1.25)), (t0 + 0.35, (1, 1))]
        t = t0 + 0.35
        while t + 0.4 < T:
            beat += [(t + 0.15, (1.2, 1.2)), (t + 0.4, (1, 1))]
            t += 0.4
        k.scale(name, beat)
        k.move(name, [(t0, (0, 0)), (T, (0, 0.25))])
        k.curve(name, "alpha", [(t0, 1), (2.1, 1), (2.4, 0)])
    return T


def twinkle(k, names, t_start, T):
    for i, name in enumerate(names):
        t0 = t_start + 0.15 * i
        k.show(name, t0, T, T)
        keys, t, big = [(t0, (0.1, 0.1))], t0, True
        while t + 0.25 < T:
            t += 0.25
            keys.append((t, (1.2, 1.2) if big else (0.55, 0.55)))
            big = not big
        k.scale(name, keys)
        k.rot(name, [(t0, 0), (T, 120)])
        k.curve(name, "alpha", [(t0, 1), (T - 0.3, 1), (T, 0)])


def jewel(k, st, c, sheet, n):
    T = 2.4
    k.face(sheet, n, [(0, "Jew")])
    k.move("Sprite", [(0, (0, 0)), (0.1, (0, 0)), (0.3, (0, 0.32)), (0.5, (0, 0))])
    k.scale("Sprite", [(0, (1, 1)), (0.1, (1.1, 0.9)), (0.3, (0.94, 1.08)), (0.5, (1.08, 0.92)),
                       (0.65, (1, 1))])
    k.rot("Body", [(0, 0), (0.5, -4), (2.4, -4)])
    k.rot("Arm_B", [(0, 0), (0.4, 75), (0.9, 65), (1.4, 75), (1.9, 65), (2.4, 72)])
    k.rot("Arm_F", [(0, 0), (0.4, -7), (2.4, -7)])
    k.rot("Head", [(0, 0), (0.5, -5), (1.2, 4), (1.9, -4), (2.4, 0)])
    for ear, sign in (("Ear_F", 1), ("Ear_B", -1), ("Bun_F", 1), ("Bun_B", -1)):
        k.rot(ear, [(0, 0), (0.4, -10 * sign), (2.4, -8 * sign)])
    twinkle(k, ["Sparkle_1", "Sparkle_2", "Sparkle_3"], 0.15, T)
    k.pop("Gem", 0.3, 2.4, T, rise=(0, 0.45), size=1.1)
    k.rot("Gem", [(0.3, 0), (0.8, 12), (1.3, -12), (1.8, 12), (2.3, 0)])
    return T


def spicy(k, st, c, sheet, n):
    T = 2.4
    k.face(sheet, n, [(0, "Spi")])
    hot, warm = [1, 0.62, 0.55, 1], [1, 0.78, 0.72, 1]
    k.curve("Head", "color", [(0, [1, 1, 1, 1]), (0.2, hot), (0.5, warm), (0.8, hot), (1.1, warm),
                              (1.4, hot), (1.7, warm), (2.0, hot), (2.4, warm)])
    hops = [(0, (0, 0))]
    for i in range(7):
        t = 0.1 + 0.3 * i
        hops += [(t + 0.1, (0.03 * (1 if i % 2 else -1), 0.14)), (t + 0.2, (0, 0))]
    k.move("Sprite", hops)
    k.show("Flame", 0.15, 2.3, T)
    k.rot("Flame", [(0.15, 105)])
    flicker, t, big = [(0.15, (0.3, 0.3)), (0.3, (1, 1))], 0.3, True
    while t + 0.1 < 2.2:
        t += 0.1
        flicker.append((t, (1.15, 0.88) if big else (0.92, 1.1)))
        big = not big
    flicker.append((2.3, (0.2, 0.2)))
    k.scale("Flame", flicker)
    for name, dx, t0 in (("Sweat_1", 0.25, 0.3), ("Sweat_2", -0.25, 0.5)):
        k.show(name, t0, T, T)
        k.move(name, [(t0, (0, 0)), (t0 + 0.7, (dx, 0.2)), (t0 + 0.71, (0, 0)), (t0 + 1.4, (dx, 0.2))])
        k.curve(name, "alpha", [(t0, 1), (t0 + 0.7, 0), (t0 + 0.71, 1), (t0 + 1.4, 0)])
    k.rot("Arm_B", [(0.12 * i, 140 if i % 2 else (100 if i else 0)) for i in range(20)])
    for ear, sign in (("Ear_F", 1), ("Ear_B", -1), ("Bun_F", 1), ("Bun_B", -1)):
        k.rot(ear, [(0.1 * i, sign * (8 if i % 2 else -8)) for i in range(24)])
    k.rot("Tail", [(0.1 * i, 25 if i % 2 else -5) for i in range(24)])
    return T


def rainbow(k, st, c, sheet, n):
    T = 2.6
    k.face(sheet, n, [(0, "Rainbow")])
    k.show("Rainbow", 0.1, T, T)
    k.scale("Rainbow", [(0.1, (0.05, 0.05)), (0.45, (1.45, 1.45)), (0.6, (1.3, 1.3))])
    k.curve("Rainbow", "alpha", [(0.1, 1), (2.3, 1), (2.6, 0)])
    # a happy wiggle, then a jump
    k.rot("Sprite", [(0, 0), (0.5, 0), (0.62, 9), (0.76, -9), (0.9, 8), (1.04, -6), (1.12, 0)])
    k.scale("Sprite", [(0, (1, 1)), (1.1, (1, 1)), (1.15, (1.1, 0.9)), (1.25, (0.94, 1.08)),
                       (1.55, (1.1, 0.9)), (1.7, (1, 1))])
    J = st["jump"] * 0.8
    k.move("Sprite", [(0, (0, 0)), (1.1, (0, 0)), (1.25, (0, 0.8 * J)), (1.35, (0, J)),
                      (1.45, (0, 0.8 * J)), (1.55, (0, 0))])
    k.rot("Arm_B", [(0, 0), (0.3, 150), (0.6, 130), (1.1, 150), (1.6, 130), (2.1, 150), (2.6, 140)])
    k.rot("Arm_F", [(0, 0), (0.3, -8), (2.6, -6)])
    k.rot("Head", [(0, 0), (0.4, 6), (1.0, -6), (1.8, 5), (2.6, 0)])
    twinkle(k, ["Sparkle_1", "Sparkle_2", "Sparkle_3"], 0.4, T)
    return T


MAKERS = {"Idle": None, "NIdle": nidle, "Touch": touch, "Order": order, "sat1": sulk,
          "sat2": happy, "Cherry": cherry, "Jew": jewel, "Spi": spicy, "Rainbow": rainbow}


def write_clips(number, c, objects, anim_dir, sheet, write):
    st = STYLE[number]
    states = []
    for state in STATES:
        k = Clip(objects)
        length = idle(k, st, c) if state == "Idle" else MAKERS[state](k, st, c, sheet, number)
        clip = {"length": round(length, 3)}
        if state in LOOPING:
            clip["loop"] = True
        clip["curves"] = k.curves
        name = f"Customer_{number}_{state}"
        write(os.path.join(anim_dir, name + ".anim.json"), dump_clip(clip))
        entry = {"name": f"{state}_{number}", "clip": name}
        if state in THEN_WAIT:
            entry["next"] = f"NIdle_{number}"
        states.append(entry)
    controller = {"default": f"Idle_{number}", "states": states}
    text = ('{"default": "%s", "states": [\n' % controller["default"] +
            ",\n".join("  " + json.dumps(s) for s in states) + "\n]}\n")
    write(os.path.join(anim_dir, f"Customer_{number}.controller.json"), text)


def dump_clip(clip):
    head = {k: v for k, v in clip.items() if k != "curves"}
    curves = ",\n".join("  " + json.dumps(cv, separators=(", ", ": ")) for cv in clip["curves"])
    inner = json.dumps(head)[1:-1]
    return "{" + inner + ', "curves": [\n' + curves + "\n]}\n"
