#!/usr/bin/python3
"""Draws the program's five pictures into resources/.

Usage: /usr/bin/python3 tools/pictures/draw.py [MINECRAFT_DATA_DIR]

MINECRAFT_DATA_DIR is the data/pc/1.12 folder of the npm package minecraft-data; by default
the copy installed under build/pictures-npm. Every random choice comes from a fixed seed, so two
runs write identical bytes.
"""
import json
import math
import random
import re
import struct
import sys
from pathlib import Path
from typing import NamedTuple

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "resources"
DEFAULT_DATA = ROOT / "build/pictures-npm/node_modules/minecraft-data/minecraft-data/data/pc/1.12"
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
LATIN_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
LATIN_NARROW = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"


def font(path, size):
    return ImageFont.truetype(path, size)


def shade(rgb, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in rgb)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def bevel(draw, box, light, dark, width=1):
    """A raised (light top-left) or sunken (dark top-left) edge, as inventory panels have."""
    x0, y0, x1, y1 = box
    for i in range(width):
        draw.line([(x0 + i, y1 - i), (x0 + i, y0 + i), (x1 - i, y0 + i)], fill=light)
        draw.line([(x0 + i, y1 - i), (x1 - i, y1 - i), (x1 - i, y0 + i)], fill=dark)


# --- Slot map -------------------------------------------------------------------------------
# Shown squeezed to 176x184, so the digits are large and bold with a shadow.

