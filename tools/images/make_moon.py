#!/usr/bin/python3
"""Builds data/Images.Moon: a ZIP archive of 28 moon phase pictures "M00.png" .. "M27.png",
rendered from Debian stellarium-data's equirectangular moon map (USGS / Clementine).

Phase index i shows the moon at age i * S / 27 (S the synodic month), so M00 and M27 are
both new moon and M13/M14 straddle full moon. The near side faces the viewer; the sun
lights it from the right while waxing, as seen from the northern hemisphere (the program
rotates the image for the southern one). Outside the disc the image is transparent.
Run by hand; the output is committed.
"""

import argparse
import io
import zipfile

import numpy as np
from PIL import Image

TEXTURE = "/usr/share/stellarium/textures/moon_4k.jpg"
SIZE = 384  # pixels; the largest phase picture the panels draw is 125 at scale 3
OVERSAMPLE = 3
EARTHSHINE = 0.07  # brightness of the night side, so a thin crescent still shows the disc
TERMINATOR_SOFTNESS = 0.04  # width of the light fall-off at the terminator, in n.s units


def render(texture, phase_angle):
    """RGBA picture for the angle sun-moon-earth seen from new moon (0) through full (pi)."""
    n = SIZE * OVERSAMPLE
    coords = (np.arange(n, dtype=np.float64) + 0.5) / n * 2 - 1
    u, v = np.meshgrid(coords, -coords)  # u to the right (east on the sky), v up (north)
    r2 = u * u + v * v
    inside = r2 <= 1
    z = np.sqrt(np.clip(1 - r2, 0, 1))  # towards the viewer

    # Selenographic position of each disc point, near side centred.
    lat = np.arcsin(np.clip(v, -1, 1))
    lon = np.arctan2(u, z)
    th, tw = texture.shape[:2]
    tx = (lon / (2 * np.pi) + 0.5) * tw - 0.5
    ty = (0.5 - lat / np.pi) * th - 0.5
    colour = bilinear(texture, tx, ty)

    # Sun direction in the viewer's frame: behind the moon at new moon, behind the viewer
    # at full moon, to the right (+u) while waxing.
    sun = np.array([np.sin(phase_angle), 0.0, -np.cos(phase_angle)])
    cos_incidence = u * sun[0] + v * sun[1] + z * sun[2]
    lit = np.clip(cos_incidence / TERMINATOR_SOFTNESS + 0.5, 0, 1)
    lit = lit * lit * (3 - 2 * lit)  # smooth step
    # The moon looks evenly bright up to the terminator (Lommel-Seeliger-like): a mild
    # darkening towards it only.
    shade = lit * (0.75 + 0.25 * np.clip(cos_incidence, 0, 1) ** 0.5)
    light = EARTHSHINE + (1 - EARTHSHINE) * shade
    rgb = colour * light[..., None] * 1.08
    alpha = inside.astype(np.float64) * 255

    image = np.dstack([np.clip(rgb, 0, 255), alpha]).astype(np.uint8)
    picture = Image.fromarray(image, "RGBA")
    # Downsampling premultiplied keeps the rim free of dark fringes.
    premultiplied = Image.fromarray(
        np.dstack([np.clip(rgb * inside[..., None], 0, 255), alpha]).astype(np.uint8), "RGBA")
    small = premultiplied.resize((SIZE, SIZE), Image.LANCZOS)
    a = np.asarray(small).astype(np.float64)
    alpha_small = a[..., 3:4]
    rgb_small = np.where(alpha_small > 0, a[..., :3] * 255 / np.maximum(alpha_small, 1), 0)
    del picture
    return Image.fromarray(
        np.dstack([np.clip(rgb_small, 0, 255), alpha_small]).round().astype(np.uint8), "RGBA")


def bilinear(texture, x, y):
    h, w = texture.shape[:2]
    x0 = np.floor(x).astype(int)
    y0 = np.clip(np.floor(y).astype(int), 0, h - 2)
    fx = (x - x0)[..., None]
    fy = np.clip(y - y0, 0, 1)[..., None]
    x1 = (x0 + 1) % w
    x0 %= w
    top = texture[y0, x0] * (1 - fx) + texture[y0, x1] * fx
    bottom = texture[y0 + 1, x0] * (1 - fx) + texture[y0 + 1, x1] * fx
    return top * (1 - fy) + bottom * fy


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", required=True)
    parser.add_argument("--sheet", help="also write a contact sheet here")
    args = parser.parse_args()

    texture = np.asarray(Image.open(TEXTURE).convert("RGB")).astype(np.float64)
    pictures = []
    with zipfile.ZipFile(args.output, "w", zipfile.ZIP_DEFLATED) as archive:
        for index in range(28):
            picture = render(texture, 2 * np.pi * index / 27)
            pictures.append(picture)
            data = io.BytesIO()
            picture.save(data, "PNG", optimize=True)
            info = zipfile.ZipInfo(f"M{index:02d}.png", date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data.getvalue())
    if args.sheet:
        cell = 128
        sheet = Image.new("RGB", (7 * cell, 4 * cell), (24, 32, 48))
        for index, picture in enumerate(pictures):
            thumb = picture.resize((cell - 8, cell - 8), Image.LANCZOS)
            sheet.paste(thumb, ((index % 7) * cell + 4, (index // 7) * cell + 4), thumb)
        sheet.save(args.sheet, "JPEG", quality=88)


if __name__ == "__main__":
    main()
