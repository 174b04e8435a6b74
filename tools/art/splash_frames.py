#!/usr/bin/env python3
"""Writes the per-frame params of the logo splash (assets/art/sprites/Sprites/Splash/).

The splash plays 42 frames at 30 fps: the halo and the cone pop in, the smiling scoop drops
onto the cone with an ease-out bounce and squashes at each landing, it blinks, the letters of
the wordmark pop up one after another, then "STUDIO" fades in and the sparkles twinkle. Run
by hand after changing the motion and commit the sprites.json it writes.
"""

import json
import math
from pathlib import Path

FRAMES = 42
SPLASH_DIR = Path(__file__).resolve().parents[2] / "assets/art/sprites/Sprites/Splash"
LETTERS = 8
DROP_HEIGHT = 700.0  # px above the landing point where the scoop starts
DROP_START = 6
# The scoop's ease-out bounce, in whole frames so that every touch-down is a drawn frame: it
# falls for 8 frames, then bounces to 1/4, 1/16 and 1/64 of the drop height (each bounce takes
# twice the square root of its height ratio times the fall), squashing at each touch-down.
FALL_FRAMES = 8
BOUNCES = [(0.25, 8), (0.0625, 4), (0.015625, 2)]  # (height ratio, frames in the air)
SQUASH = [0.26, 0.13, 0.06, 0.03]  # at the first landing and after each bounce
MAX_STRETCH = 0.12


def progress(frame, start, length):
    """0 before start, 1 after start + length, linear in between."""
    return min(1.0, max(0.0, (frame - start) / length))


def ease_out_back(u, overshoot=1.9):
    u -= 1.0
    return 1.0 + u * u * ((overshoot + 1.0) * u + overshoot)


def ease_out_cubic(u):
    return 1.0 - (1.0 - u) ** 3


def scoop_height(frame):
    """Height of the scoop above its landing point, and the index of the touch-down it is at
    (None when in the air or before the drop)."""
    if frame < DROP_START:
        return DROP_HEIGHT + 200.0, None  # still out of sight above the frame
    t = frame - DROP_START
    if t < FALL_FRAMES:
        return DROP_HEIGHT * (1.0 - (t / FALL_FRAMES) ** 2), None
    t -= FALL_FRAMES
    for touch, (ratio, frames) in enumerate(BOUNCES):
        if t == 0:
            return 0.0, touch
        if t < frames:
            half = frames / 2.0
            return DROP_HEIGHT * ratio * (1.0 - ((t - half) / half) ** 2), None
        t -= frames
    return 0.0, len(BOUNCES) if t == 0 else None


def scoop_pose(frame):
    """Vertical offset and scale of the scoop: squashed on touch-down, stretched while it
    moves fast."""
    height, touch = scoop_height(frame)
    if touch is not None:
        squash = SQUASH[touch]
        return 0.0, 1.0 + squash, 1.0 - squash
    speed = abs(scoop_height(frame + 1)[0] - scoop_height(frame - 1)[0]) / 2.0
    stretch = min(MAX_STRETCH, 0.0008 * speed) if frame > DROP_START else 0.0
    return -height, 1.0 - stretch * 0.5, 1.0 + stretch


def pop(frame, start, length):
    """Scale of an element that pops in from nothing with an overshoot; never exactly 0."""
    u = progress(frame, start, length)
    return max(0.001, ease_out_back(u)) if u > 0.0 else 0.001


def frame_params(frame):
    dy, sx, sy = scoop_pose(frame)
    params = {
        "HALO": pop(frame, 0, 10),
        "CONE": pop(frame, 2, 10),
        "SCOOP_DY": dy,
        "SCOOP_SX": sx,
        "SCOOP_SY": sy,
        "EYE": 0.15 if frame in (29, 30) else 1.0,
        "SPARK": pop(frame, 31, 9) * (1.0 + 0.08 * math.sin(frame * 1.3)),
        "STUDIO": ease_out_cubic(progress(frame, 33, 8)),
        "STUDIO_DY": 24.0 * (1.0 - ease_out_cubic(progress(frame, 33, 8))),
    }
    for i in range(LETTERS):
        start = 18 + 2 * i
        params[f"L{i}S"] = pop(frame, start, 9)
        params[f"L{i}Y"] = 60.0 * (1.0 - ease_out_cubic(progress(frame, start, 9)))
    if frame == FRAMES - 1:
        params["SPARK"] = 1.0  # the held last frame shows the settled logo
    return {key: f"{value:.4f}".rstrip("0").rstrip(".") for key, value in params.items()}


def main():
    sprites = [
        {"name": f"{frame:02d}", "svg": "splash.svg", "params": frame_params(frame)}
        for frame in range(FRAMES)
    ]
    lines = ",\n".join("  " + json.dumps(sprite) for sprite in sprites)
    (SPLASH_DIR / "sprites.json").write_text('{"sprites": [\n' + lines + "\n]}\n")


if __name__ == "__main__":
    main()
