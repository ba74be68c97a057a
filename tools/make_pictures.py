#!/usr/bin/env python3
"""Draws the program's icons, button pictures and window background into src/ui/res/.

Run it after changing a drawing; the build only uses the committed files. Standard library only.
Every shape is a test "is this point inside?"; a pixel's coverage is the share of a 5 x 5 grid of sample
points inside it, which keeps edges smooth without blurring the straight ones that fall on pixel borders.
"""
import math
import os
import struct
import sys
import zlib

ACCENT = (37, 99, 235)  # the one accent colour: a clear blue
RECORD = (217, 48, 37)  # the record dot alone is red, as on every recorder
WHITE = (255, 255, 255)
SAMPLES = 5

# ---- shapes: functions of (x, y) in the unit square, true when the point is inside ----


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width, start_deg=0.0, end_deg=360.0):
    """A circle's outline; with angles (clockwise from 12 o'clock) only that arc of it."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - r) > width / 2:
            return False
        angle = math.degrees(math.atan2(x - cx, cy - y)) % 360
        if end_deg - start_deg >= 360:
            return True
        return (angle - start_deg) % 360 <= (end_deg - start_deg)
    return inside


def capsule(ax, ay, bx, by, width):
    """A stroke from a to b with round ends."""
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)
        t = min(max(t, 0.0), 1.0)
        return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2
    return inside


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, *holes):
    return lambda x, y: shape(x, y) and not any(h(x, y) for h in holes)


# ---- drawings: a list of (shape, colour) painted in order ----


def robot_icon():
    head = rounded_rect(0.20, 0.34, 0.80, 0.80, 0.12)
    eyes = union(circle(0.37, 0.54, 0.075), circle(0.63, 0.54, 0.075))
    mouth = rounded_rect(0.38, 0.67, 0.62, 0.72, 0.02)
    antenna = union(rounded_rect(0.47, 0.20, 0.53, 0.36, 0.0), circle(0.50, 0.17, 0.065))
    return [
        (rounded_rect(0.02, 0.02, 0.98, 0.98, 0.20), ACCENT),
        (minus(union(head, antenna), eyes, mouth), WHITE),
    ]


def run_glyph():
    return [(polygon([(0.25, 0.15), (0.85, 0.50), (0.25, 0.85)]), ACCENT)]


def clock_glyph():
    hands = union(capsule(0.50, 0.50, 0.50, 0.27, 0.10), capsule(0.50, 0.50, 0.68, 0.60, 0.10))
    return [(union(ring(0.50, 0.50, 0.38, 0.11), hands), ACCENT)]


def gear_glyph():
    teeth = []
    for k in range(8):
        a = math.radians(k * 45)
        teeth.append(capsule(0.5 + 0.30 * math.sin(a), 0.5 - 0.30 * math.cos(a),
                             0.5 + 0.40 * math.sin(a), 0.5 - 0.40 * math.cos(a), 0.16))
    body = union(circle(0.50, 0.50, 0.31), *teeth)
    return [(minus(body, circle(0.50, 0.50, 0.13)), ACCENT)]


def help_glyph():
    mark = union(ring(0.50, 0.38, 0.15, 0.10, 270, 500), capsule(0.55, 0.52, 0.50, 0.58, 0.10),
                 circle(0.50, 0.74, 0.065))
    return [(circle(0.50, 0.50, 0.45), ACCENT), (mark, WHITE)]


def record_glyph():
    return [(circle(0.50, 0.50, 0.33), RECORD)]


def pencil_glyph():
    # A pencil at 45 degrees: body from top right to bottom left, tip at the bottom left.
    def along(t, s):  # t along the pencil (0 tip .. 1 end), s across it
        ux, uy = math.cos(math.radians(-45)), math.sin(math.radians(-45))
        return (0.14 + t * 0.98 * ux - s * uy, 0.86 + t * 0.98 * uy + s * ux)
    body = polygon([along(0.25, -0.11), along(0.88, -0.11), along(0.88, 0.11), along(0.25, 0.11)])
    tip = polygon([along(0.0, 0.0), along(0.22, -0.11), along(0.22, 0.11)])
    return [(union(body, tip), ACCENT)]


def cross_glyph():
    return [(union(capsule(0.22, 0.22, 0.78, 0.78, 0.15), capsule(0.78, 0.22, 0.22, 0.78, 0.15)), ACCENT)]


def share_glyph():
    tray = union(capsule(0.15, 0.55, 0.15, 0.85, 0.11), capsule(0.15, 0.85, 0.85, 0.85, 0.11),
                 capsule(0.85, 0.85, 0.85, 0.55, 0.11))
    arrow = union(capsule(0.50, 0.68, 0.50, 0.20, 0.11),
                  polygon([(0.50, 0.08), (0.75, 0.36), (0.25, 0.36)]))
    return [(union(tray, arrow), ACCENT)]


# ---- rendering and file formats ----


def render(drawing, size):
    """RGBA rows, top row first, straight (not premultiplied) alpha."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = a = 0.0
            for shape, colour in drawing:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if shape((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size):
                            hits += 1
                cover = hits / (SAMPLES * SAMPLES)
                if cover == 0:
                    continue
                # "over" compositing of this shape's colour onto what is below
                out_a = cover + a * (1 - cover)
                r = (colour[0] * cover + r * a * (1 - cover)) / out_a
                g = (colour[1] * cover + g * a * (1 - cover)) / out_a
                b = (colour[2] * cover + b * a * (1 - cover)) / out_a
                a = out_a
            row.append((round(r), round(g), round(b), round(a * 255)))
        rows.append(row)
    return rows


def dib_entry(rows):
    """An icon image as a 32-bit DIB: header with doubled height, bottom-up BGRA, then the AND mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + pixels + bytes(mask)


def png_entry(rows):
    size = len(rows)
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_ico(path, drawing, sizes):
    images = [png_entry(render(drawing, s)) if s >= 256 else dib_entry(render(drawing, s)) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for s, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(images))


def write_background(path, width, height, band):
    """A flat near-white window background with an accent band across the top (the title goes on it at run
    time, drawn with the system's font so that it stays sharp at every scaling). 4 bits per pixel."""
    palette = [(248, 250, 252), ACCENT, (219, 226, 236)] + [(0, 0, 0)] * 13
    stride = ((width * 4 + 31) // 32) * 4
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up
        index = 1 if y < band else (2 if y == band else 0)
        row = bytes([index * 17]) * (width // 2) + (bytes([index << 4]) if width % 2 else b"")
        rows.append(row + b"\0" * (stride - len(row)))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 3780, 3780, 16, 0)
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    offset = 14 + len(info) + len(colours)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + colours + pixels)


ICON_SIZES = [16, 20, 24, 32, 40, 48, 64, 256]
GLYPH_SIZES = [16, 20, 24, 32, 40, 48]
GLYPHS = {
    "run": run_glyph, "schedule": clock_glyph, "options": gear_glyph, "help": help_glyph,
    "record": record_glyph, "edit": pencil_glyph, "remove": cross_glyph, "share": share_glyph,
}
# The client area at 100 % and the height of its title band; the window stretches the picture at other
# scalings, which a flat picture survives unchanged.
BACKGROUND = (683, 464, 36)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src", "ui", "res")
    os.makedirs(out, exist_ok=True)
    write_ico(os.path.join(out, "tavrix.ico"), robot_icon(), ICON_SIZES)
    for name, drawing in GLYPHS.items():
        write_ico(os.path.join(out, name + ".ico"), drawing(), GLYPH_SIZES)
    write_background(os.path.join(out, "background.bmp"), *BACKGROUND)


if __name__ == "__main__":
    main()
