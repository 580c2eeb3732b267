#!/usr/bin/env python3
# board_in_shot.py SHOT.png: finds the painted board in a screenshot of the whole screen by the
# light blue of its alternate 3x3 boxes, and prints where it is ("board X Y W H", in pixels).
# Exits 1 when no board is there: fewer blue pixels than four boxes hold, or not in a square of
# the board's size. Reads the picture through ImageMagick as a plain PPM, so it needs no library.
import subprocess
import sys

BOX_BLUE = (217, 220, 247)
BOARD = 9 * 58  # nine cells of 58 pixels


def read_ppm(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:]


def blue_runs(row, width, blue):
    """Runs of at least a cell's inner width of the boxes' blue in one row: (start, length)."""
    x = 0
    while x < width:
        if row[3 * x:3 * x + 3] != blue:
            x += 1
            continue
        start = x
        while x < width and row[3 * x:3 * x + 3] == blue:
            x += 1
        if x - start >= 40:  # glyphs and icons share the colour only in small specks
            yield start, x - start


def main():
    width, height, pixels = read_ppm(sys.argv[1])
    blue = bytes(BOX_BLUE)
    xs, ys, count = [], [], 0
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        if row.find(blue) == -1:
            continue
        for start, length in blue_runs(row, width, blue):
            count += length
            xs += [start, start + length - 1]
            ys.append(y)
    # Four boxes of 3x3 cells, less their digits and grid lines, are well above this.
    if count < 4 * 150 * 150:
        print(f"no board: {count} pixels of the boxes' blue", file=sys.stderr)
        return 1
    left, top = min(xs), min(ys)
    w, h = max(xs) - left + 1, max(ys) - top + 1
    if abs(w - BOARD) > 12 or abs(h - BOARD) > 12:
        print(f"no board: the blue spans {w}x{h}, not about {BOARD}", file=sys.stderr)
        return 1
    print(f"board {left} {top} {w} {h}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
