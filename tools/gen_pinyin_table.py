#!/usr/bin/env python3
"""Writes readings/PinyinTable.h: the syllable of every Chinese character of GBK.

A character with several readings gets the one in most common use. The
evidence is asked in this order, and a list decides only when its commonest
reading is clearly ahead (at least twice as frequent as the next one):

1. The words of the Android-derived frequency list of Debian's
   rime-data-pinyin-simp (pinyin_simp.dict.yaml): each reading counts the
   frequencies of the words in which the character is read so (茄子 and 番茄
   against 雪茄, 钥匙 against 汤匙). Words give the reading in context, which a
   list of single characters cannot.
2. The kHanyuPinlu counts of Unihan (a reading-frequency dictionary, 3,800
   characters).
3. The single characters of the same Android-derived list.
4. The kMandarin field of Unihan (its first value).

kXHC1983 and the other dictionary fields of Unihan list the readings in page
order, that is alphabetically, so they name no primary reading; they only bound
which readings a frequency list may choose. Tone marks are dropped and u-umlaut
is written v. The readings a name most often has (OVERRIDES) and the few
characters the lists mislead on (EVERYDAY) are fixed by hand.

    apt-get install unicode-data rime-data-pinyin-simp
    python3 tools/gen_pinyin_table.py [Unihan_Readings.txt.bz2 [pinyin_simp.dict.yaml]] \
        > readings/PinyinTable.h
"""
import bz2
import os
import subprocess
import sys
import unicodedata

SOURCE = "/usr/share/unicode/Unihan_Readings.txt.bz2"
FREQUENCIES = "/usr/share/rime-data/pinyin_simp.dict.yaml"
ROW_CELLS = 191  # trail bytes 0x40..0xFE
ROWS = 126  # lead bytes 0x81..0xFE

# Readings fixed by hand; None: the character gets no reading.
OVERRIDES = {
    "啊": "a", "中": "zhong", "国": "guo", "李": "li", "王": "wang", "张": "zhang",
    "陈": "chen", "吕": "lv", "女": "nv", "嗯": "en", "嗲": "dia", "囧": "jiong",
    "龘": "da", "长": "zhang", "行": "hang", "重": "zhong", "曾": "ceng", "单": "dan",
    "解": "jie", "查": "cha", "藏": "cang", "仇": "chou", "区": "qu", "朴": "pu",
    "覃": "tan", "乐": "le", "了": "le", "调": "tiao", "还": "huan", "传": "chuan",
    "参": "can", "都": "dou", "会": "hui", "着": "zhe", "只": "zhi", "地": "di",
    "得": "de", "佛": None, "给": None, "髟": None,
}

# Characters whose everyday reading the frequency lists miss, each for the
# reason given.
EVERYDAY = {
    "镐": "gao",  # 镐头; the word list knows only the name 李昌镐
    "莘": "shen",  # 莘莘学子, 莘县; the word list knows only the place 莘庄
    "栅": "zha",  # 栅栏; the lists count the technical 光栅 and 格栅 higher
    "轧": "ya",  # 轧马路, 倾轧; the word list knows only the mills' 冷轧 and 热轧
    "栎": "li",  # 栎树; yuè is only the place 栎阳
    "钿": "dian",  # 花钿, 螺钿; tián is the Wu word 铜钿
}
# Readings of Unihan's dictionary fields: a frequency list may choose among these.
DICTIONARY_FIELDS = ("kMandarin", "kHanyuPinyin", "kXHC1983", "kTGHZ2013")
CLEAR_LEAD = 2  # the commonest reading must be this many times the next one
# A list decides only on this much evidence: the rare characters' counts in the
# single-character list are too small to tell a reading's use (荑 yi 12, ti 3).
LEAST_COUNT = 20


def chinese_area(lead, trail):
    """GB2312 levels 1 and 2, and the two GBK extension areas of characters."""
    if trail == 0x7F:
        return False
    return ((0xB0 <= lead <= 0xF7 and 0xA1 <= trail <= 0xFE)
            or (0x81 <= lead <= 0xA0 and 0x40 <= trail <= 0xFE)
            or (0xAA <= lead <= 0xFE and 0x40 <= trail <= 0xA0))


def plain_syllable(reading):
    """'zhōng' -> 'zhong', 'lǜ' -> 'lv', 'ê̄' -> 'e'."""
    text = unicodedata.normalize("NFD", reading.lower()).replace("u\u0308", "v")
    text = "".join(c for c in text if not unicodedata.combining(c))
    if not text.isascii() or not text.isalpha():
        raise ValueError(f"unexpected reading {reading!r}")
    return text


def read_unihan(path):
    """kMandarin's first value, kHanyuPinlu's counts and every dictionary reading."""
    mandarin, pinlu, known = {}, {}, {}
    with bz2.open(path, "rt", encoding="utf-8") as source:
        for line in source:
            if line.startswith("#") or not line.strip():
                continue
            code, field, values = line.rstrip("\n").split("\t")
            char = chr(int(code[2:], 16))
            if field == "kHanyuPinlu":
                counts = pinlu.setdefault(char, {})
                for value in values.split():  # "pō(26) bó(11)"
                    reading, count = value.rstrip(")").split("(")
                    syllable = plain_syllable(reading)
                    counts[syllable] = counts.get(syllable, 0) + int(count)
            elif field in DICTIONARY_FIELDS:
                if field == "kMandarin":
                    mandarin[char] = plain_syllable(values.split()[0])
                for value in values.split():  # "0541.070:jiā" or "53198.030:jiā,qié"
                    for reading in value.split(":")[-1].split(","):
                        known.setdefault(char, set()).add(plain_syllable(reading))
    return mandarin, pinlu, known


