"""The text generator's checks, and the soundness of the translations that it compiles."""

import contextlib
import io
import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

import generate_texts  # noqa: E402
from generate_texts import LANGUAGES  # noqa: E402

SOUND_FILE = '# A comment.\nhello =\n    " Hi \\"you\\"\\n"\n    "there\\u00A0"\nland[0] = "a"\nland[1] = "b"\n'


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.texts = Path(folder.name, "texts")
        self.out = Path(folder.name, "out")
        for language in LANGUAGES:
            (self.texts / language).mkdir(parents=True)
            self.write(f"{language}/menu.txt", SOUND_FILE)
        self.write("tables.txt", "[rows]\nland = 2\n")

    def write(self, name, text):
        (self.texts / name).write_text(text, encoding="utf-8")

    def generate(self):
        with contextlib.redirect_stderr(io.StringIO()) as errors:
            status = generate_texts.main([str(self.texts), str(self.out)])
        return status, errors.getvalue()

    def test_a_faulty_cell_fails_with_its_file_and_key_and_writes_nothing(self):
        cases = [
            ('land[1] = "b"\n', "", "land[1]: missing"),
            ("hello =", "hallo =", "hello: missing"),
            ('"b"', '" \\n"', "land[1]: empty"),
            ('"b"', "", "land[1]: empty"),
            ('"b"', '"b"\nland[0] = "c"', "land[0]: duplicate"),
            ('"b"', '"b"\nland[2] = "c"', "land[2]: surplus"),
            ('"b"', '"b"\nbye = "c"', "bye: surplus"),
            ('"b"', '"b" c"', "land[1]: expected"),
            ('"b"', '"b\\u0000"', "land[1]: expected"),
        ]
        for old, new, message in cases:
            with self.subTest(new=new, message=message):
                self.write("de/menu.txt", SOUND_FILE.replace(old, new))
                status, errors = self.generate()
                self.assertEqual(status, 1)
                self.assertRegex(errors, r"de/menu\.txt(:\d+)?: " + re.escape(message))
                self.assertFalse(self.out.exists())

    def test_a_faulty_declaration_fails_with_its_key(self):
        for tables, message in [
            ("[rows]\nland = 3\n", "en/menu.txt: land[2]: missing"),
            ("[rows]\nland = 0\n", "tables.txt: land: expected"),
            ("[lists]\nland = 2 landRu landEn\n", "tables.txt: land: expected"),
        ]:
            with self.subTest(tables):
                self.write("tables.txt", tables)
                status, errors = self.generate()
                self.assertEqual(status, 1)
                self.assertIn(message, errors)

    def test_a_new_topic_file_needs_all_languages_and_no_other_edit(self):
        self.write("en/tutorial.txt", 'page = "One"\n')
        self.assertIn("pl/tutorial.txt: page: missing", self.generate()[1])
        for language in LANGUAGES:
            self.write(f"{language}/tutorial.txt", 'page = "One"\n')
        self.assertEqual(self.generate(), (0, ""))
        self.assertIn("TextTable page;", (self.out / "localisation/translate_data.hpp").read_text("utf-8"))

    def test_a_file_saved_on_windows_reads_the_same(self):
        self.write("de/menu.txt", "\ufeff" + SOUND_FILE.replace("\n", "\r\n"))
        self.assertEqual(generate_texts.load(self.texts).cells["de"]["hello"].text, ' Hi "you"\nthere\u00a0')

    def test_rewording_a_text_rewrites_the_source_but_not_the_header(self):
        self.generate()
        header, source = (self.out / f"localisation/translate_data.{suffix}" for suffix in ("hpp", "cpp"))
        os.utime(header, (1, 1))
        self.write("de/menu.txt", SOUND_FILE.replace('"b"', '"Wüste"'))
        self.generate()
        self.assertEqual(header.stat().st_mtime, 1)
        self.assertIn('"Wüste"', source.read_text("utf-8"))


# Proper names, and words that the language spells as English does.
SAME_AS_ENGLISH = {
    "es": {"1894 S Barber Dime", "Australia", "Total"},
    "de": {"1894 S Barber Dime", "Expedition", "Museum", "Portugal - Escudo 1521"},
    "pt": {"1894 S Barber Dime", "Total"},
    "fr": {"Europe", "France - Louis IX, 1270", "Total", "Village"},
    "it": {"Africa", "Australia", "Australia - 3 pence 1942"},
    "pl": {"Australia"},
}

# Short forms that are usual on a coin's label, where CLDR gives an official name or none.
SHORT_COUNTRY_NAMES = {"Congo", "Brunei", "Eswatini", "Hong Kong", "Macau", "Macedonia", "Myanmar", "OECS", "Panama",
                       "USA", "Vatican", "Yugoslavia"}

CLDR = Path("/usr/share/unicode/cldr/common/main")


def glyphs_of(family):
    listing = subprocess.run(["fc-list", "--format=%{charset}\n", f"{family}:style=Regular"],
                             check=True, capture_output=True, text=True).stdout
    ranges = [[int(end, 16) for end in span.split("-")] for span in listing.split()]
    return {chr(code) for span in ranges for code in range(span[0], span[-1] + 1)}


class TranslationsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cells = generate_texts.load(ROOT / "src/localisation/texts").cells
        cls.texts = {language: {key: cell.text for key, cell in cells[language].items()} for language in LANGUAGES}

    def same_as_english(self, language):
        return {key: text for key, text in self.texts[language].items() if text == self.texts["en"].get(key)}

    def test_no_caption_is_merely_english(self):
        for language in set(LANGUAGES) - {"en"}:
            with self.subTest(language):
                same = {text for key, text in self.same_as_english(language).items() if not key.startswith("coinName[")}
                self.assertEqual(same - SAME_AS_ENGLISH.get(language, set()), set())

    @unittest.skipUnless(CLDR.is_dir(), "needs the package unicode-cldr-core")
    def test_a_coin_name_is_the_english_one_only_where_the_language_spells_the_country_so(self):
        for language in set(LANGUAGES) - {"en"}:
            with self.subTest(language):
                native = {country.text for country in ElementTree.parse(CLDR / f"{language}.xml").iter("territory")}
                if language not in ("ru", "ja"):
                    native |= SHORT_COUNTRY_NAMES
                names = [text for key, text in self.same_as_english(language).items() if key.startswith("coinName[")]
                self.assertEqual({name.split(" - ")[0] for name in names} - native, set())

    def test_every_character_has_a_glyph(self):
        european, japanese = glyphs_of("Noto Sans"), glyphs_of("Noto Sans CJK JP")
        for language in LANGUAGES:
            with self.subTest(language):
                used = set("".join(self.texts[language].values())) - {"\n"}
                self.assertEqual(used - european - (japanese if language == "ja" else set()), set())


if __name__ == "__main__":
    unittest.main()
