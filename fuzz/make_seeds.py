#!/usr/bin/python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

Seeds are small on purpose: the fuzzer grows them. They come from the test fixtures, the
system's zoneinfo and a few hand-made documents. Needs cjpeg (libjpeg-turbo-progs) for the
JPEG seeds and the built tzbundle tool (build/<preset>/bin/tzbundle) for the bundle seed.
"""
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
FIXTURES = ROOT / "tests" / "data"
ZONEINFO = pathlib.Path("/usr/share/zoneinfo")


def put(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))


def png(width, height, colour_type, rows, extra_chunks=()):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    raw = b"".join(b"\0" + row for row in rows)
    body = chunk(b"IHDR", header)
    for kind, data in extra_chunks:
        body += chunk(kind, data)
    return b"\x89PNG\r\n\x1a\n" + body + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def small_pngs():
    rgba = png(4, 3, 6, [bytes([x * 60, y * 80, 200, 255 - x * 40] * 1)[:4] * 4 for x, y in
                         [(0, 0), (1, 1), (2, 2)]])
    rgb = png(3, 2, 2, [bytes([10, 20, 30] * 3), bytes([200, 100, 50] * 3)])
    palette = png(2, 2, 3, [b"\0\1", b"\1\0"], [(b"PLTE", bytes([255, 0, 0, 0, 0, 255])),
                                               (b"tRNS", b"\x00")])
    grey = png(2, 1, 0, [b"\x10\xf0"])
    return {"rgba.png": rgba, "rgb.png": rgb, "palette-trns.png": palette, "grey.png": grey}


def jpegs(folder):
    made = {}
    ppm = folder / "tiny.ppm"
    ppm.write_bytes(b"P6 8 4 255\n" + bytes((i * 37) % 256 for i in range(8 * 4 * 3)))
    for name, args in (("baseline.jpg", []), ("progressive.jpg", ["-progressive"]),
                       ("grey.jpg", ["-grayscale"])):
        out = folder / name
        subprocess.run(["cjpeg", *args, "-outfile", str(out), str(ppm)], check=True)
        made[name] = out.read_bytes()
    return made


def exif_jpeg(jpeg, orientation):
    # An APP1 EXIF block with one IFD entry: the orientation tag (0x0112), little-endian.
    tiff = b"II*\0" + struct.pack("<I", 8) + struct.pack("<H", 1) + struct.pack(
        "<HHIHH", 0x0112, 3, 1, orientation, 0) + struct.pack("<I", 0)
    app1 = b"Exif\0\0" + tiff
    return jpeg[:2] + b"\xff\xe1" + struct.pack(">H", len(app1) + 2) + app1 + jpeg[2:]


def place_database():
    def length(value):
        out = bytearray()
        while True:
            low = value & 0x7F
            value >>= 7
            out.append(low | 0x80 if value else low)
            if not value:
                return bytes(out)

    def text(value):
        data = value.encode("utf-8")
        return length(len(data)) + data

    def place(ident, region, iso, name, state, lat, lon, utc, dst, zone):
        out = struct.pack("<iB", ident, region) + text("Country of " + name) + text(iso)
        out += text("State") + text(state) + text(name) + struct.pack("<dd", lat, lon)
        out += text("W") + text("A") + text("Y") + text("O") + struct.pack("<dd", utc, dst)
        out += text(zone) + b"".join(text("t%d" % i) for i in range(22))
        return out

    def country(iso, flag):
        out = text(iso) + text("Name " + iso) + text("Capital") + text("123") + text("CUR")
        out += text("Currency") + text("$") + text("Languages") + text("Right")
        return out + struct.pack("<i", len(flag)) + flag

    body = b"ZONARADB" + struct.pack("<i", 2)
    body += place(1, 5, "CH", "Zürich", "ZH", 47.37, 8.54, 1, 1, "Europe/Zurich")
    body += place(2, 2, "CA", "Montréal", "QC", 45.5, -73.6, -5, 1, "America/Toronto")
    body += struct.pack("<i", 1) + country("CH", small_pngs()["rgb.png"])
    return body


def main():
    if CORPUS.exists():
        shutil.rmtree(CORPUS)
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)

        put("RegistryHiveFuzzer", "user.reg",
            "Windows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Kestrelworks\\Zonara ScreenSaver\\Clocks]\r\n"
            "\"Clock Style\"=dword:00000002\r\n\"Name\"=\"Zürich \\\"Ost\\\"\"\r\n"
            "@=hex:01,02,ff\r\n; a comment\r\n\r\n"
            "[Software\\Kestrelworks\\Zonara ScreenSaver\\General]\r\n\"A\"=dword:1\r\n"
            "[-HKCU\\Software\\Old]\r\n\"Gone\"=-\r\n")
        put("RegistryHiveFuzzer", "damaged.reg",
            "REGEDIT4\n[HKLM\\X\n\"v\"=dword:zz\n\"w\"=hex:1,\\\n  02\n[HKEY_CLASSES_ROOT\\.x]\n@=\"y\"\n")

        put("PlaceDatabaseFuzzer", "two-places.db", place_database())

        for zone in ("Europe/Zurich", "America/Toronto", "Australia/Lord_Howe", "UTC",
                     "America/Sao_Paulo", "Asia/Kolkata"):
            put("TzifFuzzer", zone.replace("/", "_"), (ZONEINFO / zone).read_bytes())
        for number, rule in enumerate((
                "EST5EDT,M3.2.0,M11.1.0", "<+0330>-3:30", "AEST-10AEDT,M10.1.0,M4.1.0/3",
                "IST-1GMT0,M10.5.0,M3.5.0/1", "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
                "XXX3EDT4,0/0,J365/25", "NZST-12NZDT,M9.5.0,M4.1.0/3", "CET-1CEST,J60/2,300")):
            put("PosixTzFuzzer", "rule%d" % number, rule)

        bundle_tool = next(ROOT.glob("build/*/bin/tzbundle"), None)
        if bundle_tool:
            tree = scratch / "zoneinfo"
            for zone in ("Europe/Zurich", "UTC", "America/Toronto"):
                (tree / zone).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy(ZONEINFO / zone, tree / zone)
            out = scratch / "small.nzd"
            result = subprocess.run([str(bundle_tool), "--data-version", "2026z", "--output",
                                     str(out), str(tree)], capture_output=True)
            if result.returncode == 0 and out.exists():
                put("TzdbBundleFuzzer", "small.nzd", out.read_bytes())
            else:
                print("tzbundle:", result.stderr.decode(errors="replace"), file=sys.stderr)

        weather = FIXTURES / "weather"
        for target, current, forecast in (("WeatherOwmFuzzer", "owm_current.json", "owm_forecast.json"),
                                          ("WeatherTwcFuzzer", "twc_current.json", "twc_forecast.json"),
                                          ("WeatherTioFuzzer", "tio_current.json", "tio_daily.json")):
            put(target, "fixture", (weather / current).read_bytes() + b"\n----\n" +
                (weather / forecast).read_bytes())
            put(target, "empty-objects", "{}\n----\n{}")
        put("WeatherXmlFuzzer", "xoap.xml", (weather / "xoap.xml").read_bytes())

        location = FIXTURES / "location"
        for target, names in (("GeoCodeGoogleFuzzer", ("google_geocode.json", "google_zero_results.json",
                                                       "google_request_denied.json")),
                              ("GeoCodeBingFuzzer", ("bing_locations.json", "bing_no_resource_sets.json",
                                                     "bing_unauthorized.json")),
                              ("GeoCodeMapboxFuzzer", ("mapbox_places.json", "mapbox_unauthorized.json")),
                              ("CitySearchTwcFuzzer", ("twc_search.xml",)),
                              ("CitySearchOwmFuzzer", ("owm_find.json",)),
                              ("CitySearchTwcoFuzzer", ("twco_location_search.json", "twco_not_found.json")),
                              ("CitySearchGeoNamesFuzzer", ("geonames_search.json",
                                                            "geonames_account_error.json"))):
            for name in names:
                put(target, name, (location / name).read_bytes())

        put("IpLocationFuzzer", "ipstack.json",
            '{"ip":"203.0.113.7","city":"Montréal","region_name":"Quebec","country_name":"Canada",'
            '"zip":"H2X","latitude":45.5,"longitude":-73.6,"location":{"languages":'
            '[{"code":"fr","name":"French","native":"Français"}],"is_eu":false}}')
        put("IpLocationFuzzer", "ipapi.json",
            '{"ip":"203.0.113.7","city":"Zürich","region":"Zurich","country_name":"Switzerland",'
            '"postal":"8001","latitude":47.37,"longitude":"8.54","in_eu":false,'
            '"country_area":41290.0,"country_population":8500000}')

        util = FIXTURES / "util"
        put("XmlToolsFuzzer", "namespaced", (util / "namespaced-weather.xml").read_bytes() +
            b"\n----\n<extra a=\"1\"><b>x</b></extra>")
        put("XmlToolsFuzzer", "entities", "<?xml version=\"1.0\"?><r>&amp;&#x41;<![CDATA[c]]>"
            "<!-- c --></r>\n----\n<r2/>")

        made = jpegs(scratch)
        for name, data in made.items():
            put("JpegFuzzer", name, data)
        for orientation in (1, 6, 8):
            put("ExifFuzzer", "orientation%d.jpg" % orientation,
                exif_jpeg(made["baseline.jpg"], orientation))

        for name, data in small_pngs().items():
            put("PngFuzzer", name, data)

        archive = scratch / "Images.Test"
        with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as out:
            for entry, data in zip(("0.png", "1.png", "Moon00.png"), small_pngs().values()):
                out.writestr(entry, data)
        put("ImageArchiveFuzzer", "Images.Test", archive.read_bytes())
        with zipfile.ZipFile(archive, "w", zipfile.ZIP_STORED) as out:
            out.writestr("0.png", small_pngs()["rgb.png"])
        put("ImageArchiveFuzzer", "stored.zip", archive.read_bytes())

        for number, args in enumerate((["/s"], ["-p", "12345"], ["/c:0x3a00001"], ["/p:77"],
                                       ["XSW=0x1200007", "--root"], ["s"], ["/x"], [],
                                       ["-window-id", "0x400003", "-root"], ["/C", "99"])):
            put("CommandLineFuzzer", "args%d" % number, "\0".join(args))

        for number, (first, second) in enumerate((("Europe/Zurich", "x"), ("CA", "QC"),
                                                  ("US", "NY"), ("dd.MM.yyyy hh:mm tt", "de"),
                                                  ("hello world", "en-US"), ("DE", "BY"))):
            data = bytes([number * 23 % 256, number * 7 % 256]) + (
                first + "\u0001" + second).encode("utf-16-le")
            put("ZRNetExportsFuzzer", "texts%d" % number, data)
        put("ZRNetExportsFuzzer", "lone-surrogates", b"\x05\x03" + b"\x00\xd8\x41\x00\x00\xdc\x00\x00Z\x00")


if __name__ == "__main__":
    main()
