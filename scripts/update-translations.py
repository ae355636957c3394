#!/usr/bin/env python3
"""Keeps translations/glimora_<locale>.ts in step with the code.

Scans src/ for the keys of user-visible texts and adds every key a table
lacks, leaving existing translations untouched:

  localize("Key", ...)                   the key is the English text
  localizeWithDefault("Key", "Default")  the English table gets the default
  QT_TRANSLATE_NOOP("Glimora", "Key")    a key kept in a table or variable

String literals may be wrapped in QStringLiteral(...), QLatin1String(...),
QString::fromUtf8(...) or u"..."; adjacent literals are joined. Keys with
"%lld" become numerus entries with one form per plural form of the language.

New entries are marked unfinished and left empty, except in the English table,
which gets the key itself (or the default text); English numerus entries need
their singular and plural written by hand, and English entries whose key
carries macOS words (Finder, Mac, the modifier-key symbols) get the Linux
wording substituted and stay unfinished until someone has read them. lrelease leaves empty entries out,
so untranslated keys fall back to the English table and then to the key.

A counted entry that lost its plural forms (a merge can do that) gets them
back, empty and unfinished.

Usage: scripts/update-translations.py [--check] [--sources DIR] [--translations DIR]
  --check  change nothing; exit 1 when a table lacks a key, or has an
           unfinished or empty entry, a counted entry without one form per
           plural form of its language, a translation whose placeholders
           differ from its key's, or macOS wording (Finder, Mac, the
           modifier-key symbols).
"""

import argparse
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONTEXT = "Glimora"

# Locale of each table and the number of plural forms Qt's lrelease uses for
# that language (Chinese, Japanese and Korean have one).
LOCALES = [
    ("en", 2),
    ("es", 2),
    ("zh_Hans", 1),
    ("ko", 1),
    ("ja", 1),
    ("de", 2),
    ("fr", 2),
    ("pt_BR", 2),
    ("it", 2),
]

NUMERUS_PLACEHOLDER = re.compile(r"%(\d+\$)?lld")
# What localize() fills, read the way it reads them: "%%", or "%" with an
# optional position ("2$") and "@" (text) or "lld" (integer). Anything else
# after a "%" that looks like a format (Qt's "%1", printf's "%d" or "%s") is
# shown to the user as it stands.
PLACEHOLDER = re.compile(r"%(?:%|(\d{1,3}\$)?(@|lld))")
FOREIGN_FORMAT = re.compile(r"%(?:\d+\$?[A-Za-z@]?|[A-Za-z@])")

# The English table gives Linux wording where a key carries macOS words. New
# English entries get these replacements and stay unfinished for a reader to
# check the sentence.
LINUX_WORDING = [
    ("Reveal in Finder", "Show in File Manager"),
    ("in Finder", "in the file manager"),
    ("Finder", "file manager"),
    ("this Mac", "this computer"),
    ("your Mac", "your computer"),
    ("\u2318", "Ctrl+"),
    ("\u2325", "Alt+"),
    ("\u21e7", "Shift+"),
]
MACOS_WORDS = re.compile("Finder|\\bMac\\b|[\u2318\u2325\u21e7]")
CALL = re.compile(r"\b(localizeWithDefault|localize|QT_TRANSLATE_NOOP)\s*\(")
WRAPPERS = ("QStringLiteral", "QLatin1String", "QLatin1StringView", "QString::fromUtf8", "QString::fromLatin1", "QString")


def strip_comments(text):
    """Blanks out // and /* */ comments, keeping string and char literals."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "/" and i + 1 < n and text[i + 1] == "/":
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif c == "/" and i + 1 < n and text[i + 1] == "*":
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def decode_literal(body):
    """Decodes the escapes of a C++ string literal's body (UTF-8 source)."""
    result = bytearray()
    i = 0
    simple = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", "\"": "\"", "'": "'", "?": "?", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}
    while i < len(body):
        c = body[i]
        if c != "\\":
            result += c.encode("utf-8")
            i += 1
            continue
        e = body[i + 1]
        if e in simple:
            result += simple[e].encode("utf-8")
            i += 2
        elif e == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            result.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
        elif e in "uU":
            width = 4 if e == "u" else 8
            result += chr(int(body[i + 2:i + 2 + width], 16)).encode("utf-8")
            i += 2 + width
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            result.append(int(m.group(0), 8) & 0xFF)
            i += 1 + len(m.group(0))
        else:
            result += e.encode("utf-8")
            i += 2
    return result.decode("utf-8")


