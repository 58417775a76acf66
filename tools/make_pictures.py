#!/usr/bin/python3
"""Draws every picture of the program into assets/.

Run with Debian's Python and its PIL (`make pictures` installs what is needed
and runs this): /usr/bin/python3 tools/make_pictures.py [output folder]

Everything is drawn from primitives at four times the final size and scaled
down with a Lanczos filter, which gives smooth edges. The output is the same
on every run, so the committed files only change when this script does.
"""

import math
import os
import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling factor

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "assets")

# Lettering faces and the Debian packages that hold them.
FONTS = {
    "script": ("/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf", "fonts-urw-base35"),
    "display": ("/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf", "fonts-bebas-neue"),
    "rounded": ("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa"),
    "serif italic": ("/usr/share/fonts/truetype/paratype/PTF76F.ttf", "fonts-paratype"),
    "formula": ("/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf", "fonts-liberation2"),
    "icon": ("/usr/share/fonts/truetype/paratype/PTS75F.ttf", "fonts-paratype"),
}


def font_path(kind):
    path, package = FONTS[kind]
    if not os.path.exists(path):
        sys.exit(f"make_pictures: {path} is missing; install the Debian package {package}")
    return path


def font(kind, size):
    return ImageFont.truetype(font_path(kind), size)


# --------------------------------------------------------------------------
# Drawing with masks: every shape is a mask at 4x; a shape is painted as its
# outline colour over the mask grown by the outline width, then its fill.

