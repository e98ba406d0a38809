#!/usr/bin/env python3
"""Fills the Traditional translations of translations/*.ts from their Simplified
sources with OpenCC and the program's own configurations as the build copies
them from data/opencc into bin/opencc (the phrase list for the almanac's words
included): jixing_zh_TW.ts with
jixing-s2tw.json, jixing_zh_HK.ts with jixing-s2hk.json.

An entry a reviewer finished (in Qt Linguist: no type="unfinished") is kept; the
others are converted again, so a change to the phrase list reaches every entry
not yet reviewed. --all converts the finished ones too. A wrong conversion is
fixed in the phrase list, never in the .ts file.

Usage: tools/translate-ts.py [--all] [--build DIR] [file.ts ...]   (default: translations/*.ts)
Run by tools/update-translations.sh after lupdate.
"""
import argparse
import ctypes
import html
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONFIGURATIONS = {"zh_TW": "jixing-s2tw.json", "zh_HK": "jixing-s2hk.json"}


class Converter:
    """libopencc's C interface, as the program uses it."""

    def __init__(self, configuration: pathlib.Path):
        self.lib = ctypes.CDLL("libopencc.so.1.1")
        self.lib.opencc_open.restype = ctypes.c_void_p
        self.lib.opencc_open.argtypes = [ctypes.c_char_p]
        self.lib.opencc_convert_utf8.restype = ctypes.c_void_p
        self.lib.opencc_convert_utf8.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_size_t]
        self.lib.opencc_convert_utf8_free.argtypes = [ctypes.c_void_p]
        self.lib.opencc_error.restype = ctypes.c_char_p
        self.handle = self.lib.opencc_open(str(configuration).encode())
        if self.handle in (None, ctypes.c_void_p(-1).value):
            raise SystemExit(f"{configuration}: {self.lib.opencc_error().decode()}")

    def __call__(self, text: str) -> str:
        data = text.encode()
        result = self.lib.opencc_convert_utf8(self.handle, data, len(data))
        try:
            return ctypes.string_at(result).decode()
        finally:
            self.lib.opencc_convert_utf8_free(result)


MESSAGE = re.compile(r"<message(?:\s[^>]*)?>.*?</message>", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION = re.compile(r'<translation(?: type="(\w+)")?(?:/>|>(.*?)</translation>)', re.S)


def escape(text: str) -> str:
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def fill(path: pathlib.Path, everything: bool, configurations: pathlib.Path) -> int:
    text = path.read_text(encoding="utf-8")
    language = re.search(r'<TS[^>]*\slanguage="([^"]+)"', text)
    if language is None or language.group(1) not in CONFIGURATIONS:
        raise SystemExit(f"{path}: not a translation this script knows (zh_TW or zh_HK)")
    convert = Converter(configurations / CONFIGURATIONS[language.group(1)])
    changed = 0

    def message(match: re.Match) -> str:
        nonlocal changed
        block = match.group(0)
        source, translation = SOURCE.search(block), TRANSLATION.search(block)
        if source is None or translation is None:
            return block
        kind = translation.group(1)
        if kind in ("vanished", "obsolete") or (kind is None and not everything):
            return block
        converted = escape(convert(html.unescape(source.group(1))))
        replacement = f'<translation type="unfinished">{converted}</translation>'
        if translation.group(0) != replacement:
            changed += 1
        return block[:translation.start()] + replacement + block[translation.end():]

    path.write_text(MESSAGE.sub(message, text), encoding="utf-8")
    return changed


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--all", action="store_true",
                        help="convert the entries a reviewer finished as well")
    parser.add_argument("--build", type=pathlib.Path, default=ROOT / "build" / "debug",
                        help="a configured build folder (its bin/opencc holds the configurations)")
    parser.add_argument("files", nargs="*", type=pathlib.Path)
    arguments = parser.parse_args()
    files = arguments.files or sorted((ROOT / "translations").glob("*.ts"))
    configurations = arguments.build / "bin" / "opencc"
    for path in files:
        filled = fill(path, arguments.all, configurations)
        print(f"{path.name}: {filled} translation(s) filled", file=sys.stderr)


if __name__ == "__main__":
    main()
