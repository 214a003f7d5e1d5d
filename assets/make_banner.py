#!/usr/bin/env python3
"""Draws the banner of the information windows and writes it as a baseline JPEG.

A vertical strip, 60 x 330: red at the top shading to orange at the bottom under
a fine grid of small squares, three small cubes (yellow, pink, blue) near the
top, and a lecturer at a yellow board near the bottom.

    assets/make_banner.py            # writes assets/banner.jpg next to this script

Needs only Python 3 and ImageMagick's `convert` (PPM in, JPEG out).
"""
import os
import subprocess
import sys
import tempfile

W, H = 60, 330
CELL = 6  # grid pitch in pixels

img = [[(0, 0, 0)] * W for _ in range(H)]


def put(x, y, c):
    if 0 <= x < W and 0 <= y < H:
        img[y][x] = c


def shade(c, k):
    return tuple(max(0, min(255, round(v * k))) for v in c)


def fill_rect(x0, y0, x1, y1, c):
    for y in range(y0, y1):
        for x in range(x0, x1):
            put(x, y, c)


def fill_poly(points, c):
    ys = [p[1] for p in points]
    for y in range(min(ys), max(ys) + 1):
        for x in range(W):
            # even-odd rule at the pixel centre
            inside = False
            n = len(points)
            for i in range(n):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
                if (ya > y + 0.5) != (yb > y + 0.5):
                    xc = xa + (y + 0.5 - ya) * (xb - xa) / (yb - ya)
                    if x + 0.5 < xc:
                        inside = not inside
            if inside:
                put(x, y, c)


def line(x0, y0, x1, y1, c):
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        put(x0, y0, c)
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def disc(cx, cy, r, c):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r:
                put(x, y, c)


def cube(x, y, s, c):
    """An isometric cube whose top vertex is (x, y) and edge is s."""
    h = s // 2
    top = [(x, y), (x + s, y + h), (x, y + 2 * h), (x - s, y + h)]
    left = [(x - s, y + h), (x, y + 2 * h), (x, y + 2 * h + s), (x - s, y + h + s)]
    right = [(x, y + 2 * h), (x + s, y + h), (x + s, y + h + s), (x, y + 2 * h + s)]
    fill_poly(top, shade(c, 1.15))
    fill_poly(left, c)
    fill_poly(right, shade(c, 0.7))
    edge = shade(c, 0.45)
    for poly in (top, left, right):
        for i in range(len(poly)):
            (xa, ya), (xb, yb) = poly[i], poly[(i + 1) % len(poly)]
            line(xa, ya, xb, yb, edge)


# Red at the top to orange at the bottom, under a grid of small squares.
TOP, BOTTOM = (205, 25, 15), (250, 150, 20)
for y in range(H):
    t = y / (H - 1)
    base = tuple(round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM))
    for x in range(W):
        on_grid = x % CELL == 0 or y % CELL == 0
        img[y][x] = shade(base, 0.82) if on_grid else base

# Three cubes near the top.
cube(30, 18, 10, (250, 225, 30))   # yellow, at the back
cube(19, 36, 10, (245, 120, 190))  # pink
cube(41, 36, 10, (40, 90, 230))    # blue

# A lecturer at a yellow board near the bottom.
BOARD, FRAME = (250, 230, 60), (90, 60, 20)
fill_rect(25, 250, 56, 284, FRAME)
fill_rect(27, 252, 54, 282, BOARD)
for y, x1 in ((258, 48), (264, 51), (270, 45)):   # chalk lines
    line(30, y, x1, y, shade(BOARD, 0.6))
fill_poly([(49, 252), (54, 252), (54, 257)], shade(BOARD, 0.75))  # folded corner
BODY, FACE = (20, 30, 120), (220, 60, 50)
disc(12, 262, 3, FACE)                       # head
fill_rect(8, 267, 17, 288, BODY)             # coat
fill_rect(9, 288, 12, 302, BODY)             # legs
fill_rect(13, 288, 16, 302, BODY)
line(16, 270, 21, 266, BODY)                 # arm
line(21, 266, 34, 259, (60, 40, 20))         # pointer stick
fill_rect(20, 284, 58, 286, FRAME)           # chalk ledge


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "banner.jpg")
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "banner.ppm")
        with open(ppm, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (W, H))
            f.write(bytes(v for row in img for px in row for v in px))
        subprocess.run(["convert", ppm, "-strip", "-interlace", "none", "-quality", "92",
                        "-sampling-factor", "1x1", "-define", "jpeg:optimize-coding=false",
                        "jpg:" + out], check=True)
    print(out)


if __name__ == "__main__":
    sys.exit(main())
