"""Runs scripts/update-translations.py and scripts/repair-translations.py on
small fixture trees: a source file with a few keys and the nine tables."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
UPDATE = ROOT / "scripts" / "update-translations.py"
REPAIR = ROOT / "scripts" / "repair-translations.py"

SOURCE = '''
void texts() {
    localize(QStringLiteral("Move to Trash"));
    localize(QStringLiteral("Moved %@ to “%@”"), {a, b});
    localize(QStringLiteral("%lld captures"), {n});
}
'''

# Finished translations: German for the two-form languages, Japanese for the
# one-form ones. The German entry reorders its arguments.
TWO_FORMS = {
    "Move to Trash": "In den Papierkorb verschieben",
    "Moved %@ to “%@”": "Nach „%2$@“ verschoben: %1$@",
    "%lld captures": ["%lld Aufnahme", "%lld Aufnahmen"],
}
ONE_FORM = {
    "Move to Trash": "ゴミ箱に移動",
    "Moved %@ to “%@”": "%@を“%@”に移動しました",
    "%lld captures": ["%lld 件のキャプチャ"],
}
ENGLISH = {
    "Move to Trash": "Move to Trash",
    "Moved %@ to “%@”": "Moved %@ to “%@”",
    "%lld captures": ["%lld capture", "%lld captures"],
}
LOCALES = {"en": ENGLISH, "es": TWO_FORMS, "zh_Hans": ONE_FORM, "ko": ONE_FORM, "ja": ONE_FORM,
           "de": TWO_FORMS, "fr": TWO_FORMS, "pt_BR": TWO_FORMS, "it": TWO_FORMS}


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def message(source, translation, unfinished=False, numerus=None):
    state = ' type="unfinished"' if unfinished else ""
    if numerus is None:
        numerus = isinstance(translation, list)
    if isinstance(translation, list):
        forms = "".join(f"<numerusform>{escape(form)}</numerusform>" for form in translation)
        body = f"<translation{state}>{forms}</translation>"
    else:
        body = f"<translation{state}>{escape(translation)}</translation>"
    head = '<message numerus="yes">' if numerus else "<message>"
    return f"{head}\n<source>{escape(source)}</source>\n{body}\n</message>\n"


class Fixture:
    def __init__(self, directory):
        self.root = Path(directory)
        (self.root / "src").mkdir()
        (self.root / "src" / "texts.cpp").write_text(SOURCE, encoding="utf-8")
        self.translations = self.root / "translations"
        self.translations.mkdir()
        for code, entries in LOCALES.items():
            self.write(code, {key: (value, False) for key, value in entries.items()})

    def write(self, code, entries, numerus=None):
        """entries: {key: (translation, unfinished)}; numerus: {key: bool}."""
        body = "".join(message(key, text, unfinished, (numerus or {}).get(key))
                       for key, (text, unfinished) in entries.items())
        self.table(code).write_text(
            '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{code}" sourcelanguage="en">\n<context>\n<name>Glimora</name>\n'
            f"{body}</context>\n</TS>\n", encoding="utf-8")

    def change(self, code, key, translation, unfinished=False, numerus=None):
        entries = {k: (v, False) for k, v in LOCALES[code].items()}
        entries[key] = (translation, unfinished)
        self.write(code, entries, {key: numerus} if numerus is not None else None)

    def table(self, code):
        return self.translations / f"glimora_{code}.ts"

    def run(self, *arguments):
        result = subprocess.run([sys.executable, str(UPDATE), "--sources", str(self.root / "src"),
                                 "--translations", str(self.translations), *arguments],
                                capture_output=True, text=True, encoding="utf-8")
        return result.returncode, result.stdout + result.stderr


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.fixture = Fixture(self.directory.name)

    def tearDown(self):
        self.directory.cleanup()

    def assertCheckFails(self, reason):
        code, output = self.fixture.run("--check")
        self.assertEqual(code, 1, output)
        self.assertIn(reason, output)

    def test_finished_tables_pass_and_are_left_unchanged(self):
        before = self.fixture.table("de").read_bytes()
        code, output = self.fixture.run("--check")
        self.assertEqual(code, 0, output)
        self.assertEqual(self.fixture.table("de").read_bytes(), before)

    def test_entries_that_are_not_finished_fail(self):
        cases = [
            ("unfinished", "de", "Move to Trash", "In den Papierkorb verschieben", True, None),
            ("empty translation", "fr", "Move to Trash", "", False, None),
            ("empty translation", "de", "%lld captures", ["%lld Aufnahme", ""], False, None),
            ("unfinished", "ja", "Moved %@ to “%@”", "", True, None),
        ]
        for reason, code, key, translation, unfinished, numerus in cases:
            with self.subTest(code=code, key=key, translation=translation):
                self.fixture.change(code, key, translation, unfinished, numerus)
                self.assertCheckFails(reason)
                self.fixture.write(code, {k: (v, False) for k, v in LOCALES[code].items()})

    def test_placeholders_that_differ_from_the_key_fail(self):
        cases = [
            ("de", "Moved %@ to “%@”", "%@ verschoben"),                      # one argument lost
            ("de", "Moved %@ to “%@”", "%1$@ nach „%1$@“ verschoben"),        # the second never shown
            ("de", "Moved %@ to “%@”", "%lld nach „%@“ verschoben"),          # text shown as a number
            ("ja", "Moved %@ to “%@”", "%1を“%2”に移動しました"),              # Qt's style, not filled
            ("de", "%lld captures", ["Eine Aufnahme", "%lld Aufnahmen"]),     # the count left out
            ("ko", "%lld captures", ["캡처 %d개"]),                            # printf's style
            ("de", "Move to Trash", "%@ in den Papierkorb"),                  # an argument the call lacks
        ]
        for code, key, translation in cases:
            with self.subTest(translation=translation):
                self.fixture.change(code, key, translation)
                self.assertCheckFails("placeholders differ")
                self.fixture.write(code, {k: (v, False) for k, v in LOCALES[code].items()})

    def test_format_sequences_localize_does_not_fill_fail_even_with_the_right_placeholders(self):
        self.fixture.change("fr", "Moved %@ to “%@”", "%@ déplacé vers « %@ » (%s)")
        self.assertCheckFails("does not fill")

    def test_counted_entries_need_every_plural_form_of_the_language(self):
        cases = [
            ("de", ["%lld Aufnahmen"], None),
            ("ja", ["%lld 件のキャプチャ", "%lld 件のキャプチャ"], None),
            ("fr", "%lld captures", False),  # a plain entry for a counted key
        ]
        for code, translation, numerus in cases:
            with self.subTest(code=code, translation=translation):
                self.fixture.change(code, "%lld captures", translation, numerus=numerus)
                code_, output = self.fixture.run("--check")
                self.assertEqual(code_, 1, output)
                self.assertRegex(output, "plural forms")
                self.fixture.write(code, {k: (v, False) for k, v in LOCALES[code].items()})

    def test_macos_wording_fails_in_any_table(self):
        self.fixture.change("en", "Move to Trash", "Move to Trash in Finder")
        self.assertCheckFails("macOS wording")

    def test_a_key_missing_from_a_table_fails_and_is_added_unfinished(self):
        entries = {k: (v, False) for k, v in TWO_FORMS.items() if k != "Move to Trash"}
        self.fixture.write("it", entries)
        self.assertCheckFails("lacks 1")
        code, output = self.fixture.run()
        self.assertEqual(code, 0, output)
        self.assertCheckFails("'Move to Trash': unfinished")

    def test_an_update_gives_a_counted_entry_its_plural_forms_back(self):
        self.fixture.change("de", "%lld captures", "", unfinished=True, numerus=False)
        code, output = self.fixture.run()
        self.assertEqual(code, 0, output)
        text = self.fixture.table("de").read_text(encoding="utf-8")
        self.assertIn('<message numerus="yes">\n        <source>%lld captures</source>', text)
        self.assertEqual(text.count("<numerusform></numerusform>"), 2)


class RepairTest(unittest.TestCase):
    def test_a_counted_entry_stays_counted_when_its_forms_were_lost(self):
        with tempfile.TemporaryDirectory() as directory:
            fixture = Fixture(directory)
            fixture.change("de", "%lld captures", "", unfinished=True, numerus=False)
            # A union merge can drop the lines between two entries' blocks.
            table = fixture.table("de")
            table.write_text(table.read_text(encoding="utf-8").replace("</message>\n<message>\n", "", 1),
                             encoding="utf-8")
            result = subprocess.run([sys.executable, str(REPAIR), str(table)], capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn('<message numerus="yes">\n<source>%lld captures</source>',
                          table.read_text(encoding="utf-8"))
            code, output = fixture.run()
            self.assertEqual(code, 0, output)
            self.assertEqual(table.read_text(encoding="utf-8").count("<numerusform></numerusform>"), 2)


if __name__ == "__main__":
    unittest.main()
