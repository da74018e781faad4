#!/usr/bin/python3
"""Draws the clock faces and small panel glyphs of the program's resources into
data/resources/ and packs the faces into data/Images.Clocks.

  LHCLOCKS 260 x 260  silver face; date window (184, 117, 216, 143) light, for dark text
  LHCLOCKB 263 x 263  blue face; date window (185, 118, 217, 144) dark, for light-blue text
  LHCLOCKW 267 x 267  white face; the well LHWELLW (26 x 26) goes at (175, 122)
  PANELCH  16 x 16    crosshair: ring and four ticks, every visible pixel exactly D0D0D0,
                      opaque, centred on pixel (7, 7) (the program recolours it by value)
  PANELDST 16 x 16    yellow sun (daylight-saving mark)
  PANELCHB 16 x 16    crosshair of the relocation editor, centred on pixel (8, 8)

The program draws the hands, the day and (silver and blue) the weekday tab left of the
window; faces keep the window and tab area plain. Needs Debian's fonts-roboto-unhinted.
Run by hand; the outputs are committed.
"""

import argparse
import math
import os
import zipfile

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling
FONT_DIR = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"


def font(name, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def radial(size, inner, outer, centre=None, power=1.0):
    """An RGBA image whose colour goes from `inner` at the centre to `outer` at radius 1."""
    n = size
    c = (n - 1) / 2 if centre is None else centre
    y, x = np.mgrid[0:n, 0:n]
    r = np.clip(np.hypot(x - c, y - c) / (n / 2), 0, 1) ** power
    inner, outer = np.array(inner, float), np.array(outer, float)
    rgb = inner[None, None, :] * (1 - r[..., None]) + outer[None, None, :] * r[..., None]
    return Image.fromarray(np.dstack([rgb, np.full((n, n), 255)]).astype(np.uint8), "RGBA")


def brushed(size, light, dark):
    """A conic 'brushed metal' gradient: bright at the upper left and lower right."""
    n = size
    y, x = np.mgrid[0:n, 0:n]
    angle = np.arctan2(y - n / 2, x - n / 2)
    t = 0.5 + 0.5 * np.cos(2 * (angle + math.pi / 4))
    light, dark = np.array(light, float), np.array(dark, float)
    rgb = dark[None, None, :] * (1 - t[..., None]) + light[None, None, :] * t[..., None]
    return Image.fromarray(np.dstack([rgb, np.full((n, n), 255)]).astype(np.uint8), "RGBA")


def disc_mask(size, radius, centre=None):
    c = size / 2 if centre is None else centre
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).ellipse((c - radius, c - radius, c + radius, c + radius), fill=255)
    return mask


def layer(base, overlay, mask):
    out = base.copy()
    out.paste(overlay, (0, 0), mask)
    return out


def ticks(draw, n, c, r_out, r_in, width, colour, skip=()):
    for i in range(n):
        if i in skip:
            continue
        a = 2 * math.pi * i / n
        s, co = math.sin(a), -math.cos(a)
        draw.line((c + r_in * s, c + r_in * co, c + r_out * s, c + r_out * co), fill=colour,
                  width=width)


def baton(draw, c, angle_index, r_out, r_in, half_width, colour, outline=None):
    a = 2 * math.pi * angle_index / 12
    s, co = math.sin(a), -math.cos(a)
    px, py = -co, s  # perpendicular
    pts = [(c + r_in * s + half_width * px, c + r_in * co + half_width * py),
           (c + r_out * s + half_width * px, c + r_out * co + half_width * py),
           (c + r_out * s - half_width * px, c + r_out * co - half_width * py),
           (c + r_in * s - half_width * px, c + r_in * co - half_width * py)]
    draw.polygon(pts, fill=colour, outline=outline)


def centred_text(draw, xy, text, fnt, fill):
    box = draw.textbbox((0, 0), text, font=fnt)
    w, h = box[2] - box[0], box[3] - box[1]
    draw.text((xy[0] - w / 2 - box[0], xy[1] - h / 2 - box[1]), text, font=fnt, fill=fill)


