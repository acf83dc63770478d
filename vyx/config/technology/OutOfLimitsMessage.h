#pragma once

#include <QString>
#include <QStringList>

#include "common/records/WireCheck.h"

namespace vyx {

// The program editors' message about step values outside their limits (the TKS 2100, the
// Qvex 700 and the washing program editors).

// One line of the list: "Шаг 3, Дельта: 1200.0 (допустимо 0.0 .. 999.9)"; the value and
// the limits as the column shows them.
QString LiniaPozaGranicami(int krok, const QString& kolumna, const QString& wartosc, const QString& minimum,
                           const QString& maksimum);

// A value the wire cannot carry: "Шаг 3, Delta On/Off: -200 (линия передаёт -128 .. 127)".
QString LiniaPozaLinia(int krok, const QString& kolumna, const QString& wartosc, const QString& minimum,
                       const QString& maksimum);

// The same line of a fault the wire check found, the value and the range as the field
// `kolumna` shows them; a fault outside the steps without "Шаг": "F15: 70000 (линия
// передаёт -32768 .. 32767)".
QString LiniaPozaLinia(const setup::wire::Fault& blad, const QString& kolumna);

// The message of such lines under `naglowek`: the first ten, then "... и ещё N" for the rest.
QString TekstPozaGranicami(const QString& naglowek, const QStringList& linie);

}  // namespace vyx
