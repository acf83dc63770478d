/*
 * Feeds log records to the store in groups, taken either from the controller through callbacks or
 * from a file, and reports how the run ended in one result struct. Both runs go through
 * zapiszGrupe, which turns an exception into a rollback and a message, so groups committed earlier
 * survive a later failure. The cancel flag is polled between reads, not inside a transaction. The
 * status and page callbacks are called without a check and must be set, while the inherited ones
 * may be empty.
 */
#include "vyx/config/controllers/settings/RegistrationVerification.h"

#include <exception>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "common/text/ExactBuffer.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/comm/logs/qvex700/Qvex700PageInterpreter.h"

namespace vyx {

namespace {

constexpr int kOdstepStartu = 128;

// Processes the records and commits them; false and the message after a rollback.
bool zapiszGrupe(vyx::Qvex700Writer& magazyn, const QByteArray& rekordy, const TSterownikUstawienia& u, int pierwszy,
                 int gornaGranica, const std::function<void(const QString&)>& debug, QString& blad)
{
    try {
        magazyn.zacznij();
        // The records in a buffer of their own size: a read past their end leaves it.
        const text::ExactBuffer dokladne(rekordy);
        PrzetworzStroneQVEX700(dokladne.bytes(), magazyn, u.ID_LOGGER, gornaGranica, u, pierwszy, debug);
        magazyn.zatwierdz();
        return true;
    } catch (const std::exception& e) {
        magazyn.wycofaj();
        blad = QString::fromUtf8(e.what());
        return false;
    }
}

}  // namespace

// The integer division cuts to a page start: 100 gives 228 / 32 = 7, so 224. Near the end the
// result can pass the last address (131,071 gives 131,168); the caller's loop turns that into 0.
int AdresStartuWeryfikacji(int adresOstRej)
{
    return (adresOstRej + kOdstepStartu) / kRekordyStronyLogu * kRekordyStronyLogu;
}

WynikRejestracji WeryfikujRejestracje(vyx::Qvex700Writer& magazyn, const TSterownikUstawienia& u,
                                      const WeryfikacjaIo& io)
{
    WynikRejestracji w;
    bus::TOdczyty o{};
    w.kod = io.czytajStatus(o);
    if (w.kod != 0) {
        w.koniec = WynikRejestracji::Koniec::BladStatusu;
        return w;
    }
    int a = AdresStartuWeryfikacji(o.AdresOstRej);
    for (int i = 0; i < kStronyLoguQvex700; ++i) {
        if (io.czyPrzerwano()) {
            w.koniec = WynikRejestracji::Koniec::Przerwano;
            return w;
        }
        // Page starts are multiples of 32, so after 131,040 comes 131,072 and the run goes on at
        // 0. With 4,096 steps each page is still asked for once, wherever the run began.
        if (a > kOstatniAdresLoguQvex700)
            a = 0;
        // Noted before the read, so after a failure the last entry is the page that failed.
        w.adresy << a;
        QByteArray strona;
        int pierwszy = -1;
        w.kod = io.czytajStrone(a, strona, pierwszy);
        if (w.kod != 0) {
            w.koniec = WynikRejestracji::Koniec::BladStrony;
            return w;
        }
        if (!zapiszGrupe(magazyn, strona, u, pierwszy, kOstatniAdresLoguQvex700, io.debug, w.blad)) {
            w.koniec = WynikRejestracji::Koniec::BladBazy;
            return w;
        }
        ++w.strony;
        a += kRekordyStronyLogu;
        io.zglosPostep(i + 1);
    }
    // Catches a cancel made during the last page, which the check at the loop's top no longer
    // sees; the pages are stored by then.
    if (io.czyPrzerwano())
        w.koniec = WynikRejestracji::Koniec::Przerwano;
    return w;
}

int PostepImportu(int rekordy)
{
    // Multiplied in 64 bits, since an int would overflow above 21,474,836 records. The result is
    // not capped: a file longer than the log gives more than 100.
    return static_cast<int>(static_cast<qint64>(rekordy) * 100 / kOstatniAdresLoguQvex700);
}

WynikRejestracji ImportujRejestracjeZPliku(const QString& plik, vyx::Qvex700Writer& magazyn,
                                           const TSterownikUstawienia& u, const ImportIo& io)
{
    WynikRejestracji w;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        w.koniec = WynikRejestracji::Koniec::BladPliku;
        w.blad = f.errorString();
        return w;
    }
    int n = 0;
    QByteArray grupa;
    int pierwszy = 0;
    // An empty group counts as success, so a file of exactly 64 records ends without an empty
    // third transaction. The count in `strony` moves on after a commit, not when a record is read.
    const auto zapisz = [&] {
        if (grupa.isEmpty())
            return true;
        const bool ok = zapiszGrupe(magazyn, grupa, u, pierwszy, n, io.debug, w.blad);
        if (ok)
            w.strony = n;
        grupa.clear();
        return ok;
    };
    while (!f.atEnd()) {
        if (io.czyPrzerwano()) {
            // Leaves the loop instead of returning, so the up to 31 whole records still waiting
            // are stored below. If that store fails, BladBazy replaces this outcome.
            w.koniec = WynikRejestracji::Koniec::Przerwano;
            break;
        }
        const QByteArray rekord = f.read(kDlugoscRekorduLogu);
        // Either the read failed or the file's length is no multiple of 32: 100 bytes give three
        // records and a rest of 4, which the message reports.
        if (rekord.size() != kDlugoscRekorduLogu) {
            w.koniec = WynikRejestracji::Koniec::BladPliku;
            w.blad = rekord.isEmpty() && f.error() != QFileDevice::NoError
                ? f.errorString()
                : QCoreApplication::translate("vyx::ControllerSettingsWindow",
                                              "%1: последняя запись обрезана (%2 байт из %3)")
                      .arg(QFileInfo(plik).fileName())
                      .arg(rekord.size())
                      .arg(kDlugoscRekorduLogu);
            break;
        }
        if (grupa.isEmpty())
            pierwszy = n;
        grupa += rekord;
        ++n;
        // The group goes to the store when full, so the progress shows stored records.
        if (grupa.size() == kRekordyStronyLogu * kDlugoscRekorduLogu && !zapisz()) {
            w.koniec = WynikRejestracji::Koniec::BladBazy;
            return w;
        }
        io.zglosPostep(n);
    }
    // The upper bound is the running count: every record of the group is admitted.
    if (!zapisz())
        w.koniec = WynikRejestracji::Koniec::BladBazy;
    return w;
}

}  // namespace vyx
