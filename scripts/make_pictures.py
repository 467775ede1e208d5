#!/usr/bin/env python3
"""Draws the program's pictures (tool icons, tool cursors, choice-button pictures and the
program icon, also in the larger sizes of the desktop's icon theme) as 16-colour indexed PNG
files under resources/. Pure standard library;
run it again after changing a picture: python3 scripts/make_pictures.py"""

import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

# The 16 classic colours; index 0 doubles as "transparent" in cursor pictures.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8, 16)
CLEAR = -1  # transparent pixel of a cursor


class Picture:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.px = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.px[y][x]
        return None

    def line(self, x0, y0, x1, y1, colour, thick=1):
        """Bresenham line; thick 2 adds the pixel right of and below each point."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            for ox in range(thick):
                for oy in range(thick):
                    self.put(x0 + ox, y0 + oy, colour)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def fill_rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def polygon(self, points, colour):
        """Fills a polygon, testing each pixel centre (even-odd rule)."""
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.height, int(max(ys)) + 1)):
            cy = y + 0.5
            xs = []
            n = len(points)
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, math.ceil(a - 0.5)), min(self.width, math.floor(b - 0.5) + 1)):
                    self.px[y][x] = colour

    def disc(self, cx, cy, r, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.px[y][x] = colour

    def arc(self, cx, cy, r, start_deg, end_deg, colour):
        """Counter-clockwise as seen on the picture (y grows downwards)."""
        steps = max(8, int(abs(end_deg - start_deg) * r / 20))
        last = None
        for i in range(steps + 1):
            a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
            p = (round(cx + r * math.cos(a)), round(cy - r * math.sin(a)))
            if last is not None:
                self.line(last[0], last[1], p[0], p[1], colour)
            last = p

    def art(self, x0, y0, rows, colours):
        """Copies ASCII art; each character maps to a colour, '.' leaves the pixel alone."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in colours:
                    self.put(x0 + i, y0 + j, colours[ch])

    def outline(self, colour):
        """Surrounds every drawn pixel of a cursor with a one-pixel rim, so it shows on black."""
        rim = []
        for y in range(self.height):
            for x in range(self.width):
                if self.px[y][x] != CLEAR:
                    continue
                if any(self.get(x + ox, y + oy) not in (None, CLEAR, colour)
                       for ox in (-1, 0, 1) for oy in (-1, 0, 1)):
                    rim.append((x, y))
        for x, y in rim:
            self.px[y][x] = colour

    def save(self, path):
        transparent = any(CLEAR in row for row in self.px)
        # Index 0 is transparent in cursors; the colours then move up by one.
        shift = 1 if transparent else 0
        palette = ([(0, 0, 0)] if transparent else []) + PALETTE
        raw = bytearray()
        for row in self.px:
            raw.append(0)
            raw.extend(0 if c == CLEAR else c + shift for c in row)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 3, 0, 0, 0))
        png += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
        if transparent:
            png += chunk(b"tRNS", b"\x00")
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


# Digits on a 4 x 7 grid, drawn at any scale.
DIGITS = {
    "1": ["..#.", ".##.", "..#.", "..#.", "..#.", "..#.", ".###"],
    "2": [".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"],
    "3": ["###.", "...#", "...#", ".##.", "...#", "...#", "###."],
}


def digits(pic, x0, y0, text, scale, colour):
    for k, ch in enumerate(text):
        for j, row in enumerate(DIGITS[ch]):
            for i, c in enumerate(row):
                if c == "#":
                    pic.fill_rect(x0 + (k * 5 + i) * scale, y0 + j * scale,
                                  x0 + (k * 5 + i) * scale + scale - 1, y0 + j * scale + scale - 1,
                                  colour)


HAND = [
    "......##........",
    ".....#oo#.......",
    ".....#oo#.......",
    ".....#oo#.......",
    ".....#oo###.....",
    ".....#oo#oo###..",
    "...#.#oo#oo#oo##",
    "..#o##oo#oo#oo#o#",
    "..#oo#oo#oo#oo#o#",
    "...#o#oooooooooo#",
    "...#ooooooooooooo#",
    "....#oooooooooooo#",
    "....#ooooooooooo#.",
    ".....#oooooooooo#.",
    ".....#ooooooooo#..",
    "......#oooooooo#..",
    "......#oooooooo#..",
    "......##########..",
]


