#!/usr/bin/python3
"""Contact sheet of the earth images: both maps, then crops at full size (the +-180 degree
seam is the left one of each crop row)."""
import sys

from PIL import Image

Image.MAX_IMAGE_PIXELS = None


def wrap(image, y):
    w = image.width
    crop = Image.new("RGB", (512, 512))
    crop.paste(image.crop((w - 256, y - 256, w, y + 256)), (0, 0))
    crop.paste(image.crop((0, y - 256, 256, y + 256)), (256, 0))
    return crop


def main(data, out):
    day = Image.open(f"{data}/EarthMapD.jpg")
    night = Image.open(f"{data}/EarthMapN.jpg")
    sheet = Image.new("RGB", (2048, 1536))
    sheet.paste(day.resize((1024, 512), Image.LANCZOS), (0, 0))
    sheet.paste(night.resize((1024, 512), Image.LANCZOS), (1024, 0))
    for i, crop in enumerate([wrap(day, 1000), day.crop((4000, 1000, 4512, 1512)),
                              day.crop((2100, 1200, 2612, 1712)),
                              day.crop((7200, 2600, 7712, 3112))]):
        sheet.paste(crop, (i * 512, 512))
    for i, crop in enumerate([wrap(night, 800), night.crop((4096, 900, 4608, 1412)),
                              night.crop((2200, 1100, 2712, 1612)),
                              night.crop((6400, 1100, 6912, 1612))]):
        sheet.paste(crop, (i * 512, 1024))
    sheet.save(out, "JPEG", quality=85)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
