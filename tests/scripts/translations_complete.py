#!/usr/bin/env python3
"""Every text a program shows is in the program's language.

For each translation file, lupdate is run over the sources of the programs that load it,
into a copy of the committed file: a text with no translation there (new, changed or never
translated) is reported, and so is one the committed file leaves unfinished or empty, one
still in Polish (no program translates into Polish) and one with a control character
written out as text.

A window speaks one language: an English word in a Russian translation, or in a Polish
source text (the Polish programs show their source texts), is reported too. A word is a run
of three or more Latin letters found in the English word list; names the controllers and
programs show (codes such as "ERROR-17", file and folder names, quoted names) and the short
lists of names and Polish words below pass.

Usage: translations_complete.py <source root> <lupdate> <work folder> <English word list>
       translations_complete.py --words <English word list> <file.ts>...
         (only the checks of the given files, as the committed files are checked)
"""
import glob
import os
import shutil
import subprocess
import sys
import re
import xml.etree.ElementTree as ET

# None of the programs' translations is Polish: a translation holding one of these letters
# is a Polish text left standing.
POLISH_LETTERS = re.compile("[ąćęłńśźżĄĆĘŁŃŚŹŻ]")
CYRILLIC = re.compile("[\u0400-\u04ff]")
# A source text with one of these letters (and no Cyrillic) is Polish.
POLISH_SOURCE = re.compile("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]")

# Latin words a window shows as they stand: the controllers' parameter block and keys,
# acronyms, abbreviations and the first login.
NAMES = {"admin", "com", "email", "ftp", "mail", "max", "min", "pin", "restart", "set", "setup", "stop"}
RUSSIAN_KEEPS = NAMES
# Polish words that are English words too.
POLISH_KEEPS = NAMES | {"alarm", "info", "jest", "menu", "operator", "pod", "port", "reset", "stan", "temp", "test"}

# A run of letters, digits and underscores; only one made of letters alone is a word.
TOKEN = re.compile(r"\w+")
QUOTED = re.compile(r'"[^"]*"')


