/*
 * Holds a TKS 2100 program as a fixed-size block of bytes and moves it between file, controller
 * form and editing grid. Field access goes through pole and ustawPole, which turn a step and a
 * field into an offset and guard the range. The grid functions share one mapping, column = field +
 * 1, with column 0 showing the step number. Typed text is checked before it reaches the program,
 * while poZaGranicami finds bad values that arrived another way, from a file or a controller.
 */
#include "vyx/config/technology/Tks2100Program.h"

#include <cmath>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include "common/bus/ByteToolkit.h"
#include "common/prompt/Prompt.h"
#include "common/text/TextUtils.h"
#include "vyx/comm/commands/ProgramTks.h"
#include "vyx/config/technology/OutOfLimitsMessage.h"
#include "vyx/config/technology/NameCodePage.h"
#include "vyx/config/technology/TechnologyRecord.h"

namespace vyx {

namespace {

int offsetPola(int krok, int pole)
{
    // Steps count from 1 and fields from 0, each field taking 4 bytes; field 2 of step 1 lies 8
    // bytes after the start of the steps.
    return Tks2100Program::kPoczatekKrokow + Tks2100Program::kRozmiarKroku * (krok - 1) + 4 * pole;
}

// Guards both accessors: outside these ranges pole returns 0 and ustawPole does nothing, so
// neither touches bytes beyond the steps.
bool wZakresie(int krok, int pole)
{
    return krok >= 1 && krok <= Tks2100Program::kKroki && pole >= 0 && pole < Tks2100Program::kPolaKroku;
}

}  // namespace

Tks2100Program::Tks2100Program()
    : bajty_(kRozmiar, '\0')
{
}

Tks2100Program::Tks2100Program(const QByteArray& bajty)
    : bajty_(bajty.size() == kRozmiar ? bajty : QByteArray(kRozmiar, '\0'))
{
}

QString Tks2100Program::nazwa() const
{
    return text::nazwaZAnsi(kStronaTks2100, bus::getShortString(bajty_, 0, kNazwaMaks));
}

void Tks2100Program::ustawNazwe(const QString& nazwa)
{
    // The text is cut to the limit before it is converted to the page's bytes.
    bus::putShortString(bajty_, 0, kNazwaMaks, text::nazwaDoAnsi(kStronaTks2100, nazwa.left(kNazwaMaks)));
}

qint32 Tks2100Program::pole(int krok, int pole) const
{
    return wZakresie(krok, pole) ? bus::getI32Le(bajty_, offsetPola(krok, pole)) : 0;
}

void Tks2100Program::ustawPole(int krok, int pole, qint32 wartosc)
{
    if (wZakresie(krok, pole))
        bus::putI32Le(bajty_, offsetPola(krok, pole), wartosc);
}

TksProgram Tks2100Program::doSterownika() const
{
    TksProgram p;
    // The name goes over as stored bytes, with no decoding, so a character the text conversion
    // cannot represent is not lost on the way.
    p.nazwa = bus::getShortString(bajty_, 0, kNazwaMaks);
    for (int s = 1; s <= kKroki; ++s)
        for (int k = 0; k < kPolaKroku; ++k)
            p.kroki[static_cast<size_t>(s - 1)][static_cast<size_t>(k)] = pole(s, k);
    return p;
}

void Tks2100Program::zSterownika(const TksProgram& p)
{
    QByteArray nazwa = p.nazwa.left(kNazwaMaks);
    // Trailing spaces are dropped after the cut to the maximum length, so padding is not stored as
    // part of the name; leading and inner spaces stay.
    while (nazwa.endsWith(' '))
        nazwa.chop(1);
    bus::putShortString(bajty_, 0, kNazwaMaks, nazwa);
    for (int s = 1; s <= kKroki; ++s)
        for (int k = 0; k < kPolaKroku; ++k)
            ustawPole(s, k, p.kroki[static_cast<size_t>(s - 1)][static_cast<size_t>(k)]);
}

namespace siatkaTks2100 {

QStringList tytuly()
{
    // The position in this list is the grid column, and the messages look titles up by it; the
    // order must match the columns of maksimum and komorka.
    return {QCoreApplication::translate("vyx::Tks2100Program", "Шаг"),
            QCoreApplication::translate("vyx::Tks2100Program", "Шаг"),
            QCoreApplication::translate("vyx::Tks2100Program", "час"),
            QCoreApplication::translate("vyx::Tks2100Program", "минуты"),
            QCoreApplication::translate("vyx::Tks2100Program", "Температура в камере"),
            QCoreApplication::translate("vyx::Tks2100Program", "Т.батона"),
            QCoreApplication::translate("vyx::Tks2100Program", "Влажность"),
            QCoreApplication::translate("vyx::Tks2100Program", " Delta")};
}

QString brakDanych()
{
    return QCoreApplication::translate("vyx::Tks2100Program", "Отсутствие данных");
}

int maksimum(int kolumna)
{
    static constexpr int maksima[kKolumny] = {0, 0, 99, 59, 399, 200, 99, 25};
    // Columns 0 and 1, the step number and the step kind, have no limit here and return 0, as does
    // a column past the end.
    return kolumna >= 2 && kolumna < kKolumny ? maksima[kolumna] : 0;
}

QStringList poZaGranicami(const Tks2100Program& p)
{
    const QStringList t = tytuly();
    QStringList linie;
    for (int krok = 1; krok <= Tks2100Program::kKroki; ++krok)
        for (int kolumna = 2; kolumna < kKolumny; ++kolumna) {
            // Column 2, the hours, reads field 1, and so on. Column 1 is left out, so an unknown
            // step kind is not reported here. A delta of 30 in column 7 gives a line with the
            // limits 0 and 25.
            const qint32 w = p.pole(krok, kolumna - 1);
            if (w < 0 || w > maksimum(kolumna))
                linie << LiniaPozaGranicami(krok, t.value(kolumna).trimmed(), QString::number(w), QString::number(0),
                                            QString::number(maksimum(kolumna)));
        }
    return linie;
}

QString komorka(const Tks2100Program& p, const QStringList& nazwyKrokow, int krok, int kolumna)
{
    if (kolumna == 0)
        return QString::number(krok).rightJustified(8, QLatin1Char(' '));
    const qint32 w = p.pole(krok, kolumna - 1);
    if (kolumna == 1) {
        // A kind past the 12 names names no step either.
        if (w < 1 || w > nazwyKrokow.size())
            return brakDanych();
        return nazwyKrokow.value(w - 1);
    }
    return QString::number(w).rightJustified(kolumna <= 3 ? 6 : 12, QLatin1Char(' '));
}

void wezTekst(Tks2100Program& p, int krok, int kolumna, const QString& tekst, ui::Prompt& prompt)
{
    // Only the value columns accept text; the step number and the step kind are not changed
    // through here.
    if (kolumna < 2 || kolumna >= kKolumny)
        return;
    const int maks = maksimum(kolumna);
    int wartosc = 0;
    switch (text::SprawdzZakres(tekst, 0, maks)) {
    case 0:
        // Rounds to a whole number, with halves going to the even neighbour in the default
        // rounding mode: 2.5 would become 2 and 3.5 would become 4.
        wartosc = int(std::nearbyint(tekst.trimmed().toDouble()));
        break;
    case 1:
        // Refused as well: "8O" or "2,5" must not become 0.
        prompt.message(ui::MessageIcon::Information, QString(),
                       QCoreApplication::translate("vyx::Tks2100Program", " To nie jest format numeryczny")
                           + QStringLiteral(" (%1: 0..%2)").arg(tytuly().value(kolumna).trimmed()).arg(maks));
        return;
    default:
        // Refused: the step keeps its value.
        prompt.message(ui::MessageIcon::Information, QString(),
                       QCoreApplication::translate("vyx::Tks2100Program", " Nieprawidłowy zakres parametru ! 0..")
                           + QString::number(maks));
        return;
    }
    // Reached only with an accepted value; both refusals return earlier.
    p.ustawPole(krok, kolumna - 1, wartosc);
}

}  // namespace siatkaTks2100

bool WczytajPlikTks2100(const QString& sciezka, Tks2100Program& p, ui::Prompt& prompt)
{
    QFile plik(sciezka);
    if (!plik.exists()) {
        prompt.message(ui::MessageIcon::Information, QString(),
                       QCoreApplication::translate("vyx::Tks2100Program", " Brak pliku o podanej nazwie !"));
        return false;
    }
    QByteArray bajty;
    if (plik.open(QIODevice::ReadOnly))
        bajty = plik.readAll();
    // A failed open sets the error too, so an unreadable file and one of the wrong size end in the
    // same message.
    if (plik.error() != QFileDevice::NoError || bajty.size() != Tks2100Program::kRozmiar) {
        prompt.message(
            ui::MessageIcon::Warning, QString(),
            QCoreApplication::translate("vyx::Tks2100Program", "Plik %1 nie jest programem (oczekiwano %2 bajtów).")
                .arg(sciezka)
                .arg(Tks2100Program::kRozmiar));
        return false;
    }
    // The caller's program is replaced only now, so a failed load leaves it as it was.
    p = Tks2100Program(bajty);
    return true;
}

bool ZapiszPlikTks2100(const QString& sciezka, const Tks2100Program& p, ui::Prompt& prompt)
{
    QSaveFile plik(sciezka);
    // The order matters: commit, which puts the new file in place, runs only after the full size
    // was written. On failure the old file remains.
    if (!plik.open(QIODevice::WriteOnly) || plik.write(p.bajty()) != Tks2100Program::kRozmiar || !plik.commit()) {
        prompt.message(ui::MessageIcon::Warning, QString(),
                       QCoreApplication::translate("vyx::Tks2100Program", "Nie można zapisać pliku %1: %2")
                           .arg(sciezka, plik.errorString()));
        return false;
    }
    return true;
}

}  // namespace vyx