def bezier(*points, steps=32):
    """Points along a quadratic or cubic Bezier curve."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        if len(points) == 3:
            (x0, y0), (x1, y1), (x2, y2) = points
            a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
            out.append((a * x0 + b * x1 + c * x2, a * y0 + b * y1 + c * y2))
        else:
            (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points
            a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
            out.append((a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3))
    return out


def ellipse_points(cx, cy, rx, ry, angle=0.0, start=0.0, end=360.0, steps=96):
    rad = math.radians(angle)
    pts = []
    for i in range(steps + 1):
        t = math.radians(start + (end - start) * i / steps)
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * math.cos(rad) - y * math.sin(rad), cy + x * math.sin(rad) + y * math.cos(rad)))
    return pts


class Canvas:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.image = Image.new("RGB", (width * SS, height * SS), background)
        self.draw = ImageDraw.Draw(self.image)

    # masks -----------------------------------------------------------------
    def blank(self):
        return Image.new("L", self.image.size, 0)

    def ellipse(self, cx, cy, rx, ry, angle=0.0):
        m = self.blank()
        if angle == 0.0:
            ImageDraw.Draw(m).ellipse([(cx - rx) * SS, (cy - ry) * SS, (cx + rx) * SS, (cy + ry) * SS], fill=255)
        else:
            ImageDraw.Draw(m).polygon(self._scaled(ellipse_points(cx, cy, rx, ry, angle)), fill=255)
        return m

    def polygon(self, points):
        m = self.blank()
        ImageDraw.Draw(m).polygon(self._scaled(points), fill=255)
        return m

    def stroke(self, points, width):
        """A thick line with round ends and joints."""
        m = self.blank()
        d = ImageDraw.Draw(m)
        d.line(self._scaled(points), fill=255, width=max(1, round(width * SS)), joint="curve")
        r = width / 2
        for x, y in (points[0], points[-1]):
            d.ellipse([(x - r) * SS, (y - r) * SS, (x + r) * SS, (y + r) * SS], fill=255)
        return m

    def rect(self, x0, y0, x1, y1, radius=0.0):
        m = self.blank()
        ImageDraw.Draw(m).rounded_rectangle([x0 * SS, y0 * SS, x1 * SS, y1 * SS], radius=radius * SS, fill=255)
        return m

    @staticmethod
    def union(*masks):
        out = masks[0]
        for m in masks[1:]:
            out = ImageChops.lighter(out, m)
        return out

    @staticmethod
    def intersect(a, b):
        return ImageChops.multiply(a, b)

    @staticmethod
    def minus(a, b):
        return ImageChops.subtract(a, b)

    # painting --------------------------------------------------------------
    def paint(self, mask, fill, outline=None, width=1.0):
        if outline is not None:
            self.image.paste(outline, mask=self._grow(mask, width))
        self.image.paste(fill, mask=mask)

    def line(self, points, colour, width):
        self.paint(self.stroke(points, width), colour)

    def text(self, xy, words, face, colour, anchor="mm", stroke=0):
        x, y = xy
        self.draw.text((x * SS, y * SS), words, font=face, fill=colour, anchor=anchor,
                       stroke_width=stroke, stroke_fill=colour)

    def finish(self):
        return self.image.resize((self.width, self.height), Image.LANCZOS)

    # helpers ---------------------------------------------------------------
    @staticmethod
    def _scaled(points):
        return [(x * SS, y * SS) for x, y in points]

    def _grow(self, mask, width):
        k = max(1, round(width * SS))
        box = mask.getbbox()
        if box is None:
            return mask
        x0, y0, x1, y1 = box
        x0, y0 = max(0, x0 - k - 1), max(0, y0 - k - 1)
        x1, y1 = min(mask.width, x1 + k + 1), min(mask.height, y1 + k + 1)
        grown = self.blank()
        grown.paste(mask.crop((x0, y0, x1, y1)).filter(ImageFilter.MaxFilter(2 * k + 1)), (x0, y0))
        return grown


def shade(colour, factor):
    """The colour darkened (factor < 1) or lightened towards white (factor > 1)."""
    if factor <= 1:
        return tuple(round(c * factor) for c in colour)
    f = factor - 1
    return tuple(round(c + (255 - c) * f) for c in colour)


# --------------------------------------------------------------------------
# File writers

def save_jpeg(image, name):
    # Baseline (not progressive), full colour resolution for crisp edges.
    image.convert("RGB").save(os.path.join(OUT, name), "JPEG", quality=92, subsampling=0,
                              progressive=False, optimize=False)


def save_bmp(image, name, bits):
    """An uncompressed bottom-up Windows bitmap of 24 or 32 bits per pixel.

    32-bit pixels are blue, green, red and an unused byte (set to 255), with
    BI_RGB compression: no alpha channel.
    """
    image = image.convert("RGB")
    width, height = image.size
    pixel_bytes = bits // 8
    row_bytes = (width * pixel_bytes + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = image.getpixel((x, y))
            row += bytes((b, g, r)) if bits == 24 else bytes((b, g, r, 255))
        row += bytes(row_bytes - len(row))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(header + info + pixels)


# The standard 16-colour palette.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def save_icon_4bit(indices, name):
    """One 32 x 32 image of 4 bits per pixel, fully opaque (empty AND mask)."""
    size = 32
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(0, size, 2):
            xor.append((indices[y][x] << 4) | indices[y][x + 1])
    and_mask = bytes(4 * size)  # 32 bits a row, all zero: every pixel shown
    info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(xor) + len(and_mask), 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA)
    image = info + palette + bytes(xor) + and_mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(directory + entry + image)


# --------------------------------------------------------------------------
# The pictures

def frame_strip():
    save_jpeg(Image.new("RGB", (142, 55), (0, 114, 184)), "frame-strip.jpg")


INK = (35, 30, 45)


def scientist():
    c = Canvas(142, 163, (50, 230, 247))
    skin = (255, 213, 170)
    jacket = (38, 150, 62)
    hair = (48, 32, 26)
    w = 1.3  # outline width

    # floor shadow
    c.paint(c.ellipse(66, 150, 38, 5), (38, 200, 222))

    # legs and shoes
    trousers = (58, 62, 88)
    c.paint(c.union(c.polygon([(49, 112), (63, 112), (62, 143), (51, 143)]),
                    c.polygon([(65, 112), (79, 112), (78, 143), (67, 143)])), trousers, INK, w)
    for x0, toe in ((44, 40), (64, 86)):
        front = toe > 60
        sole = c.rect(x0 - 2, 143, x0 + 22, 149, 2.5)
        body = c.polygon([(x0, 148), (x0 + 20, 148)] + (
            bezier((x0 + 20, 148), (x0 + 22, 139), (x0 + 14, 137)) if front else
            bezier((x0 + 20, 148), (x0 + 20, 138), (x0 + 9, 138)))
            + ([(x0 + 1, 139)] if front else bezier((x0 + 9, 138), (x0 - 2, 139), (x0, 148))))
        c.paint(c.union(sole, body), (220, 30, 40), INK, w)
        c.paint(c.rect(x0 - 1, 145, x0 + 21, 148.5, 1.5), (255, 255, 255))
        toe_cap = c.intersect(body, c.ellipse(x0 + 17 if front else x0 + 3, 145, 6, 6))
        c.paint(toe_cap, (255, 255, 255))
        c.line([(x0 + 7, 141), (x0 + 13, 140)], (255, 255, 255), 1.0)

    # jacket (a lab coat in green)
    body = c.polygon(bezier((46, 70), (40, 72), (37, 90)) + [(34, 120), (92, 120)]
                     + bezier((89, 90), (86, 72), (80, 70)))
    c.paint(body, jacket, INK, w)
    shirt = c.polygon([(55, 70), (71, 70), (63, 92)])
    c.paint(shirt, (255, 255, 255), INK, 0.9)
    c.paint(c.polygon([(61, 74), (65, 74), (66.5, 88), (63, 92), (59.5, 88)]), (200, 30, 40))
    c.line([(63, 92), (63, 119)], shade(jacket, 0.6), 1.0)
    for y in (98, 108):
        c.paint(c.ellipse(66.5, y, 1.6, 1.6), (240, 240, 240), INK, 0.5)
    c.line([(55, 70), (60, 82), (63, 92)], shade(jacket, 0.6), 0.9)
    c.line([(71, 70), (66, 82), (63, 92)], shade(jacket, 0.6), 0.9)
    c.paint(c.rect(72, 96, 82, 103, 1.0), shade(jacket, 0.8), shade(jacket, 0.55), 0.7)  # pocket

    # left arm, hand on the hip
    left_arm = c.stroke([(44, 76), (36, 95), (46, 108)], 10)
    c.paint(left_arm, jacket, INK, w)
    c.paint(c.ellipse(48, 108, 5, 4.5), skin, INK, w)

    # right arm raised, holding the flask up
    right_arm = c.stroke([(82, 76), (98, 66), (106, 52)], 10)
    c.paint(right_arm, jacket, INK, w)

    # the flask: a round bulb of blue liquid with a neck
    fx, fy, fr = 110, 31, 15
    neck = c.rect(fx - 4.5, 4, fx + 4.5, fy - 8, 1)
    bulb = c.ellipse(fx, fy, fr, fr)
    glass = c.union(neck, bulb)
    c.paint(glass, (225, 248, 255), INK, w)
    liquid = c.intersect(c.ellipse(fx, fy, fr - 1.2, fr - 1.2), c.rect(0, fy - 3, 142, 163))
    c.paint(liquid, (30, 90, 235))
    c.paint(c.intersect(liquid, c.rect(0, fy - 3, 142, fy - 1.2)), (110, 165, 255))
    for bx, by, br in ((105, 36, 2.0), (114, 40, 1.4), (110, 32, 1.1), (117, 34, 1.0)):
        c.paint(c.ellipse(bx, by, br, br), (170, 210, 255))
    c.paint(c.ellipse(fx - 7, fy - 6, 2.2, 4, angle=30), (255, 255, 255))
    c.paint(c.rect(fx - 6, 3, fx + 6, 6, 1.2), (225, 248, 255), INK, w)  # rim
    for bx, by, br in ((116, 0.5, 2.4), (106, -2, 1.8), (121, -3, 1.4)):
        c.paint(c.ellipse(bx, by + 0.5, br, br), (235, 252, 255), (20, 150, 200), 0.6)
    # the hand in front of the bulb
    c.paint(c.ellipse(106, 47, 5.5, 5), skin, INK, w)
    c.line([(103, 44.5), (108, 44)], shade(skin, 0.75), 0.7)

    # head: hair behind, face, ears, fringe
    c.paint(c.ellipse(63, 40, 21, 20), hair, INK, w)
    for ex in (44.5, 81.5):
        c.paint(c.ellipse(ex, 50, 4, 5.5), skin, INK, w)
    face = c.polygon(bezier((46, 40), (45, 66), (63, 68), steps=20) + bezier((63, 68), (81, 66), (80, 40), steps=20)
                     + bezier((80, 40), (63, 30), (46, 40), steps=20))
    c.paint(face, skin, INK, w)
    fringe = c.polygon([(42, 44), (44, 30), (52, 21), (63, 18), (75, 20), (83, 28), (84, 43), (80, 36),
                        (76, 39), (73, 32), (67, 37), (62, 31), (56, 37), (51, 33), (47, 40)])
    c.paint(fringe, hair, INK, w)
    c.line([(52, 25), (58, 21)], (95, 70, 55), 1.0)  # shine
    # eyebrows, glasses, eyes
    c.line(bezier((50, 40), (55, 37), (60, 39)), hair, 1.6)
    c.line(bezier((66, 39), (71, 37), (76, 40)), hair, 1.6)
    for gx in (55.5, 70.5):
        c.paint(c.ellipse(gx, 47, 6, 5.5), (235, 248, 255), INK, 1.3)
        c.paint(c.ellipse(gx + 0.5, 47.5, 2.0, 2.3), (40, 30, 30))
        c.paint(c.ellipse(gx + 1.1, 46.6, 0.7, 0.7), (255, 255, 255))
    c.line([(61.5, 46.5), (64.5, 46.5)], INK, 1.2)
    c.line([(49.5, 46), (45.5, 44.5)], INK, 1.1)
    c.line([(76.5, 46), (80.5, 44.5)], INK, 1.1)
    # nose, cheeks, smile
    c.line(bezier((63, 51), (60.5, 55.5), (63.5, 56)), shade(skin, 0.62), 1.0)
    for cx in (51, 75):
        c.paint(c.ellipse(cx, 56, 3, 1.8), (255, 170, 150))
    mouth = c.polygon(bezier((56, 59), (63, 60.5), (70, 59), steps=12) + bezier((70, 59), (63, 68), (56, 59), steps=12))
    c.paint(mouth, (170, 40, 50), INK, 0.9)
    c.paint(c.intersect(mouth, c.rect(0, 59, 142, 61)), (255, 255, 255))
    return c.finish()


def baby():
    c = Canvas(256, 318, (200, 245, 242))
    skin = (255, 218, 186)
    far_skin = shade(skin, 0.9)
    line = (110, 65, 55)
    w = 2.0

    # rug and shadow
    c.paint(c.ellipse(128, 272, 124, 30), (255, 226, 190), (240, 190, 150), 1.5)
    c.paint(c.ellipse(128, 272, 104, 22), (255, 236, 210))
    c.paint(c.ellipse(122, 268, 100, 9), (236, 206, 172))

    # soap bubbles and a ball
    for bx, by, br in ((44, 58, 15), (78, 30, 9), (26, 110, 8), (214, 46, 12), (238, 86, 6)):
        c.paint(c.ellipse(bx, by, br, br), (226, 252, 252), (130, 200, 215), 1.3)
        c.paint(c.ellipse(bx - br * 0.35, by - br * 0.4, br * 0.25, br * 0.15, angle=-35), (255, 255, 255))
    ball = c.ellipse(226, 246, 22, 22)
    c.paint(ball, (255, 255, 255), line, w)
    for start, colour in ((0, (235, 50, 50)), (120, (40, 120, 230)), (240, (255, 200, 30))):
        wedge = c.polygon([(226, 246)] + ellipse_points(226, 246, 23, 23, start=start, end=start + 60, steps=12))
        c.paint(c.intersect(ball, wedge), colour)
    c.paint(c.ellipse(226, 246, 5, 5), (255, 255, 255), line, 1.2)
    c.paint(c.ellipse(218, 236, 4, 2.5, angle=-40), (255, 255, 255))

    # the far arm and leg, a little darker
    c.paint(c.stroke([(165, 200), (176, 232), (182, 258)], 19), far_skin, line, w)
    c.paint(c.ellipse(186, 261, 12, 6.5), far_skin, line, w)
    c.paint(c.stroke([(70, 214), (58, 252), (26, 246)], 21), far_skin, line, w)
    c.paint(c.ellipse(20, 240, 7, 10, angle=20), far_skin, line, w)

    # torso, rear raised
    torso = c.ellipse(116, 204, 64, 40, angle=-10)
    c.paint(torso, skin, line, w)
    # the near leg: thigh down to the knee, shin lying back on the rug
    leg = c.stroke([(84, 222), (84, 258), (42, 258)], 25)
    c.paint(leg, skin, line, w)
    foot = c.ellipse(34, 252, 8, 11, angle=15)
    c.paint(foot, skin, line, w)
    for i, (tx, ty) in enumerate(((30, 242), (28, 248), (27, 254))):
        c.paint(c.ellipse(tx, ty, 2.6, 2.4), shade(skin, 0.97), line, 1.0)
    c.line(bezier((72, 262), (78, 266), (86, 264)), shade(skin, 0.8), 1.2)  # knee crease

    # the nappy over the rear and the top of the thigh
    waist = c.polygon([(0, 0), (96, 0)] + bezier((96, 150), (112, 196), (104, 242)) + [(104, 318), (0, 318)])
    rear = c.union(c.intersect(c.ellipse(116, 204, 64, 40, angle=-10), waist), c.ellipse(84, 226, 22, 18))
    c.paint(rear, (255, 212, 40), line, w)
    c.line(bezier((90, 172), (98, 200), (94, 232)), (236, 180, 30), 1.2)
    c.paint(c.rect(95, 184, 109, 194, 3), (255, 255, 255), (232, 170, 20), 1.0)  # tab
    c.line(bezier((70, 240), (84, 246), (100, 240)), (232, 170, 20), 1.5)

    # the near arm, straight down to the rug
    c.paint(c.stroke([(158, 204), (164, 238), (166, 262)], 22), skin, line, w)
    hand = c.ellipse(171, 264, 14, 7.5)
    c.paint(hand, skin, line, w)
    for fx in (172, 178):
        c.line([(fx, 259), (fx + 2, 266)], shade(skin, 0.75), 1.0)

    # head
    hx, hy, hr = 192, 150, 52
    c.paint(c.ellipse(hx, hy, hr, hr - 2), skin, line, w)
    c.paint(c.ellipse(150, 158, 9, 12), skin, line, w)  # ear
    c.line(bezier((148, 152), (154, 158), (149, 165)), shade(skin, 0.8), 1.5)
    # hair: a curl and a few wisps
    hair = (150, 95, 50)
    c.line(bezier((180, 100), (196, 90), (204, 104)) + bezier((204, 104), (206, 116), (194, 114)), hair, 3.2)
    c.line(bezier((166, 106), (168, 96), (176, 98)), hair, 2.4)
    c.line(bezier((208, 102), (218, 96), (220, 106)), hair, 2.4)
    # eyes, brows, cheeks, nose
    for ex, ey in ((196, 144), (228, 144)):
        c.paint(c.ellipse(ex, ey, 7, 8.5), (45, 35, 40))
        c.paint(c.ellipse(ex + 2.2, ey - 3, 2.6, 2.6), (255, 255, 255))
        c.paint(c.ellipse(ex - 2.2, ey + 3, 1.2, 1.2), (255, 255, 255))
        c.line(bezier((ex - 6, ey - 15), (ex, ey - 18.5), (ex + 6, ey - 15)), (190, 140, 95), 1.6)
    for cx, cy in ((182, 166), (238, 164)):
        c.paint(c.ellipse(cx, cy, 9, 5.5), (255, 165, 160))
    c.line(bezier((211, 154), (215, 160), (210, 162)), shade(skin, 0.72), 1.6)
    # the dummy: blue shield, green button, red ring
    c.paint(c.ellipse(213, 180, 17, 10), (40, 110, 230), line, 1.6)
    c.paint(c.ellipse(209, 176, 5, 2.5, angle=-15), (120, 170, 255))
    c.paint(c.ellipse(214, 181, 6, 6), (40, 180, 70), line, 1.3)
    ring = c.minus(c.ellipse(218, 195, 10, 10), c.ellipse(218, 195, 6, 6))
    c.paint(ring, (230, 40, 45), line, 1.3)
    return c.finish()


def triangle():
    c = Canvas(589, 349, (255, 255, 255))
    green, violet, black = (0, 255, 128), (128, 128, 255), (0, 0, 0)
    apex, left, right = (292, 2.5), (3.5, 342), (580, 342)

    def edge_x(a, b, y):
        return a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1])

    shape = c.polygon([apex, left, right])
    c.paint(shape, green)
    # the cell of m, the quantity sought in the worked example
    c.paint(c.intersect(shape, c.rect(0, 179, 195.5, 349)), violet)
    # outline and the dividing lines
    c.line([apex, left, right, apex], black, 3)
    c.line([(edge_x(apex, left, 179), 179), (edge_x(apex, right, 179), 179)], black, 3)
    c.line([(195.5, 179), (195.5, 342)], black, 4)
    c.line([(308.5, 179), (308.5, 342)], black, 4)

    big = font("formula", 118 * SS)
    mid = font("formula", 84 * SS)
    small = font("formula", 70 * SS)
    sub = font("formula", 40 * SS)
    c.text((290, 118), "Q", big, black)
    c.text((142, 282), "m", mid, black)
    c.text((252, 272), "c", mid, black)
    # "(t2-t1)" with subscripts, laid out piece by piece
    pieces = [("(", small, 0), ("t", small, 0), ("2", sub, 1), ("-", small, 0), ("t", small, 0), ("1", sub, 1),
              (")", small, 0)]
    widths = [c.draw.textlength(text, font=face) / SS for text, face, _ in pieces]
    x = 432 - sum(widths) / 2
    baseline = 292
    for (text, face, lowered), width in zip(pieces, widths):
        c.draw.text((x * SS, (baseline + (13 if lowered else 0)) * SS), text, font=face, fill=black, anchor="ls")
        x += width
    return c.finish()


def portrait():
    width, height = 460, 581
    c = Canvas(width, height, (0, 0, 0))
    # a soft studio background, lighter behind the head
    top, bottom = (196, 214, 236), (134, 160, 200)
    for y in range(height * SS):
        t = y / (height * SS)
        c.draw.line([(0, y), (width * SS, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    glow = Image.new("L", c.image.size, 0)
    ImageDraw.Draw(glow).ellipse([60 * SS, 60 * SS, 400 * SS, 440 * SS], fill=90)
    glow = glow.filter(ImageFilter.GaussianBlur(60 * SS))
    c.image.paste((236, 242, 250), mask=glow)

    skin = (244, 200, 166)
    skin_shadow = (222, 168, 134)
    hair = (92, 60, 40)
    line = (90, 55, 40)
    w = 2.4

    # shoulders: jacket, shirt, collar
    jacket = (62, 82, 120)
    c.paint(c.polygon([(20, 581)] + bezier((20, 581), (30, 470), (140, 450), (190, 430))
                      + [(270, 430)] + bezier((270, 430), (320, 450), (430, 470), (440, 581))), jacket, line, w)
    c.paint(c.polygon([(180, 428), (280, 428), (262, 540), (230, 581), (198, 540)]), (250, 250, 252), line, w)
    # the neck with its shadow
    neck = c.polygon([(186, 350), (274, 350), (272, 440)] + bezier((272, 440), (230, 470), (188, 440)))
    c.paint(neck, skin, line, w)
    c.paint(c.intersect(neck, c.ellipse(230, 372, 60, 40)), skin_shadow)
    # collar points and lapels
    for side in (-1, 1):
        c.paint(c.polygon([(230 + side * 5, 470), (230 + side * 58, 425), (230 + side * 62, 462)]),
                (255, 255, 255), line, 1.8)
        c.paint(c.polygon([(230 + side * 62, 440), (230 + side * 100, 450), (230 + side * 40, 581),
                           (230 + side * 22, 581)]), shade(jacket, 0.85), line, 1.8)
    # a knitted jumper under the jacket
    c.paint(c.polygon([(214, 486), (246, 486), (250, 581), (210, 581)]), (150, 60, 70), line, 1.6)

    # hair behind the head
    c.paint(c.ellipse(230, 232, 132, 140), hair, line, w)
    # ears
    for side in (-1, 1):
        ear = c.ellipse(230 + side * 108, 268, 20, 32, angle=side * 12)
        c.paint(ear, skin, line, w)
        c.line(bezier((230 + side * 112, 252), (230 + side * 120, 268), (230 + side * 110, 286)), skin_shadow, 2.2)
    # face
    face = c.polygon(bezier((116, 220), (110, 340), (180, 400), (230, 402), steps=40)
                     + bezier((230, 402), (280, 400), (350, 340), (344, 220), steps=40)
                     + bezier((344, 220), (340, 130), (120, 130), (116, 220), steps=40))
    c.paint(face, skin, line, w)
    # fringe swept to one side
    fringe = c.polygon(bezier((98, 260), (90, 120), (200, 80), (270, 96), steps=40)
                       + bezier((270, 96), (350, 110), (372, 190), (360, 262), steps=40)
                       + bezier((360, 262), (346, 200), (330, 180), (318, 172), steps=20)
                       + bezier((318, 172), (280, 196), (200, 200), (150, 168), steps=30)
                       + bezier((150, 168), (128, 190), (118, 220), (98, 260), steps=20))
    c.paint(fringe, hair, line, w)
    for pts in (((160, 130), (220, 108), (290, 120)), ((200, 160), (260, 150), (310, 168)),
                ((130, 180), (150, 150), (190, 140))):
        c.line(bezier(*pts), shade(hair, 1.25), 3)

    # eyebrows
    for side in (-1, 1):
        x = 230 + side * 48
        c.line(bezier((x - side * 30, 236), (x, 222), (x + side * 30, 230)), hair, 8)
    # eyes
    for side in (-1, 1):
        x, y = 230 + side * 46, 264
        white = c.polygon(bezier((x - 28, y + 2), (x - 8, y - 20), (x + 18, y - 18), (x + 28, y + 2), steps=24)
                          + bezier((x + 28, y + 2), (x + 10, y + 14), (x - 12, y + 14), (x - 28, y + 2), steps=24))
        c.paint(white, (255, 255, 255), line, 2.2)
        iris = c.intersect(white, c.ellipse(x + 1, y - 1, 12.5, 12.5))
        c.paint(iris, (96, 128, 70))
        c.paint(c.intersect(white, c.ellipse(x + 1, y - 1, 6, 6)), (30, 25, 25))
        c.paint(c.ellipse(x + 5, y - 5, 3.2, 3.2), (255, 255, 255))
        c.line(bezier((x - 28, y + 2), (x - 8, y - 20), (x + 18, y - 18), (x + 28, y + 2), steps=24), line, 3.4)
        c.line(bezier((x - 18, y + 20), (x, y + 24), (x + 18, y + 20)), skin_shadow, 2)  # smile lines under eyes
    # nose
    c.line(bezier((236, 272), (240, 310), (250, 326), (238, 332)), skin_shadow, 3.2)
    c.line(bezier((214, 326), (220, 334), (230, 334)), skin_shadow, 2.6)
    # cheeks, kept inside the face
    for side in (-1, 1):
        blush = Image.new("L", c.image.size, 0)
        ImageDraw.Draw(blush).ellipse([(230 + side * 74 - 26) * SS, 318 * SS, (230 + side * 74 + 26) * SS,
                                       344 * SS], fill=110)
        blush = c.intersect(blush.filter(ImageFilter.GaussianBlur(8 * SS)), face)
        c.image.paste((246, 160, 150), mask=blush)
    # a friendly closed smile
    mouth = c.polygon(bezier((192, 352), (215, 360), (245, 360), (268, 352), steps=24)
                      + bezier((268, 352), (250, 384), (210, 384), (192, 352), steps=24))
    c.paint(mouth, (200, 90, 90), line, 2.2)
    c.paint(c.intersect(mouth, c.rect(0, 352, 460, 364)), (255, 255, 255))
    c.line(bezier((192, 352), (230, 362), (268, 352)), line, 2.4)
    for side in (-1, 1):
        c.line(bezier((230 + side * 38, 346), (230 + side * 44, 350), (230 + side * 42, 358)), skin_shadow, 2.2)
    return c.finish()


# --------------------------------------------------------------------------
# Button pictures: one raised light-blue plate, the lettering differs.

FACE = (160, 199, 239)


def button(words, face_kind, colour, target_height, max_width=70, shadow=None, substitute=None, stroke=1):
    width, height = 85, 33
    c = Canvas(width, height, FACE)
    shown = substitute or words
    size = target_height * SS
    while True:
        face = font(face_kind, size)
        x0, y0, x1, y1 = c.draw.textbbox((0, 0), shown, font=face, anchor="ls")
        if (x1 - x0) <= max_width * SS or size <= 8 * SS:
            break
        size -= 2
    # centre the ink on the plate
    x = (width * SS - (x1 - x0)) / 2 - x0
    y = (height * SS - (y1 - y0)) / 2 - y0
    if shadow is not None:
        c.draw.text((x + 0.9 * SS, y + 0.9 * SS), shown, font=face, fill=shadow, anchor="ls")
    c.draw.text((x, y), shown, font=face, fill=colour, anchor="ls", stroke_width=stroke, stroke_fill=colour)
    image = c.finish()
    px = image.load()
    light, lighter = (255, 255, 255), (208, 228, 248)
    dark, darker = (90, 104, 164), (38, 44, 96)
    for x in range(width):
        px[x, 0], px[x, 1] = light, lighter
    for y in range(height):
        px[0, y], px[1, y] = light, lighter
    for x in range(1, width):
        px[x, height - 1], px[x, height - 2] = darker, dark
    for y in range(1, height):
        px[width - 1, y], px[width - 2, y] = darker, dark
    px[1, height - 2] = dark
    px[width - 2, 1] = dark
    return image


def buttons():
    shadow = (236, 244, 252)
    save_bmp(button("Продовжити", "script", (150, 0, 24), 22, shadow=shadow, stroke=2), "continue.bmp", 24)
    # The display face draws the Ukrainian "І" with the same glyph as the Latin "I".
    save_bmp(button("ВИХІД", "display", (225, 0, 0), 24, shadow=shadow, substitute="ВИХIД"), "exit.bmp", 24)
    save_bmp(button("Обчислити", "script", (0, 0, 0), 22, shadow=shadow, stroke=2), "calculate.bmp", 32)
    save_bmp(button("Спочатку", "serif italic", (215, 0, 0), 15, shadow=shadow), "back.bmp", 24)
    save_bmp(button("OK", "rounded", (225, 0, 0), 20, shadow=shadow, stroke=3), "ok.bmp", 24)


# --------------------------------------------------------------------------
# The application icon and its renderings for the desktop's icon theme.

ICON_DESIGN = 32  # the design size of the icon, in pixels
ICON_RENDERINGS = (48, 64, 128, 256)  # larger renderings for the desktop's icon theme
ICON_OUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "dist", "icons")


def icon_dithering():
    """The icon's background as palette indices: grey at the top left to white at the bottom right."""
    size = ICON_DESIGN
    bayer = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
    grey, light, white = 8, 7, 15
    indices = []
    for y in range(size):
        row = []
        for x in range(size):
            t = (x + y) / (2 * (size - 1)) * 2  # 0 at the top left, 2 at the bottom right
            lower, upper, f = (grey, light, t) if t < 1 else (light, white, t - 1)
            row.append(upper if f * 16 > bayer[y % 4][x % 4] + 0.5 else lower)
        indices.append(row)
    return indices


