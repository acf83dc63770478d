/*
 * Holds the SETUP parameter rows of the supported catalogue rows and answers two questions about
 * them: which option texts a function offers, and which row describes it. The static lists are
 * joined per device through spans, then flattened once, on first use, into a single translated
 * table. Both lookups scan that table from the start and depend on its order, because a function
 * with options takes up several consecutive rows and the range lookup returns the first of them.
 */
#include "vyx/core/catalog/SetupParameterTable.h"

#include <span>
#include <vector>

#include <QCoreApplication>

// The ranges, kinds and option texts of the SETUP functions per catalogue row, as the
// controller settings window's grid edits them. Rows of the same controller menu share
// one list; a function that is not listed has no row.

namespace vyx {

namespace {

// One source row without its device number, so the same list can serve several devices; the number
// is added when the table is flattened. A function with a range takes one row, while a function
// with options takes one row per option. In kTks100, for example, function 3 has five rows and
// function 7 has one.
struct Row {
    // Repeated for every option of the same function. Gaps are allowed: kTks100 goes from 31 to
    // 33, so a lookup for function 32 there finds nothing.
    int funkcja;
    // The limits mean something for range rows only; option rows carry 0 and 0. A lower limit may
    // be negative, as in {38, -999, 3000} of the panel's list.
    int minimum;
    int maksimum;
    // Decides which lookup is useful for the row: OpcjeParametruSetup collects kOpcja rows alone,
    // while ZakresParametruSetup returns a row of any kind and leaves it to the caller to look at
    // this field.
    RodzajParametruSetup rodzaj;
    // Null for rows without an option text, which flatTable turns into an empty QString. Otherwise
    // it is the source text the translation is looked up by, so its trailing blanks and the kind
    // of dash belong to the key: changing "0 - 9600 " to "0 - 9600" would no longer match an
    // existing translation.
    const char* tekst;
};

// Rows 23 (Qvex 1000), 12 (HLS 2000) and 13 (HLS 200 VOD), 99 rows.
const Row kHlsPanel[] = {
    {0, 1, 32, kZakres, nullptr},
    {1, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - 9600 ")},
    {1, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - 19200 ")},
    {2, 0, 11, kZakres, nullptr},
    {3, 0, 99, kZakres, nullptr},
    {4, 0, 2, kZakres, nullptr},
    {5, 0, 9, kZakres, nullptr},
    {6, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Цельсия")},
    {6, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Фаренгейта")},
    {7, -99, 999, kZakres, nullptr},
    {8, -99, 999, kZakres, nullptr},
    {9, 0, 3, kZakres, nullptr},
    {10, 0, 99, kZakres, nullptr},
    {11, 0, 200, kZakres, nullptr},
    {12, -99, 999, kZakres, nullptr},
    {13, -99, 999, kZakres, nullptr},
    {14, 0, 2, kZakres, nullptr},
    {15, 0, 999, kDziesietny, nullptr},
    {16, 0, 1, kZakres, nullptr},
    {17, 0, 1, kZakres, nullptr},
    {18, 0, 1, kZakres, nullptr},
    {19, 0, 20, kZakres, nullptr},
    {20, -99, 999, kZakres, nullptr},
    {21, -99, 999, kZakres, nullptr},
    {22, -99, 999, kZakres, nullptr},
    {23, -99, 999, kZakres, nullptr},
    {24, 0, 99, kZakres, nullptr},
    {25, -200, 200, kZakres, nullptr},
    {26, -200, 200, kZakres, nullptr},
    {27, -200, 200, kZakres, nullptr},
    {28, -200, 200, kZakres, nullptr},
    {29, -200, 200, kZakres, nullptr},
    {30, -200, 200, kZakres, nullptr},
    {31, 0, 1, kZakres, nullptr},
    {32, 0, 1, kZakres, nullptr},
    {33, 0, 32, kZakres, nullptr},
    {34, -199, 999, kZakres, nullptr},
    {35, -199, 999, kZakres, nullptr},
    {36, -199, 999, kZakres, nullptr},
    {37, -199, 999, kZakres, nullptr},
    {38, -999, 3000, kZakres, nullptr},
    {39, -999, 3000, kZakres, nullptr},
    {40, -999, 3000, kZakres, nullptr},
    {41, -999, 3000, kZakres, nullptr},
    {42, 0, 32, kZakres, nullptr},
    {43, -200, 800, kZakres, nullptr},
    {44, -200, 800, kZakres, nullptr},
    {45, -200, 800, kZakres, nullptr},
    {46, -200, 800, kZakres, nullptr},
    {47, -200, 800, kZakres, nullptr},
    {48, -200, 800, kZakres, nullptr},
    {49, -200, 800, kZakres, nullptr},
    {50, -200, 800, kZakres, nullptr},
    {51, -200, 800, kZakres, nullptr},
    {52, -200, 800, kZakres, nullptr},
    {53, -200, 200, kZakres, nullptr},
    {54, -200, 200, kZakres, nullptr},
    {55, -200, 200, kZakres, nullptr},
    {56, -200, 200, kZakres, nullptr},
    {57, 0, 1, kZakres, nullptr},
    {58, 0, 1, kZakres, nullptr},
    {59, 0, 1, kZakres, nullptr},
    {60, 0, 13, kZakres, nullptr},
    {61, 0, 6, kZakres, nullptr},
    {62, -200, 200, kZakres, nullptr},
    {63, 0, 9, kZakres, nullptr},
    {64, 0, 3, kZakres, nullptr},
    {65, 0, 5, kZakres, nullptr},
    {66, 0, 9999, kZakres, nullptr},
    {67, 0, 9999, kZakres, nullptr},
    {68, 0, 9999, kZakres, nullptr},
    {69, -1, 200, kZakres, nullptr},
    {70, 0, 20, kZakres, nullptr},
    {71, 0, 5, kZakres, nullptr},
    {72, 0, 999, kZakres, nullptr},
    {73, 0, 999, kZakres, nullptr},
    {74, 0, 999, kZakres, nullptr},
    {75, 0, 999, kZakres, nullptr},
    {76, 0, 999, kZakres, nullptr},
    {77, 0, 999, kZakres, nullptr},
    {78, 0, 999, kZakres, nullptr},
    {79, 0, 999, kZakres, nullptr},
    {80, 0, 999, kZakres, nullptr},
    {81, 0, 999, kZakres, nullptr},
    {82, 0, 999, kZakres, nullptr},
    {83, 0, 999, kZakres, nullptr},
    {84, 0, 999, kZakres, nullptr},
    {85, 0, 999, kZakres, nullptr},
    {86, 0, 999, kZakres, nullptr},
    {87, 0, 999, kZakres, nullptr},
    {88, 0, 999, kZakres, nullptr},
    {89, 0, 999, kZakres, nullptr},
    {90, 0, 999, kZakres, nullptr},
    {91, 0, 999, kZakres, nullptr},
    {92, 0, 999, kZakres, nullptr},
    {93, 0, 999, kZakres, nullptr},
    {94, 0, 999, kZakres, nullptr},
    {95, 0, 999, kZakres, nullptr},
    {96, 0, 999, kZakres, nullptr},
};

// Rows 0 (TKS - 100) and 6 (TKS - 106), 65 rows.
const Row kTks100[] = {
    {0, 1, 32, kZakres, nullptr},
    {1, 0, 255, kZakres, nullptr},
    {2, 0, 255, kZakres, nullptr},
    {3, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 – Отсутствие блокировки")},
    {3, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 – Блокировка если Вент.1=0")},
    {3, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "2 – Блокировка если Вент.2=0")},
    {3, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "3 – Блокировка если Вент.1=0 или Вент.2=0")},
    {3, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "4 – Блокировка если Вент.1=0 и Вент.2=0")},
    {4, 0, 0, kOpcja,
     QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 – Возможное одновременное включение. Вент.1 и Вент.2")},
    {4, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 – Блокировка включ. двух вентиляторов")},
    {5, 0, 30, kZakres, nullptr},
    {6, 0, 255, kZakres, nullptr},
    {7, 0, 999, kZakres, nullptr},
    {8, 0, 999, kZakres, nullptr},
    {9, 0, 999, kZakres, nullptr},
    {10, 0, 999, kZakres, nullptr},
    {11, 0, 255, kZakres, nullptr},
    {12, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 – Выключение контроля ошибки ERROR-17")},
    {12, 0, 0, kOpcja,
     QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Сигнализация ERROR-17 без приостановки программы")},
    {12, 0, 0, kOpcja,
     QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "2 - Сигнализация ERROR-17 и приостановка программы")},
    {13, 0, 255, kZakres, nullptr},
    {14, 0, 255, kZakres, nullptr},
    {15, 0, 255, kDziesietny, nullptr},
    {16, 0, 255, kDziesietny, nullptr},
    {17, 0, 1, kZakres, nullptr},
    {18, 0, 1, kZakres, nullptr},
    {19, 0, 120, kZakres, nullptr},
    {20, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Цельсия")},
    {20, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Фаренгейта")},
    {21, 0, 2, kZakres, nullptr},
    {22, 0, 2, kZakres, nullptr},
    {23, 0, 10, kZakres, nullptr},
    {24, 0, 5, kZakres, nullptr},
    {25, 0, 50, kDziesietny, nullptr},
    {26, 0, 50, kDziesietny, nullptr},
    {27, 0, 20, kDziesietny, nullptr},
    {28, 0, 20, kDziesietny, nullptr},
    {29, 0, 30, kZakres, nullptr},
    {30, 0, 500, kZakres, nullptr},
    {31, 0, 250, kZakres, nullptr},
    {33, 0, 20, kDziesietny, nullptr},
    {35, 0, 30, kZakres, nullptr},
    {36, 0, 1, kZakres, nullptr},
    {37, 0, 255, kDziesietny, nullptr},
    {38, 0, 255, kDziesietny, nullptr},
    {39, 0, 300, kZakres, nullptr},
    {40, 0, 1, kZakres, nullptr},
    {41, 0, 999, kZakres, nullptr},
    {42, 0, 999, kZakres, nullptr},
    {44, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 – распечатка выключена")},
    {44, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 – Распечатка через каждую 1 минуту")},
    {44, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "2 - Распечатка через каждые 30 секунд")},
    {44, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "3 - Распечатка через каждые 15 секунд")},
    {44, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "4 - Распечатка через каждые 10 секунд")},
    {45, 0, 200, kZakres, nullptr},
    {46, 0, 200, kZakres, nullptr},
    {47, 0, 200, kZakres, nullptr},
    {48, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - 9600 ")},
    {48, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - 19200 [b/s]")},
    {49, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - TAVERON BUS")},
    {49, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - MODBUS")},
    {52, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - выключен")},
    {52, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - включен")},
    {56, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - 1")},
    {56, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - 0.2")},
};

// Row 1 (TKS - 2100), 46 rows.
const Row kTks2100[] = {
    {0, 0, 31, kZakres, nullptr},
    {1, 0, 255, kZakres, nullptr},
    {2, 0, 255, kZakres, nullptr},
    {3, 0, 450, kZakres, nullptr},
    {4, 0, 255, kZakres, nullptr},
    {5, 0, 2, kZakres, nullptr},
    {6, 0, 255, kZakres, nullptr},
    {7, 0, 999, kZakres, nullptr},
    {8, 0, 999, kZakres, nullptr},
    {9, 0, 999, kZakres, nullptr},
    {10, 0, 999, kZakres, nullptr},
    {11, 0, 999, kZakres, nullptr},
    {12, 0, 999, kZakres, nullptr},
    {13, 0, 255, kZakres, nullptr},
    {14, 0, 255, kZakres, nullptr},
    {15, 0, 512, kZakres, nullptr},
    {16, 0, 255, kDziesietny, nullptr},
    {17, 0, 254, kZakres, nullptr},
    {18, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - 9600 ")},
    {18, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - 19200 [b/s]")},
    {19, 0, 24, kZakres, nullptr},
    {20, 0, 20, kZakres, nullptr},
    {21, 0, 24, kZakres, nullptr},
    {22, 0, 200, kZakres, nullptr},
    {23, 0, 24, kZakres, nullptr},
    {24, 0, 255, kZakres, nullptr},
    {33, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Выключено")},
    {33, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Включено")},
    {34, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Выключено")},
    {34, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Включено")},
    {48, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - C")},
    {48, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - F")},
    {49, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - 1 C")},
    {49, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - 0.1 C")},
    {50, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - 1 C")},
    {50, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - 0.2 C")},
    {51, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Channel 1")},
    {51, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Channel 6")},
    {52, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - психометрическое измерение")},
    {52, 0, 0, kOpcja,
     QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - измерение при помощи токового преобразователя")},
    {53, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - TAVERON_BUS")},
    {53, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - MODBUS")},
    {54, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Выключено")},
    {54, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Включено")},
    {55, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Выключено")},
    {55, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Включено")},
};

// Row 5 (TKS - 051), 51 rows.
const Row kTks051[] = {
    {0, 1, 32, kZakres, nullptr},
    {1, 0, 255, kZakres, nullptr},
    {2, 0, 255, kZakres, nullptr},
    {6, 0, 255, kZakres, nullptr},
    {7, 0, 999, kZakres, nullptr},
    {8, 0, 999, kZakres, nullptr},
    {9, 0, 999, kZakres, nullptr},
    {10, 0, 999, kZakres, nullptr},
    {11, 0, 255, kZakres, nullptr},
    {12, 0, 2, kZakres, nullptr},
    {13, 0, 255, kZakres, nullptr},
    {14, 0, 255, kZakres, nullptr},
    {19, 0, 500, kZakres, nullptr},
    {20, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Цельсия")},
    {20, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Фаренгейта")},
    {21, 0, 2, kZakres, nullptr},
    {23, 0, 10, kZakres, nullptr},
    {24, 0, 5, kZakres, nullptr},
    {25, 0, 50, kDziesietny, nullptr},
    {26, 0, 50, kDziesietny, nullptr},
    {29, 0, 30, kZakres, nullptr},
    {30, 0, 500, kZakres, nullptr},
    {31, 0, 250, kZakres, nullptr},
    {32, 0, 50, kDziesietny, nullptr},
    {33, 0, 50, kDziesietny, nullptr},
    {34, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Выключено")},
    {34, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Включено")},
    {40, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Выключено")},
    {40, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Включено")},
    {41, 0, 999, kZakres, nullptr},
    {42, 0, 999, kZakres, nullptr},
    {45, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 – распечатка выключена")},
    {45, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 – Распечатка через каждую 1 минуту")},
    {45, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "2 - Распечатка через каждые 30 секунд")},
    {45, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "3 - Распечатка через каждые 15 секунд")},
    {45, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "4 - Распечатка через каждые 10 секунд")},
    {46, 0, 200, kZakres, nullptr},
    {47, 0, 200, kZakres, nullptr},
    {48, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - 9600 ")},
    {48, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - 19200 [b/s]")},
    {49, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - TAVERON BUS")},
    {49, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - MODBUS")},
    {52, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Выключено")},
    {52, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Включено")},
    {53, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Выключено")},
    {53, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Включено")},
    {56, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - 1")},
    {56, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - 0.2")},
    {57, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - Выключено")},
    {57, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - Включено")},
    {58, 0, 255, kZakres, nullptr},
};

// Row 10 (TKS - 026), 12 rows.
const Row kTks026[] = {
    {0, 0, 99, kZakres, nullptr},
    {1, 0, 99, kZakres, nullptr},
    {5, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - TAVERONBUS")},
    {5, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - MODBUS")},
    {14, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - ВПЕРЕД")},
    {14, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 -  НАЗАД")},
    {16, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 -  9600  ")},
    {16, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - 19200  ")},
    {19, 0, 0, kOpcja,
     QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - измерение при помощи токового преобразователя")},
    {19, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - психометрическое измерение")},
    {20, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - регулятор ВЫКЛЮЧЕН")},
    {20, 0, 0, kOpcja, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - регулятор ВКЛЮЧЕН")},
};

// Row 17 (HLS 500), 105 rows: the panel's menu with five baud rates, hidden, in place of
// its two, and three more functions at the end.
const Row kHls500Baud[] = {
    {1, 0, 0, kOpcjaUkryta, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "0 - 9600 ")},
    {1, 0, 0, kOpcjaUkryta, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "1 - 19200 ")},
    {1, 0, 0, kOpcjaUkryta, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "2 - 38600 ")},
    {1, 0, 0, kOpcjaUkryta, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "3 - 58600 ")},
    {1, 0, 0, kOpcjaUkryta, QT_TRANSLATE_NOOP("vyx::SetupParameterTable", "4 - 115200 ")},
};
// These continue the panel's numbering, which ends at function 96, so together with the panel's
// rows the HLS 500 covers functions 0 to 99 without a gap.
const Row kHls500Extra[] = {
    {97, 0, 999, kZakres, nullptr},
    {98, 0, 999, kZakres, nullptr},
    {99, 0, 999, kZakres, nullptr},
};

// The panel's rows before its baud rates (function 0), and from function 2 on.
const std::span<const Row> kPanelHead = std::span<const Row>(kHlsPanel).first(1);
// The first three panel rows are function 0 and the two baud rates of function 1, so the tail
// starts at {2, 0, 11}. Both pieces are cut by row count, not by function number: a row added or
// removed before function 2 in kHlsPanel needs both counts checked again, or the HLS 500 would
// lose a row or show the two panel baud rates beside its own five.
const std::span<const Row> kPanelTail = std::span<const Row>(kHlsPanel).subspan(3);

// A device's rows, one list or pieces of several in order.
struct RowsOfDevice {
    // The catalogue row number the two lookups are called with, not a position in the list: the
    // first entry is device 23.
    int indeksUrzadzenia;
    // Views of the arrays above, not copies. Those arrays have static storage, so the spans stay
    // valid for the whole run; a span over a local array would dangle once this list had been
    // built.
    std::vector<std::span<const Row>> parts;
};

// In table order.
const std::vector<RowsOfDevice>& devices()
{
    // Most devices use one whole list; the HLS 500 is put together from four pieces: 1 + 5 + 96 +
    // 3 = 105 rows. The hidden baud rates stand where the panel's own two were, which keeps the
    // functions in rising order. A device must appear once: a second entry would add its options
    // again to what OpcjeParametruSetup returns, while ZakresParametruSetup would go on using the
    // first.
    static const std::vector<RowsOfDevice> list = {
        {23, {kHlsPanel}}, {12, {kHlsPanel}}, {13, {kHlsPanel}},
        {0, {kTks100}},    {6, {kTks100}},    {1, {kTks2100}},
        {5, {kTks051}},    {10, {kTks026}},   {17, {kPanelHead, kHls500Baud, kPanelTail, kHls500Extra}},
    };
    return list;
}

// Copies each device's pieces in order into rows that carry their own device number, translating
// the texts on the way. Shared lists are repeated for each device that uses them, so the panel's
// 99 rows go in three times and the TKS 100 list's 65 rows twice; the whole table comes to 641
// rows.
std::vector<ParametrSetup> flatTable()
{
    std::vector<ParametrSetup> table;
    for (const RowsOfDevice& d : devices()) {
        for (const std::span<const Row> part : d.parts) {
            // The braces fill ParametrSetup by position, so the order here must follow the order
            // of its fields. The context passed to translate has to be the same string as in the
            // QT_TRANSLATE_NOOP marks, which only mark a text for extraction and leave it
            // untranslated. Where no translation is found, Qt returns the source text, so an
            // option is never left blank for that reason.
            for (const Row& r : part)
                table.push_back(
                    {d.indeksUrzadzenia, r.funkcja, r.minimum, r.maksimum, r.rodzaj,
                     r.tekst ? QCoreApplication::translate("vyx::SetupParameterTable", r.tekst) : QString()});
        }
    }
    return table;
}

}  // namespace

// The whole table, for callers that need all the rows and for the two lookups below. The reference
// stays valid for the rest of the run, and the rows cannot be changed through it.
const std::vector<ParametrSetup>& WierszeParametrowSetup()
{
    // Built on the first call and kept, and the language guarantees that threads arriving together
    // build it just once. The texts are fixed at that moment, so the translator has to be
    // installed before anything asks for a SETUP row; a language installed later does not reach
    // rows already built.
    static const std::vector<ParametrSetup> table = flatTable();
    return table;
}

// Collects the visible option texts of one function in table order. Device 0, function 3 gives
// five texts; device 0, function 7 is a range and gives an empty list, as do an unknown device and
// an unlisted function.
QStringList OpcjeParametruSetup(int indeksUrzadzenia, int funkcja)
{
    QStringList opcje;
    // The test for kOpcja also leaves out kOpcjaUkryta rows: function 1 gives two baud rates for
    // device 23 but an empty list for device 17, although that device has five rows for it. The
    // scan does not stop at the first match, since the further options follow it.
    for (const ParametrSetup& w : WierszeParametrowSetup())
        if (w.indeksUrzadzenia == indeksUrzadzenia && w.funkcja == funkcja && w.rodzaj == kOpcja)
            opcje << w.tekst;
    return opcje;
}

// Writes the row that describes a function into the caller's object. Device 0, function 7 gives
// the range 0 to 999. There is no return value to tell a missing function from a listed one; the
// caller sees a default row instead.
void ZakresParametruSetup(int indeksUrzadzenia, int funkcja, ParametrSetup& wiersz)
{
    for (const ParametrSetup& w : WierszeParametrowSetup()) {
        // The kind is not tested, so for a function with options the first option's row is
        // returned: device 17, function 1 gives limits 0 and 0, kind kOpcjaUkryta and the text of
        // "0 - 9600 ". A caller has to check the kind before it uses the limits as a range.
        if (w.indeksUrzadzenia == indeksUrzadzenia && w.funkcja == funkcja) {
            // A copy, so the caller may change its row without touching the shared table.
            wiersz = w;
            return;
        }
    }
    // Reached when no row matches. The caller's object is reset in full, so the limits and text of
    // a function looked up earlier with the same object do not remain in it.
    wiersz = ParametrSetup{};
}

}  // namespace vyx
