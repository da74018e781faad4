"""Reads an XWD picture (xwd -root) on stdin; prints the share of pixels that are not black
and the number of distinct colours on a coarse grid."""
import struct
import sys

data = sys.stdin.buffer.read()
header = struct.unpack(">25I", data[:100])
header_size, width, height = header[0], header[4], header[5]
bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
if bits_per_pixel != 32:
    sys.exit("xwd_lit: expected 32 bits per pixel, got %d" % bits_per_pixel)
pixels = data[header_size + 12 * ncolors:]
lit = 0
colours = set()
for y in range(height):
    row = pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
    for x in range(0, width, 4):  # every fourth column is plenty
        value = row[4 * x:4 * x + 3]
        lit += value != b"\0\0\0"
        if (x + y) % 97 == 0:
            colours.add(value)
print("%.3f %d" % (lit / (height * ((width + 3) // 4)), len(colours)))
