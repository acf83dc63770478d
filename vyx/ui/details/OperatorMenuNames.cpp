/*
 * Turns a menu number logged by a controller into its display text, using one of two fixed tables
 * chosen by the caller's flag. Each table is a static inside the function, built on the first call
 * that needs it and only read afterwards. C++ makes that first construction thread-safe, which
 * matters because OperatorActions calls this function from its database job.
 */
#include "vyx/ui/details/OperatorMenuNames.h"

#include <QHash>

namespace vyx {

QString NazwaMenuOperatora(int nrMenu, bool tabelaQvx1000)
{
    // The same number means different things in the two tables, so the flag must match the
    // controller: 11 is "Autostart" here but "cm_ServiceMenu     (11)" in the HLS table.
    if (tabelaQvx1000) {
        static const QHash<int, QString> qvx1000 = {
            {1, QStringLiteral("Program edit")},    {3, QStringLiteral("Alarm edit")},
            {4, QStringLiteral("Step edit")},       {5, QStringLiteral("PID edit")},
            {6, QStringLiteral("Rel edit")},        {7, QStringLiteral("Relay edit")},
            {8, QStringLiteral("STOP/PAUSE edit")}, {9, QStringLiteral("Analog output edit")},
            {10, QStringLiteral("Setup edit")},     {11, QStringLiteral("Autostart")},
        };
        // A lookup with value() gives an empty string for an unlisted number and adds nothing to
        // the table. Number 2, for example, is not listed above and returns an empty text.
        return qvx1000.value(nrMenu);
    }
    // Each text as the controller's menu table names it, blanks included (78 and 79 are
    // not in the table).
    static const QHash<int, QString> menu = [] {
        // The first member of each pair is the key that is looked up; the number in brackets is
        // only part of the text and is not parsed. When an entry is added or renumbered, both have
        // to be changed by hand. The entries need not be in order or without gaps, since they go
        // into a hash.
        static const std::pair<int, const char*> wiersze[] = {
            {0, "cm_MainMenu"},
            {1, "cm_Password"},
            {2, "cm_Intro"},
            {3, "cm_UserMenu"},
            {4, "cm_Setup"},
            {5, "cm_SetUserPassword"},
            {6, "cm_SetClock"},
            {7, "cm_SetParAC"},
            {8, "cm_SetCHAC"},
            {9, "cm_GetFOwner"},
            {10, "cm_TestyMenu       (10)"},
            {11, "cm_ServiceMenu     (11)"},
            {12, "cm_RelayNo         (12)"},
            {13, "cm_RelayNameEdit   (13)"},
            {14, "cm_RelayList       (14)"},
            {15, "cm_RelayEdit       (15)"},
            {16, "cm_RelaysMenu      (16)"},
            {17, "cm_ProgramList     (17)"},
            {18, "cm_ProgramNameEdit (18)"},
            {19, "cm_ProgramEdit     (19)"},
            {20, "cm_ShowSoftVer     (20)"},
            {21, "cm_ProgramNo    (21)"},
            {22, "cm_StepNameList    (22)"},
            {23, "cm_TechnoNo    (23)"},
            {24, "cm_StepNo    (24)"},
            {25, "cm_RelayTimeTa     (25)"},
            {26, "cm_RelayTimeTb      (26)"},
            {27, "cm_RelayReglersMenu (27)"},
            {28, "cm_RelayChannelMenuxx (28)"},
            {29, "cm_RelayOfset       (29)"},
            {30, "cm_RelayWindow      (30)"},
            {31, "cm_RelayHistDown    (31)"},
            {32, "cm_RelayHistUp      (32)"},
            {33, "cm_ParStepMenu      (33)"},
            {34, "cm_RelStep     (34)"},
            {35, "cm_EndStep     (35)"},
            {36, "cm_RilavMenu     (36)"},
            {37, "cm_KeySpecMenu     (37)"},
            {38, "cm_SpecPauseMenu    (38)"},
            {39, "cm_SpecStopMenu     (39)"},
            {40, "cm_SpecF1Menu       (40)"},
            {41, "cm_SpecF2Menu       (41)"},
            {42, "cm_SpecF3Menu       (42)"},
            {43, "cm_SpecRel          (43)"},
            {44, "cm_SpecOff          (44)"},
            {45, "cm_SpecLogic        (45)"},
            {46, "cm_Logowanie        (46)"},
            {47, "cm_LanguageMenu     (47)"},
            {48, "cm_ManualMode       (48)"},
            {49, "cm_StepNameEdit     (49)"},
            {50, "cm_UserNo           (50)"},
            {51, "cm_AlarmList        (51)"},
            {52, "cm_AlarmNameEdit    (52)"},
            {53, "cm_StatAlarmsMenu   (53)"},
            {54, "cm_SetID            (54)"},
            {55, "cm_AlarmEfectMenu   (55)"},
            {56, "cm_Start     (56)"},
            {57, "cm_SetupList     (57)"},
            {58, "cm_SetupFuncEdit    (58)"},
            {59, "cm_StartEdit        (59)"},
            {60, "cm_Info             (60)"},
            {61, "cm_SetAutoStart     (61)"},
            {62, "cm_AutoStart        (62)"},
            {63, "cm_PasswordEditOld  (63)"},
            {64, "cm_PasswordEditNew  (64)"},
            {65, "cm_ProgramEditMycie (65)"},
            {66, "cm_StartMycie       (66)"},
            {67, "cm_SetParMyciaMenu  (67)"},
            {68, "cm_SpecF4Menu       (68)"},
            {69, "cm_RelTest          (69)"},
            {70, "cm_SymbolsMenu      (70)"},
            {71, "cm_KeyboardTest     (71)"},
            {72, "cm_DisplayTest      (72)"},
            {73, "cm_ShowAlarm       (73)"},
            {74, "cm_RelayChannel1Menuxx  (74)"},
            {75, "cm_message            (75)"},
            {76, "cm_PCTest             (76)"},
            {77, "cm_SearchModules      (77)"},
            {80, "cm_ServiceCounterList (80)"},
            {81, "cm_ServiceCounterEdit (81)"},
            {82, "cm_DoStartu           (82)"},
            {83, "cm_clients            (83)"},
            {84, "cm_kontynuacja        (84)"},
            {85, "cm_regler_mes_source  (85)"},
            {86, "cm_regler_set_source  (86)"},
        };
        // The plain array is converted once into QString values, so later calls do no text
        // conversion. If a number were listed twice, insert would keep the later text without any
        // warning.
        QHash<int, QString> h;
        for (const auto& [nr, nazwa] : wiersze)
            h.insert(nr, QString::fromLatin1(nazwa));
        return h;
    }();
    // Numbers outside the table come back empty as well, for instance 78, 87 or a negative one, so
    // callers need no range check of their own.
    return menu.value(nrMenu);
}

}  // namespace vyx
