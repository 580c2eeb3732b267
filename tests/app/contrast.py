#!/usr/bin/env python3
# contrast.py SHOT.png LEFT TOP: the contrast (WCAG 2) of every text and digit of the main window
# in a screenshot whose window client area starts at LEFT, TOP: each digit on the board, the
# labels above and below it, the check box's and the number box's texts and the number pad's
# digits. An element's ground is the colour most of its area has, its ink the pixel of greatest
# contrast to that ground (what a reader of antialiased text sees at its strongest). Prints one
# row per element and the weakest given and entry; exits 1 when any is under 4.5:1, or when
# givens and entries are not told apart by hue.
import colorsys
import subprocess
import sys
from collections import Counter

CELL, BOARD_LEFT, BOARD_TOP = 58, 17, 31
# Texts of the window, in client coordinates: (name, left, top, right, bottom).
TEXTS = [
    ("level and number", 15, 10, 80, 28),
    ("total solved", 440, 10, 545, 28),
    ("filled", 15, 557, 95, 575),
    ("clock", 240, 557, 325, 575),
    ("missing", 460, 557, 545, 575),
    ("hints", 586, 102, 640, 118),
    ("puzzle number", 700, 160, 724, 176),
]
PAD_LEFT, PAD_TOP, PAD_STEP = 577, 303, 60  # number pad button 1's face, and the pitch


def read_ppm(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    return int(fields[1]), data[pos + 1:]


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


class Shot:
    def __init__(self, path, left, top):
        self.width, self.pixels = read_ppm(path)
        self.left, self.top = left, top

    def area(self, x0, y0, x1, y1):
        for y in range(self.top + y0, self.top + y1):
            row = y * self.width * 3
            for x in range(self.left + x0, self.left + x1):
                yield tuple(self.pixels[row + 3 * x:row + 3 * x + 3])

    def measure(self, x0, y0, x1, y1):
        pixels = list(self.area(x0, y0, x1, y1))
        ground = Counter(pixels).most_common(1)[0][0]
        ink = max(pixels, key=lambda p: ratio(p, ground))
        return ink, ground, ratio(ink, ground)


def hue(rgb):
    return colorsys.rgb_to_hsv(*(c / 255 for c in rgb))[0] * 360


def main():
    shot = Shot(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
    rows, failed = [], False
    weakest = {}
    for c in range(9):
        for r in range(9):
            x = BOARD_LEFT + CELL * c + 4
            y = BOARD_TOP + CELL * r + 4
            ink, ground, value = shot.measure(x, y, x + CELL - 8, y + CELL - 8)
            if value < 1.5:
                continue  # an empty cell
            kind = "given" if ink[0] > ink[2] else "entry"
            if kind not in weakest or value < weakest[kind][2]:
                weakest[kind] = (ink, ground, value, f"cell {c + 1},{r + 1}")
            failed |= value < 4.5
    for name, x0, y0, x1, y1 in TEXTS:
        rows.append((name,) + shot.measure(x0, y0, x1, y1))
    for n in range(9):
        x = PAD_LEFT + PAD_STEP * (n % 3)
        y = PAD_TOP + PAD_STEP * (n // 3)
        rows.append((f"number pad {n + 1}",) + shot.measure(x, y, x + 36, y + 36))
    for kind, (ink, ground, value, where) in sorted(weakest.items()):
        rows.insert(0, (f"weakest {kind} ({where})", ink, ground, value))
    for name, ink, ground, value in rows:
        mark = "" if value >= 4.5 else "  < 4.5"
        failed |= value < 4.5
        print(f"{name:32} ink {'#%02x%02x%02x' % ink} on {'#%02x%02x%02x' % ground}"
              f"  {value:5.2f}:1{mark}")
    if {"given", "entry"} <= weakest.keys():
        apart = abs(hue(weakest["given"][0]) - hue(weakest["entry"][0]))
        apart = min(apart, 360 - apart)
        print(f"givens and entries: hues {apart:.0f} degrees apart")
        failed |= apart < 90
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
