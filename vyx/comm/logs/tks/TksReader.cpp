/*
 * Fetches a controller's register image over the port, puts it on file and imports it.
 * CzytajRejestracjeTKS runs the steps in a fixed order: block reads, saving, confirm, optional
 * clear, import, removal of the copy. Each step runs only while wynik is 0, so a failure leaves
 * the later ones undone. The block reads and the commands repeat failed exchanges themselves, and
 * a stop code ends either at once.
 */
#include "vyx/comm/logs/tks/TksReader.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransakcjaCPL.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/comm/logs/tks/TksParser.h"
#include "vyx/comm/logs/tks/TksRegistrationFile.h"

namespace vyx {

namespace {

constexpr int kFirstBlockByte = 8192;
constexpr int kBlockSize = 4096;
constexpr int kBlocks = 6;
constexpr int kBlockTries = 8;
constexpr int kCommandTries = 9;
constexpr int kBlockExtraMs = 5000;
constexpr int kCommandExtraMs = 500;
constexpr int kBlockProgress = 165;
constexpr int kBlockRegister = 0x0101;
constexpr int kConfirmRegister = 0x0200;
constexpr int kClearRegister = 0x0000;

// QSaveFile writes to a temporary file and renames it on commit, so leaving early on a failed open
// or a short write keeps an existing file of that name intact.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size())
        return false;
    return f.commit();
}

// One 'D' command (confirm or clear) repeated until it succeeds, 201 comes or the tries
// run out; `tries` counts the tries made.
int command(TFkomunikacja& port, int numerCom, quint8 adres, int predkosc, int rejestr, int& tries)
{
    // This start value is what the caller gets when `tries` is already used up on entry and
    // nothing is sent.
    int wynik = kCplBrakOdpowiedzi;
    QByteArray odpowiedz;
    while (tries < kCommandTries) {
        wynik = TransakcjaCPL(port, numerCom, predkosc, kCommandExtraMs, adres, kFunkcjaD, rejestr, 0, {}, odpowiedz);
        ++tries;
        if (wynik == 0 || wynik == kCplPrzerwano)
            break;
    }
    return wynik;
}

}  // namespace

TksImageBlocks CzytajBlokiRejestracji(TFkomunikacja& port, int numerCom, quint8 adres, int predkosc,
                                      const std::function<void(int, int)>& progress, int& count)
{
    TksImageBlocks r;
    // The first 8192 bytes are not requested and stay zero; the blocks are laid in from there, so
    // byte offsets in the image match the word numbers the parser uses.
    r.image = QByteArray(vyx::tkslog::kImageSize, '\0');
    int tries = 0;
    int position = kFirstBlockByte;
    // 8192 + 6 * 4096 is 32768, the full image size, so the loop ends after the sixth block.
    const int end = std::min(kFirstBlockByte + kBlocks * kBlockSize, vyx::tkslog::kImageSize);
    int block = 0;
    QByteArray odpowiedz;
    do {
        // The block number travels in the high byte of the value: block 2 is sent as 0x0200.
        r.wynik = TransakcjaCPL(port, numerCom, predkosc, kBlockExtraMs, adres, kFunkcjaD, kBlockRegister, block << 8,
                                {}, odpowiedz);
        ++tries;
        if (r.wynik == kCplPrzerwano)
            return r;
        if (r.wynik == 0) {
            count += kBlockProgress;
            if (progress)
                progress(count, 0);
            // The data starts after the reply's first three bytes.
            r.image.replace(position, kBlockSize, odpowiedz.mid(3, kBlockSize));
            position += kBlockSize;
            ++block;
            // Resetting here gives every block its own eight tries; a failed try leaves position
            // and block alone, so the same block is asked for again.
            tries = 0;
        }
    } while (tries < kBlockTries && position + 1 <= end);
    return r;
}

QString ZapiszObrazRejestracji(const QByteArray& image, qint32 idLogger, const TksImageReadOptions& o)
{
    const QDir folder(o.programFolder);
    if (!folder.mkpath(QStringLiteral("data")))
        return {};
    const QString data = folder.filePath(QStringLiteral("data/") + NazwaPlikuRejestracji(o.clock(), idLogger));
    if (!writeWhole(data, image))
        return {};
    const QString copy = folder.filePath(NazwaPlikuRejestracji(o.clock(), idLogger));
    if (QFile::exists(copy))
        QFile::remove(copy);
    if (!writeWhole(copy, image))
        return {};
    return copy;
}

void CzytajRejestracjeTKS(TFkomunikacja& port, int numerCom, quint8 adres, int predkosc, int& wynik,
                          const std::function<void(int, int)>& progress, int protokol, qint32 idLogger,
                          const QString& deviceType, TDataModule1& baza, const TksImageReadOptions& o,
                          QString* bladZapisu)
{
    wynik = 0;
    int count = 0;
    // Calling an empty std::function throws, so this wrapper lets the caller leave `progress` out.
    const auto post = [&](int c, int phase) {
        if (progress)
            progress(c, phase);
    };
    post(0, 0);
    // A stop asked for before the read began holds: nothing goes out.
    if (vyx::BreakTransmit) {
        wynik = kCplPrzerwano;
        return;
    }
    QString copy;
    try {
        // Any other protocol skips the exchange with wynik still 0 and an empty `copy`, and the
        // import below is called with that empty path.
        if (protokol == 1) {
            const TksImageBlocks blocks = CzytajBlokiRejestracji(port, numerCom, adres, predkosc, post, count);
            wynik = blocks.wynik;
            if (wynik == 0) {
                // Saving comes before the confirm because the clear that may follow empties the
                // controller's buffer; by then the data must be on file.
                copy = ZapiszObrazRejestracji(blocks.image, idLogger, o);
                if (copy.isEmpty())
                    wynik = kTksImageNotWritten;
            }
            if (wynik == 0) {
                // One counter serves both commands: a confirm that took 3 tries leaves 6 for the
                // clear.
                int tries = 0;
                wynik = command(port, numerCom, adres, predkosc, kConfirmRegister, tries);
                if (wynik == 0 && o.eraseBuffer)
                    wynik = command(port, numerCom, adres, predkosc, kClearRegister, tries);
            }
        }
    } catch (...) {
        wynik = kTksReadFailed;
        return;
    }
    if (wynik == 0) {
        // After six blocks the count is 6 * 165 = 990, so the read phase closes at 992 before the
        // count starts again from 0 for phase 1.
        count += 2;
        post(count, 0);
        count = 0;
        post(0, 1);
    }
    if (wynik != 0)
        return;
    try {
        PrzetworzPlikRejestracjiTKS(progress, copy, false, wynik, deviceType, idLogger, baza, bladZapisu);
        if (o.pauseAfterImportMs > 0)
            port.timing().sleepMs(o.pauseAfterImportMs);
        post(count, 2);
        // Only the program-folder copy goes; the file under "data" stays.
        if (!copy.isEmpty() && QFile::exists(copy))
            QFile::remove(copy);
    } catch (...) {
    }
}

}  // namespace vyx