def english_words(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return {w.strip().lower() for w in f if "'" not in w and len(w.strip()) >= 3}


def foreign_words(text, english, keeps):
    """The English words of a Russian or Polish text, names and kept words left out."""
    text = re.sub(r"<[^>]*>", " ", text)  # rich-text tags
    text = QUOTED.sub(" ", text)
    found = []
    for m in TOKEN.finditer(text):
        w = m.group(0)
        if len(w) < 3 or not re.fullmatch("[A-Za-z]+", w):
            continue
        before = text[m.start() - 1] if m.start() > 0 else " "
        after = text[m.end()] if m.end() < len(text) else " "
        after2 = text[m.end() + 1] if m.end() + 1 < len(text) else " "
        # A file or folder name ("vyx3.ini", ".\\BACKUP"), or a code ("ERROR-17").
        if before in ".\\" or after == "\\" or (after == "." and not after2.isspace()) \
                or (after == "-" and after2.isdigit()):
            continue
        if w.lower() in english and w.lower() not in keeps:
            found.append(w)
    return found


def converter_library(root):
    # config_vq02 uses the converter library; CFGBELORA's and Vq02's own files speak Polish.
    names = sorted(glob.glob(os.path.join(root, "configurators", "*.cpp")))
    return [os.path.relpath(n, root) for n in names
            if not os.path.basename(n).startswith(("Converter", "Belora"))]


def setup_sources(root):
    # As setup/app/CMakeLists.txt gives them to setup_en.ts.
    files = []
    editors = sorted(os.path.relpath(d, root) for d in glob.glob(os.path.join(root, "setup", "editors", "*", "")))
    for folder in ["setup/link", "setup/link/bus", "setup/editors"] + editors + ["setup/app"]:
        for pattern in ("*.cpp", "*.h"):
            files += sorted(glob.glob(os.path.join(root, folder, pattern)))
    files = [os.path.relpath(f, root) for f in files]
    return files + ["common/ui/" + f for f in ("TFMyMessageDLG.cpp", "TpasekPostepu.cpp", "TMymessageDlg.cpp",
                                                "WidgetPrompt.cpp", "MessageBoxes.cpp")] \
        + ["common/records/SectionWire.cpp"]


# (translation file, program and language, sources)
def table(root):
    return [
        ("translations/vyx_ru.ts", "vyx, Russian", ["vyx"]),
        ("translations/common_ui_ru.ts", "vyx's shared windows, Russian", ["common/ui"]),
        ("translations/setup_en.ts", "SetupQvex1000 and SetupHLS, English", setup_sources(root)),
        ("translations/config_vq02_en.ts", "config_vq02, English", ["configurators/config_vq02"]
         + converter_library(root)),
    ]


def untranslated(path, english):
    found = []
    russian = os.path.basename(path).endswith("_ru.ts")
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None:
                found.append((name, source, "no translation"))
                continue
            kind = translation.get("type")
            if kind in ("obsolete", "vanished"):
                continue
            if POLISH_SOURCE.search(source) and not CYRILLIC.search(source):
                words = foreign_words(source, english, POLISH_KEEPS)
                if words:
                    found.append((name, source, "English in a Polish source text: " + ", ".join(words)))
            text = "".join(translation.itertext())
            if kind == "unfinished":
                found.append((name, source, "unfinished"))
            elif source and not text.strip() and not list(translation):
                found.append((name, source, "empty translation"))
            elif POLISH_LETTERS.search(text):
                found.append((name, source, "translation still in Polish"))
            elif "<byte value=" in text:
                found.append((name, source, "a control character written out as text"))
            elif russian and foreign_words(text, english, RUSSIAN_KEEPS):
                words = ", ".join(foreign_words(text, english, RUSSIAN_KEEPS))
                found.append((name, source, "English in a Russian translation: " + words))
    return found


def polish_only(root):
    # CFGBELORA and Vq02 show their Polish source texts: no translation file.
    own = sorted(glob.glob(os.path.join(root, "configurators", "converter_window", "*.cpp")))
    own += [n for n in sorted(glob.glob(os.path.join(root, "configurators", "*.cpp")))
            if os.path.basename(n).startswith(("Converter", "Belora"))]
    return [os.path.relpath(n, root) for n in own]


def words_only(english, files):
    failures = 0
    for path in files:
        for context, source, why in untranslated(path, english):
            print(f"{path}: [{context}] {source!r}: {why}")
            failures += 1
    return failures


def main():
    if sys.argv[1:2] == ["--words"]:
        return 1 if words_only(english_words(sys.argv[2]), sys.argv[3:]) else 0
    root, lupdate, work, wordlist = sys.argv[1:5]
    if not os.path.isfile(wordlist):
        print(f"{wordlist}: no English word list (Debian package wamerican; scripts/bootstrap installs it)")
        return 1
    english = english_words(wordlist)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = 0
    polish = os.path.join(work, "polish_only.ts")
    run = subprocess.run([lupdate, "-locations", "none", "-I", ".", *polish_only(root), "-ts", polish],
                         cwd=root, capture_output=True, text=True)
    if run.returncode != 0:
        print(f"CFGBELORA and Vq02: lupdate failed:\n{run.stdout}{run.stderr}")
        failures += 1
    else:
        for context, source, why in untranslated(polish, english):
            if why.startswith("English"):
                print(f"CFGBELORA and Vq02 (Polish): [{context}] {source!r}: {why}")
                failures += 1
    for ts, program, sources in table(root):
        committed = os.path.join(root, ts)
        copy = os.path.join(work, os.path.basename(ts))
        shutil.copyfile(committed, copy)
        run = subprocess.run([lupdate, "-no-obsolete", "-locations", "none", "-I", ".", *sources, "-ts", copy],
                             cwd=root, capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{ts}: lupdate failed:\n{run.stdout}{run.stderr}")
            failures += 1
            continue
        problems = {(c, s, "in the committed file: " + why) for c, s, why in untranslated(committed, english)}
        problems |= {(c, s, "in the sources: " + why) for c, s, why in untranslated(copy, english)}
        for context, source, why in sorted(problems):
            print(f"{ts} ({program}): [{context}] {source!r}: {why}")
        failures += len(problems)
    if failures:
        print(f"{failures} text(s) without a translation or in two languages; refresh the file as the CMakeLists.txt beside "
              "its program says and translate them (a text already in the program's language is its own "
              "translation; a text in two languages gets a translation in one).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
