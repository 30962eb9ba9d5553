#!/usr/bin/env python3
"""Draws the application icon (a plate between a fork and a knife on a teal tile) as an SVG and
as PNG files at the hicolor theme's usual sizes into packaging/icons. The PNGs are rasterised
here, shape by shape, so no image tool is needed. Run by hand when the icon changes."""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "icons")
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
TILE = (0x00, 0x79, 0x6B)
WHITE = (0xFF, 0xFF, 0xFF)

# Shapes on a 0..1 square: the tile, a ring (the plate), the fork and the knife as bars.
RADIUS = 0.18
RING = (0.5, 0.5, 0.22, 0.29)  # centre x, y, inner and outer radius
BARS = [
    (0.13, 0.20, 0.16, 0.80),  # fork handle: x0, y0, x1, y1
    (0.10, 0.20, 0.12, 0.40), (0.135, 0.20, 0.155, 0.40), (0.17, 0.20, 0.19, 0.40),  # tines
    (0.10, 0.38, 0.19, 0.44),  # tines' base
    (0.83, 0.20, 0.88, 0.80),  # knife
]


def in_tile(x, y):
    cx = min(max(x, RADIUS), 1 - RADIUS)
    cy = min(max(y, RADIUS), 1 - RADIUS)
    return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS ** 2


def is_white(x, y):
    cx, cy, r0, r1 = RING
    d2 = (x - cx) ** 2 + (y - cy) ** 2
    if r0 * r0 <= d2 <= r1 * r1:
        return True
    return any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in BARS)


def render(size):
    samples = 4 if size <= 64 else 2
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            tile = white = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size
                    y = (py + (sy + 0.5) / samples) / size
                    if in_tile(x, y):
                        tile += 1
                        white += is_white(x, y)
            n = samples * samples
            if tile == 0:
                row += bytes(4)
                continue
            mix = white / tile
            colour = [round(t + (w - t) * mix) for t, w in zip(TILE, WHITE)]
            row += bytes(colour + [round(255 * tile / n)])
        rows.append(bytes(row))
    return png(size, b"".join(rows))


def png(size, raw):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def svg():
    s = 512
    bars = "".join(
        f'<rect x="{x0 * s:g}" y="{y0 * s:g}" width="{(x1 - x0) * s:g}" height="{(y1 - y0) * s:g}"/>'
        for x0, y0, x1, y1 in BARS)
    cx, cy, r0, r1 = RING
    ring = (f'<circle cx="{cx * s:g}" cy="{cy * s:g}" r="{(r0 + r1) / 2 * s:g}" fill="none" '
            f'stroke="#fff" stroke-width="{(r1 - r0) * s:g}"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">'
            f'<rect width="{s}" height="{s}" rx="{RADIUS * s:g}" fill="#00796b"/>{ring}'
            f'<g fill="#fff">{bars}</g></svg>\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "tabivo.svg"), "w") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(OUT, f"tabivo-{size}.png"), "wb") as f:
            f.write(render(size))


if __name__ == "__main__":
    main()
