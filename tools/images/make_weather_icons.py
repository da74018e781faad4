#!/usr/bin/python3
"""Builds the seven weather icon archives data/Images.Weather.<set>: "0.png" .. "47.png" in
the condition numbering of the weather model (0 tornado ... 47 night thunderstorm), "na.png",
and the wind symbols "Wind_<dir>.png" (white) and "Wind_<dir>_B.png" (black) for the eight
compass directions. Rasterised with rsvg-convert from MIT/OFL SVG sets on npm:

  Colour   @bybas/weather-icons design/fill/export (colour)
  Colour2  @yr/weather-symbols dist/svg (colour; its "32.png" is also the sun on the map),
           with @bybas fill for what it lacks (wind, dust, haze, heat, cold, n/a)
  Gray     the Colour set desaturated
  Flat     @bybas/weather-icons design/line/export (flat line icons)
  B&W      @iconify-json/wi glyphs, white with a black outline
  V5       qweather-icons filled glyphs (wi glyphs where it has none), pale blue-white
  Simple   @iconify-json/wi glyphs in light grey

No set has freezing rain, flurries or ice pellets: sleet, light snow and hail stand in.
Run by hand; the outputs are committed.
"""

import argparse
import io
import json
import os
import subprocess
import zipfile

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

ICON = 448  # the weather panel's main icon at scale 4 (2 x 56 logical pixels x 4)
WIND = 32  # wind symbols are drawn at their own size times the scale
DIRECTIONS = ["N", "NE", "E", "SE", "S", "SW", "W", "NW"]

# Condition code -> icon name, per source.
BYBAS = {
    0: "tornado", 1: "hurricane", 2: "hurricane", 3: "thunderstorms-rain", 4: "thunderstorms",
    5: "sleet", 6: "sleet", 7: "sleet", 8: "sleet", 9: "drizzle", 10: "sleet", 11: "drizzle",
    12: "rain", 13: "snowflake", 14: "snow", 15: "snow", 16: "snow", 17: "hail", 18: "sleet",
    19: "dust", 20: "fog", 21: "haze", 22: "smoke", 23: "wind", 24: "wind",
    25: "thermometer-colder", 26: "cloudy", 27: "overcast-night", 28: "overcast-day",
    29: "partly-cloudy-night", 30: "partly-cloudy-day", 31: "clear-night", 32: "clear-day",
    33: "starry-night", 34: "partly-cloudy-day", 35: "sleet", 36: "thermometer-warmer",
    37: "thunderstorms-day", 38: "thunderstorms-day-rain", 39: "partly-cloudy-day-rain",
    40: "rain", 41: "partly-cloudy-day-snow", 42: "snow", 43: "snow", 44: "partly-cloudy-day",
    45: "partly-cloudy-night-rain", 46: "partly-cloudy-night-snow",
    47: "thunderstorms-night-rain", "na": "not-available"}
YR = {
    3: "11", 4: "22", 5: "12", 6: "12", 7: "12", 8: "47", 9: "46", 10: "47", 11: "46", 12: "09",
    13: "49", 14: "49", 15: "13", 16: "13", 17: "48", 18: "12", 20: "15", 26: "04", 27: "03n",
    28: "03d", 29: "02n", 30: "02d", 31: "01n", 32: "01d", 33: "02n", 34: "02d", 35: "47",
    37: "06d", 38: "06d", 39: "05d", 40: "10", 41: "08d", 42: "50", 43: "50", 44: "03d",
    45: "05n", 46: "08n", 47: "06n"}
WI = {
    0: "tornado", 1: "hurricane", 2: "hurricane", 3: "thunderstorm", 4: "thunderstorm",
    5: "rain-mix", 6: "sleet", 7: "sleet", 8: "sleet", 9: "sprinkle", 10: "sleet",
    11: "sprinkle", 12: "rain", 13: "snow", 14: "snow", 15: "snow-wind", 16: "snow",
    17: "hail", 18: "rain-mix", 19: "dust", 20: "fog", 21: "day-haze", 22: "smoke",
    23: "strong-wind", 24: "windy", 25: "snowflake-cold", 26: "cloudy",
    27: "night-alt-cloudy", 28: "day-cloudy", 29: "night-alt-partly-cloudy",
    30: "day-sunny-overcast", 31: "night-clear", 32: "day-sunny",
    33: "night-alt-partly-cloudy", 34: "day-sunny-overcast", 35: "sleet", 36: "hot",
    37: "day-thunderstorm", 38: "day-storm-showers", 39: "day-showers", 40: "rain",
    41: "day-snow", 42: "snow", 43: "snow-wind", 44: "day-cloudy", 45: "night-alt-showers",
    46: "night-alt-snow", 47: "night-alt-thunderstorm", "na": "na"}
