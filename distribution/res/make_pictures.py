#!/usr/bin/python3
"""Draws the pictures of the transfer windows as 8-bit palette PNG files in this folder:
the animations as one strip of 272 x 60 frames side by side, and the login banner."""
import os
import struct
import zlib

FRAME_W, FRAME_H = 272, 60
PALETTE = [
    (255, 255, 255),  # 0 background
    (0, 0, 0),        # 1 outline
    (240, 200, 80),   # 2 folder
    (200, 150, 40),   # 3 folder shade
    (250, 250, 250),  # 4 paper
    (120, 120, 120),  # 5 paper lines
    (70, 130, 200),   # 6 globe sea
    (90, 170, 90),    # 7 globe land
    (230, 230, 230),  # 8 lock body
] + [(30 + 4 * n, 60 + 6 * n, 130 + 6 * n) for n in range(16)]  # 9.. banner gradient
BANNER_SHADES = 16


class Canvas:
    def __init__(self, width, height, fill=0):
        self.width, self.height = width, height
        self.rows = [bytearray([fill] * width) for _ in range(height)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(y0, 0), min(y1, self.height)):
            row = self.rows[y]
            for x in range(max(x0, 0), min(x1, self.width)):
                row[x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.rect(x0, y0, x1, y0 + 1, colour)
        self.rect(x0, y1 - 1, x1, y1, colour)
        self.rect(x0, y0, x0 + 1, y1, colour)
        self.rect(x1 - 1, y0, x1, y1, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if 0 <= x < self.width and 0 <= y < self.height and (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.rows[y][x] = colour

    def paste(self, other, x0):
        for y in range(other.height):
            self.rows[y][x0:x0 + other.width] = other.rows[y]


def folder(c, x, y):
    c.rect(x, y + 6, x + 18, y + 12, 3)
    c.rect(x, y + 10, x + 44, y + 40, 2)
    c.frame(x, y + 10, x + 44, y + 40, 1)
    c.rect(x + 2, y + 14, x + 42, y + 16, 3)


def globe(c, x, y):
    c.disc(x + 22, y + 22, 21, 1)
    c.disc(x + 22, y + 22, 20, 6)
    c.rect(x + 10, y + 10, x + 22, y + 20, 7)
    c.rect(x + 24, y + 24, x + 34, y + 36, 7)


def paper(c, x, y):
    c.rect(x, y, x + 16, y + 20, 4)
    c.frame(x, y, x + 16, y + 20, 1)
    for line in range(4, 18, 4):
        c.rect(x + 3, y + line, x + 13, y + line + 1, 5)


def flight(frame, frames, start, end):
    """The sheet's place in a frame: a low arc from start to end."""
    t = frame / (frames - 1)
    x = round(start + (end - start) * t)
    y = round(22 - 16 * 4 * t * (1 - t))
    return x, y


def animation(frames, left, right, leftward):
    strip = Canvas(FRAME_W * frames, FRAME_H)
    for n in range(frames):
        c = Canvas(FRAME_W, FRAME_H)
        left(c, 8, 8)
        right(c, FRAME_W - 52, 8)
        start, end = 60, FRAME_W - 76
        if leftward:
            start, end = end, start
        paper(c, *flight(n, frames, start, end))
        strip.paste(c, n * FRAME_W)
    return strip


def banner():
    c = Canvas(320, 60)
    for x in range(320):
        c.rect(x, 0, x + 1, 60, 9 + x * BANNER_SHADES // 320)
    c.rect(20, 26, 50, 50, 8)
    c.frame(20, 26, 50, 50, 1)
    c.frame(26, 10, 44, 27, 1)
    c.frame(27, 11, 43, 27, 8)
    c.disc(35, 36, 3, 1)
    c.rect(34, 36, 36, 44, 1)
    return c


def write_png(path, canvas):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(row) for row in canvas.rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(colour) for colour in PALETTE))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "download.png"), animation(31, globe, folder, False))
    write_png(os.path.join(here, "upload.png"), animation(26, globe, folder, True))
    write_png(os.path.join(here, "filecopy.png"), animation(20, folder, folder, False))
    write_png(os.path.join(here, "loginbanner.png"), banner())
