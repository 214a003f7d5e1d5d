#!/usr/bin/env python3
"""Draws the program's 32x32 window icon and writes it as lumora.ico.

A dark-blue lecturer with a red face points a stick at a large yellow board
with a folded upper right corner, on a light-grey ground. One 4-bit image in
the standard 16-colour palette, fully opaque (empty mask): 766 bytes.

Usage: python3 make_icon.py [output.ico]
"""
import struct
import sys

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


if __name__ == '__main__':
    out = sys.argv[1] if len(sys.argv) > 1 else 'lumora.ico'
    data = ico(draw())
    assert len(data) == 766, len(data)
    with open(out, 'wb') as f:
        f.write(data)
