#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "vyx/comm/logs/tks/TksWriter.h"

class TDataModule1;
class Tdm1;

namespace vyx {

// The TKS registration files: the register image on file, its import and the
// verification of one process.
//
// An image is imported in one transaction of the connection: a header that cannot be
// stored, or any statement that fails, rolls the whole image back (result -1), so an image
// is either stored whole or not at all and can be imported again. The image file itself
// is never changed.

// Result codes besides 0 and -1 (kTksWalkStoreFailed).
inline constexpr int kTksNoImage = 303;  // the file is missing, unreadable or not 32,768 bytes

// CzytajObrazRejestracji: the image of the file into `image` (cleared first): 0 when the
// file holds exactly 32,768 bytes and they were read, else 303.
int CzytajObrazRejestracji(const QString& fileName, QByteArray& image);

// NumerZNazwyPliku: the whole number between the first and the second "_" of the name;
// -1 when either is missing or the text between is not a number.
int NumerZNazwyPliku(const QString& fileName);

// The name the reader gives an image: "yyyy-mm-dd hhnnss", "_", the controller key, "_.log".
QString NazwaPlikuRejestracji(const QDateTime& time, qint32 idLogger);

// PrzetworzPlikRejestracjiTKS: imports the image of the file for the controller through a
// worker's process store (`baza`) or, on the main thread, the main database module. With
// `checkNumber` its processes are found by their numbers (the verification windows).
// `wynik` gets 0, 303, or -1 when its rows could not be stored (nothing of it kept; `blad`,
// when given, then says why). A worker's import whose rows met a row another writer held is
// made again in a new transaction, as a log reader's page is.
void PrzetworzPlikRejestracjiTKS(const vyx::tkslog::TksProgress& progress, const QString& fileName, bool checkNumber,
                                 int& wynik, const QString& deviceType, qint32 idLogger, TDataModule1& baza,
                                 QString* blad = nullptr);
void PrzetworzPlikRejestracjiTKS(const vyx::tkslog::TksProgress& progress, const QString& fileName, bool checkNumber,
                                 int& wynik, const QString& deviceType, qint32 idLogger, Tdm1& dm);

// WeryfikujPlikRejestracjiTKS: re-imports the process of controller process number
// `processNumber` from the image; the other processes are only walked.
void WeryfikujPlikRejestracjiTKS(const vyx::tkslog::TksProgress& progress, const QString& fileName, int& wynik,
                                 const QString& deviceType, qint32 idLogger, int processNumber, TDataModule1& baza);
void WeryfikujPlikRejestracjiTKS(const vyx::tkslog::TksProgress& progress, const QString& fileName, int& wynik,
                                 const QString& deviceType, qint32 idLogger, int processNumber, Tdm1& dm);

}  // namespace vyx
