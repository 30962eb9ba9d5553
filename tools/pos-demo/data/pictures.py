"""Small PNG pictures drawn in pure Python, for the sample restaurant's menu.

Each picture is a plate seen from above: a tinted background, a white rim and the dish in the
middle, with a few specks whose places come from the dish's name, so every item looks different
and the output is the same on every run.
"""

import base64
import hashlib
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(width, height, rows):
    """rows: list of bytes objects, each width * 3 bytes of RGB."""
    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b""))


def _specks(name, count, size):
    digest = hashlib.sha256(name.encode("utf-8")).digest()
    centre = size / 2
    specks = []
    for i in range(count):
        angle_byte, radius_byte = digest[(2 * i) % 32], digest[(2 * i + 1) % 32]
        radius = (radius_byte / 255.0) * size * 0.22
        x = centre + radius * ((angle_byte % 16) - 7.5) / 7.5
        y = centre + radius * ((angle_byte // 16) - 7.5) / 7.5
        specks.append((x, y))
    return specks


def _pixel(x, y, size, background, dish, accent, specks):
    centre = size / 2 - 0.5
    dist2 = (x - centre) ** 2 + (y - centre) ** 2
    plate, food = (size * 0.46) ** 2, (size * 0.34) ** 2
    if dist2 > plate:
        return background
    if dist2 > food:
        return (245, 245, 240)
    for sx, sy in specks:
        if (x - sx) ** 2 + (y - sy) ** 2 < (size * 0.05) ** 2:
            return accent
    shade = 1.0 - 0.25 * dist2 / food
    return tuple(int(c * shade) for c in dish)


def dish_png(name, background, dish, accent, size=48):
    specks = _specks(name, 6, size)
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            row.extend(_pixel(x, y, size, background, dish, accent, specks))
        rows.append(bytes(row))
    return encode_png(size, size, rows)


def dish_base64(name, background, dish, accent, size=48):
    return base64.b64encode(dish_png(name, background, dish, accent, size)).decode("ascii")