def hand(pic, x0, y0, fill):
    pic.art(x0, y0, HAND, {"#": BLACK, "o": fill})


def small_cross(pic):
    pic.line(0, 3, 6, 3, BLACK)
    pic.line(3, 0, 3, 6, BLACK)


def icon_frame():
    pic = Picture(32, 32, SILVER)
    pic.line(0, 0, 31, 0, WHITE)
    pic.line(0, 0, 0, 31, WHITE)
    pic.line(31, 1, 31, 31, GREY)
    pic.line(1, 31, 31, 31, GREY)
    return pic


def left_arrow(pic, tip_x, y, length, colour):
    pic.polygon([(tip_x, y + 0.5), (tip_x + 8, y - 4.5), (tip_x + 8, y + 5.5)], colour)
    pic.line(tip_x + 6, y, tip_x + length, y, colour, 2)


def tool_icons():
    icons = {}
    pic = icon_frame()
    pic.line(5, 5, 25, 25, BLACK, 2)
    icons["LineUp"] = pic

    pic = icon_frame()
    pic.line(4, 15, 26, 15, BLACK, 2)
    pic.line(15, 4, 15, 26, BLACK, 2)
    icons["AbsLineUp"] = pic

    pic = icon_frame()
    pic.line(5, 25, 27, 25, BLACK, 2)
    pic.line(5, 25, 20, 6, BLACK, 2)
    pic.arc(5, 25, 12, 0, 52, BLUE)
    pic.arc(5, 25, 13, 0, 52, BLUE)
    icons["Angle"] = pic

    pic = icon_frame()
    left_arrow(pic, 4, 15, 23, BLACK)
    icons["Arrow"] = pic

    pic = icon_frame()
    digits(pic, 2, 9, "123", 2, BLACK)
    icons["Length"] = pic

    pic = icon_frame()
    hand(pic, 7, 7, GREY)
    icons["Hand"] = pic

    pic = icon_frame()
    pic.line(3, 24, 28, 24, BLACK, 2)
    eraser = [(9, 27), (4, 22), (18, 8), (23, 13)]
    pic.polygon(eraser, WHITE)
    pic.polygon([(14, 22), (9, 17), (18, 8), (23, 13)], RED)
    for a, b in zip(eraser, eraser[1:] + eraser[:1]):
        pic.line(a[0], a[1], b[0], b[1], BLACK)
    pic.line(9, 17, 14, 22, BLACK)
    icons["Delete"] = pic
    return icons


def tool_cursors():
    cursors = {}
    pic = Picture(32, 32, CLEAR)
    small_cross(pic)
    pic.line(9, 9, 25, 25, BLACK)
    cursors["LineUp"] = pic

    for name in ("AbsLineUp", "Angle"):
        pic = Picture(32, 32, CLEAR)
        pic.line(0, 15, 31, 15, BLACK)
        pic.line(15, 0, 15, 31, BLACK)
        cursors[name] = pic

    pic = Picture(32, 32, CLEAR)
    small_cross(pic)
    pic.polygon([(9, 16.5), (16, 12.5), (16, 20.5)], BLACK)
    pic.line(15, 16, 28, 16, BLACK)
    cursors["Arrow"] = pic

    pic = Picture(32, 32, CLEAR)
    small_cross(pic)
    digits(pic, 9, 10, "123", 1, BLACK)
    cursors["Length"] = pic

    pic = Picture(32, 32, CLEAR)
    hand(pic, 9, 3, WHITE)
    cursors["Hand"] = pic

    pic = Picture(32, 32, CLEAR)
    pointer = [(3, 3), (3, 20), (7.5, 16), (11, 23.5), (13.5, 22.5), (10.5, 15), (16, 15)]
    pic.polygon(pointer, BLACK)
    cursors["Delete"] = pic

    for pic in cursors.values():
        pic.outline(WHITE)
    return cursors


