#pragma once

#include <QString>

namespace vyx {

// The text a window shows for a bus result code, by the controller's device-type
// code. An empty text means the caller shows nothing for that code.
QString OpisBleduTransmisji(int kod, const QString& typSterownika);

// The box of a failed link action: the result's own text first (the code itself when
// the table has no text for it), then the step that failed and, for a bare code, what
// kind of failure it is: "Отсутствие связи (8): чтение SETUP".
// A bare code is one the table has no text of its own for: "Ошибка нр.-1: чтение SETUP
// (ответ не получен)".
QString OpisNieudanegoKroku(int kod, const QString& typSterownika, const QString& krok);

// What kind of failure a result code is ("нет ответа", "неверный ответ", "ошибка порта",
// "порт отсутствует", "ответ не получен" for the calls' own -1, "прервано"); empty for 0.
QString RodzajBledu(int kod);

// Not a bus result: the tiles' status while the program's database is lost. The
// controllers may well answer; what they show is not current because nothing can be
// stored.
inline constexpr int kWynikBazaNiedostepna = 1000;
inline void OpisBleduTransmisji(int kod, const QString& typSterownika, QString& tekst)
{
    tekst = OpisBleduTransmisji(kod, typSterownika);
}

}  // namespace vyx