def draw_slot_map():
    width, height = 350, 283
    cols, rows, pitch_x, pitch_y, left, top = 9, 6, 37, 41, 8, 28
    img = Image.new("RGB", (width, height), (198, 198, 198))
    d = ImageDraw.Draw(img)
    bevel(d, (0, 0, width - 1, height - 1), (255, 255, 255), (85, 85, 85), 3)
    d.text((left + 2, 5), "Large Chest", font=font(LATIN_BOLD, 17), fill=(64, 64, 64))
    digits = font(LATIN_NARROW, 22)
    for slot in range(cols * rows):
        x = left + (slot % cols) * pitch_x
        y = top + (slot // cols) * pitch_y
        box = (x, y, x + pitch_x - 1, y + pitch_y - 1)
        d.rectangle(box, fill=(139, 139, 139))
        bevel(d, box, (55, 55, 55), (255, 255, 255), 2)
        cx, cy = x + pitch_x / 2, y + pitch_y / 2
        d.text((cx + 2, cy + 2), str(slot), font=digits, fill=(62, 62, 62), anchor="mm")
        d.text((cx, cy), str(slot), font=digits, fill=(255, 255, 255), anchor="mm")
    img.save(OUT / "slot_map.png", optimize=True)


# --- Colour-code chart ----------------------------------------------------------------------

CHAT_COLOURS = {
    "0": 0x000000, "1": 0x0000AA, "2": 0x00AA00, "3": 0x00AAAA, "4": 0xAA0000, "5": 0xAA00AA,
    "6": 0xFFAA00, "7": 0xAAAAAA, "8": 0x555555, "9": 0x5555FF, "a": 0x55FF55, "b": 0x55FFFF,
    "c": 0xFF5555, "d": 0xFF55FF, "e": 0xFFFF55, "f": 0xFFFFFF,
}
COLOUR_COLUMNS = ("4c6e2ab31", "9d5f780")
# Each name is written with the effect of its code, so the list shows what the code does.
FORMAT_CODES = (("加粗", "l", "bold"), ("下划线", "n", "underline"), ("魔法", "k", "plain"),
                ("斜体", "o", "italic"), ("删除线", "m", "strike"), ("清格式", "r", "plain"))


def rgb(value):
    return (value >> 16 & 255, value >> 8 & 255, value & 255)


def format_name(text, effect, fnt, ink):
    """The Chinese name of a format code, drawn with that code's effect."""
    w, h = round(fnt.getlength(text)) + 8, fnt.size + 8
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.text((2, 2), text, font=fnt, fill=ink, stroke_width=1 if effect == "bold" else 0,
           stroke_fill=ink)
    if effect == "underline":
        d.line([(2, fnt.size + 4), (w - 6, fnt.size + 4)], fill=ink, width=2)
    elif effect == "strike":
        d.line([(2, fnt.size // 2 + 3), (w - 6, fnt.size // 2 + 3)], fill=ink, width=2)
    elif effect == "italic":
        img = img.transform(img.size, Image.Transform.AFFINE, (1, 0.25, -2, 0, 1, 0),
                            Image.Resampling.BICUBIC)
    return img


def draw_colour_codes():
    width, height = 283, 313
    col_x, col3_x, row_top, pitch = (6, 78), 154, 9, 33
    ink = (20, 20, 20)
    img = Image.new("RGB", (width, height), (236, 236, 236))
    d = ImageDraw.Draw(img)
    bevel(d, (0, 0, width - 1, height - 1), (255, 255, 255), (120, 120, 120), 2)
    code_font = font(LATIN_BOLD, 20)
    for x, codes in zip(col_x, COLOUR_COLUMNS):
        for row, code in enumerate(codes):
            y = row_top + row * pitch
            d.rectangle((x, y + 2, x + 27, y + 27), fill=rgb(CHAT_COLOURS[code]),
                        outline=(60, 60, 60))
            d.text((x + 33, y + 15), "&" + code, font=code_font, fill=ink, anchor="lm")
    d.line([(col3_x - 7, 10), (col3_x - 7, height - 11)], fill=(170, 170, 170), width=1)
    name_font = font(CJK_FONT, 22)
    format_pitch = (height - 2 * row_top) / len(FORMAT_CODES)
    for row, (name, code, effect) in enumerate(FORMAT_CODES):
        y = round(row_top + row * format_pitch + format_pitch / 2)
        label = format_name(name, effect, name_font, ink)
        img.paste(label, (col3_x - 2, y - label.height // 2), label)
        d.text((col3_x + label.width, y), "&" + code, font=code_font, fill=ink, anchor="lm")
    img.save(OUT / "colour_codes.png", optimize=True)


# --- Icon -----------------------------------------------------------------------------------

GRASS = ((89, 150, 50), (101, 166, 58), (112, 178, 64), (80, 138, 45))
DIRT = ((134, 96, 67), (121, 85, 58), (150, 108, 74), (108, 76, 52))


def grass_block_faces(rng):
    """16x16 texel colours for the top and the side of a grass-topped block."""
    top = [[rng.choice(GRASS) for _ in range(16)] for _ in range(16)]
    side = [[rng.choice(DIRT) for _ in range(16)] for _ in range(16)]
    for i in range(16):
        for j in range(3 + (rng.random() < 0.5) + (rng.random() < 0.25)):
            side[j][i] = rng.choice(GRASS)
    return top, side


def paint_face(draw, origin, u, v, texels, factor):
    n = len(texels)
    for j, row in enumerate(texels):
        for i, colour in enumerate(row):
            corners = [(origin[0] + (i + a) / n * u[0] + (j + b) / n * v[0],
                        origin[1] + (i + a) / n * u[1] + (j + b) / n * v[1])
                       for a, b in ((0, 0), (1, 0), (1, 1), (0, 1))]
            draw.polygon(corners, fill=shade(colour, factor) + (255,))


def draw_grass_block(size):
    """A grass-topped block seen from above at the usual 2:1 angle, drawn large and scaled down."""
    big = 512
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    top, side = grass_block_faces(random.Random(7))
    w, depth, y0 = 470, 262, 8
    back, left = (big / 2, y0), (big / 2 - w / 2, y0 + w / 4)
    front, right = (big / 2, y0 + w / 2), (big / 2 + w / 2, y0 + w / 4)

    def edge(a, b):
        return (b[0] - a[0], b[1] - a[1])

    paint_face(d, back, edge(back, left), edge(back, right), top, 1.0)
    paint_face(d, left, edge(left, front), (0, depth), side, 0.82)
    paint_face(d, front, edge(front, right), (0, depth), side, 0.64)
    return img.resize((size, size), Image.Resampling.LANCZOS)


def write_ico(path, images):
    """An .ico of 32-bit BMP entries: alpha for today's Windows, the AND mask for old loaders."""
    entries, blobs = [], []
    offset = 6 + 16 * len(images)
    for img in images:
        w, h = img.size
        pixels = img.transpose(Image.Transpose.FLIP_TOP_BOTTOM).tobytes("raw", "BGRA")
        mask_stride = (w + 31) // 32 * 4
        mask = bytearray(mask_stride * h)
        alpha = img.transpose(Image.Transpose.FLIP_TOP_BOTTOM).getchannel("A").tobytes()
        for y in range(h):
            for x in range(w):
                if alpha[y * w + x] == 0:
                    mask[y * mask_stride + x // 8] |= 0x80 >> (x % 8)
        header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(pixels) + len(mask),
                             0, 0, 0, 0)
        blob = header + pixels + bytes(mask)
        entries.append(struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    path.write_bytes(struct.pack("<HHH", 0, 1, len(images)) + b"".join(entries) + b"".join(blobs))


# --- Background: a block landscape ----------------------------------------------------------
# A small voxel world (a wooded shore on the left, a lake, a stone cliff on the right, a forest
# on the far shore) seen through a pinhole camera and painted far to near. Labels in black sit
# on the left 60% of it, so that part is washed pale afterwards.

BG_W, BG_H, SCALE = 1920, 1080, 2
FOCAL, HORIZON, CAM_X, CAM_Y = 1250, 470, 0.5, 12
SKY_TOP, SKY_LOW, FOG = (104, 158, 240), (196, 222, 252), (206, 226, 248)
BLOCKS = {  # top face, side faces
    "grass": ((98, 160, 58), (134, 96, 67)), "dirt": ((134, 96, 67), (134, 96, 67)),
    "stone": ((128, 128, 128), (118, 118, 118)), "sand": ((220, 210, 160), (212, 200, 150)),
    "water": ((58, 100, 212), (58, 100, 212)), "oak_log": ((160, 130, 80), (104, 82, 50)),
    "birch_log": ((190, 170, 120), (216, 214, 206)), "spruce_log": ((120, 90, 55), (74, 56, 34)),
    "oak_leaves": ((66, 132, 40), (58, 118, 36)), "birch_leaves": ((100, 150, 60), (90, 138, 54)),
    "spruce_leaves": ((52, 90, 52), (46, 80, 46)), "gravel": ((132, 126, 124), (124, 118, 116)),
    "andesite": ((136, 136, 138), (106, 106, 110)), "granite": ((146, 116, 102), (134, 108, 96)),
}
FACE_LIGHT = {"top": 1.0, "bottom": 0.55, "front": 0.82, "side": 0.68}


def lattice(ix, iz, seed):
    h = (ix * 374761393 + iz * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = (h ^ (h >> 13)) * 1274126177 & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 0xFFFF


def noise(x, z, scale, seed):
    """Smooth value noise in 0..1."""
    fx, fz = x / scale, z / scale
    ix, iz = math.floor(fx), math.floor(fz)
    tx, tz = fx - ix, fz - iz
    tx, tz = tx * tx * (3 - 2 * tx), tz * tz * (3 - 2 * tz)
    a = lattice(ix, iz, seed) + (lattice(ix + 1, iz, seed) - lattice(ix, iz, seed)) * tx
    b = lattice(ix, iz + 1, seed) + (lattice(ix + 1, iz + 1, seed) - lattice(ix, iz + 1, seed)) * tx
    return a + (b - a) * tz


def shore_x(z):
    return -6 - 0.25 * z - 5 * noise(0, z, 9, 1)


def cliff_x(z):
    return 13 + 0.3 * z + 4 * noise(0, z, 7, 2)


def ground(x, z):
    """(height of the top surface, block on top) of the column at x, z; water lies at 0."""
    if x >= cliff_x(z):
        return 24 + round(8 * noise(x, z, 14, 3) + 0.15 * (x - cliff_x(z))), "grass"
    if z > 112 + 10 * noise(x, 0, 20, 4):
        far = z - 112
        hills = min(far, 40) * 0.12 + 12 * noise(x, z, 30, 5) * min(far / 40, 1)
        mountains = 34 * noise(x, z, 50, 7) * min(max(far - 70, 0) / 60, 1)
        return 1 + round(hills + mountains), "grass"
    edge = shore_x(z) - x
    if edge > 0:
        height = 1 + round(edge * 0.22 + 2.5 * noise(x, z, 10, 6))
        return height, "sand" if height == 1 else "grass"
    return 0, "water"


def build_world():
    rng = random.Random(11)
    cubes, heights = {}, {}
    for z in range(10, 320):
        half = int(z * BG_W / 2 / FOCAL) + 3
        for x in range(-half, half + 1):
            heights[x, z] = ground(x, z)
    for (x, z), (h, top) in heights.items():
        if top == "water":
            cubes[x, -1, z] = "water"
            continue
        # Only cubes that can show a face: those above a neighbour on the camera's side.
        lowest = min(heights.get(n, (h, ""))[0] for n in ((x - 1, z), (x + 1, z), (x, z - 1)))
        for y in range(min(lowest, h - 1), h):
            cubes[x, y, z] = top if y == h - 1 else "dirt" if h - y <= 3 and top == "grass" \
                else rock(x, y, z)
        if top == "grass" and rng.random() < (0.07 if z > 112 else 0.05):
            if all(heights.get((x + dx, z + dz), (0, ""))[1] != "water"
                   for dx in (-2, 0, 2) for dz in (-2, 0, 2)):
                kind = "spruce" if z > 125 else rng.choice(("oak", "oak", "birch"))
                add_tree(cubes, x, h, z, rng, kind)
    return cubes, {k: v[0] for k, v in heights.items()}


def rock(x, y, z):
    """Stone with the seams of other rock that a cut face shows."""
    seam = noise(x + z, y * 3, 6, 8)
    return "granite" if seam > 0.86 else "gravel" if seam < 0.14 else \
        "andesite" if noise(x - z, y * 2, 9, 10) > 0.6 else "stone"


def add_tree(cubes, x, y, z, rng, kind):
    trunk = rng.randint(4, 6) if kind != "spruce" else rng.randint(6, 8)
    for dy in range(trunk):
        cubes[x, y + dy, z] = kind + "_log"
    top = y + trunk
    if kind == "spruce":
        layers = [(top - 5, 2), (top - 4, 1), (top - 3, 2), (top - 2, 1), (top - 1, 1), (top, 0)]
    else:
        layers = [(top - 2, 2), (top - 1, 2), (top, 1), (top + 1, 1)]
    for ly, r in layers:
        for dx in range(-r, r + 1):
            for dz in range(-r, r + 1):
                if abs(dx) == abs(dz) == r and r > 0 and (ly == top + 1 or rng.random() < 0.5):
                    continue
                cubes.setdefault((x + dx, ly, z + dz), kind + "_leaves")
    cubes[x, top + (0 if kind == "spruce" else 1), z] = kind + "_leaves"


def project(x, y, z):
    return ((BG_W / 2 + FOCAL * (x - CAM_X) / z) * SCALE,
            (HORIZON - FOCAL * (y - CAM_Y) / z) * SCALE)


def cube_faces(x, y, z, solid):
    """The faces of a cube that turn towards the camera and touch no other cube: (kind, corners)."""
    faces = [("front", [(x, y + 1, z), (x + 1, y + 1, z), (x + 1, y, z), (x, y, z)], (x, y, z - 1))]
    if y + 1 < CAM_Y:
        faces.append(("top", [(x, y + 1, z + 1), (x + 1, y + 1, z + 1), (x + 1, y + 1, z),
                              (x, y + 1, z)], (x, y + 1, z)))
    elif y > CAM_Y:
        faces.append(("bottom", [(x, y, z), (x + 1, y, z), (x + 1, y, z + 1), (x, y, z + 1)],
                      (x, y - 1, z)))
    if x > CAM_X:
        faces.append(("side", [(x, y + 1, z + 1), (x, y + 1, z), (x, y, z), (x, y, z + 1)],
                      (x - 1, y, z)))
    elif x + 1 < CAM_X:
        faces.append(("side", [(x + 1, y + 1, z), (x + 1, y + 1, z + 1), (x + 1, y, z + 1),
                               (x + 1, y, z)], (x + 1, y, z)))
    return [(kind, [project(*c) for c in corners]) for kind, corners, n in faces if not solid(n)]


def face_texels(kind, face, corners, z, rng):
    """The face cut into texels (more the larger it is on screen), each with its colour."""
    top, side = BLOCKS[kind]
    base = shade(top if face in ("top", "bottom") else side,
                 FACE_LIGHT[face] * rng.uniform(0.95, 1.05))
    fog = 1 - math.exp(-((z / 230) ** 1.5))
    span = max(abs(corners[0][0] - corners[2][0]), abs(corners[0][1] - corners[2][1]))
    n = 8 if span > 110 * SCALE else 4 if span > 36 * SCALE else 1
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = corners
    for j in range(n):
        for i in range(n):
            quad = []
            for u, v in ((i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)):
                u, v = u / n, v / n
                quad.append((ax + (bx - ax) * u + (dx - ax) * v + (ax - bx + cx - dx) * u * v,
                             ay + (by - ay) * u + (dy - ay) * v + (ay - by + cy - dy) * u * v))
            colour = base
            if kind == "grass" and face in ("front", "side") and j == 0:
                # The grass fringe over the dirt; a face too small for texels gets a hint of it.
                fringe = shade(BLOCKS["grass"][0], FACE_LIGHT[face])
                colour = mix(colour, fringe, 1 if n > 1 else 0.3)
            if n > 1:
                colour = shade(colour, rng.uniform(0.9, 1.08))
            yield quad, mix(colour, FOG, fog)


def draw_clouds(draw):
    """Flat blocky clouds high above, seen from below."""
    height, cell = 70, 12
    boxes = [(x, z) for z in range(600, 120, -cell) for x in range(-600, 600, cell)
             if noise(x, z, 60, 9) > 0.62]
    boxes.sort(key=lambda b: (-b[1], -abs(b[0] + cell / 2 - CAM_X)))
    for x, z in boxes:
        fog = 1 - math.exp(-((z / 500) ** 1.2))
        bottom = [project(x, height, z), project(x + cell, height, z),
                  project(x + cell, height, z + cell), project(x, height, z + cell)]
        front = [project(x, height + 3, z), project(x + cell, height + 3, z),
                 project(x + cell, height, z), project(x, height, z)]
        draw.polygon(front, fill=mix((250, 252, 255), SKY_LOW, fog))
        draw.polygon(bottom, fill=mix((232, 238, 248), SKY_LOW, fog))


def draw_background():
    w, h = BG_W * SCALE, BG_H * SCALE
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=mix(SKY_TOP, SKY_LOW, min(1, y / (HORIZON * SCALE)) ** 1.5))
    draw_clouds(d)
    cubes, heights = build_world()

    def solid(p):
        x, y, z = p
        return p in cubes or y < heights.get((x, z), -1)

    rng = random.Random(5)
    # Far to near; within a slice, outside in, which is a correct painter's order for a grid.
    order = sorted(cubes, key=lambda c: (-c[2], -abs(c[0] + 0.5 - CAM_X), -abs(c[1] + 0.5 - CAM_Y)))
    for x, y, z in order:
        for face, corners in cube_faces(x, y, z, solid):
            xs, ys = [c[0] for c in corners], [c[1] for c in corners]
            if max(xs) < 0 or min(xs) >= w or max(ys) < 0 or min(ys) >= h:
                continue
            for quad, colour in face_texels(cubes[x, y, z], face, corners, z, rng):
                d.polygon(quad, fill=colour)
    img = img.resize((BG_W, BG_H), Image.Resampling.LANCZOS)
    # Wash the part behind the forms pale; the output box covers the rest from x = 1130 on.
    veil = Image.new("L", (BG_W, BG_H))
    vd = ImageDraw.Draw(veil)
    for x in range(BG_W):
        t = min(1, max(0, (1560 - x) / 440))
        vd.line([(x, 0), (x, BG_H)], fill=round(150 * t * t * (3 - 2 * t)))
    img = Image.composite(Image.new("RGB", img.size, (246, 249, 252)), img, veil)
    img.save(OUT / "background.jpg", quality=85)


# --- Item-ID chart: what each cell holds ----------------------------------------------------

NORMAL, SILK, CREATIVE, COMMANDS = "normal", "silk", "creative", "commands"
# Number colours, read on the dark slots, and the legend texts, in legend order.
WAYS = {NORMAL: ((255, 255, 255), "正常获取"), SILK: ((255, 214, 64), "精准采集"),
        CREATIVE: ((110, 236, 110), "创造模式"), COMMANDS: ((255, 110, 100), "指令/编辑器")}

# How a thing is obtained where drops, diggable and hardness cannot tell; keys are id or (id, data).
OBTAINED_BY_HAND = {
    20: NORMAL,        # glass drops nothing but is smelted from sand
    52: CREATIVE,      # spawner: nothing drops it, not even silk touch
    60: COMMANDS,      # farmland turns to dirt when picked up
    97: CREATIVE,      # infested stone drops nothing
    137: COMMANDS, 166: COMMANDS,   # unbreakable and missing from the creative inventory
    (3, 2): SILK,      # podzol drops dirt
    383: CREATIVE,     # spawn eggs
    (397, 3): CREATIVE,  # player head
    422: COMMANDS, 453: COMMANDS,
}
# Data values that the tables lack.
EXTRA_VARIANTS = {
    1: {0: "Stone", 1: "Granite", 2: "Polished Granite", 3: "Diorite", 4: "Polished Diorite",
        5: "Andesite", 6: "Polished Andesite"},
    6: {0: "Oak Sapling", 1: "Spruce Sapling", 2: "Birch Sapling", 3: "Jungle Sapling",
        4: "Acacia Sapling", 5: "Dark Oak Sapling"},
    397: {5: "Dragon Head"},
}
# Listed data values that are placement states, not kinds one can hold: cauldron fill, head
# facing, pot contents; hardened clay's list is the stained clay's by mistake.
STATE_ONLY = {118, 144, 172, 390}
STATE_VALUES = {(175, 8), (182, 8)}  # a tall flower's top half, an upper slab


class Thing(NamedTuple):
    id: int
    data: int | None   # the data value, for one kind among several
    key: str           # lower-case words that the colour and shape tables match
    way: str           # how it is obtained
    is_block: bool


def kinds(entry):
    """(data value, display name) of each kind; placement states repeat a name and are dropped."""
    seen = {}
    for v in [] if entry["id"] in STATE_ONLY else entry.get("variations", []):
        if (entry["id"], v["metadata"]) not in STATE_VALUES:
            seen.setdefault(v["displayName"].strip(), v["metadata"])
    found = {data: name for name, data in seen.items()} | EXTRA_VARIANTS.get(entry["id"], {})
    return sorted(found.items()) if len(found) > 1 else [(None, entry["displayName"])]


def block_way(block, item_ids, crafted):
    """How a block is obtained, judged from what breaking it gives."""
    if block["id"] not in item_ids:
        return COMMANDS          # no item form at all: placed only by /setblock or editors
    if block["hardness"] is None or not block["diggable"]:
        return CREATIVE
    dropped = [d["drop"]["id"] if isinstance(d["drop"], dict) else d["drop"]
               for d in block["drops"]]
    if block["id"] in dropped or block["id"] in crafted:
        return NORMAL
    return SILK                  # breaks into nothing or into something else


def load_things(data_dir):
    blocks = {b["id"]: b for b in json.loads((data_dir / "blocks.json").read_text())}
    items = {i["id"]: i for i in json.loads((data_dir / "items.json").read_text())}
    crafted = {int(k) for k in json.loads((data_dir / "recipes.json").read_text())}
    things = {True: [], False: []}
    for is_block, table in ((True, [blocks[i] for i in range(1, 193)]),
                            (False, [items[i] for i in sorted(items) if i >= 256])):
        for entry in table:
            way = block_way(entry, items, crafted) if is_block else NORMAL
            way = OBTAINED_BY_HAND.get(entry["id"], way)
            for data, name in kinds(entry):
                # A kind's own name says enough; a plain entry adds its internal name, which
                # tells apart things such as the two "Mushroom" blocks.
                key = name.lower() if data is not None else \
                    name.lower() + " " + entry["name"].replace("_", " ")
                kind_way = OBTAINED_BY_HAND.get((entry["id"], data), way)
                things[is_block].append(Thing(entry["id"], data, key, kind_way, is_block))
    return things[True], things[False]


# --- Item-ID chart: how each cell's icon looks ----------------------------------------------

# Colour words win over materials ("White hardened clay" is white); whole words only.
TINTS = {
    "white": (233, 236, 236), "orange": (240, 118, 19), "magenta": (189, 68, 179),
    "light blue": (58, 175, 217), "yellow": (248, 197, 39), "lime": (112, 185, 25),
    "pink": (237, 141, 172), "gray": (62, 68, 71), "light gray": (142, 142, 134),
    "cyan": (21, 137, 145), "purple": (121, 42, 172), "blue": (53, 57, 157),
    "brown": (114, 71, 40), "green": (84, 109, 27), "red": (160, 39, 34), "black": (30, 30, 34),
    "red sand": (190, 102, 33), "red sandstone": (186, 99, 29),
}
# A thing's typical colour from the words of its name; the longest match wins, ties go to the
# earlier row.
MATERIALS = {
    "leaves": (60, 125, 40), "dark oak leaves": (60, 125, 40), "sapling": (72, 140, 44),
    "dark oak sapling": (72, 140, 44), "stone": (125, 125, 125), "cobblestone": (110, 110, 110),
    "mossy cobblestone": (92, 122, 82), "dead bush": (128, 98, 60), "granite": (154, 108, 89),
    "diorite": (200, 200, 200), "andesite": (136, 136, 136), "grass": (96, 160, 56),
    "fern": (80, 140, 50), "shrub": (128, 98, 60), "dirt": (134, 96, 67),
    "coarse dirt": (119, 85, 59), "podzol": (100, 70, 35), "farmland": (100, 66, 40),
    "mycelium": (111, 99, 106), "spruce": (115, 85, 49), "birch": (196, 178, 123),
    "jungle": (160, 115, 80), "acacia": (168, 90, 50), "dark oak": (67, 43, 20),
    "oak wood": (168, 135, 84), "wood": (156, 126, 78), "bookshelf": (150, 110, 70),
    "sand": (219, 207, 163), "gravel": (131, 127, 126), "bedrock": (60, 60, 60),
    "water": (52, 92, 210), "lava": (230, 100, 20), "sponge": (205, 205, 75),
    "wet sponge": (170, 180, 60), "glass": (205, 232, 240), "lapis": (31, 67, 140),
    "sandstone": (216, 203, 155), "note block": (110, 70, 50), "bed": (160, 39, 34),
    "rail": (150, 140, 120), "piston": (160, 140, 100), "cobweb": (225, 225, 225),
    "poppy": (200, 30, 30), "allium": (180, 110, 220), "bluet": (210, 220, 230),
    "daisy": (235, 235, 220), "mushroom": (200, 60, 50), "gold": (249, 222, 60),
    "iron": (216, 216, 216), "brick": (150, 80, 65), "tnt": (200, 50, 40),
    "obsidian": (22, 18, 32), "torch": (255, 210, 80), "fire": (240, 140, 30),
    "spawner": (30, 45, 60), "chest": (165, 120, 50), "redstone": (210, 20, 10),
    "diamond": (93, 236, 245), "crafting table": (140, 100, 60), "wheat": (210, 190, 80),
    "furnace": (100, 100, 100), "sign": (175, 140, 90), "ladder": (150, 115, 65),
    "iron trapdoor": (216, 216, 216), "lever": (120, 100, 80), "snow": (240, 250, 250),
    "ice": (150, 185, 250), "packed ice": (165, 195, 245), "cactus": (70, 130, 40),
    "clay": (160, 166, 179), "hardened clay": (150, 92, 66), "sugar cane": (140, 190, 90),
    "jukebox": (110, 70, 50), "fence": (160, 125, 75), "pumpkin": (220, 130, 30),
    "jack o'lantern": (235, 160, 40), "netherrack": (111, 54, 53), "soul sand": (84, 64, 51),
    "glowstone": (250, 210, 120), "portal": (120, 40, 200), "cake": (240, 230, 225),
    "trapdoor": (140, 105, 60), "monster egg": (125, 125, 125), "melon": (130, 170, 40),
    "vines": (55, 110, 30), "lily pad": (40, 110, 40), "nether brick": (50, 24, 28),
    "nether wart": (140, 30, 40), "enchantment table": (90, 30, 40),
    "brewing stand": (120, 110, 90), "cauldron": (70, 70, 70), "end portal": (20, 50, 60),
    "end stone": (219, 222, 158), "dragon egg": (25, 10, 30), "cocoa": (145, 85, 40),
    "emerald": (23, 200, 90), "ender chest": (30, 45, 45), "tripwire": (200, 200, 200),
    "command block": (190, 130, 90), "beacon": (120, 220, 210), "flower pot": (120, 60, 45),
    "carrot": (240, 140, 30), "potato": (215, 180, 90), "button": (150, 150, 150),
    "head": (90, 140, 80), "skull": (200, 200, 190), "wither skeleton": (50, 50, 50),
    "creeper": (90, 180, 70), "dragon head": (30, 30, 36), "anvil": (70, 70, 72),
    "pressure plate": (150, 150, 150), "comparator": (160, 150, 150),
    "daylight sensor": (190, 160, 110), "redstone lamp": (190, 120, 60), "quartz": (235, 229, 222),
    "hopper": (70, 70, 72), "dropper": (110, 110, 110), "dispenser": (110, 110, 110),
    "slime": (120, 200, 90), "barrier": (220, 30, 30), "prismarine": (99, 156, 151),
    "dark prismarine": (51, 91, 75), "sea lantern": (210, 230, 225), "hay": (205, 170, 40),
    "coal": (40, 40, 40), "charcoal": (55, 45, 35), "banner": (233, 236, 236),
    "sunflower": (250, 210, 40), "lilac": (200, 150, 210), "rose": (200, 30, 40),
    "peony": (230, 170, 210), "tallgrass": (96, 160, 56), "apple": (210, 30, 30),
    "golden apple": (249, 222, 60), "bow": (130, 95, 60), "arrow": (200, 200, 200),
    "flint": (70, 70, 70), "stick": (130, 95, 55), "bowl": (130, 90, 55),
    "string": (235, 235, 235), "feather": (240, 240, 240), "gunpowder": (100, 100, 100),
    "bread": (200, 150, 70), "leather": (150, 85, 50), "chain": (160, 160, 170),
    "porkchop": (230, 130, 130), "cooked": (170, 100, 60), "painting": (170, 130, 70),
    "bucket": (190, 190, 195), "minecart": (120, 120, 125), "saddle": (130, 80, 45),
    "snowball": (245, 250, 255), "boat": (160, 125, 75), "paper": (240, 240, 230),
    "book": (120, 70, 40), "slimeball": (120, 200, 90), "egg": (230, 220, 190),
    "compass": (180, 50, 50), "fishing rod": (130, 95, 55), "clock": (249, 222, 60),
    "fish": (110, 150, 170), "salmon": (200, 90, 70), "clownfish": (240, 130, 40),
    "pufferfish": (230, 200, 60), "ink sac": (30, 30, 40), "cocoa beans": (120, 70, 35),
    "bone meal": (240, 240, 230), "bone": (235, 230, 215), "sugar": (250, 250, 250),
    "cookie": (200, 130, 60), "map": (230, 220, 180), "shears": (200, 200, 205),
    "beef": (200, 60, 50), "chicken": (240, 190, 170), "rotten flesh": (160, 90, 60),
    "ender pearl": (30, 110, 100), "blaze": (250, 190, 40), "ghast tear": (200, 230, 230),
    "potion": (90, 60, 200), "bottle": (200, 220, 240), "spider eye": (170, 40, 60),
    "fermented spider eye": (150, 60, 70), "magma cream": (230, 120, 30),
    "eye of ender": (40, 140, 100), "glistering melon": (249, 222, 60),
    "spawn egg": (200, 180, 120), "bottle o' enchanting": (120, 220, 90),
    "fire charge": (220, 100, 30), "book and quill": (120, 70, 40), "written book": (120, 70, 40),
    "item frame": (150, 110, 70), "poisonous potato": (170, 190, 70),
    "baked potato": (210, 160, 70), "golden carrot": (249, 222, 60),
    "carrot on a stick": (240, 140, 30), "nether star": (240, 240, 220),
    "pumpkin pie": (210, 130, 60), "firework rocket": (200, 40, 40),
    "firework star": (110, 110, 110), "enchanted book": (150, 60, 180), "rabbit": (200, 150, 120),
    "rabbit's foot": (200, 170, 120), "rabbit hide": (190, 150, 110),
    "armor stand": (160, 125, 75), "lead": (200, 170, 120), "name tag": (220, 210, 170),
    "mutton": (210, 80, 70), "end crystal": (230, 120, 220), "chorus fruit": (140, 90, 140),
    "popped chorus fruit": (180, 130, 180), "beetroot": (170, 40, 50),
    "dragon's breath": (220, 130, 170), "splash potion": (90, 60, 200),
    "spectral arrow": (250, 210, 60), "tipped arrow": (150, 80, 200),
    "lingering potion": (90, 60, 200), "shield": (160, 125, 75), "elytra": (140, 140, 170),
    "totem of undying": (240, 210, 90), "shulker shell": (150, 100, 150),
    "knowledge book": (200, 60, 60), "13 disc": (230, 200, 50), "cat disc": (90, 200, 60),
    "blocks disc": (230, 90, 40), "chirp disc": (200, 40, 40), "far disc": (150, 220, 80),
    "mall disc": (120, 80, 200), "mellohi disc": (220, 120, 220), "stal disc": (40, 40, 40),
    "strad disc": (240, 240, 240), "ward disc": (40, 120, 50), "11 disc": (60, 60, 60),
    "wait disc": (60, 200, 220),
}
# Icon shapes, 8x8: '#' the thing's colour, 's' a wooden handle, 'g' plant green, '.' empty.
SHAPES = {
    "slab": ("........", "........", "........", "........", "########", "########",
             "########", "########"),
    "plate": ("........", "........", "........", "........", "........", "........",
              "########", "########"),
    "stairs": ("####....", "####....", "####....", "####....", "########", "########",
               "########", "########"),
    "fence": (".##..##.", "########", ".##..##.", ".##..##.", "########", ".##..##.",
              ".##..##.", ".##..##."),
    "pane": ("#......#", "#......#", "#......#", "########", "#......#", "#......#",
             "#......#", "#......#"),
    "plant": ("..###...", ".#####..", "..###...", "...g..g.", ".g.g.gg.", "..ggg...",
              "...g....", "...g...."),
    "rod": ("........", "...##...", "...##...", "...ss...", "...ss...", "...ss...",
            "...ss...", "...ss..."),
    "sword": ("......##", ".....###", "....###.", ".#.###..", "..###...", "..s#....",
              ".s..#...", "s......."),
    "pickaxe": (".######.", "#..ss..#", "...ss...", "...ss...", "...ss...", "...ss...",
                "...ss...", "...ss..."),
    "axe": ("..###...", ".####...", ".##ss...", "..#ss...", "...ss...", "...ss...",
            "...ss...", "...ss..."),
    "shovel": ("...##...", "..####..", "..####..", "...##...", "...ss...", "...ss...",
               "...ss...", "...ss..."),
    "hoe": (".####...", "...ss...", "...ss...", "...ss...", "...ss...", "...ss...",
            "...ss...", "...ss..."),
    "helmet": ("........", ".######.", "########", "##....##", "##....##", "........",
               "........", "........"),
    "chestplate": ("##....##", "########", ".######.", ".######.", ".######.", ".######.",
                   ".######.", "........"),
    "leggings": ("########", "########", "###..###", "##....##", "##....##", "##....##",
                 "##....##", "........"),
    "boots": ("........", "........", "........", "##....##", "##....##", "###..###",
              "###..###", "........"),
    "ingot": ("........", "........", "...#####", "..#####.", ".#####..", "#####...",
              "........", "........"),
    "bottle": ("...ss...", "...##...", "..####..", ".######.", ".######.", ".######.",
               "..####..", "........"),
    "disc": ("..dddd..", ".dddddd.", "ddd##ddd", "dd#..#dd", "dd#..#dd", "ddd##ddd",
             ".dddddd.", "..dddd.."),
    "door": (".######.", ".##.###.", ".######.", ".######.", ".####.#.", ".######.",
             ".##.###.", ".######."),
    "bucket": ("........", "########", "#......#", ".######.", ".######.", ".######.",
               "..####..", "........"),
    "minecart": ("........", "........", "#......#", "########", "########", ".######.",
                 ".s....s.", "........"),
    "book": (".######.", ".#####s.", ".#####s.", ".#####s.", ".#####s.", ".#####s.",
             ".######.", "........"),
    "item": ("........", "..####..", ".######.", ".######.", ".######.", ".######.",
             "..####..", "........"),
}
# Which shape a name gets: the first pattern found in it.
SHAPE_RULES = (
    (r"stairs", "stairs"),
    (r"double .*slab", "full"),
    (r"slab", "slab"),
    (r"carpet|pressure plate|rail|snow layer|daylight|trapdoor|lily|comparator|repeater|wire",
     "plate"),
    (r"pane|bars|ladder|tripwire$", "pane"),
    (r"fence|wall$|gate", "fence"),
    (r"ore\b", "ore"),
    (r"potion|bottle|dragon's breath", "bottle"),
    (r"glass", "glass"),
    (r"rose red|cocoa beans|dandelion yellow|bone meal", "item"),   # dyes, not plants
    (r"sapling|poppy|orchid|allium|bluet|tulip|daisy|dandelion|fern|shrub|tall grass|tallgrass|"
     r"dead bush|^mushroom (brown|red) mushroom$|sunflower|lilac|rose|peony|wheat wheat$|carrots|"
     r"potatoes|sugar cane|wart nether|stem|cocoa|cobweb|vines", "plant"),
    (r"torch|lever|\bstick\b|blaze rod|bone\b|fishing rod", "rod"),
    (r"door", "door"),
    (r"sword", "sword"),
    (r"pickaxe", "pickaxe"),
    (r"axe", "axe"),
    (r"shovel", "shovel"),
    (r"hoe", "hoe"),
    (r"helmet|cap", "helmet"),
    (r"chestplate|tunic", "chestplate"),
    (r"leggings|pants", "leggings"),
    (r"boots", "boots"),
    (r"ingot|brick brick|netherbrick", "ingot"),
    (r"disc", "disc"),
    (r"bucket|milk", "bucket"),
    (r"minecart", "minecart"),
    (r"book|map", "book"),
)


def thing_colour(thing):
    for phrase in sorted(TINTS, key=len, reverse=True):
        if re.search(r"\b" + re.escape(phrase) + r"\b", thing.key):
            return TINTS[phrase], phrase
    order = list(MATERIALS)
    found = [m for m in order if m in thing.key]
    if not found:
        return (150, 150, 150), None
    best = max(found, key=lambda m: (len(m), -order.index(m)))
    return MATERIALS[best], best


def thing_shape(thing):
    for pattern, shape in SHAPE_RULES:
        if re.search(pattern, thing.key):
            return shape
    return "full" if thing.is_block else "item"


STICK, PLANT, STONE, DISC = (122, 88, 48), (64, 132, 42), (125, 125, 125), (34, 34, 38)


def draw_icon(thing, size=32):
    """An 8x8-texel picture of the thing, outlined like an inventory sprite unless a full block."""
    rng = random.Random(thing.id * 64 + (thing.data or 0))
    colour, _ = thing_colour(thing)
    shape = thing_shape(thing)
    tex = Image.new("RGBA", (8, 8), (0, 0, 0, 0))

    def put(x, y, base, alpha=255):
        tex.putpixel((x, y), shade(base, rng.uniform(0.86, 1.1)) + (alpha,))

    if shape in ("full", "ore"):
        for y in range(8):
            for x in range(8):
                edge = 1.14 if x == 0 or y == 0 else 0.74 if x == 7 or y == 7 else 1.0
                put(x, y, shade(STONE if shape == "ore" else colour, edge))
        if shape == "ore":
            for _ in range(5):
                put(rng.randrange(1, 7), rng.randrange(1, 7), colour)
    elif shape == "glass":
        for y in range(8):
            for x in range(8):
                frame = x in (0, 7) or y in (0, 7)
                put(x, y, mix(colour, (255, 255, 255), 0.35 if frame else 0.55),
                    255 if frame else 110)
        put(2, 3, (255, 255, 255), 200)   # a glint
        put(3, 2, (255, 255, 255), 200)
    else:
        for y, row in enumerate(SHAPES[shape]):
            for x, ch in enumerate(row):
                if ch != ".":
                    put(x, y, {"#": colour, "s": STICK, "g": PLANT, "d": DISC}[ch])
    img = tex.resize((16, 16), Image.Resampling.NEAREST)
    if shape not in ("full", "ore", "glass"):
        alpha = img.getchannel("A").load()
        outline = []
        for y in range(16):
            for x in range(16):
                near = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
                        if 0 <= x + dx < 16 and 0 <= y + dy < 16]
                if alpha[x, y] == 0 and any(alpha[p] > 0 for p in near):
                    outline.append((x, y))
        for p in outline:
            img.putpixel(p, (24, 24, 24, 255))
    return img.resize((size, size), Image.Resampling.NEAREST)


def number_image(thing, big, small, max_width):
    """The ID with the data value as a subscript after it, in the colour of how it is obtained;
    squeezed sideways where a long pair would not fit its cell."""
    main_text, sub = str(thing.id), "" if thing.data is None else str(thing.data)
    main_w = math.ceil(big.getlength(main_text))
    width = main_w + (math.ceil(small.getlength(sub)) + 1 if sub else 0) + 1
    img = Image.new("RGBA", (width, big.size + 4), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for dx, ink in ((1, (0, 0, 0)), (0, WAYS[thing.way][0])):
        d.text((dx, dx), main_text, font=big, fill=ink)
        if sub:
            d.text((main_w + 1 + dx, round(big.size * 0.4) + dx), sub, font=small, fill=ink)
    if width > max_width:
        img = img.resize((max_width, img.height), Image.Resampling.LANCZOS)
    return img


def draw_item_ids(blocks, items):
    width, height, cols = 758, 1867, 18
    margin, frame, header, pad, legend_h = 8, 4, 30, 4, 30
    pitch_x = (width - 2 * (margin + frame + pad)) // cols
    rows = [math.ceil(len(blocks) / cols), math.ceil(len(items) / cols)]
    fixed = 3 * margin + 2 * (2 * frame + header + 2 * pad) + legend_h
    pitch_y = (height - fixed) // sum(rows)
    spare = height - fixed - pitch_y * sum(rows)
    img = Image.new("RGB", (width, height), (150, 150, 150))
    d = ImageDraw.Draw(img)
    big, small = font(LATIN_NARROW, 15), font(LATIN_NARROW, 11)
    title, legend_font = font(LATIN_BOLD, 19), font(CJK_FONT, 15)
    left = (width - cols * pitch_x) // 2 - frame - pad
    y = margin + spare // 2
    for name, things, n_rows in (("Blocks", blocks, rows[0]), ("Items", items, rows[1])):
        panel_h = 2 * frame + header + 2 * pad + n_rows * pitch_y
        panel_h += legend_h if things is items else 0
        box = (left, y, width - 1 - left, y + panel_h - 1)
        d.rectangle(box, fill=(70, 70, 70))
        bevel(d, box, (225, 225, 225), (40, 40, 40), frame)
        d.text((left + frame + pad + 4, y + frame + header // 2), name, font=title,
               fill=(255, 255, 255), anchor="lm")
        grid_x, grid_y = left + frame + pad, y + frame + header + pad
        for i, thing in enumerate(things):
            cx, cy = grid_x + (i % cols) * pitch_x, grid_y + (i // cols) * pitch_y
            cell = (cx + 1, cy + 1, cx + pitch_x - 2, cy + pitch_y - 2)
            d.rectangle(cell, fill=(46, 46, 46))
            bevel(d, cell, (34, 34, 34), (104, 104, 104))
            number = number_image(thing, big, small, pitch_x - 4)
            img.paste(number, (cx + (pitch_x - number.width) // 2, cy + 1), number)
            icon = draw_icon(thing)
            img.paste(icon, (cx + (pitch_x - icon.width) // 2, cy + pitch_y - icon.height - 4),
                      icon)
        if things is items:
            draw_legend(img, box, grid_x, y + panel_h - frame - pad - legend_h // 2, big, small,
                        legend_font)
        y += panel_h + margin
    img.save(OUT / "item_ids.jpg", quality=90, subsampling=0)


def draw_legend(img, box, x, mid, big, small, text_font):
    d = ImageDraw.Draw(img)
    example = number_image(Thing(35, 1, "", NORMAL, True), big, small, 99)
    img.paste(example, (x + 4, mid - 10), example)
    d.text((x + 32, mid), "= 35:1 (下标为数据值)", font=text_font, fill=(235, 235, 235),
           anchor="lm")
    right = box[2] - 12
    for way in reversed(WAYS):
        colour, label = WAYS[way]
        right -= round(text_font.getlength(label))
        d.text((right, mid), label, font=text_font, fill=colour, anchor="lm")
        right -= 18
        d.rectangle((right, mid - 6, right + 12, mid + 6), fill=colour, outline=(20, 20, 20))
        right -= 16


def main():
    OUT.mkdir(exist_ok=True)
    draw_slot_map()
    draw_colour_codes()
    write_ico(OUT / "icon.ico", [draw_grass_block(64), draw_grass_block(32)])
    draw_background()
    data_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_DATA
    draw_item_ids(*load_things(data_dir))


if __name__ == "__main__":
    main()
