#!/usr/bin/env python3
"""Draws the program's icons (toolbar buttons, build-state pictures, the
splash picture) as PNG files into ui/qt/icons/. Plain Python: a tiny
rasteriser with anti-aliasing by 4x4 supersampling, and zlib for PNG.

Run from the source folder: python3 tools/make_icons.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "ui", "qt", "icons")
SS = 4  # supersampling


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * (w * SS) for _ in range(h * SS)]

    def _put(self, x, y, c):
        if 0 <= x < self.w * SS and 0 <= y < self.h * SS:
            if len(c) == 3:
                c = c + (255,)
            self.px[y][x] = c

    def shape(self, inside, c):
        """Fills every subpixel whose centre satisfies inside(x, y) (in pixels)."""
        for sy in range(self.h * SS):
            y = (sy + 0.5) / SS
            for sx in range(self.w * SS):
                x = (sx + 0.5) / SS
                if inside(x, y):
                    self._put(sx, sy, c)

    def rect(self, x0, y0, x1, y1, c):
        self.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, c)

    def frame(self, x0, y0, x1, y1, c, t=1.0):
        self.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1 and not (x0 + t <= x < x1 - t and y0 + t <= y < y1 - t), c)

    def circle(self, cx, cy, r, c):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c)

    def ring(self, cx, cy, r, t, c):
        self.shape(lambda x, y: (r - t) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r, c)

    def line(self, x0, y0, x1, y1, t, c):
        dx, dy = x1 - x0, y1 - y0
        L2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            u = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / L2))
            px, py = x0 + u * dx, y0 + u * dy
            return (x - px) ** 2 + (y - py) ** 2 <= (t / 2) ** 2

        self.shape(inside, c)

    def poly(self, pts, c):
        def inside(x, y):
            n, j, odd = len(pts), len(pts) - 1, False
            for i in range(n):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    odd = not odd
                j = i
            return odd

        self.shape(inside, c)

    def save(self, name):
        rows = []
        for y in range(self.h):
            row = bytearray([0])
            for x in range(self.w):
                r = g = b = a = 0
                for sy in range(SS):
                    for sx in range(SS):
                        pr, pg, pb, pa = self.px[y * SS + sy][x * SS + sx]
                        r += pr * pa
                        g += pg * pa
                        b += pb * pa
                        a += pa
                if a:
                    row += bytes((r // a, g // a, b // a, a // (SS * SS)))
                else:
                    row += bytes((0, 0, 0, 0))
            rows.append(bytes(row))
        raw = b"".join(rows)

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png)


INK = (50, 50, 60)
PAPER = (250, 250, 250)
BLUE = (40, 100, 200)
LIGHTBLUE = (120, 170, 235)
GREEN = (40, 150, 60)
RED = (200, 40, 40)
AMBER = (230, 160, 20)
ORANGE = (235, 120, 20)
YELLOW = (240, 200, 70)
BROWN = (150, 100, 50)
GRAY = (130, 130, 140)
WHITE = (255, 255, 255)


def page(c, x0=3, y0=1, x1=13, y1=15, lines=True):
    c.poly([(x0, y0), (x1 - 3, y0), (x1, y0 + 3), (x1, y1), (x0, y1)], INK)
    c.poly([(x0 + 1, y0 + 1), (x1 - 3.5, y0 + 1), (x1 - 1, y0 + 3.5), (x1 - 1, y1 - 1), (x0 + 1, y1 - 1)], PAPER)
    if lines:
        for yy in range(int(y0) + 5, int(y1) - 2, 2):
            c.rect(x0 + 2, yy, x1 - 2, yy + 0.8, GRAY)


def lines_block(c, offsets, color=INK):
    for i, (x0, x1) in enumerate(offsets):
        y = 3 + i * 3
        c.rect(x0, y, x1, y + 1.4, color)


def arrow_right(c, x0, x1, y, color, t=1.8):
    c.line(x0, y, x1 - 2, y, t, color)
    c.poly([(x1 - 3.5, y - 3), (x1, y), (x1 - 3.5, y + 3)], color)


def arrow_left(c, x0, x1, y, color, t=1.8):
    c.line(x0 + 2, y, x1, y, t, color)
    c.poly([(x0 + 3.5, y - 3), (x0, y), (x0 + 3.5, y + 3)], color)


def magnifier(c, cx=6.5, cy=6.5, r=4.5):
    c.ring(cx, cy, r, 1.6, INK)
    c.circle(cx, cy, r - 1.6, (210, 230, 250))
    c.line(cx + 3, cy + 3, 14.5, 14.5, 2.6, INK)


def folder(c, body=YELLOW):
    c.poly([(1, 4), (6, 4), (7.5, 5.5), (14, 5.5), (14, 14), (1, 14)], BROWN)
    c.poly([(2, 7), (15, 7), (13.5, 13.5), (1.5, 13.5)], body)


def floppy(c, body=BLUE):
    c.rect(2, 2, 14, 14, body)
    c.rect(4.5, 2, 11.5, 6.5, WHITE)
    c.rect(9, 3, 10.5, 5.5, body)
    c.rect(4, 9, 12, 14, (230, 230, 235))


def bang(c, x, y, h, color, t=2.0):
    c.line(x, y, x, y + h * 0.62, t, color)
    c.circle(x, y + h * 0.9, t * 0.6, color)


def question(c, cx, cy, s, color):
    c.ring(cx, cy - s * 0.35, s * 0.42, s * 0.17, color)
    c.rect(cx - s * 0.5, cy - s * 0.3, cx, cy + s * 0.05, (0, 0, 0, 0))
    c.line(cx, cy + 0.05 * s, cx, cy + s * 0.25, s * 0.17, color)
    c.circle(cx, cy + s * 0.5, s * 0.11, color)


def icon(name, draw, size=16):
    c = Canvas(size, size)
    draw(c)
    c.save(name)


def toolbar_icons():
    icon("new", lambda c: page(c, lines=False))
    icon("open", lambda c: folder(c))
    icon("save", lambda c: floppy(c))

    def printer(c):
        c.rect(4, 1, 12, 6, PAPER)
        c.frame(4, 1, 12, 6, INK)
        c.rect(1, 6, 15, 12, GRAY)
        c.rect(4, 10, 12, 15, PAPER)
        c.frame(4, 10, 12, 15, INK)
        c.circle(12.5, 8, 0.9, GREEN)
    icon("print", printer)

    def scissors(c):
        c.line(4, 1, 10, 11, 1.6, GRAY)
        c.line(12, 1, 6, 11, 1.6, GRAY)
        c.ring(4.5, 12.5, 2.6, 1.3, RED)
        c.ring(11.5, 12.5, 2.6, 1.3, RED)
    icon("cut", scissors)

    def copy(c):
        page(c, 1, 1, 10, 11)
        page(c, 6, 5, 15, 15)
    icon("copy", copy)

    def paste(c):
        c.rect(2, 2, 12, 15, BROWN)
        c.rect(5, 1, 9, 3.5, GRAY)
        page(c, 7, 6, 15, 15)
    icon("paste", paste)

    def delete(c):
        c.line(3, 3, 13, 13, 2.6, RED)
        c.line(13, 3, 3, 13, 2.6, RED)
    icon("delete", delete)
    icon("find", lambda c: magnifier(c))

    def replace(c):
        c.rect(1, 2, 7, 8, LIGHTBLUE)
        c.rect(9, 8, 15, 14, GREEN)
        arrow_right(c, 3, 12, 4, INK, 1.4)
        c.line(12, 4, 12, 7, 1.4, INK)
        arrow_left(c, 4, 13, 12, INK, 1.4)
    icon("replace", replace)

    def goto(c):
        lines_block(c, [(7, 15), (7, 13), (7, 15), (7, 12)], GRAY)
        arrow_right(c, 1, 7, 6.7, BLUE)
    icon("goto", goto)

    def comment(c):
        lines_block(c, [(7, 15), (7, 13), (7, 15), (7, 12)], GRAY)
        bang(c, 3, 2.5, 11, GREEN, 2.2)
    icon("comment", comment)

    def uncomment(c):
        comment(c)
        c.line(0.5, 14, 6, 2, 1.4, RED)
    icon("uncomment", uncomment)

    def indent(c):
        lines_block(c, [(1, 15), (7, 15), (7, 15), (1, 15)])
        c.poly([(1, 6), (5, 8.5), (1, 11)], BLUE)
    icon("indent", indent)

    def unindent(c):
        lines_block(c, [(1, 15), (7, 15), (7, 15), (1, 15)])
        c.poly([(5, 6), (1, 8.5), (5, 11)], BLUE)
    icon("unindent", unindent)

    def align(c):
        for i, x in enumerate((2, 4, 1, 3)):
            y = 2.5 + i * 3.3
            c.rect(x, y, 7, y + 1.4, INK)
            c.rect(10, y, 15 - (i % 2) * 2, y + 1.4, INK)
        c.rect(8, 1, 9, 15, BLUE)
    icon("align", align)

    def help_(c):
        c.circle(8, 8, 7, BLUE)
        question(c, 8, 7.5, 8, WHITE)
    icon("help", help_)

    def home(c):
        c.poly([(8, 1.5), (15, 8), (13, 8), (13, 14.5), (3, 14.5), (3, 8), (1, 8)], RED)
        c.rect(6.5, 9.5, 9.5, 14.5, WHITE)
    icon("homepage", home)
    icon("grammar", lambda c: page(c))

    def parameters(c):
        for i in range(4):
            y = 2.5 + i * 3.4
            c.circle(2.5, y + 0.7, 1.2, BLUE)
            c.rect(5, y, 15, y + 1.4, INK)
    icon("parameters", parameters)

    def charsets(c):
        c.line(6, 2, 4.5, 3.5, 1.5, INK)
        c.line(4.5, 3.5, 4.5, 6.5, 1.5, INK)
        c.line(4.5, 6.5, 2.5, 8, 1.5, INK)
        c.line(2.5, 8, 4.5, 9.5, 1.5, INK)
        c.line(4.5, 9.5, 4.5, 12.5, 1.5, INK)
        c.line(4.5, 12.5, 6, 14, 1.5, INK)
        c.line(10, 2, 11.5, 3.5, 1.5, INK)
        c.line(11.5, 3.5, 11.5, 6.5, 1.5, INK)
        c.line(11.5, 6.5, 13.5, 8, 1.5, INK)
        c.line(13.5, 8, 11.5, 9.5, 1.5, INK)
        c.line(11.5, 9.5, 11.5, 12.5, 1.5, INK)
        c.line(11.5, 12.5, 10, 14, 1.5, INK)
        c.circle(8, 8, 1.3, GREEN)
    icon("charsets", charsets)

    def symbols(c):
        c.line(6, 3, 2, 8, 1.8, BLUE)
        c.line(2, 8, 6, 13, 1.8, BLUE)
        c.line(10, 3, 14, 8, 1.8, BLUE)
        c.line(14, 8, 10, 13, 1.8, BLUE)
        c.rect(7, 7.2, 9, 8.8, INK)
    icon("symbols", symbols)

    def rules(c):
        for y in (5, 11):
            c.circle(2, y - 1.5, 0.9, INK)
            c.circle(2, y + 1.5, 0.9, INK)
            c.circle(4.6, y - 1.5, 0.9, INK)
            c.circle(4.6, y + 1.5, 0.9, INK)
            c.rect(6.5, y - 1.8, 9.5, y - 0.8, INK)
            c.rect(6.5, y + 0.8, 9.5, y + 1.8, INK)
            c.rect(11, y - 0.7, 15, y + 0.7, BLUE)
    icon("rules", rules)

    def lalr(c):
        c.line(8, 3, 3.5, 12, 1.3, GRAY)
        c.line(8, 3, 12.5, 12, 1.3, GRAY)
        c.circle(8, 3, 2.4, BLUE)
        c.circle(3.5, 12.5, 2.4, GREEN)
        c.circle(12.5, 12.5, 2.4, GREEN)
    icon("lalr", lalr)

    def dfa(c):
        c.ring(4, 8, 3.2, 1.2, INK)
        c.ring(12, 8, 3.2, 1.2, INK)
        c.ring(12, 8, 1.8, 0.9, INK)
        arrow_right(c, 7, 9.5, 8, BLUE, 1.2)
    icon("dfa", dfa)

    def log(c):
        c.rect(3, 1, 14, 15, (250, 245, 220))
        c.frame(3, 1, 14, 15, INK)
        for y in (4, 7, 10):
            c.rect(5, y, 12, y + 1, GRAY)
        for y in (2.5, 6, 9.5, 13):
            c.circle(3, y, 1, RED)
    icon("log", log)

    def test(c):
        c.line(2, 8.5, 6, 12.5, 2.6, GREEN)
        c.line(6, 12.5, 14, 3.5, 2.6, GREEN)
    icon("test", test)

    def show(c):
        c.rect(1, 2, 15, 14, GRAY)
        c.rect(1, 2, 15, 5, BLUE)
        c.rect(2, 5, 14, 13, PAPER)
        c.line(4, 9, 6, 11, 1.4, GREEN)
        c.line(6, 11, 11, 6.5, 1.4, GREEN)
    icon("show", show)
    icon("testopen", lambda c: folder(c, (170, 220, 150)))
    icon("testsave", lambda c: floppy(c, GREEN))
    icon("start", lambda c: c.poly([(4, 2), (14, 8), (4, 14)], GREEN))

    def step(c):
        c.poly([(2, 2), (11, 8), (2, 14)], GREEN)
        c.rect(12, 2, 14.5, 14, GREEN)
    icon("step", step)

    def all_(c):
        c.poly([(1, 2), (8, 8), (1, 14)], GREEN)
        c.poly([(8, 2), (15, 8), (8, 14)], GREEN)
    icon("all", all_)
    icon("stop", lambda c: c.rect(3, 3, 13, 13, RED))

    def options(c):
        for k in range(8):
            a = k * math.pi / 4
            c.line(8, 8, 8 + 6.5 * math.cos(a), 8 + 6.5 * math.sin(a), 2.6, GRAY)
        c.circle(8, 8, 4.8, GRAY)
        c.circle(8, 8, 2, PAPER)
    icon("options", options)

    def trim(c):
        c.line(8, 2, 4, 7, 1.3, GRAY)
        c.line(8, 2, 12, 7, 1.3, GRAY)
        c.line(4, 7, 4, 12, 1.3, GRAY)
        c.circle(8, 2.5, 2, BLUE)
        c.circle(4, 7.5, 2, BLUE)
        c.circle(4, 12.5, 2, GREEN)
        c.line(9.5, 9, 15, 15, 1.5, RED)
        c.line(15, 9, 9.5, 15, 1.5, RED)
    icon("trim", trim)

    def export(c):
        page(c, 1, 1, 10, 15)
        arrow_right(c, 6, 15.5, 10, BLUE, 2)
    icon("export", export)

    def continue_(c):
        c.circle(8, 8, 7, GREEN)
        arrow_right(c, 3.5, 13, 8, WHITE, 2.2)
    icon("continue", continue_)


def state_icons():
    def badge(c, base):
        c.circle(16, 16, 15, base)
        c.ring(16, 16, 15, 1.2, tuple(max(0, v - 60) for v in base))

    def grammar_glyph(c, color=WHITE):
        for i, w in enumerate((14, 10, 14, 8)):
            y = 9 + i * 4
            c.rect(9, y, 9 + w, y + 2, color)

    def lalr_glyph(c, color=WHITE):
        c.line(16, 9, 10, 22, 2, color)
        c.line(16, 9, 22, 22, 2, color)
        c.circle(16, 9, 3.3, color)
        c.circle(10, 22.5, 3.3, color)
        c.circle(22, 22.5, 3.3, color)

    def dfa_glyph(c, color=WHITE):
        c.ring(10.5, 16, 4.5, 1.8, color)
        c.ring(22, 16, 4.5, 1.8, color)
        c.ring(22, 16, 2.4, 1.3, color)
        arrow_right(c, 15, 18, 16, color, 1.6)

    def hourglass(c):
        c.poly([(10, 8), (22, 8), (16, 16), (22, 24), (10, 24), (16, 16)], WHITE)

    def cross(c):
        c.line(10, 10, 22, 22, 3.6, WHITE)
        c.line(22, 10, 10, 22, 3.6, WHITE)

    def mark(c):
        bang(c, 16, 7, 18, WHITE, 3.6)

    stages = {"grammar": grammar_glyph, "lalr": lalr_glyph, "dfa": dfa_glyph}
    for stage, glyph in stages.items():
        for outcome, base, draw in (("ready", BLUE, glyph), ("working", AMBER, lambda c: hourglass(c)),
                                    ("error", RED, lambda c: cross(c)), ("warning", ORANGE, lambda c: mark(c))):
            if stage == "dfa" and outcome == "warning":
                continue  # a DFA step with warnings shows the ordinary ready-to-save picture
            c = Canvas(32, 32)
            badge(c, base)
            draw(c)
            c.save("state " + stage + " " + outcome)

    c = Canvas(32, 32)
    badge(c, GREEN)
    c.rect(9, 8, 23, 24, WHITE)
    c.rect(12, 8, 20, 13, GREEN)
    c.rect(11, 17, 21, 24, (200, 235, 200))
    c.save("state cgt saved")

    c = Canvas(32, 32)
    badge(c, GREEN)
    c.line(9, 16.5, 14, 21.5, 3.6, WHITE)
    c.line(14, 21.5, 23.5, 10.5, 3.6, WHITE)
    c.save("state complete")

    c = Canvas(32, 32)
    badge(c, BLUE)
    c.poly([(10, 7), (19, 7), (23, 11), (23, 25), (10, 25)], WHITE)
    c.rect(12.5, 14, 20.5, 15.6, BLUE)
    c.rect(12.5, 18, 20.5, 19.6, BLUE)
    c.save("state cgt loaded")

    c = Canvas(32, 32)
    badge(c, (110, 80, 170))
    c.rect(17, 9, 24, 23, WHITE)
    arrow_right(c, 6, 18, 16, WHITE, 3)
    c.save("state import")


def splash():
    c = Canvas(120, 250)
    for y in range(250):
        t = y / 250
        col = (int(30 + 40 * t), int(70 + 60 * t), int(150 + 70 * t))
        c.rect(0, y, 120, y + 1, col)
    # A parse tree over a row of tokens.
    nodes = [(60, 50), (32, 100), (88, 100), (18, 150), (46, 150), (74, 150), (102, 150)]
    for a, b in ((0, 1), (0, 2), (1, 3), (1, 4), (2, 5), (2, 6)):
        c.line(*nodes[a], *nodes[b], 2.5, (220, 230, 250))
    for i, (x, y) in enumerate(nodes):
        c.circle(x, y, 9 if i < 3 else 7, WHITE if i < 3 else (250, 210, 90))
    for x in range(12, 112, 20):
        c.rect(x, 190, x + 14, 200, (250, 210, 90))
    c.save("splash")

    a = Canvas(32, 32)
    a.circle(16, 16, 15, BLUE)
    a.line(16, 7, 9, 20, 2.4, WHITE)
    a.line(16, 7, 23, 20, 2.4, WHITE)
    a.circle(16, 7.5, 3.5, WHITE)
    a.circle(9, 21, 3.5, (250, 210, 90))
    a.circle(23, 21, 3.5, (250, 210, 90))
    a.save("app")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    toolbar_icons()
    state_icons()
    splash()
    names = sorted(f for f in os.listdir(OUT) if f.endswith(".png"))
    with open(os.path.join(OUT, "..", "icons.qrc"), "w") as f:
        f.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/icons\">\n")
        for n in names:
            f.write("    <file alias=\"%s\">icons/%s</file>\n" % (n, n))
        f.write("  </qresource>\n</RCC>\n")
