#!/usr/bin/env python3
"""Draws the program's own pictures: the icon (a gas flame over a gauge ring)
at the usual sizes, and the menu's image strip (16x16 images on magenta)."""
import math
import struct
import sys
import zlib
from pathlib import Path


def png(path, w, h, pixel):
    raw = b"".join(b"\0" + b"".join(bytes(pixel(x, y, w)) for x in range(w)) for y in range(h))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(data)


def bmp(path, w, h, pixel):
    row = (w * 3 + 3) & ~3
    body = b""
    for y in range(h - 1, -1, -1):
        line = b"".join(bytes(reversed(pixel(x, y)[:3])) for x in range(w))
        body += line + b"\0" * (row - w * 3)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    Path(path).write_bytes(header + info + body)


def icon_pixel(x, y, size):
    # Coordinates in a unit square, sampled 4x4 for smooth edges.
    acc = [0.0, 0.0, 0.0, 0.0]
    for sy in range(4):
        for sx in range(4):
            u = (x + (sx + 0.5) / 4) / size
            v = (y + (sy + 0.5) / 4) / size
            c = icon_colour(u, v)
            for i in range(3):
                acc[i] += c[i] * c[3] / 255 / 16
            acc[3] += c[3] / 16
    a = acc[3]
    if a <= 0:
        return (0, 0, 0, 0)
    return tuple(min(255, round(acc[i] * 255 / a)) for i in range(3)) + (round(a),)


def icon_colour(u, v):
    dx, dy = u - 0.5, v - 0.5
    r = math.hypot(dx, dy)
    # Flame: a teardrop, blue at the base, white-blue at the core.
    fy = (v - 0.2) / 0.62
    if 0 <= fy <= 1:
        # Pointed at the top, round at the bottom.
        half = 0.22 * (fy / 0.7) ** 1.4 if fy < 0.7 else 0.22 * math.sqrt(max(0.0, 1 - ((fy - 0.7) / 0.3) ** 2))
        if abs(u - 0.5) <= half:
            core = abs(u - 0.5) <= half * 0.5 and fy > 0.5
            return (200, 230, 255, 255) if core else (30, 110, 220, 255)
    # Gauge ring.
    if 0.40 <= r <= 0.48:
        return (70, 70, 80, 255)
    if r < 0.40:
        return (235, 240, 245, 255)
    return (0, 0, 0, 0)


MAGENTA = (255, 0, 255)


def strip_pixel(x, y):
    img, px = divmod(x, 16)
    if img == 0:  # about: an "i" in a blue disc
        d = math.hypot(px - 7.5, y - 7.5)
        if d > 7.2:
            return MAGENTA
        if 6 <= px <= 9 and (3 <= y <= 4 or 7 <= y <= 12):
            return (255, 255, 255)
        return (30, 90, 200)
    # licence: a page with lines and a folded corner
    if not (2 <= px <= 13 and 1 <= y <= 14):
        return MAGENTA
    if px >= 10 and y <= 4 and (px - 10) > y - 1:
        return MAGENTA
    if px in (2, 13) or y in (1, 14):
        return (80, 80, 80)
    if y in (5, 7, 9, 11) and 4 <= px <= 11:
        return (0, 0, 128)
    return (255, 255, 255)


def main(out_dir):
    out = Path(out_dir)
    png(out / "ICON0.png", 32, 32, icon_pixel)
    for size in (16, 32, 48, 64, 128, 256):
        png(out / "icons" / f"gascalc-{size}.png", size, size, icon_pixel)
    bmp(out / "BITMAP0.bmp", 32, 16, strip_pixel)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources")