QWEATHER = {
    3: "303", 4: "302", 5: "405", 6: "404", 7: "404", 8: "313", 9: "309", 10: "313",
    11: "305", 12: "306", 13: "407", 14: "400", 15: "403", 16: "401", 17: "304", 18: "405",
    19: "504", 20: "501", 21: "502", 25: "901", 26: "104", 27: "151", 28: "101", 29: "153",
    30: "103", 31: "150", 32: "100", 33: "152", 34: "102", 35: "313", 36: "900", 37: "302",
    38: "302", 39: "300", 40: "307", 41: "406", 42: "402", 43: "403", 44: "103", 45: "350",
    46: "457", 47: "302", "na": "999"}

CODES = list(range(48)) + ["na"]


def rasterise(svg_bytes, size):
    png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size),
                          "--keep-aspect-ratio"], input=svg_bytes, check=True,
                         capture_output=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    canvas = Image.new("RGBA", (size, size))
    canvas.paste(image, ((size - image.width) // 2, (size - image.height) // 2))
    return canvas


class Sources:
    def __init__(self, npm):
        self.npm = npm
        with open(os.path.join(npm, "iconify-json-wi", "package", "icons.json")) as f:
            self.wi = json.load(f)

    def path(self, package, *parts):
        return os.path.join(self.npm, package, "package", *parts)

    def bybas(self, style, name):
        with open(self.path("bybas-weather-icons", "design", style, "export",
                            f"wi_{name}.svg"), "rb") as f:
            return rasterise(f.read(), ICON)

    def yr(self, name):
        with open(self.path("yr-weather-symbols", "dist", "svg", f"{name}.svg"), "rb") as f:
            # The symbols fill their square; a margin matches the other sets' weight.
            return with_margin(rasterise(f.read(), ICON), 0.08)

    def wi_glyph(self, name, colour):
        icon = self.wi["icons"][name]
        w = icon.get("width", self.wi.get("width", 24))
        h = icon.get("height", self.wi.get("height", 24))
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" '
               f'style="color:{colour}">{icon["body"]}</svg>')
        return rasterise(svg.replace("currentColor", colour).encode(), ICON)

    def qweather(self, name, colour):
        for variant in (f"{name}-fill.svg", f"{name}.svg"):
            path = self.path("qweather-icons", "icons", variant)
            if os.path.exists(path):
                with open(path, "rb") as f:
                    svg = f.read().decode().replace("currentColor", colour)
                return with_margin(rasterise(svg.encode(), ICON), 0.14)
        raise FileNotFoundError(name)


def with_margin(image, fraction):
    size = image.width
    inner = round(size * (1 - 2 * fraction))
    canvas = Image.new("RGBA", (size, size))
    small = image.resize((inner, inner), Image.LANCZOS)
    canvas.paste(small, ((size - inner) // 2, (size - inner) // 2))
    return canvas


def outlined(glyph, outline_colour, width):
    """The glyph over a rim of outline_colour `width` pixels wide."""
    alpha = glyph.getchannel("A")
    rim = alpha.filter(ImageFilter.MaxFilter(2 * width + 1))
    rim = rim.filter(ImageFilter.GaussianBlur(1))
    base = Image.new("RGBA", glyph.size, outline_colour)
    base.putalpha(rim)
    return Image.alpha_composite(base, glyph)


def shadowed(glyph, offset=6, blur=6, opacity=150):
    alpha = glyph.getchannel("A").point(lambda a: a * opacity // 255)
    shadow = Image.new("RGBA", glyph.size, (0, 0, 0, 0))
    dark = Image.new("RGBA", glyph.size, (10, 20, 40, 255))
    dark.putalpha(ImageChops.offset(alpha, offset, offset).filter(ImageFilter.GaussianBlur(blur)))
    shadow = Image.alpha_composite(shadow, dark)
    return Image.alpha_composite(shadow, glyph)


def desaturated(image):
    grey = ImageOps.grayscale(image.convert("RGB"))
    grey = grey.point(lambda v: min(255, int(v * 1.05 + 12)))
    result = Image.merge("RGBA", (grey, grey, grey, image.getchannel("A")))
    return result


def wind_symbol(direction, colour):
    """An arrow pointing where the wind blows to: a north wind points down."""
    scale = 8
    size = WIND * scale
    image = Image.new("RGBA", (size, size))
    draw = ImageDraw.Draw(image)
    c = size / 2
    # Arrow pointing up, then rotated: head triangle and a shaft.
    head = [(c, size * 0.08), (c + size * 0.30, size * 0.50), (c + size * 0.10, size * 0.46),
            (c + size * 0.10, size * 0.92), (c - size * 0.10, size * 0.92),
            (c - size * 0.10, size * 0.46), (c - size * 0.30, size * 0.50)]
    draw.polygon(head, fill=colour)
    blowing_to = (DIRECTIONS.index(direction) * 45 + 180) % 360  # degrees clockwise from up
    image = image.rotate(-blowing_to, resample=Image.BICUBIC)
    return image.resize((WIND, WIND), Image.LANCZOS)


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--npm", required=True, help="folder with the unpacked npm packages "
                        "as <name>/package (bybas-weather-icons, yr-weather-symbols, "
                        "iconify-json-wi, qweather-icons)")
    parser.add_argument("--data", required=True)
    parser.add_argument("--sheet", help="contact sheet output")
    args = parser.parse_args()
    src = Sources(args.npm)

    colour = {code: src.bybas("fill", BYBAS[code]) for code in CODES}
    sets = {
        "Colour": colour,
        "Colour2": {code: src.yr(YR[code]) if code in YR else colour[code] for code in CODES},
        "Gray": {code: desaturated(colour[code]) for code in CODES},
        "Flat": {code: src.bybas("line", BYBAS[code]) for code in CODES},
        "B&W": {code: outlined(src.wi_glyph(WI[code], "#ffffff"), (0, 0, 0, 255), 10)
                for code in CODES},
        "V5": {code: shadowed(src.qweather(QWEATHER[code], "#eef4ff") if code in QWEATHER
                              else src.wi_glyph(WI[code], "#eef4ff")) for code in CODES},
        "Simple": {code: src.wi_glyph(WI[code], "#d8d8d8") for code in CODES},
    }
    wind = {}
    for direction in DIRECTIONS:
        wind[f"Wind_{direction}.png"] = png_bytes(wind_symbol(direction, (255, 255, 255, 255)))
        wind[f"Wind_{direction}_B.png"] = png_bytes(wind_symbol(direction, (0, 0, 0, 255)))

    for set_name, icons in sets.items():
        path = os.path.join(args.data, f"Images.Weather.{set_name}")
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
            for code in CODES:
                write_entry(archive, f"{code}.png", png_bytes(icons[code]))
            for entry, data in wind.items():
                write_entry(archive, entry, data)

    if args.sheet:
        write_sheet(args.sheet, sets, wind)


def write_entry(archive, name, data):
    info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
    info.compress_type = zipfile.ZIP_DEFLATED
    archive.writestr(info, data)


def write_sheet(path, sets, wind):
    cell = 56
    columns = len(CODES) + 2
    sheet = Image.new("RGB", (columns * cell, 14 + len(sets) * cell + 40), (58, 84, 120))
    draw = ImageDraw.Draw(sheet)
    for column, code in enumerate(CODES):
        draw.text((column * cell + 4, 2), str(code), fill=(255, 255, 255))
    for row, (name, icons) in enumerate(sets.items()):
        y = 14 + row * cell
        for column, code in enumerate(CODES):
            icon = icons[code].resize((cell - 6, cell - 6), Image.LANCZOS)
            sheet.paste(icon, (column * cell + 3, y + 3), icon)
        draw.text(((columns - 2) * cell + 4, y + 20), name, fill=(255, 255, 255))
    y = 14 + len(sets) * cell
    for i, direction in enumerate(DIRECTIONS):
        for j, suffix in enumerate(("", "_B")):
            icon = Image.open(io.BytesIO(wind[f"Wind_{direction}{suffix}.png"]))
            sheet.paste(icon, ((2 * i + j) * 36 + 4, y + 4), icon)
    sheet.save(path, "PNG", optimize=True)


if __name__ == "__main__":
    main()
