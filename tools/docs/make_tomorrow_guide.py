#!/usr/bin/python3
"""Writes data/Tomorrow_Configuration_Process.pdf, the guide the key prompt offers: how to
get a Tomorrow.io API key and enter it in Zonara. A small self-contained PDF writer (standard
Helvetica fonts, no embedded files). Run by hand; the output is committed."""

import argparse
import textwrap

TITLE = "Getting a Tomorrow.io API key for Zonara"

# (kind, text): "h" heading, "p" paragraph, "n" numbered step, "q" quoted program text.
CONTENT = [
    ("p", "Zonara's weather panel takes current conditions and the three-day forecast from "
          "the Tomorrow.io weather service. The service has a free plan, but every user needs "
          "a personal API key: a code of 32 letters and digits that identifies you to the "
          "service. Getting one takes about five minutes."),
    ("h", "1. Create a free Tomorrow.io account"),
    ("n", "Open the Tomorrow.io website (tomorrow.io) in your browser. When Zonara asks "
          "whether you want to read this guide, answering \"No\" opens the website for you."),
    ("n", "Choose to sign up and pick the free plan. Enter your e-mail address and a password, "
          "or sign up with an existing account where the site offers it."),
    ("n", "Confirm your e-mail address with the link Tomorrow.io sends you, then sign in."),
    ("h", "2. Copy your API key"),
    ("n", "After signing in, open the developer area of your account (API management). Your "
          "secret API key is shown there; a free account gets one automatically."),
    ("n", "Copy the whole key to the clipboard. It is 32 characters long; take care not to "
          "copy spaces before or after it."),
    ("h", "3. Enter the key in Zonara"),
    ("n", "Open Zonara's preferences (the screen saver's settings) and go to the page "
          "\"Weather (Options)\"."),
    ("n", "Paste the key into the \"API Key\" box. Zonara tests the key as soon as it has 32 "
          "characters. When the test succeeds you see:"),
    ("q", "Your API key tested successfully with the weather service."),
    ("n", "Click \"SEARCH\" to look up your city and choose it from the list."),
    ("n", "On the page \"Weather (Display)\", tick \"Show Weather\" and confirm the "
          "preferences with OK. The weather panel appears the next time the screen saver "
          "starts."),
    ("h", "If the key does not work"),
    ("p", "If Zonara answers \"The API key you have entered does not seem be working\", check "
          "that the whole key was copied without spaces and try again. A key that was just "
          "created can take a few minutes before the service accepts it. The key is stored "
          "encrypted in your Zonara settings; you only need to enter it once."),
    ("h", "Good to know"),
    ("p", "The free plan limits the number of requests per hour and per day. Zonara asks for "
          "new weather only when the update interval set on the weather pages has passed, "
          "and keeps the last reply in a cache, so one screen saver stays well within the "
          "limits. If you run Zonara on several computers, an update interval of 30 minutes "
          "or more is a good choice."),
]

PAGE_W, PAGE_H = 595, 842  # A4 in points
MARGIN = 64
STYLES = {"title": ("F2", 20, 30), "h": ("F2", 13, 20), "p": ("F1", 11, 15.5),
          "n": ("F1", 11, 15.5), "q": ("F3", 11, 15.5)}
CHARS_PER_LINE = {"p": 86, "n": 80, "q": 76}


def escape(text):
    return (text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
            .encode("cp1252"))


def layout():
    """Lines as (font, size, x, y, text) on pages."""
    pages, lines = [], []
    y = PAGE_H - MARGIN

    def emit(style, text, x):
        nonlocal y, lines
        font, size, leading = STYLES[style]
        if y - leading < MARGIN:
            pages.append(lines)
            lines, y = [], PAGE_H - MARGIN
        y -= leading
        lines.append((font, size, x, y, text))

    emit("title", TITLE, MARGIN)
    y -= 6
    step = 0
    for kind, text in CONTENT:
        if kind == "h":
            y -= 8
            emit("h", text, MARGIN)
            step = 0
            continue
        indent = MARGIN
        prefix = ""
        if kind == "n":
            step += 1
            prefix = f"{step}."
            indent = MARGIN + 22
        if kind == "q":
            indent = MARGIN + 40
            text = f"\u201c{text}\u201d"
        wrapped = textwrap.wrap(text, CHARS_PER_LINE[kind])
        for i, line in enumerate(wrapped):
            if i == 0 and prefix:
                emit(kind, prefix, MARGIN + 6)
                y += STYLES[kind][2]  # same line as the number
            emit(kind, line, indent)
        y -= 5
    pages.append(lines)
    return pages


def build_pdf(pages):
    objects = []

    def add(body):
        objects.append(body)
        return len(objects)

    catalog = add(None)
    page_tree = add(None)
    fonts = {name: add(f"<< /Type /Font /Subtype /Type1 /BaseFont /{base} "
                       f"/Encoding /WinAnsiEncoding >>".encode())
             for name, base in (("F1", "Helvetica"), ("F2", "Helvetica-Bold"),
                                ("F3", "Helvetica-Oblique"))}
    font_dict = " ".join(f"/{n} {i} 0 R" for n, i in fonts.items())
    page_ids = []
    for number, lines in enumerate(pages, start=1):
        stream = bytearray()
        for font, size, x, y, text in lines:
            stream += f"BT /{font} {size} Tf {x:.1f} {y:.1f} Td (".encode()
            stream += escape(text) + b") Tj ET\n"
        footer = f"Zonara - Tomorrow.io API key - page {number} of {len(pages)}"
        stream += f"BT /F1 8 Tf {MARGIN} 36 Td (".encode() + escape(footer) + b") Tj ET\n"
        content = add(b"<< /Length " + str(len(stream)).encode() + b" >>\nstream\n" +
                      bytes(stream) + b"endstream")
        page_ids.append(add(f"<< /Type /Page /Parent {page_tree} 0 R /MediaBox [0 0 {PAGE_W} "
                            f"{PAGE_H}] /Resources << /Font << {font_dict} >> >> "
                            f"/Contents {content} 0 R >>".encode()))
    objects[catalog - 1] = f"<< /Type /Catalog /Pages {page_tree} 0 R >>".encode()
    kids = " ".join(f"{i} 0 R" for i in page_ids)
    objects[page_tree - 1] = f"<< /Type /Pages /Kids [{kids}] /Count {len(page_ids)} >>".encode()
    info = add(b"<< /Title (" + escape(TITLE) + b") /Producer (Zonara tools) >>")

    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += f"{number} 0 obj\n".encode() + body + b"\nendobj\n"
    xref = len(out)
    out += f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode()
    for offset in offsets:
        out += f"{offset:010d} 00000 n \n".encode()
    out += (f"trailer\n<< /Size {len(objects) + 1} /Root {catalog} 0 R /Info {info} 0 R >>\n"
            f"startxref\n{xref}\n%%EOF\n").encode()
    return bytes(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    with open(args.output, "wb") as f:
        f.write(build_pdf(layout()))


if __name__ == "__main__":
    main()