def icon_letters(size, smooth):
    """The letters "Дж" in the lower right corner at a size: their mask and the mask of their white halo."""
    unit = size / ICON_DESIGN
    scale = SS if smooth else 1
    face = font("icon", round(15 * unit * scale))
    letters = Image.new("L" if smooth else "1", (size * scale, size * scale), 0)
    d = ImageDraw.Draw(letters)
    if not smooth:
        d.fontmode = "1"
    x0, y0, x1, y1 = d.textbbox((0, 0), "Дж", font=face, anchor="ls")
    corner = round((ICON_DESIGN - 1) * unit * scale)
    d.text((corner - x1, corner - y1), "Дж", font=face, fill=255 if smooth else 1, anchor="ls")
    letters = letters.convert("L")
    halo = letters.filter(ImageFilter.MaxFilter(2 * round(unit * scale) + 1))
    if smooth:
        letters = letters.resize((size, size), Image.LANCZOS)
        halo = halo.resize((size, size), Image.LANCZOS)
    return letters, halo


def icon():
    """The application icon: 32 x 32, 16 colours, grey and white dithering, "Дж" in black."""
    indices = icon_dithering()
    black, white = 0, 15
    letters, halo = icon_letters(ICON_DESIGN, smooth=False)
    for y in range(ICON_DESIGN):
        for x in range(ICON_DESIGN):
            if letters.getpixel((x, y)):
                indices[y][x] = black
            elif halo.getpixel((x, y)):
                indices[y][x] = white
    save_icon_4bit(indices, "application.ico")
    image = Image.new("RGB", (ICON_DESIGN, ICON_DESIGN))
    image.putdata([VGA[i] for row in indices for i in row])
    save_icon_png(image)


