/*
 * Runs one log read on the worker: RunDevice opens a store, builds a LogReadRun around it and the
 * read record, lets the family reader work, then gives the store back. The reader works on
 * rekord_, and oddajWynik emits that record afterwards. A failed open and an exception from the
 * reader both end as ResultNotStored with a text in bladZapisu_, which is sent before the record.
 * Without a given reader, ObrazTKS runs the import held in importTKS_.
 */
#include "vyx/comm/workers/TThreadVYXReadlog.h"

#include "common/bus/Frame.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/tks/TksReader.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/TDataModule1.h"

namespace vyx {

using vyx::logread::LogFamilyReader;
using vyx::logread::LogReadRun;

// The generic reader: the thread's TKS register-image import; its result goes into the
// read record.
class TThreadVYXReadlog::ObrazTKS final : public LogFamilyReader {
public:
    explicit ObrazTKS(TThreadVYXReadlog& watek)
        : watek_(watek)
    {
    }

    int czytaj(LogReadRun& run) override
    {
        // Looked up at run time, so an import given through setImportTKS after construction
        // counts. An empty one reads nothing.
        if (!watek_.importTKS_)
            return bus::ResultNoImage;
        KontekstImportu k{run.port, watek_.polaczenie(), run.magazyny.modul(), run.rekord, run.postep};
        const int wynik = watek_.importTKS_(k);
        sladBledu(run, QStringLiteral("TKS register image"), k.bladZapisu);
        return wynik;
    }
    bool wynikWRekordzie() const override { return true; }
    QString znacznikSladu() const override { return QStringLiteral("Rejestracje"); }

private:
    TThreadVYXReadlog& watek_;
};

TThreadVYXReadlog::TThreadVYXReadlog(const Polaczenie& polaczenie, TFkomunikacja& port, const TRekordOdczytu& dane,
                                     db::ConnectionParams parametryBazy, QObject* parent)
    : TThreadVYXReadlog(polaczenie, port, dane, std::move(parametryBazy), nullptr, parent)
{
}

TThreadVYXReadlog::TThreadVYXReadlog(const Polaczenie& polaczenie, TFkomunikacja& port, const TRekordOdczytu& dane,
                                     db::ConnectionParams parametryBazy,
                                     std::unique_ptr<vyx::logread::LogFamilyReader> czytnik, QObject* parent)
    : TThreadVYX(polaczenie, port, parent)
    , rekord_(dane)
    , parametryBazy_(std::move(parametryBazy))
    , czytnik_(czytnik ? std::move(czytnik) : std::make_unique<ObrazTKS>(*this))
    , importTKS_(CzytajObrazTKS)
{
    // Lets queued connections carry the record to the main thread.
    qRegisterMetaType<TRekordOdczytu>();
}

TThreadVYXReadlog::~TThreadVYXReadlog() = default;

int TThreadVYXReadlog::CzytajObrazTKS(KontekstImportu& k)
{
    const vyx::ProcessSettings& ustawienia = vyx::processSettings();
    TksImageReadOptions o;
    o.programFolder = ustawienia.programFolder();
    // Loaded when the import starts, so a later change of the setting applies from the next
    // import.
    o.eraseBuffer = ustawienia.EraseBuffer.load();
    int wynik = 0;
    CzytajRejestracjeTKS(k.port, k.polaczenie.NumerCom, k.polaczenie.AdresRS, k.polaczenie.Predkosc, wynik, k.postep,
                         k.polaczenie.Protokol, k.rekord.IdSterownika, k.polaczenie.TypUrzadzenia, k.baza, o,
                         &k.bladZapisu);
    return wynik;
}

UchwytBazy TThreadVYXReadlog::otworzBaze() const
{
    // With a shared pool, release() hands the raw store to a handle whose deleter knows that pool;
    // otherwise the handle owns a store made here and its deleter has no pool to return it to.
    if (zapasBazy_)
        return UchwytBazy(zapasBazy_->wez().release(), ZwrotBazyCzytnika{zapasBazy_});
    auto modul = std::make_unique<TDataModule1>(parametryBazy_, db::AttachmentRole::Worker,
                                                [](const QString& t) { vyx::ZapiszRaportSystem(t); });
    // Connects while the unique_ptr still owns the module: if this throws, the module is destroyed
    // and no handle is created.
    modul->Polacz();
    return UchwytBazy(new BazaCzytnika(std::move(modul)), ZwrotBazyCzytnika{});
}

void TThreadVYXReadlog::zglosPostep(int licznik, int faza)
{
    emit postepOdczytu(licznik, faza);
    // Holds up the worker, and so the read itself: at 5 ms, 200 reports add a second. Zero or less
    // turns the pause off.
    if (pauzaPostepuMs_ > 0)
        port_.timing().sleepMs(pauzaPostepuMs_);
}

void TThreadVYXReadlog::RunDevice(int& Wynik)
{
    const qint32 id = rekord_.IdSterownika;
    const bool wRekordzie = czytnik_->wynikWRekordzie();
    const QString znacznik = czytnik_->znacznikSladu();
    // Captures Wynik by reference, so it is called after Wynik has its final value. The id is put
    // back because the reader works on the same record.
    const auto oddajWRekordzie = [&] {
        if (!wRekordzie)
            return;
        rekord_.WynikOdczytu = Wynik;
        rekord_.IdSterownika = id;
    };
    if (!znacznik.isEmpty())
        zapiszDebug(QStringLiteral(" : ") + znacznik + QLatin1Char(' '));
    UchwytBazy baza;
    try {
        baza = otworzBaze();
    } catch (const std::exception& e) {
        Wynik = bus::ResultNotStored;  // no store: nothing is read
        bladZapisu_ = QStringLiteral("no connection to the database: ") + QString::fromUtf8(e.what()).simplified();
        oddajWRekordzie();
        return;
    } catch (...) {
        Wynik = bus::ResultNotStored;
        bladZapisu_ = QStringLiteral("no connection to the database");
        oddajWRekordzie();
        return;
    }
    const Polaczenie& k = polaczenie();
    // Works with the writers of baza, so run must not be used after baza.reset().
    LogReadRun run{port_,
                   k.NumerCom,
                   k.AdresRS,
                   k.Predkosc,
                   baza->pisarze(),
                   rekord_,
                   [this](int licznik, int faza) { zglosPostep(licznik, faza); },
                   [this](const QString& linia) { zapiszDebug(linia); }};
    try {
        Wynik = czytnik_->czytaj(run);
        // Copied on a normal return; the handlers below write their own text instead.
        bladZapisu_ = run.bladZapisu;
    } catch (const std::exception& e) {
        Wynik = bus::ResultNotStored;
        bladZapisu_ = QString::fromUtf8(e.what()).simplified();
    } catch (...) {
        Wynik = bus::ResultNotStored;
        bladZapisu_ = QStringLiteral("the log read failed");
    }
    // Has to come before baza.reset(), which gives the store back.
    if (Wynik == bus::ResultNotStored)
        baza->odrzuc();  // a store that failed is not kept for the next run
    oddajWRekordzie();
    if (!znacznik.isEmpty())
        zapiszDebug(QStringLiteral(" : Po ") + znacznik + QLatin1Char(' '));
    baza.reset();
    if (!znacznik.isEmpty())
        zapiszDebug(QStringLiteral(" : Po ") + znacznik + QStringLiteral(" move"));
}

void TThreadVYXReadlog::oddajWynik(int wynik)
{
    if (!bladZapisu_.isEmpty())
        emit zapisNieudany(bladZapisu_);
    emit odczytZakonczony(rekord_, wynik);
}

}  // namespace vyx