def date_window(image, rect, fill, edge_dark, edge_light):
    """A recessed window at `rect` (final pixels) on the supersampled image."""
    l, t, r, b = [v * SS for v in rect]
    draw = ImageDraw.Draw(image)
    draw.rectangle((l, t, r - 1, b - 1), fill=fill)
    draw.line((l, t, r - 1, t), fill=edge_dark, width=SS)
    draw.line((l, t, l, b - 1), fill=edge_dark, width=SS)
    draw.line((l, b - 1, r - 1, b - 1), fill=edge_light, width=SS)
    draw.line((r - 1, t, r - 1, b - 1), fill=edge_light, width=SS)


def finish(image, size):
    """Downsample and cut the face to its round outline (transparent corners)."""
    small = image.resize((size, size), Image.LANCZOS)
    mask = disc_mask(size * SS, size * SS / 2 - SS * 0.5).resize((size, size), Image.LANCZOS)
    small.putalpha(mask)
    return small


def drop_shadow_ring(size, c, radius, strength):
    shadow = Image.new("L", (size, size), 0)
    ImageDraw.Draw(shadow).ellipse((c - radius, c - radius, c + radius, c + radius),
                                   outline=strength, width=int(radius * 0.03))
    return shadow.filter(ImageFilter.GaussianBlur(radius * 0.02))


def silver_face():
    size = 260
    n = size * SS
    c = n / 2
    face = brushed(n, (236, 238, 240), (150, 154, 160))  # bezel
    inner_bezel = brushed(n, (140, 144, 150), (245, 246, 248))
    face = layer(face, inner_bezel, disc_mask(n, n * 0.465))
    dial = radial(n, (250, 251, 249), (222, 226, 222), power=1.6)
    face = layer(face, dial, disc_mask(n, n * 0.44))
    draw = ImageDraw.Draw(face)
    r_dial = n * 0.44
    # Minute track and hour batons (the 3 o'clock baton is kept short for the window).
    ticks(draw, 60, c, r_dial * 0.97, r_dial * 0.91, SS, (90, 94, 100),
          skip=range(0, 60, 5))
    for i in range(12):
        r_in = r_dial * (0.84 if i == 3 else 0.80 if i % 3 else 0.74)
        baton(draw, c, i, r_dial * 0.97, r_in, SS * (2.6 if i % 3 else 3.6), (64, 64, 64))
    numerals = font("Roboto-Light.ttf", int(n * 0.085))
    for i, text in ((12, "12"), (6, "6"), (9, "9")):
        a = 2 * math.pi * (i % 12) / 12
        rr = r_dial * 0.60
        centred_text(draw, (c + rr * math.sin(a), c - rr * math.cos(a)), text, numerals,
                     (64, 64, 64))
    centred_text(draw, (c, c - r_dial * 0.34), "ZONARA", font("Roboto-Medium.ttf", int(n * 0.032)),
                 (110, 114, 120))
    date_window(face, (184, 117, 216, 143), (252, 252, 250), (150, 150, 150), (255, 255, 255))
    # Weekday tab area stays plain dial.
    return finish(face, size)


def blue_face():
    size = 263
    n = size * SS
    c = n / 2
    face = brushed(n, (200, 214, 226), (70, 86, 104))
    face = layer(face, brushed(n, (40, 60, 84), (150, 176, 200)), disc_mask(n, n * 0.465))
    dial = radial(n, (22, 58, 104), (6, 22, 48), power=1.3)
    face = layer(face, dial, disc_mask(n, n * 0.445))
    draw = ImageDraw.Draw(face)
    r_dial = n * 0.445
    accent = (98, 181, 202)
    ticks(draw, 60, c, r_dial * 0.97, r_dial * 0.92, SS, (120, 170, 196),
          skip=range(0, 60, 5))
    for i in range(12):
        if i == 0:
            # Twin batons at twelve.
            for off in (-0.035, 0.035):
                baton(draw, c, off * 12 / (2 * math.pi), r_dial * 0.97, r_dial * 0.76,
                      SS * 2.4, accent)
            continue
        baton(draw, c, i, r_dial * 0.97, r_dial * (0.84 if i == 3 else 0.78 if i % 3 else 0.72),
              SS * (2.2 if i % 3 else 3.2), accent)
    centred_text(draw, (c, c - r_dial * 0.36), "ZONARA",
                 font("Roboto-Medium.ttf", int(n * 0.034)), accent)
    centred_text(draw, (c, c + r_dial * 0.42), "WORLD TIME",
                 font("Roboto-Light.ttf", int(n * 0.028)), (150, 190, 210))
    date_window(face, (185, 118, 217, 144), (4, 16, 34), (0, 0, 0), (60, 90, 120))
    return finish(face, size)


