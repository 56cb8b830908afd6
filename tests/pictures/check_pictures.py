#!/usr/bin/python3
"""Checks the format and pixel size of each picture that the program embeds.

Usage: check_pictures.py RESOURCES_DIR. Standard library only.
"""
import struct
import sys
from pathlib import Path

# name: (format, width, height); the icon lists its entries' sizes instead.
EXPECTED = {
    "slot_map.png": ("PNG", 350, 283),
    "colour_codes.png": ("PNG", 283, 313),
    "background.jpg": ("JFIF", 1920, 1080),
    "item_ids.jpg": ("JFIF", 758, 1867),
    "icon.ico": ("ICO 32-bit", [(64, 64), (32, 32)]),
}


def png_info(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return ("not PNG",)
    return ("PNG",) + struct.unpack(">II", data[16:24])


def jpeg_info(data):
    if data[:2] != b"\xff\xd8" or data[2:4] != b"\xff\xe0" or data[6:11] != b"JFIF\0":
        return ("not JFIF",)
    pos = 2
    while pos + 4 <= len(data) and data[pos] == 0xFF:
        marker, length = data[pos + 1], struct.unpack(">H", data[pos + 2:pos + 4])[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack(">HH", data[pos + 5:pos + 9])
            return ("JFIF", width, height)
        pos += 2 + length
    return ("JFIF without a frame header",)


def ico_info(data):
    reserved, kind, count = struct.unpack("<HHH", data[:6])
    if reserved != 0 or kind != 1:
        return ("not ICO",)
    sizes = []
    for i in range(count):
        w, h, _, _, _, bits, size, offset = struct.unpack("<BBBBHHII", data[6 + 16 * i:22 + 16 * i])
        image = data[offset:offset + size]
        if bits != 32 or len(image) != size:
            return ("ICO entry %d: %d bits, %d of %d bytes" % (i, bits, len(image), size),)
        # An entry holds either a PNG or a DIB whose height counts the mask too.
        if image[:8] == b"\x89PNG\r\n\x1a\n":
            inner = png_info(image)[1:]
        else:
            dib_w, dib_h, _, dib_bits = struct.unpack("<iiHH", image[4:16])
            inner = (dib_w, dib_h // 2) if dib_bits == 32 else ()
        if inner != (w or 256, h or 256):
            return ("ICO entry %d: directory says %dx%d, image holds %s" % (i, w, h, inner),)
        sizes.append((w or 256, h or 256))
    return ("ICO 32-bit", sizes)


READERS = {".png": png_info, ".jpg": jpeg_info, ".ico": ico_info}


def main():
    folder = Path(sys.argv[1])
    failures = []
    for name, expected in EXPECTED.items():
        path = folder / name
        actual = READERS[path.suffix](path.read_bytes()) if path.exists() else ("missing",)
        if tuple(actual) != expected:
            failures.append("%s: expected %s, found %s" % (name, expected, actual))
    for failure in failures:
        print(failure)
    print("%d of %d pictures as expected" % (len(EXPECTED) - len(failures), len(EXPECTED)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