def read_frequencies(path):
    """Reading counts from the words and from the single characters of the list."""
    words, singles = {}, {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 3 or not fields[2].isdigit():
                continue
            text, readings, count = fields[0], fields[1].split(), int(fields[2])
            if len(readings) != len(text):
                continue
            target = singles if len(text) == 1 else words
            for char, reading in zip(text, readings):
                # The list writes nüè as nue, Unihan's plain form is nve.
                reading = {"nue": "nve", "lue": "lve"}.get(reading, reading)
                counts = target.setdefault(char, {})
                counts[reading] = counts.get(reading, 0) + count
    return words, singles


def clear_leader(counts, allowed):
    """The commonest reading among the allowed ones when it is clearly ahead."""
    ranked = sorted(((n, r) for r, n in counts.items() if r in allowed and n > 0), reverse=True)
    if not ranked or ranked[0][0] < LEAST_COUNT:
        return None
    if len(ranked) > 1 and ranked[0][0] < CLEAR_LEAD * ranked[1][0]:
        return None
    return ranked[0][1]


def in_gb2312(char):
    try:
        return len(char.encode("gb2312")) == 2
    except UnicodeEncodeError:
        return False


def read_simplified_forms(path):
    """Traditional character -> its one simplified form (kSimplifiedVariant)."""
    forms = {}
    with bz2.open(path, "rt", encoding="utf-8") as source:
        for line in source:
            if "\tkSimplifiedVariant\t" not in line:
                continue
            code, _, values = line.rstrip("\n").split("\t")
            if len(values.split()) == 1:
                char, simple = chr(int(code[2:], 16)), chr(int(values[2:], 16))
                if char != simple:
                    forms[char] = simple
    return forms


def choose_readings(unihan_path, frequency_path):
    mandarin, pinlu, known = read_unihan(unihan_path)
    words, singles = read_frequencies(frequency_path)
    readings = {}
    for char, customary in mandarin.items():
        allowed = known.get(char, {customary})
        # The Android-derived list is made for the simplified characters of
        # GB 2312; the few others it holds carry stray readings (説 yue, 鋭 yue).
        lists = (words, pinlu, singles) if in_gb2312(char) else (words, pinlu)
        for counts in lists:
            chosen = clear_leader(counts.get(char, {}), allowed)
            if chosen:
                break
        readings[char] = chosen or customary
    return readings, known


def package_version(package):
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                              capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def main():
    unihan = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    frequencies = sys.argv[2] if len(sys.argv) > 2 else FREQUENCIES
    readings, known = choose_readings(unihan, frequencies)
    readings.update(EVERYDAY)
    for char, syllable in OVERRIDES.items():
        if syllable is None:
            readings.pop(char, None)
        else:
            readings[char] = syllable
    # A traditional form outside GB 2312 reads like its simplified form (長 like
    # 长, 靚 like 靓) where the dictionaries give it that reading.
    variants = os.path.join(os.path.dirname(unihan), "Unihan_Variants.txt.bz2")
    for char, simple in read_simplified_forms(variants).items():
        if char in readings and not in_gb2312(char) and readings.get(simple) in known[char]:
            readings[char] = readings[simple]

    cells = [None] * (ROWS * ROW_CELLS)
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            if not chinese_area(lead, trail):
                continue
            try:
                char = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                continue
            if len(char) == 1 and char in readings:
                cells[(lead - 0x81) * ROW_CELLS + (trail - 0x40)] = readings[char]

    syllables = sorted({s for s in cells if s})
    for s in syllables:
        assert 1 <= len(s) <= 6 and s.isascii() and s.islower(), s
        assert s[0] not in "iuv", s
    number = {s: i + 1 for i, s in enumerate(syllables)}
    filled = sum(1 for s in cells if s)

    out = sys.stdout
    out.write("#pragma once\n")
    out.write("// Generated by tools/gen_pinyin_table.py from Unihan_Readings.txt of Debian's\n")
    out.write(f"// unicode-data {package_version('unicode-data')} and pinyin_simp.dict.yaml of\n")
    out.write(f"// rime-data-pinyin-simp {package_version('rime-data-pinyin-simp')}: each character's most\n")
    out.write("// common reading. Regenerate with\n")
    out.write("//   python3 tools/gen_pinyin_table.py > readings/PinyinTable.h\n")
    out.write(f"// {len(syllables)} syllables; {filled} characters have a reading.\n")
    out.write("#include <array>\n#include <cstdint>\n#include <string_view>\n\n")
    out.write("namespace jx {\n\n")
    out.write("// Syllable k (counted from 1) is PinyinSyllables[k - 1]; no tone marks, u-umlaut as v.\n")
    out.write("// clang-format off\n")
    out.write(f"inline constexpr std::array<std::string_view, {len(syllables)}> PinyinSyllables = {{\n")
    for i in range(0, len(syllables), 10):
        out.write("    " + " ".join(f'"{s}",' for s in syllables[i:i + 10]) + "\n")
    out.write("};\n\n")
    out.write("// The syllable number of every double-byte code, 0 for none: the cell of a code is\n")
    out.write("// (lead - 0x81) * 191 + (trail - 0x40). One line per lead byte.\n")
    out.write(f"inline constexpr std::array<std::uint16_t, {ROWS} * {ROW_CELLS}> PinyinIndex = {{\n")
    for row in range(ROWS):
        values = cells[row * ROW_CELLS:(row + 1) * ROW_CELLS]
        out.write(",".join(str(number[s]) if s else "0" for s in values) + ",\n")
    out.write("};\n// clang-format on\n\n}  // namespace jx\n")
    print(f"{len(syllables)} syllables, {filled} characters", file=sys.stderr)


if __name__ == "__main__":
    main()