def white_face():
    size = 267
    n = size * SS
    c = n / 2
    face = radial(n, (255, 255, 255), (255, 255, 255))
    draw = ImageDraw.Draw(face)
    # A slim black case ring and a fine inner ring.
    draw.ellipse((SS, SS, n - SS, n - SS), outline=(20, 20, 20), width=int(n * 0.035))
    draw.ellipse((n * 0.06, n * 0.06, n * 0.94, n * 0.94), outline=(40, 40, 40), width=SS)
    r_dial = n * 0.43
    ticks(draw, 60, c, r_dial * 1.0, r_dial * 0.95, SS, (30, 30, 30), skip=range(0, 60, 5))
    ticks(draw, 12, c, r_dial * 1.0, r_dial * 0.90, int(SS * 2.5), (0, 0, 0))
    numerals = font("Roboto-Regular.ttf", int(n * 0.075))
    for i in range(1, 13):
        if i == 3:
            continue  # the date well sits on that side
        a = 2 * math.pi * i / 12
        rr = r_dial * 0.77
        centred_text(draw, (c + rr * math.sin(a), c - rr * math.cos(a)), str(i), numerals,
                     (0, 0, 0))
    face = finish(face, size)
    # Soft inner shadow under the case ring.
    return face


def well():
    size = 26
    n = size * SS
    image = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, n - 1, n - 1), radius=3 * SS, fill=(120, 120, 120, 255))
    draw.rounded_rectangle((SS, SS, n - 1 - SS, n - 1 - SS), radius=2 * SS,
                           fill=(250, 250, 250, 255))
    # Inner shadow along the top and left: the well is recessed.
    shade = Image.new("L", (n, n), 0)
    ImageDraw.Draw(shade).rectangle((SS, SS, n, int(SS * 3.5)), fill=90)
    ImageDraw.Draw(shade).rectangle((SS, SS, int(SS * 3.5), n), fill=90)
    shade = shade.filter(ImageFilter.GaussianBlur(SS * 1.2))
    dark = Image.new("RGBA", (n, n), (0, 0, 0, 255))
    inner = Image.new("L", (n, n), 0)
    ImageDraw.Draw(inner).rounded_rectangle((SS, SS, n - 1 - SS, n - 1 - SS), radius=2 * SS,
                                            fill=255)
    dark.putalpha(Image.fromarray((np.asarray(shade, float) * np.asarray(inner, float) / 255)
                                  .astype(np.uint8)))
    image = Image.alpha_composite(image, dark)
    return image.resize((size, size), Image.LANCZOS)


def crosshair_exact(colour, centre):
    """Ring and four ticks without anti-aliasing: every visible pixel is exactly `colour`."""
    image = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
    px = image.load()
    cx, cy = centre
    for y in range(16):
        for x in range(16):
            d = math.hypot(x - cx, y - cy)
            on_ring = 3.5 <= d <= 4.6
            on_tick = (x == cx and (d >= 5.5 and d <= 7.5)) or (y == cy and 5.5 <= d <= 7.5)
            if on_ring or on_tick:
                px[x, y] = colour
    return image


def editor_crosshair():
    """Black ring and ticks with a white halo, centred on (8, 8), for any map colour."""
    black = crosshair_exact((0, 0, 0, 255), (8, 8))
    halo_alpha = black.getchannel("A").filter(ImageFilter.MaxFilter(3))
    halo = Image.new("RGBA", (16, 16), (255, 255, 255, 255))
    halo.putalpha(halo_alpha)
    return Image.alpha_composite(halo, black)