def icon_renderings():
    """The same design at the larger sizes of the icon theme: each dot of the dithering grows with the
    icon, the letters are drawn afresh at the size with smooth edges."""
    dots = Image.new("RGB", (ICON_DESIGN, ICON_DESIGN))
    dots.putdata([VGA[i] for row in icon_dithering() for i in row])
    for size in ICON_RENDERINGS:
        image = dots.resize((size, size), Image.NEAREST)
        letters, halo = icon_letters(size, smooth=True)
        image.paste((255, 255, 255), mask=halo)
        image.paste((0, 0, 0), mask=letters)
        save_icon_png(image)


def icon_scalable():
    """The same design as a scalable picture: the dithering as square dots of the 32 x 32 grid, the letters
    as the outlines of their face with a white halo."""
    from fontTools.pens.boundsPen import BoundsPen
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.ttLib import TTFont

    face = TTFont(font_path("icon"))
    glyphs = face.getGlyphSet()
    cmap = face.getBestCmap()
    scale = 15 / face["head"].unitsPerEm  # the face at 15 pixels a line, as in the 32 x 32 icon
    outline, ink, advance = [], [], 0
    for letter in "Дж":
        name = cmap[ord(letter)]
        pen = SVGPathPen(glyphs)
        glyphs[name].draw(pen)
        outline.append(f'<path transform="translate({advance} 0)" d="{pen.getCommands()}"/>')
        bounds = BoundsPen(glyphs)
        glyphs[name].draw(bounds)
        x0, y0, x1, y1 = bounds.bounds
        ink.append((x0 + advance, y0, x1 + advance, y1))
        advance += glyphs[name].width
    x1 = max(box[2] for box in ink)
    y0 = min(box[1] for box in ink)
    # the ink's right and lower edges one dot inside the corner, as in the 32 x 32 icon
    dx = ICON_DESIGN - 1 - x1 * scale
    dy = ICON_DESIGN - 1 + y0 * scale
    letters = f'<g transform="translate({dx:.3f} {dy:.3f}) scale({scale:.6f} {-scale:.6f})">{"".join(outline)}</g>'

    dots = []
    for y, row in enumerate(icon_dithering()):
        x = 0
        while x < ICON_DESIGN:
            end = x
            while end < ICON_DESIGN and row[end] == row[x]:
                end += 1
            dots.append(f'<rect x="{x}" y="{y}" width="{end - x}" height="1" fill="#{bytes(VGA[row[x]]).hex()}"/>')
            x = end
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_DESIGN}" height="{ICON_DESIGN}" '
           f'viewBox="0 0 {ICON_DESIGN} {ICON_DESIGN}" shape-rendering="crispEdges">\n'
           f'<g>{"".join(dots)}</g>\n'
           f'<g shape-rendering="geometricPrecision">'
           f'<g fill="#ffffff" stroke="#ffffff" stroke-width="{2 / scale:.1f}" stroke-linejoin="round">{letters}</g>'
           f'<g fill="#000000">{letters}</g></g>\n</svg>\n')
    os.makedirs(ICON_OUT, exist_ok=True)
    with open(os.path.join(ICON_OUT, "scalable.svg"), "w", encoding="utf-8") as f:
        f.write(svg)


def save_icon_png(image):
    os.makedirs(ICON_OUT, exist_ok=True)
    image.save(os.path.join(ICON_OUT, f"{image.width}.png"), optimize=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    frame_strip()
    save_jpeg(scientist(), "scientist.jpg")
    save_jpeg(baby(), "baby.jpg")
    save_jpeg(triangle(), "triangle.jpg")
    save_jpeg(portrait(), "portrait.jpg")
    buttons()
    icon()
    icon_renderings()
    icon_scalable()
    print("make_pictures: wrote the pictures into", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
