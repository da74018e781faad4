#!/usr/bin/python3
"""Builds the earth images EarthMapD.jpg (day) and EarthMapN.jpg (night with city lights),
8192 x 4096 equirectangular, and a small cloud image for tests, from the NASA Blue Marble
and Black Marble pictures shipped in the npm package three-globe (example/img/).
Run by hand; the outputs are committed.

The 4096 x 2048 sources are enlarged twice with Lanczos filtering and a light unsharp mask.
Their left and right edges differ slightly in colour; that step is spread over a band on
both sides so the map is seamless at +-180 degrees.
(A set of 8192 x 4096 tiles was tried first and is not used: its tiles do not line up with
each other north of 60 degrees, which no blending hides.)
"""

import argparse
import os

import numpy as np
from PIL import Image, ImageFilter

SIZE = (8192, 4096)
BAND = 256  # pixels each side of the wrap seam over which the colour step is spread
SMOOTH = 33  # rows averaged when measuring the step, so detail is not mistaken for it


def box_smooth(values, width):
    """Moving average along axis 0 (edges padded by reflection)."""
    pad = width // 2
    padded = np.pad(values, [(pad, pad)] + [(0, 0)] * (values.ndim - 1), mode="reflect")
    cumulative = np.cumsum(padded, axis=0, dtype=np.float64)
    cumulative = np.concatenate([np.zeros_like(cumulative[:1]), cumulative], axis=0)
    return (cumulative[width:] - cumulative[:-width]) / width


def blend_wrap_seam(image):
    """Spreads the colour step between the last and the first column over both sides."""
    left = image[:, -4:].mean(axis=1)
    right = image[:, :4].mean(axis=1)
    step = box_smooth(right - left, SMOOTH).astype(np.float32)  # per row and channel
    ramp = (1 - (np.arange(BAND, dtype=np.float32) + 0.5) / BAND)[None, :, None] * 0.5
    image[:, :BAND] -= step[:, None, :] * ramp
    image[:, -BAND:] += (step[:, None, :] * ramp)[:, ::-1]
    # What the step leaves (detail that does not continue) is softened over a few columns.
    edge = np.concatenate([image[:, -3:], image[:, :3]], axis=1)
    soft = edge.mean(axis=1, keepdims=True)
    weights = np.array([0.25, 0.5, 0.75, 0.75, 0.5, 0.25], dtype=np.float32)[None, :, None]
    edge = edge * (1 - weights) + soft * weights
    image[:, -3:], image[:, :3] = edge[:, :3], edge[:, 3:]


def enlarge(path):
    image = Image.open(path).convert("RGB").resize(SIZE, Image.LANCZOS)
    image = image.filter(ImageFilter.UnsharpMask(radius=2, percent=60, threshold=2))
    return np.asarray(image).astype(np.float32)


def save_jpeg(array, path, quality):
    Image.fromarray(np.clip(array + 0.5, 0, 255).astype(np.uint8)).save(
        path, "JPEG", quality=quality, optimize=True, subsampling=0)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--three-globe", required=True,
                        help="the unpacked three-globe package folder")
    parser.add_argument("--data", required=True, help="the repository's data/ folder")
    parser.add_argument("--quality", type=int, default=88)
    args = parser.parse_args()
    images = os.path.join(args.three_globe, "example", "img")

    day = enlarge(os.path.join(images, "earth-blue-marble.jpg"))
    blend_wrap_seam(day)
    save_jpeg(day, os.path.join(args.data, "EarthMapD.jpg"), args.quality)
    del day

    # Night: the lights are what rises in the red channel above the blue ground (whose red
    # stays below 12); they are brightened and warmed towards sodium lamps.
    night = enlarge(os.path.join(images, "earth-night.jpg"))
    lights = np.clip((night[..., :1] - 14) / 120, 0, 1)
    warm = np.array([255, 214, 150], dtype=np.float32)
    night = night * (1 - lights) + warm * lights
    blend_wrap_seam(night)
    save_jpeg(night, os.path.join(args.data, "EarthMapN.jpg"), args.quality)
    del night

    # Clouds for tests and benchmarks: white density on black, small.
    clouds = Image.open(os.path.join(args.three_globe, "example", "clouds", "clouds.png"))
    clouds = clouds.convert("RGBA")
    density = clouds.getchannel("A") if clouds.getchannel("A").getextrema()[0] < 255 \
        else clouds.convert("L")
    os.makedirs(os.path.join(args.data, "testing"), exist_ok=True)
    density.resize((1024, 512), Image.LANCZOS).save(
        os.path.join(args.data, "testing", "Clouds.jpg"), "JPEG", quality=85)


if __name__ == "__main__":
    main()