def parse_string_argument(text, pos):
    """Reads one argument made of string literals starting at pos.

    Returns (value, position after the argument) or (None, pos) when the
    argument is not a plain literal."""
    i = pos
    n = len(text)

    def skip_space(k):
        while k < n and text[k].isspace():
            k += 1
        return k

    i = skip_space(i)
    closing = 0
    for wrapper in WRAPPERS:
        m = re.match(re.escape(wrapper) + r"\s*\(", text[i:])
        if m:
            i = skip_space(i + m.end())
            closing = 1
            break
    pieces = []
    while True:
        m = re.match(r'(u8|u|U|L)?"', text[i:])
        if not m:
            break
        j = i + m.end()
        start = j
        while j < n and text[j] != '"':
            j += 2 if text[j] == "\\" else 1
        pieces.append(decode_literal(text[start:j]))
        i = skip_space(j + 1)
        if text.startswith("_s", i) or text.startswith("_L1", i):
            i = skip_space(i + (2 if text.startswith("_s", i) else 3))
    if not pieces:
        return None, pos
    if closing:
        if i >= n or text[i] != ")":
            return None, pos
        i = skip_space(i + 1)
    if i < n and text[i] not in ",)":
        return None, pos  # an expression such as "a" + b is no fixed key
    return "".join(pieces), i


def placeholders(text):
    """The placeholders of a format text as a sorted list of (argument, type).

    Unnumbered placeholders take the arguments in order, numbered ones
    ("%2$@") the one they name, as localize() fills them. "%0$@" names no
    argument and is reported as foreign."""
    found = []
    next_argument = 0
    for match in PLACEHOLDER.finditer(text):
        if match.group(0) == "%%":
            continue
        position, kind = match.group(1), match.group(2)
        if position and int(position[:-1]) == 0:
            continue
        if position:
            argument = int(position[:-1]) - 1
        else:
            argument = next_argument
            next_argument += 1
        found.append((argument, kind))
    return sorted(found)


def foreign_formats(text):
    """Format-like sequences that localize() does not fill ("%1", "%d")."""
    def filled(match):
        return not match.group(1) or int(match.group(1)[:-1]) > 0

    rest = PLACEHOLDER.sub(lambda m: "" if filled(m) else m.group(0), text)
    return FOREIGN_FORMAT.findall(rest)


def problems(message, plural_forms):
    """What keeps one entry of a shipped table from being finished."""
    found = []
    if message.unfinished:
        found.append("unfinished")
    wanted = plural_forms if NUMERUS_PLACEHOLDER.search(message.source) else 1
    if NUMERUS_PLACEHOLDER.search(message.source) and not message.numerus:
        found.append("counted key without plural forms")
    elif len(message.forms) != wanted:
        found.append(f"{len(message.forms)} plural forms, the language has {wanted}")
    expected = placeholders(message.source)
    for form in message.forms:
        if not form.strip():
            found.append("empty translation")
            continue
        if placeholders(form) != expected:
            found.append(f"placeholders differ from the key's: {form!r}")
        elif foreign_formats(form):
            found.append(f"format sequences localize() does not fill: {form!r}")
        if MACOS_WORDS.search(form):
            found.append(f"macOS wording: {form!r}")
    return found


def scan_sources(source_dir):
    """Returns the keys in order of first appearance: {key: default or None}."""
    keys = {}
    files = sorted(p for p in source_dir.rglob("*") if p.suffix in (".cpp", ".h"))
    for path in files:
        text = strip_comments(path.read_text(encoding="utf-8"))
        for match in CALL.finditer(text):
            name = match.group(1)
            pos = match.end()
            if name == "QT_TRANSLATE_NOOP":
                context, pos = parse_string_argument(text, pos)
                if context != CONTEXT or text[pos:pos + 1] != ",":
                    continue
                pos += 1
            key, pos = parse_string_argument(text, pos)
            if key is None:
                continue
            default = None
            if name == "localizeWithDefault" and text[pos:pos + 1] == ",":
                default, _ = parse_string_argument(text, pos + 1)
            if key not in keys or (keys[key] is None and default is not None):
                keys[key] = default
    return keys


