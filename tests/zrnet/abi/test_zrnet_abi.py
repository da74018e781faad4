#!/usr/bin/python3
"""The C interface of libZRNet.so as a foreign caller sees it, through ctypes.

Usage: test_zrnet_abi.py /path/to/libZRNet.so
"""

import base64
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

LIBRARY_PATH = None
ZRNET = None

# The 32 exports in ordinal order, then the memory and message-handler entry points.
EXPECTED_EXPORTS = [
    "SetupTZDBProvider", "IsDaylightSavingTime", "GetTimeZoneInfo", "GetTimeZoneLocalTime",
    "GetUtcAdjust", "GetTimeZoneOffsetFromLocal", "GetTimeZoneOffsetFromUTC",
    "GetTimeZoneOffsetDST", "IsProgramInstalled", "FormatXml", "IsXmlValid", "MergeXml",
    "GetCounties", "GetCountries", "GetPublicHolidaysByYear", "GetPublicHolidaysByDateRange",
    "IsPublicHoliday", "IsPublicHolidayGet", "IsPublicHolidayByCounty", "IsWeekend",
    "GetExifOrientation", "EncryptString", "DecryptString", "GetLatLongFromIPStack",
    "GetLatLongFromIPAPI", "IsInternetAvailable", "IsTaskbarAvailable", "IsProcessRunning",
    "UnixUtcToTimezone", "CSFormatDateTime", "GetGeoNamesTimezone", "ToTitleCase",
    "CoTaskMemAlloc", "CoTaskMemFree", "ZRNetSetMessageHandler",
]


def utf16_argument(text):
    """A NUL-terminated UTF-16 buffer; Linux wchar_t is 4 bytes, so c_wchar_p will not do."""
    return ctypes.create_string_buffer(text.encode("utf-16-le") + b"\0\0")


def take_text(address):
    """Reads a NUL-terminated UTF-16 result unit by unit and frees it with CoTaskMemFree."""
    if not address:
        raise AssertionError("a text export returned null")
    try:
        return read_utf16(address)
    finally:
        ZRNET.CoTaskMemFree(ctypes.c_void_p(address))


def encrypt(text):
    return take_text(ZRNET.EncryptString(utf16_argument(text)))


def decrypt(text):
    return take_text(ZRNET.DecryptString(utf16_argument(text)))


def read_utf16(address):
    """A borrowed NUL-terminated UTF-16 string (for example a message-handler argument)."""
    units = ctypes.cast(address, ctypes.POINTER(ctypes.c_uint16))
    length = 0
    while units[length] != 0:
        length += 1
    return ctypes.string_at(address, 2 * length).decode("utf-16-le", errors="surrogatepass")


MESSAGE_HANDLER = ctypes.CFUNCTYPE(None, ctypes.c_int32, ctypes.c_void_p, ctypes.c_void_p)


def load_library(path):
    library = ctypes.CDLL(path)
    library.CoTaskMemFree.argtypes = [ctypes.c_void_p]
    library.CoTaskMemFree.restype = None
    library.CoTaskMemAlloc.argtypes = [ctypes.c_size_t]
    library.CoTaskMemAlloc.restype = ctypes.c_void_p
    library.ZRNetSetMessageHandler.argtypes = [MESSAGE_HANDLER]
    library.ZRNetSetMessageHandler.restype = None
    for name in ("EncryptString", "DecryptString"):
        function = getattr(library, name)
        function.argtypes = [ctypes.c_void_p]
        function.restype = ctypes.c_void_p  # keeps the pointer so that it can be freed
    return library


class EncryptionTest(unittest.TestCase):
    def test_trimmed_secret_round_trips(self):
        cipher = encrypt("  secret  ")
        self.assertEqual(cipher, encrypt("secret"))
        self.assertEqual(decrypt(cipher), "secret")

    def test_text_that_is_not_encrypted_reads_back_as_itself(self):
        self.assertEqual(decrypt("hello"), "hello")

    def test_same_text_gives_same_base64_of_whole_blocks(self):
        for plain in ("secret", "x", "sixteen letters!", "p\u00e4ss \U0001f511"):
            with self.subTest(plain=plain):
                first = encrypt(plain)
                self.assertEqual(encrypt(plain), first)
                self.assertEqual(len(first) % 4, 0)
                decoded = base64.b64decode(first, validate=True)
                self.assertGreater(len(decoded), 0)
                self.assertEqual(len(decoded) % 16, 0)
                self.assertEqual(decrypt(first), plain)

    def test_blank_text_comes_back_unchanged(self):
        for blank in ("", "   "):
            with self.subTest(blank=blank):
                self.assertEqual(encrypt(blank), blank)
                self.assertEqual(decrypt(blank), blank)

    def test_null_argument_answers_an_empty_text(self):
        self.assertEqual(take_text(ZRNET.EncryptString(None)), "")
        self.assertEqual(take_text(ZRNET.DecryptString(None)), "")


