#!/usr/bin/env python3
"""Draws the program's icon: the 32x32 window icon lumora.ico, and the
desktop icons in icons/ (PNG at each hicolor size, and a scalable SVG).

A dark-blue lecturer with a red face points a stick at a large yellow board
with a folded upper right corner, on a light-grey ground.

lumora.ico is one 4-bit image in the standard 16-colour palette, fully opaque
(empty mask): 766 bytes. icons/32x32.png carries the same pixels, and
icons/16x16.png is the picture redrawn by hand on a 16-pixel grid. The other
sizes and the SVG come from one vector drawing traced over the 32-pixel grid,
so every size shows the same picture; the PNGs are rasterised here, so nothing
but Python 3 is needed.

Usage: python3 make_icon.py [DIR]   # writes DIR/lumora.ico and DIR/icons/;
                                    # DIR defaults to this script's folder
"""
import math
import os
import struct
import sys
import zlib

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, OLIVE, NAVY, SILVER, GREY, RED, YELLOW, WHITE = 0, 1, 3, 4, 7, 8, 9, 11, 15
SIZE = 32


def draw():
    px = [[SILVER] * SIZE for _ in range(SIZE)]

    def put(x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            px[y][x] = c

    def line(x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(n + 1):
            put(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    # The board, its folded corner cut off along a diagonal.
    left, top, right, bottom, fold = 12, 2, 30, 22, 6
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if x - (right - fold) > y - top:
                continue
            edge = x in (left, right) or y in (top, bottom)
            put(x, y, BLACK if edge else YELLOW)
    # The folded-down flap and the fold line.
    for i in range(fold + 1):
        for j in range(i + 1):
            put(right - fold + j, top + i, OLIVE)
    line(right - fold, top, right, top + fold, BLACK)
    line(right - fold, top, right - fold, top + fold, BLACK)
    line(right - fold, top + fold, right, top + fold, BLACK)
    # Something written on it: a wave and two lines of text.
    for x in range(15, 27):
        put(x, 9 + (1 if (x // 2) % 2 else -1), NAVY)
    line(15, 14, 26, 14, GREY)
    line(15, 17, 23, 17, GREY)
    # Board legs.
    line(15, 23, 14, 29, BLACK)
    line(27, 23, 28, 29, BLACK)

    # The lecturer: head, body, legs, the arm holding the stick.
    for y in range(7, 12):
        for x in range(3, 8):
            if (x - 5) ** 2 + (y - 9) ** 2 <= 5:
                put(x, y, RED)
    for y in range(12, 23):
        half = 2 + (y - 12) // 4
        for x in range(5 - half, 6 + half):
            put(x, y, NAVY)
    for y in range(23, 30):
        put(3, y, NAVY); put(4, y, NAVY); put(6, y, NAVY); put(7, y, NAVY)
    put(2, 30, BLACK); put(3, 30, BLACK); put(4, 30, BLACK)
    put(6, 30, BLACK); put(7, 30, BLACK); put(8, 30, BLACK)
    line(7, 13, 10, 11, NAVY)
    put(11, 11, RED)
    line(11, 10, 17, 5, MAROON)
    return px


def draw16():
    """The same picture redrawn by hand on a 16x16 grid, where halving the
    32x32 one would blur the board's writing and the lecturer into blots."""
    n = 16
    px = [[SILVER] * n for _ in range(n)]

    def put(x, y, c):
        if 0 <= x < n and 0 <= y < n:
            px[y][x] = c

    left, top, right, bottom, fold = 6, 1, 15, 11, 3
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            if x - (right - fold) > y - top:
                continue
            edge = x in (left, right) or y in (top, bottom) or x - (right - fold) == y - top
            put(x, y, BLACK if edge else YELLOW)
    for i in range(1, fold):
        for j in range(i):
            put(right - fold + j, top + i, OLIVE)
    for x in range(right - fold, right + 1):
        put(x, top + fold, BLACK)
    for x in range(8, 14):
        put(x, 4 if (x // 2) % 2 else 5, NAVY)
    for x in range(8, 14):
        put(x, 7, GREY)
    for x in range(8, 12):
        put(x, 9, GREY)
    for y in range(12, 15):
        put(7, y, BLACK); put(14, y, BLACK)

    for x, y in ((2, 2), (1, 3), (2, 3), (3, 3), (2, 4)):
        put(x, y, RED)
    for y in range(5, 12):
        for x in range(1 if y < 9 else 0, 4 if y < 9 else 5):
            put(x, y, NAVY)
    for y in range(12, 15):
        put(1, y, NAVY); put(3, y, NAVY)
    put(0, 15, BLACK); put(1, 15, BLACK); put(3, 15, BLACK); put(4, 15, BLACK)
    put(4, 5, NAVY)
    put(5, 5, RED)
    put(6, 4, MAROON); put(7, 3, MAROON); put(8, 2, MAROON)
    return px


def ico(px):
    xor = bytearray()
    for y in reversed(range(SIZE)):  # bottom-up rows
        row = px[y]
        for x in range(0, SIZE, 2):
            xor.append((row[x] << 4) | row[x + 1])
    mask = bytes(SIZE * 4)  # 32 rows of 32 bits: all opaque
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    image = header + palette + bytes(xor) + mask
    entry = struct.pack('<BBBBHHII', SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return struct.pack('<HHH', 0, 1, 1) + entry + image


# The vector drawing, in the 32x32 icon's own units: pixel (x, y) of the
# window icon is the unit square [x, x+1] x [y, y+1], so the strokes run
# through pixel centres and stay one unit wide.
RGB = {c: PALETTE[c] for c in range(len(PALETTE))}
THIN = 1.0


def vector():
    board = [(12.5, 2.5), (24.5, 2.5), (30.5, 8.5), (30.5, 22.5), (12.5, 22.5)]
    flap = [(24.5, 2.5), (24.5, 8.5), (30.5, 8.5)]
    wave = [(15.5 + i * 0.25, 9.5 - math.cos(math.pi * (15.5 + i * 0.25 - 17) / 2))
            for i in range(45)]
    return [
        ('rect', SILVER, (0, 0, 32, 32)),
        ('stroke', BLACK, THIN, [(15.5, 23.5), (14.5, 29.5)]),
        ('stroke', BLACK, THIN, [(27.5, 23.5), (28.5, 29.5)]),
        ('fill', YELLOW, board),
        ('fill', OLIVE, flap),
        ('stroke', BLACK, THIN, board + board[:1]),
        ('stroke', BLACK, THIN, flap),  # the fold; the board's outline closes it
        ('stroke', NAVY, THIN, wave),
        ('stroke', GREY, THIN, [(15.5, 14.5), (26.5, 14.5)]),
        ('stroke', GREY, THIN, [(15.5, 17.5), (23.5, 17.5)]),
        ('fill', NAVY, [(3, 12), (8, 12), (10, 23), (1, 23)]),
        ('rect', NAVY, (3, 23, 5, 30)),
        ('rect', NAVY, (6, 23, 8, 30)),
        ('rect', BLACK, (2, 30, 5, 31)),
        ('rect', BLACK, (6, 30, 9, 31)),
        ('disc', RED, (5.5, 9.5), 2.5),
        ('stroke', NAVY, 1.4, [(7.5, 13.5), (10.5, 11.5)]),
        ('disc', RED, (11.5, 11.5), 0.8),
        ('stroke', MAROON, THIN, [(11.5, 10.5), (17.5, 5.5)]),
    ]


class Raster:
    """Colour indices on a grid of samples, each filled when its centre is inside."""

    def __init__(self, size, samples):
        self.n = size * samples
        self.k = size * samples / SIZE  # samples per unit
        self.cells = bytearray(self.n * self.n)

    def span(self, row, x0, x1, c):  # x0, x1 in units; fills centres in [x0, x1)
        a = max(0, math.ceil(x0 * self.k - 0.5))
        b = min(self.n, math.ceil(x1 * self.k - 0.5))
        if a < b:
            self.cells[row * self.n + a:row * self.n + b] = bytes([c]) * (b - a)

    def rows(self, y0, y1):
        for row in range(max(0, math.floor(y0 * self.k)), min(self.n, math.ceil(y1 * self.k) + 1)):
            yield row, (row + 0.5) / self.k

    def polygon(self, pts, c):  # even-odd rule
        ys = [p[1] for p in pts]
        for row, y in self.rows(min(ys), max(ys)):
            xs = []
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                if (ya <= y < yb) or (yb <= y < ya):
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for x0, x1 in zip(xs[::2], xs[1::2]):
                self.span(row, x0, x1, c)

    def disc(self, centre, r, c):
        cx, cy = centre
        for row, y in self.rows(cy - r, cy + r):
            h = r * r - (y - cy) ** 2
            if h > 0:
                self.span(row, cx - math.sqrt(h), cx + math.sqrt(h), c)

    def stroke(self, pts, width, c):  # round caps and joins
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            length = math.hypot(xb - xa, yb - ya)
            nx, ny = -(yb - ya) / length * width / 2, (xb - xa) / length * width / 2
            self.polygon([(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)], c)
        for p in pts:
            self.disc(p, width / 2, c)

    def pixels(self, samples):
        """Averages each samples x samples block into one RGB pixel."""
        size = self.n // samples
        out = []
        for y in range(size):
            sums = [[0, 0, 0] for _ in range(size)]
            for row in range(y * samples, (y + 1) * samples):
                line = self.cells[row * self.n:(row + 1) * self.n]
                for x in range(size):
                    s = sums[x]
                    for c in line[x * samples:(x + 1) * samples]:
                        r, g, b = RGB[c]
                        s[0] += r; s[1] += g; s[2] += b
            area = samples * samples
            out.append([tuple((v + area // 2) // area for v in s) for s in sums])
        return out


def render(size):
    # Small sizes are point-sampled: crisp pixels read better there than
    # antialiased mush, as in the 32x32 original.
    samples = 1 if size < SIZE else 8 if size <= 64 else 4
    raster = Raster(size, samples)
    # Below one pixel a stroke would fade out: keep it one pixel wide.
    min_width = SIZE / size
    for shape in vector():
        kind, c = shape[0], shape[1]
        if kind == 'rect':
            x0, y0, x1, y1 = shape[2]
            raster.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], c)
        elif kind == 'fill':
            raster.polygon(shape[2], c)
        elif kind == 'disc':
            raster.disc(shape[2], shape[3], c)
        elif kind == 'stroke':
            raster.stroke(shape[3], max(shape[2], min_width), c)
    return raster.pixels(samples)


def png(rows):
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)
    header = struct.pack('>IIBBBBB', len(rows[0]), len(rows), 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def svg():
    def colour(c):
        return '#%02x%02x%02x' % RGB[c]

    def points(pts):
        return ' '.join('%g,%g' % (round(x, 3), round(y, 3)) for x, y in pts)

    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32">',
           '  <title>Lumora</title>']
    for shape in vector():
        kind, c = shape[0], colour(shape[1])
        if kind == 'rect':
            x0, y0, x1, y1 = shape[2]
            out.append('  <rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x0, y0, x1 - x0, y1 - y0, c))
        elif kind == 'fill':
            out.append('  <polygon points="%s" fill="%s"/>' % (points(shape[2]), c))
        elif kind == 'disc':
            out.append('  <circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (*shape[2], shape[3], c))
        elif kind == 'stroke':
            out.append('  <polyline points="%s" fill="none" stroke="%s" stroke-width="%g"'
                       ' stroke-linecap="round" stroke-linejoin="round"/>' % (points(shape[3]), c, shape[2]))
    out.append('</svg>')
    return '\n'.join(out) + '\n'


PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)

if __name__ == '__main__':
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    pixel_art = draw()
    data = ico(pixel_art)
    assert len(data) == 766, len(data)
    with open(os.path.join(folder, 'lumora.ico'), 'wb') as f:
        f.write(data)
    os.makedirs(os.path.join(folder, 'icons'), exist_ok=True)
    for size in PNG_SIZES:
        if size == SIZE:
            rows = [[RGB[c] for c in row] for row in pixel_art]
        elif size == 16:
            rows = [[RGB[c] for c in row] for row in draw16()]
        else:
            rows = render(size)
        with open(os.path.join(folder, 'icons', '%dx%d.png' % (size, size)), 'wb') as f:
            f.write(png(rows))
    with open(os.path.join(folder, 'icons', 'scalable.svg'), 'w', encoding='utf-8') as f:
        f.write(svg())