def extension_lines(pic, left, right):
    pic.line(left, 5, left, 33, BLACK)
    pic.line(right, 5, right, 33, BLACK)


def arrow_head(pic, tip_x, y, direction):
    """A filled head whose tip touches tip_x; direction +1 points right, -1 left."""
    back = tip_x - 10 * direction
    pic.polygon([(tip_x + 0.5, y + 0.5), (back + 0.5, y - 3.5), (back + 0.5, y + 4.5)], BLACK)


def choice_pictures():
    pictures = {}
    left, right, y = 14, 48, 19
    pic = Picture(63, 39, WHITE)
    extension_lines(pic, left, right)
    pic.line(left, y, right, y, BLACK)
    arrow_head(pic, left, y, -1)
    arrow_head(pic, right, y, +1)
    pictures[1050] = pic

    # Outside heads leave room for the tails beyond them.
    left, right = 21, 41
    pic = Picture(63, 39, WHITE)
    extension_lines(pic, left, right)
    pic.line(2, y, 60, y, BLACK)
    arrow_head(pic, left, y, +1)
    arrow_head(pic, right, y, -1)
    pictures[1051] = pic

    pic = Picture(63, 39, WHITE)
    pic.line(6, y, 56, y, BLACK)
    pic.disc(31, y, 3.5, BLACK)
    pictures[1052] = pic

    pic = Picture(63, 39, WHITE)
    pic.line(8, y, 54, y, BLACK, 2)
    pictures[1053] = pic

    pic = Picture(63, 39, WHITE)
    pic.line(31, 4, 31, 33, BLACK, 2)
    pictures[1054] = pic

    pic = Picture(63, 39, WHITE)
    pic.line(12, 33, 50, 5, BLACK, 2)
    pictures[1055] = pic
    return pictures


def program_icon():
    """A drawing sheet with a folded corner, a red figure line and its dimension line."""
    pic = Picture(32, 32, CLEAR)
    sheet = [(4, 1), (22, 1), (28, 7), (28, 31), (4, 31)]
    pic.polygon([(x + 0.5, y + 0.5) for x, y in sheet], WHITE)
    for a, b in zip(sheet, sheet[1:] + sheet[:1]):
        pic.line(a[0], a[1], b[0], b[1], GREY)
    pic.polygon([(22.5, 1.5), (22.5, 7.5), (28.5, 7.5)], SILVER)
    pic.line(22, 1, 22, 7, GREY)
    pic.line(22, 7, 28, 7, GREY)
    pic.line(8, 24, 24, 24, RED, 2)
    pic.line(8, 13, 8, 22, BLACK)
    pic.line(24, 13, 24, 22, BLACK)
    pic.line(8, 16, 24, 16, BLACK)
    pic.polygon([(8.5, 16.5), (12.5, 14.5), (12.5, 18.5)], BLACK)
    pic.polygon([(24.5, 16.5), (20.5, 14.5), (20.5, 18.5)], BLACK)
    digits(pic, 11, 8, "12", 1, NAVY)
    return pic


def scaled(pic, factor):
    """The picture with every pixel as a factor x factor block, for larger theme icons."""
    big = Picture(pic.width * factor, pic.height * factor, CLEAR)
    for y in range(big.height):
        for x in range(big.width):
            big.px[y][x] = pic.px[y // factor][x // factor]
    return big


def main():
    for name, pic in tool_icons().items():
        pic.save(os.path.join(ROOT, "icons", name + "Tool.png"))
    program_icon().save(os.path.join(ROOT, "icons", "_SorvelinIcon.png"))
    # The desktop's icon theme wants larger sizes too; the 32-pixel one is _SorvelinIcon.
    for factor in (2, 4):
        size = 32 * factor
        scaled(program_icon(), factor).save(
            os.path.join(ROOT, "hicolor", "%dx%d" % (size, size), "zelbanje.png"))
    for name, pic in tool_cursors().items():
        pic.save(os.path.join(ROOT, "cursors", name + "Cursor.png"))
    for number, pic in choice_pictures().items():
        pic.save(os.path.join(ROOT, "choices", "%d.png" % number))


if __name__ == "__main__":
    main()
