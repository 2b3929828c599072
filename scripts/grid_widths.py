#!/usr/bin/env python3
"""The board's grid on a window screenshot, in device pixels.

Usage: grid_widths.py window.png factor dpi
  Scans across row 1 and down column 1 of the board, inside the cells (above
  every glyph and clear of every frame), and prints each kind of run with the
  set of widths it comes in.
Usage: grid_widths.py --cell window.png factor column row
  Prints the device box of a cell's interior: left top right bottom.
Usage: grid_widths.py --empty window.png factor
  Prints column and row of an empty cell without the cursor among the first
  six columns and rows, where a cell's last pixels are its own by the
  board's 33-pixel pitches too.
Usage: grid_widths.py --cursor window.png factor column row
  Exits 0 when the cursor's blue ring stands inside that cell's interior and
  nowhere else on the board."""
import subprocess
import sys

CELL = (220, 217, 217)
CURSOR = (0, 0, 255)
# The cursor's, a clash's and an erased frame lie inside a cell's square.
FRAMES = (CURSOR, (255, 0, 0), (224, 220, 224))


def pixels(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                          check=True).stdout
    parts = data.split(b"\n", 3)
    width, height = map(int, parts[1].split())
    raw = parts[3]
    return width, height, lambda x, y: tuple(raw[3 * (y * width + x):3 * (y * width + x) + 3])


def close(v, colours):
    return any(max(abs(a - b) for a, b in zip(v, c)) <= 4 for c in colours)


def runs(values):
    """(is cell, start, length) of cell-colour runs and of the runs between
    them, inner ones only."""
    out, current, start = [], None, 0
    for i, v in enumerate(values):
        is_cell = close(v, (CELL,) + FRAMES)
        if is_cell != current:
            if current is not None:
                out.append((current, start, i - start))
            current, start = is_cell, i
    out.append((current, start, len(values) - start))
    first = next(i for i, r in enumerate(out) if r[0])
    last = max(i for i, r in enumerate(out) if r[0])
    return out[first:last + 1]


def scans(at, factor):
    """The board's row 1 and column 1 as lists of pixels, and where they start."""
    # Board at (298, 54) in the window, cell (1,1)'s square at (27, 45) in it;
    # the scans start on the ring before it, end past the last cell and run
    # through the cells' second logical row and column, above and beside
    # every glyph and inside every frame.
    left, top = int((298 + 26) * factor) - 1, int((54 + 44) * factor) - 1
    span = int((9 * 33 + 8) * factor) + 4
    row = [at(x, int((54 + 45 + 2) * factor)) for x in range(left, left + span)]
    column = [at(int((298 + 27 + 2) * factor), y) for y in range(top, top + span)]
    return left, top, row, column


def interiors(line, origin):
    return [(origin + start, origin + start + length - 1) for c, start, length in runs(line) if c]


def main():
    if sys.argv[1] == "--empty":
        width, height, at = pixels(sys.argv[2])
        left, top, across, down = scans(at, float(sys.argv[3]))
        xs, ys = interiors(across, left), interiors(down, top)
        for row in range(1, 7):
            for column in range(1, 7):
                (x0, x1), (y0, y1) = xs[column - 1], ys[row - 1]
                if all(at(x, y) == CELL for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)):
                    print(column, row)
                    return
        sys.exit(1)
    if sys.argv[1] in ("--cell", "--cursor"):
        mode, path, factor, column, row = sys.argv[1], sys.argv[2], float(sys.argv[3]), int(
            sys.argv[4]), int(sys.argv[5])
        width, height, at = pixels(path)
        left, top, across, down = scans(at, factor)
        x0, x1 = interiors(across, left)[column - 1]
        y0, y1 = interiors(down, top)[row - 1]
        if mode == "--cell":
            print(x0, y0, x1, y1)
            return
        board = interiors(across, left)[0][0], interiors(down, top)[0][0]
        end = interiors(across, left)[-1][1], interiors(down, top)[-1][1]
        blue = [(x, y) for y in range(board[1], end[1] + 1) for x in range(board[0], end[0] + 1)
                if at(x, y) == CURSOR]
        inside = all(x0 <= x <= x1 and y0 <= y <= y1 for x, y in blue)
        print(f"cursor ring: {len(blue)} pixels, all inside cell ({column},{row}): {inside}")
        sys.exit(0 if blue and inside else 1)
    path, factor, dpi = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    width, height, at = pixels(path)
    _, _, row, column = scans(at, factor)
    for name, line in (("across", row), ("down", column)):
        found = runs(line)
        inner = sorted({n for c, _, n in found if c})
        lines = sorted({n for c, _, n in found if not c})
        print(f"dpi {dpi} factor {factor} {name}: {sum(1 for c, _, _ in found if c)} interiors "
              f"{inner}, lines {lines}")


main()
