#!/usr/bin/env python3
"""The translation check reports an English word in a Russian translation or a Polish source
text, and lets names, codes and file names pass.

Usage: translations_complete_words.py <translations_complete.py>
"""
import importlib.util
import os
import sys
import tempfile
import unittest

# A small English word list: the check is tested apart from the machine's dictionary.
ENGLISH = ["and", "channel", "com", "error", "ini", "jest", "log", "mail", "off", "port", "send", "settings"]

# (file, source, translation, words reported)
CASES = [
    ("vyx_ru.ts", "Температура Батона (and) Влажность", "Температура батона (and) влажность", ["and"]),
    ("vyx_ru.ts", "0 - Channel 1", "0 - Channel 1", ["Channel"]),
    ("vyx_ru.ts", "Петля On/Off", "Петля On/Off", ["Off"]),
    ("vyx_ru.ts", "Ошибка ERROR-17", "Ошибка ERROR-17", []),
    ("vyx_ru.ts", "Файл vyx3.ini", "Файл vyx3.ini", []),
    ("vyx_ru.ts", "Ошибка \"LOG\"", "Ошибка \"LOG\"", []),
    ("vyx_ru.ts", "Адрес E-Mail", "Адрес E-Mail", []),
    ("vyx_ru.ts", "Порт COM", "Порт COM", []),
    ("vyx_ru.ts", "i (and)", "и", []),
    ("setup_en.ts", "Wyślij ustawienia (send)", "Send settings", ["send"]),
    ("setup_en.ts", "Port jest używany", "Port in use", []),
    ("setup_en.ts", "Wyślij ustawienia", "Send settings", []),
]


def ts_file(source, translation):
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Fixture</name>
    <message>
        <source>{source}</source>
        <translation>{translation}</translation>
    </message>
</context>
</TS>
"""


class EnglishWords(unittest.TestCase):
    def test_cases(self):
        english = set(ENGLISH)
        with tempfile.TemporaryDirectory() as folder:
            for name, source, translation, expected in CASES:
                with self.subTest(source=source, translation=translation):
                    path = os.path.join(folder, name)
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(ts_file(source.replace('"', "&quot;"), translation.replace('"', "&quot;")))
                    found = check.untranslated(path, english)
                    words = [w for _, _, why in found if why.startswith("English")
                             for w in why.split(": ", 1)[1].split(", ")]
                    self.assertEqual(words, expected, found)

    def test_script_fails_on_an_english_word(self):
        # The command as the build runs it on committed files: exit status 1 and the text named.
        with tempfile.TemporaryDirectory() as folder:
            words = os.path.join(folder, "words")
            with open(words, "w", encoding="utf-8") as f:
                f.write("\n".join(ENGLISH) + "\n")
            bad = os.path.join(folder, "vyx_ru.ts")
            with open(bad, "w", encoding="utf-8") as f:
                f.write(ts_file("1 - Channel 6", "1 - Channel 6"))
            self.assertEqual(check.words_only(check.english_words(words), [bad]), 1)
            with open(bad, "w", encoding="utf-8") as f:
                f.write(ts_file("1 - Channel 6", "1 - Канал 6"))
            self.assertEqual(check.words_only(check.english_words(words), [bad]), 0)


if __name__ == "__main__":
    spec = importlib.util.spec_from_file_location("translations_complete", sys.argv.pop(1))
    check = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(check)
    unittest.main()