class EncryptFailureTest(unittest.TestCase):
    """A misconfigured initialisation vector: EncryptString reports through the host's
    handler and answers its argument; DecryptString stays silent."""

    def setUp(self):
        hive_dir = os.path.join(os.environ["XDG_CONFIG_HOME"], "Zonara")
        os.makedirs(hive_dir, exist_ok=True)
        self.hive = os.path.join(hive_dir, "user.reg")
        with open(self.hive, "w", encoding="utf-8") as hive:
            hive.write("Windows Registry Editor Version 5.00\n\n"
                       "[Software\\Kestrelworks\\ZRNet]\n"
                       "\"InitVector\"=\"too short\"\n")
        self.messages = []

        def record(icon, caption, text):
            self.messages.append((icon, read_utf16(caption), read_utf16(text)))

        self.handler = MESSAGE_HANDLER(record)  # kept alive while installed
        ZRNET.ZRNetSetMessageHandler(self.handler)

    def tearDown(self):
        ZRNET.ZRNetSetMessageHandler(MESSAGE_HANDLER())
        os.remove(self.hive)

    def test_encrypt_failure_is_reported_and_answers_the_argument(self):
        self.assertEqual(encrypt("  secret  "), "  secret  ")
        self.assertEqual(len(self.messages), 1)
        icon, caption, text = self.messages[0]
        self.assertEqual(icon, 0)  # error
        self.assertEqual(caption, "ZRNet")
        self.assertTrue(text.startswith("EncryptString Error: "), text)

    def test_decrypt_failure_is_silent(self):
        self.assertEqual(decrypt("IZYePNrDkFgHJi+VzDHTSQ=="), "IZYePNrDkFgHJi+VzDHTSQ==")
        self.assertEqual(self.messages, [])


# The text-returning exports that the screen saver imports, with the C types of their
# arguments; all of them answer offline.
TEXT_IMPORTS = {
    "FormatXml": [ctypes.c_void_p],
    "GetCounties": [ctypes.c_void_p],
    "GetCountries": [ctypes.c_void_p],
    "EncryptString": [ctypes.c_void_p],
    "DecryptString": [ctypes.c_void_p],
    "UnixUtcToTimezone": [ctypes.c_int64, ctypes.c_void_p, ctypes.c_int32],
    "CSFormatDateTime": [ctypes.c_double, ctypes.c_void_p, ctypes.c_int32],
    "ToTitleCase": [ctypes.c_void_p, ctypes.c_void_p],
}


def text_export(name):
    function = getattr(ZRNET, name)
    function.argtypes = TEXT_IMPORTS[name]
    function.restype = ctypes.c_void_p
    return function


class CallingContractTest(unittest.TestCase):
    def test_text_results_are_never_null_even_for_absent_arguments(self):
        for name, argument_types in TEXT_IMPORTS.items():
            with self.subTest(export=name):
                absent = [None if kind is ctypes.c_void_p else 0 for kind in argument_types]
                take_text(text_export(name)(*absent))  # raises on null, frees otherwise

    def test_each_call_answers_a_fresh_buffer(self):
        encrypt_string = text_export("EncryptString")
        first = encrypt_string(utf16_argument("secret"))
        second = encrypt_string(utf16_argument("secret"))
        self.assertNotEqual(first, second)
        self.assertEqual(take_text(first), take_text(second))

    def test_bool_argument_with_a_zero_low_byte_counts_as_true(self):
        unix_to_zone = text_export("UnixUtcToTimezone")

        def local_time(use24hour):
            return take_text(unix_to_zone(0, utf16_argument("UTC"), use24hour))

        self.assertNotEqual(local_time(1), local_time(0))
        self.assertEqual(local_time(256), local_time(1))
        self.assertEqual(local_time(-1), local_time(1))


class ExportTableTest(unittest.TestCase):
    def test_exactly_the_interface_is_exported(self):
        nm = shutil.which("nm")
        if nm is None:
            self.skipTest("nm (binutils) is not installed")
        listing = subprocess.run([nm, "-D", "--defined-only", LIBRARY_PATH],
                                 check=True, capture_output=True, text=True).stdout
        exported = {line.split()[-1] for line in listing.splitlines() if line.strip()}
        extra = sorted(exported - set(EXPECTED_EXPORTS))
        missing = sorted(set(EXPECTED_EXPORTS) - exported)
        self.assertEqual(missing, [], "exports missing from libZRNet.so")
        self.assertEqual(extra, [], "symbols beyond the interface leak out of libZRNet.so; "
                         "everything else must stay hidden")

    def test_every_export_resolves_by_name(self):
        for name in EXPECTED_EXPORTS:
            with self.subTest(name=name):
                self.assertTrue(hasattr(ZRNET, name))


def main():
    global LIBRARY_PATH, ZRNET
    if len(sys.argv) < 2:
        sys.exit("usage: test_zrnet_abi.py /path/to/libZRNet.so [unittest arguments]")
    LIBRARY_PATH = sys.argv.pop(1)
    with tempfile.TemporaryDirectory(prefix="zonara-abi-") as home:
        # Settings are read at each call; a private home keeps the user's out.
        os.environ["HOME"] = home
        os.environ["XDG_CONFIG_HOME"] = os.path.join(home, "config")
        os.environ["XDG_CONFIG_DIRS"] = os.path.join(home, "etc")
        ZRNET = load_library(LIBRARY_PATH)
        program = unittest.main(exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
