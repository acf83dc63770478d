#pragma once

#include <functional>

#include <QByteArray>
#include <QDateTime>
#include <QString>

class TDataModule1;

namespace vyx {

class TFkomunikacja;

// The register image of a TKS-type controller: read over MODBUS ('D' block reads of
// register 0x01nn, blocks 0 to 5 of 4096 bytes at 8192 + 4096n of the 32,768-byte image),
// saved, confirmed on the controller (and its buffer cleared with EraseBuffer) and imported.

// Result codes besides those of TransakcjaCPL and the import.
inline constexpr int kTksImageNotWritten = 301;  // the image file or its copy could not be written
inline constexpr int kTksReadFailed = 200;       // an exception in the read

struct TksImageReadOptions {
    QString programFolder;     // ends with '/'; the image goes to its "data" folder
    bool eraseBuffer = false;  // "vyx3.ini" EraseBuffer: clear the controller's buffer after the confirm
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    int pauseAfterImportMs = 150;
};

// The result of the block reads: the image, and the last exchange's code (0 when all six
// blocks came). A block is asked for 8 times; 201 ends the read at once.
struct TksImageBlocks {
    QByteArray image;
    int wynik = 0;
};
TksImageBlocks CzytajBlokiRejestracji(TFkomunikacja& port, int numerCom, quint8 adres, int predkosc,
                                      const std::function<void(int count, int phase)>& progress, int& count);

// Writes the image to "data/<name>" and its copy to the program folder (each to a temporary
// name, flushed and renamed; an older copy of the same name replaced). The copy's full path
// on success, an empty text when either file could not be written.
QString ZapiszObrazRejestracji(const QByteArray& image, qint32 idLogger, const TksImageReadOptions& options);

// CzytajRejestracjeTKS: reads the image (protocol 1 only), saves it, confirms it (register
// 0x0200, 500 ms, until 0 or 9 tries), clears the controller's buffer when asked (register
// 0x0000, 9 tries in all), then imports the program-folder copy into `baza` and deletes the
// copy. Nothing is confirmed or cleared unless the image is complete and on file. A read
// started while BreakTransmit is set ends at once with 201 (a window that reads with the
// traffic stopped clears the flag itself before it calls).
// `bladZapisu`, when given, gets why the import's rows were not stored.
void CzytajRejestracjeTKS(TFkomunikacja& port, int numerCom, quint8 adres, int predkosc, int& wynik,
                          const std::function<void(int count, int phase)>& progress, int protokol, qint32 idLogger,
                          const QString& deviceType, TDataModule1& baza, const TksImageReadOptions& options,
                          QString* bladZapisu = nullptr);

}  // namespace vyx