class Message:
    def __init__(self, source, numerus, forms, unfinished, extra):
        self.source = source
        self.numerus = numerus
        self.forms = forms  # [text] or the numerus forms
        self.unfinished = unfinished
        self.extra = extra  # other child elements, kept as they are (comments)


def read_table(path, language):
    if not path.exists():
        return language, []
    root = ET.parse(path).getroot()
    language = root.get("language", language)
    messages = []
    for context in root.findall("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for element in context.findall("message"):
            translation = element.find("translation")
            numerus = element.get("numerus") == "yes"
            if numerus:
                forms = [form.text or "" for form in translation.findall("numerusform")]
            else:
                forms = [translation.text or ""] if translation is not None else [""]
            extra = [child for child in element if child.tag not in ("source", "translation", "location")]
            messages.append(Message(element.findtext("source") or "", numerus,
                                    forms, translation is not None and translation.get("type") == "unfinished", extra))
    return language, messages


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def write_table(path, language, messages):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{language}" sourcelanguage="en">', "<context>",
             f"    <name>{CONTEXT}</name>"]
    for message in messages:
        lines.append('    <message numerus="yes">' if message.numerus else "    <message>")
        lines.append(f"        <source>{escape(message.source)}</source>")
        for child in message.extra:
            lines.append(f"        <{child.tag}>{escape(child.text or '')}</{child.tag}>")
        state = ' type="unfinished"' if message.unfinished else ""
        if message.numerus:
            lines.append(f"        <translation{state}>")
            for form in message.forms:
                lines.append(f"            <numerusform>{escape(form)}</numerusform>")
            lines.append("        </translation>")
        else:
            lines.append(f"        <translation{state}>{escape(message.forms[0])}</translation>")
        lines.append("    </message>")
    lines += ["</context>", "</TS>", ""]
    path.write_text("\n".join(lines), encoding="utf-8")


def new_message(key, default, language, plural_forms):
    numerus = bool(NUMERUS_PLACEHOLDER.search(key))
    if numerus:
        return Message(key, True, [""] * plural_forms, True, [])
    if language == "en":
        text = default if default is not None else key
        needs_wording = bool(MACOS_WORDS.search(text))
        for macos, linux in LINUX_WORDING:
            text = text.replace(macos, linux)
        return Message(key, False, [text], needs_wording, [])
    return Message(key, False, [""], True, [])


def restore_plural_forms(message, plural_forms):
    """Gives a counted entry one form per plural form again (unfinished)."""
    if not NUMERUS_PLACEHOLDER.search(message.source):
        return
    if message.numerus and len(message.forms) == plural_forms:
        return
    forms = [form for form in message.forms if form] if message.numerus else []
    message.numerus = True
    message.forms = (forms + [""] * plural_forms)[:plural_forms]
    message.unfinished = message.unfinished or len(forms) != plural_forms


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="change nothing; fail on a missing key or an entry that is not finished")
    parser.add_argument("--sources", type=Path, default=ROOT / "src", help="folder of the C++ sources")
    parser.add_argument("--translations", type=Path, default=ROOT / "translations", help="folder of the tables")
    args = parser.parse_args()
    translations_dir = args.translations.resolve()

    keys = scan_sources(args.sources.resolve())
    failed = False
    for code, plural_forms in LOCALES:
        path = translations_dir / f"glimora_{code}.ts"
        language, messages = read_table(path, code)
        known = {message.source for message in messages}
        added = [key for key in keys if key not in known]
        if added:
            failed = True
        if not args.check:
            for message in messages:
                restore_plural_forms(message, plural_forms)
            messages += [new_message(key, keys[key], code, plural_forms) for key in added]
            translations_dir.mkdir(exist_ok=True)
            write_table(path, language, messages)
        unfinished = sum(1 for message in messages if message.unfinished)
        verb = "lacks" if args.check else "added"
        print(f"{path.name}: {verb} {len(added)}, unfinished {unfinished}, total {len(messages)}")
        for key in added:
            print(f"    {key}")
        if args.check:
            for message in messages:
                for problem in problems(message, plural_forms):
                    failed = True
                    print(f"    {message.source!r}: {problem}")
    unused = sorted({m.source for m in read_table(translations_dir / 'glimora_en.ts', 'en')[1]} - set(keys))
    if unused:
        print("Keys in the tables that no source names as a literal (kept):")
        for key in unused:
            print(f"    {key}")
    return 1 if args.check and failed else 0


if __name__ == "__main__":
    sys.exit(main())
