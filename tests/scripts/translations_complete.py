#!/usr/bin/env python3
"""Every text a program shows is in the program's language.

For each translation file, lupdate is run over the sources of the programs that load it,
into a copy of the committed file: a text with no translation there (new, changed or never
translated) is reported, and so is one the committed file leaves unfinished or empty, one
still in Polish (no program translates into Polish) and one with a control character
written out as text.

Usage: translations_complete.py <source root> <lupdate> <work folder>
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
                                                "WidgetPrompt.cpp", "MessageBoxes.cpp")]


# (translation file, program and language, sources)
def table(root):
    return [
        ("translations/vyx_ru.ts", "vyx, Russian", ["vyx"]),
        ("translations/common_ui_ru.ts", "vyx's shared windows, Russian", ["common/ui"]),
        ("translations/setup_en.ts", "SetupQvex1000 and SetupHLS, English", setup_sources(root)),
        ("translations/config_vq02_en.ts", "config_vq02, English", ["configurators/config_vq02"]
         + converter_library(root)),
    ]


def untranslated(path):
    found = []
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
            text = "".join(translation.itertext())
            if kind == "unfinished":
                found.append((name, source, "unfinished"))
            elif source and not text.strip() and not list(translation):
                found.append((name, source, "empty translation"))
            elif POLISH_LETTERS.search(text):
                found.append((name, source, "translation still in Polish"))
            elif "<byte value=" in text:
                found.append((name, source, "a control character written out as text"))
    return found


def main():
    root, lupdate, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = 0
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
        problems = {(c, s, "in the committed file: " + why) for c, s, why in untranslated(committed)}
        problems |= {(c, s, "in the sources: " + why) for c, s, why in untranslated(copy)}
        for context, source, why in sorted(problems):
            print(f"{ts} ({program}): [{context}] {source!r}: {why}")
        failures += len(problems)
    if failures:
        print(f"{failures} text(s) without a translation; refresh the file as the CMakeLists.txt beside "
              "its program says and translate them (a text already in the program's language is its own "
              "translation).")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
