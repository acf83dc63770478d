#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

class Tdm1;

namespace vyx {

// The texts the process printouts carry: the header (MY_BLOB "HEADER"), the table
// printout's footer ("FOOTER") and the chart printout's footer ("FOOTER_CHART"), each the
// HTML of a rich-text box in UTF-8; and the chart's second channel (MY_STRINGS
// "KANAL_WYKRES": 0 humidity, 1 core temperature, 2 core temperature and humidity, 3 core
// temperature and F0/P0).
inline constexpr const char* kBlobNaglowek = "HEADER";
inline constexpr const char* kBlobStopka = "FOOTER";
inline constexpr const char* kBlobStopkaWykresu = "FOOTER_CHART";
inline constexpr const char* kUstawienieKanalWykresu = "KANAL_WYKRES";

// What the header editor gets and gives back. A text not given keeps the editor's
// design text.
struct TNaglowekStopka {
    std::optional<QByteArray> naglowek;
    std::optional<QByteArray> stopka;
    std::optional<QByteArray> stopkaWykresu;
    int pozycjaKanalu = 0;  // -1: nothing chosen
};

// The stored second-channel text as a position: empty or not a number gives 0, 4 and
// above give 2, any other number stays.
int PozycjaKanaluWykresu(const QString& zapisana);

// Reads the three blobs (a missing row is created empty) and the second channel.
// Database errors reach the caller.
TNaglowekStopka CzytajNaglowekStopke(Tdm1& dm);
// Writes the three blobs in one transaction, then the position. False (with the database's
// text in *error) when a blob could not be written: then none is, nor the position.
bool ZapiszNaglowekStopke(Tdm1& dm, const TNaglowekStopka& teksty, QString* error = nullptr);

// A stored text as HTML for a rich-text box or a printout: HTML as it is, any other text
// (an older database's) as plain text.
QString HtmlTekstuWydruku(const QByteArray& zapisany);
// The rich text's HTML as stored.
QByteArray TekstWydrukuDoZapisu(const QString& html);

}  // namespace vyx
