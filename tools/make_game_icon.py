#!/usr/bin/env python3
"""Writes resources/game.ico, the game program's icon: a ring with a tail
(a "Q") on a rounded square, at 32x32 and 16x16 pixels, 32 bits per pixel."""
import math
import struct
import sys


def pixel(x, y, size):
    # Work in a 0..1 square, sampled at the pixel centre.
    u = (x + 0.5) / size
    v = (y + 0.5) / size
    # Rounded square background.
    r = 0.18
    dx = max(abs(u - 0.5) - (0.5 - r), 0.0)
    dy = max(abs(v - 0.5) - (0.5 - r), 0.0)
    if math.hypot(dx, dy) > r:
        return None
    colour = (40, 60, 140)  # blue
    d = math.hypot(u - 0.47, v - 0.45)
    if 0.19 <= d <= 0.31:
        colour = (250, 190, 40)  # the ring
    # The tail, down and right from the ring.
    t = (u - 0.55) + (v - 0.55)
    n = abs((u - 0.55) - (v - 0.55))
    if 0.08 <= t <= 0.5 and n <= 0.09:
        colour = (250, 190, 40)
    return colour


def image(size):
    rows = []
    mask_rows = []
    mask_stride = ((size + 31) // 32) * 4
    for y in range(size - 1, -1, -1):  # bottom-up
        row = bytearray()
        mask = bytearray(mask_stride)
        for x in range(size):
            c = pixel(x, y, size)
            if c is None:
                row += bytes((0, 0, 0, 0))
                mask[x // 8] |= 0x80 >> (x % 8)
            else:
                row += bytes((c[2], c[1], c[0], 255))
        rows.append(bytes(row))
        mask_rows.append(bytes(mask))
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    return header + b''.join(rows) + b''.join(mask_rows)


def main(path):
    sizes = (32, 16)
    images = [image(s) for s in sizes]
    out = struct.pack('<HHH', 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, data in zip(sizes, images):
        out += struct.pack('<BBBBHHII', s, s, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b''.join(images)
    with open(path, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'resources/game.ico')