def sun_glyph():
    n = 16 * SS
    c = n / 2
    image = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for i in range(8):
        a = 2 * math.pi * i / 8
        s, co = math.sin(a), -math.cos(a)
        draw.line((c + 4.6 * SS * s, c + 4.6 * SS * co, c + 7.2 * SS * s, c + 7.2 * SS * co),
                  fill=(255, 196, 0, 255), width=int(1.6 * SS))
    draw.ellipse((c - 3.6 * SS, c - 3.6 * SS, c + 3.6 * SS, c + 3.6 * SS),
                 fill=(255, 214, 10, 255), outline=(230, 150, 0, 255), width=SS)
    return image.resize((16, 16), Image.LANCZOS)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--data", required=True)
    parser.add_argument("--sheet")
    args = parser.parse_args()
    out = os.path.join(args.data, "resources")
    os.makedirs(out, exist_ok=True)
    images = {
        "LHCLOCKS": silver_face(), "LHCLOCKB": blue_face(), "LHCLOCKW": white_face(),
        "LHWELLW": well(), "PANELCH": crosshair_exact((208, 208, 208, 255), (7, 7)),
        "PANELDST": sun_glyph(), "PANELCHB": editor_crosshair(),
    }
    for name, image in images.items():
        image.save(os.path.join(out, f"{name}.png"), "PNG", optimize=True)
    with zipfile.ZipFile(os.path.join(args.data, "Images.Clocks"), "w",
                         zipfile.ZIP_DEFLATED) as archive:
        for name in ("LHCLOCKS", "LHCLOCKB", "LHCLOCKW", "LHWELLW"):
            info = zipfile.ZipInfo(f"{name}.png", date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(out, f"{name}.png"), "rb") as f:
                archive.writestr(info, f.read())
    if args.sheet:
        write_sheet(args.sheet, images)


def write_sheet(path, images):
    """The faces over a map-like background, each with a sample time and date drawn the way
    the program draws them, and the glyphs enlarged 4x."""
    sheet = Image.new("RGBA", (880, 400), (40, 60, 90, 255))
    draw = ImageDraw.Draw(sheet)
    samples = [("LHCLOCKS", (184, 117, 216, 143), (64, 64, 64), (255, 0, 0)),
               ("LHCLOCKB", (185, 118, 217, 144), (98, 181, 202), (98, 181, 202)),
               ("LHCLOCKW", (175, 122, 201, 148), (0, 0, 0), (255, 0, 0))]
    for i, (name, (l, t, r, b), hand, second) in enumerate(samples):
        face = images[name].copy()
        fd = ImageDraw.Draw(face)
        if name == "LHCLOCKW":
            face.alpha_composite(images["LHWELLW"], (175, 122))
        else:
            fd.line([(l - 30, t + 7), (l, t + 7), (l, t), (r, t), (r, b), (l, b), (l, b - 6),
                     (l - 30, b - 6), (l - 30, t + 7)], fill=hand, width=1)
            centred_text(fd, ((l - 30 + l) / 2, (t + 8 + b - 6) / 2), "MON",
                         font("Roboto-Medium.ttf", 8), second)
        centred_text(fd, ((l + r) / 2, (t + b) / 2), "14", font("Roboto-Regular.ttf", 14), hand)
        s = face.width
        cxy = s / 2
        g = 0.37 * s - (10 if name == "LHCLOCKW" else 0)
        for pos, length, width, colour in ((5 * 10 + 8 / 12 * 5, 0.7 * g, 4, hand),
                                           (8.0, g, 4, hand), (35, g, 1, second)):
            a = pos * 2 * math.pi / 60
            fd.line((cxy - 0.3 * length * math.sin(a), cxy + 0.3 * length * math.cos(a),
                     cxy + length * math.sin(a), cxy - length * math.cos(a)), fill=colour,
                    width=width)
        fd.ellipse((cxy - 4, cxy - 4, cxy + 4, cxy + 4), fill=(249, 11, 5))
        sheet.alpha_composite(face, (10 + i * 290, 10))
    x = 10
    for name in ("LHWELLW", "PANELCH", "PANELDST", "PANELCHB"):
        glyph = images[name]
        big = glyph.resize((glyph.width * 4, glyph.height * 4), Image.NEAREST)
        sheet.alpha_composite(big, (x, 290))
        draw.text((x, 385), name, fill=(255, 255, 255))
        x += big.width + 40
    sheet.convert("RGB").save(path, "PNG", optimize=True)


if __name__ == "__main__":
    main()
