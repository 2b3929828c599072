#!/usr/bin/env python3
"""Widths of the board's cell interiors and grid lines on a window screenshot.

Usage: grid_widths.py window.png factor dpi
Scans across row 1 and down column 1 of the board, 2 logical pixels inside
the cells (above every glyph and clear of every frame), and prints each kind
of run with the set of widths it comes in."""
import subprocess
import sys

CELL = (220, 217, 217)
# The cursor's and a clash's frames lie inside a cell's square.
FRAMES = ((0, 0, 255), (255, 0, 0))


def pixels(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                          check=True).stdout
    parts = data.split(b"\n", 3)
    width, height = map(int, parts[1].split())
    raw = parts[3]
    return width, height, lambda x, y: tuple(raw[3 * (y * width + x):3 * (y * width + x) + 3])


def runs(values):
    """Lengths of cell-colour runs and of the runs between them, inner ones only."""
    out, current, length = [], None, 0
    for v in values:
        is_cell = any(max(abs(a - b) for a, b in zip(v, c)) <= 4 for c in (CELL,) + FRAMES)
        if is_cell == current:
            length += 1
        else:
            if current is not None:
                out.append((current, length))
            current, length = is_cell, 1
    out.append((current, length))
    first = next(i for i, (c, _) in enumerate(out) if c)
    last = max(i for i, (c, _) in enumerate(out) if c)
    return out[first:last + 1]


def main():
    path, factor, dpi = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    width, height, at = pixels(path)
    # Board at (298, 54) in the window, cell (1,1)'s square at (27, 45) in it.
    left, top = (298 + 27) * factor, (54 + 45) * factor
    size = 9 * 33 + 6
    row = [at(x, top + 2 * factor) for x in range(left, left + size * factor)]
    column = [at(left + 2 * factor, y) for y in range(top, top + size * factor)]
    for name, line in (("across", row), ("down", column)):
        found = runs(line)
        interiors = sorted({n for c, n in found if c})
        lines = sorted({n for c, n in found if not c})
        print(f"dpi {dpi} factor {factor} {name}: {sum(1 for c, _ in found if c)} interiors "
              f"{interiors}, lines {lines}")


main()
