#pragma once

#include <functional>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/bus/ParamTrans.h"
#include "vyx/comm/logs/terminal/TerminalPageImport.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

class TDataModule1;
namespace vyx {
class TFkomunikacja;
}  // namespace vyx

// The service functions of the registrations page, apart from the window: the service
// read copies the log pages the PC has not read into page files, one file a page
// ("data/<Y>_<M>_<D>/<key>_<page>.txt", one hex line per read), without touching the
// database or the controller's read pointer; the analysis feeds such files, in page
// order, through the log-page parsers into the database.
namespace vyx::serwis {

struct PostepSerwisowy {
    std::function<void(int maksimum)> maksimum;  // gauge maximum, position 0
    std::function<void(int pozycja)> pozycja;
    std::function<void()> zdarzenia;  // let waiting messages run
};

// "<year>_<month>_<day>", numbers without leading zeros.
QString FolderOdczytuSerwisowego(const QDate& dzien);

// The pages a service read goes through for the controller's last written page and the
// next unread one (AdresPoprzRej + 1, 4,095 for 65,535), in the ring 0..4,094, and the
// gauge's maximum. Nothing unless 0 < last <= 4,095 and last differs from next; nothing
// either when next is last - 1 (the range is empty: going round the ring reads nothing
// new).
struct PlanOdczytuSerwisowego {
    QList<int> strony;
    int maksimum = 0;
    bool czytac = false;
};
int NastepnaStronaSerwisowa(int adresPoprzRej);
PlanOdczytuSerwisowego PlanujOdczytSerwisowy(int ostatnia, int nastepna);

struct WynikOdczytuSerwisowego {
    int wynik = 0;         // the current-values read's code (not 0: "Нет связи")
    bool czytano = false;  // pages were gone through
    int doOdczytu = 0;     // the pages to read
    QList<int> zapisane;   // the pages written to files
    QString folder;        // "data/<Y>_<M>_<D>" sub-folder name
    int maksimum = 0;
};

// The service read at the RS-485 address with the port descriptor; pages that cannot be
// read are left out, and the read ends where the program's end (or a cancel of the work on
// this thread) broke it off. The gauge ends at its maximum.
WynikOdczytuSerwisowego OdczytSerwisowy(TFkomunikacja& kom, quint8 adres, const TParamTrans& param, qint32 idSterownika,
                                        const QDate& dzien, const PostepSerwisowy& postep);
// The closing message of a service read that went through: the pages read of those to
// read and the folder of their files (`folder`, the whole path), or that there were none.
QString OpisOdczytuSerwisowego(const WynikOdczytuSerwisowego& w, const QString& folder);

// The page files of the controller in the folder ("<key>_*.txt" whose name holds an
// integer between the first "_" and the following "."), sorted by page.
QList<PlikStronyTerminala> PlikiStron(const QString& folder, qint32 idSterownika);

struct WynikAnalizy {
    int strony = 0;          // pages parsed and committed
    QStringList pominiete;   // "<file>: <why>" for each file passed over
    int probkiZapisane = 0;  // samples of the committed pages passed over as already stored
};

// The analysis: "kev120", "rav120", "fyn120" through the terminal imports; every other
// type page by page through PrzetworzStroneHLS, "kon-vq-q500" parsed as "kon-vq", each
// page committed alone. A file whose first line is not exactly one page (PageFileLine.h),
// or whose page fails, is passed over, named in `pominiete`, and leaves the database as
// it was; the next files go on. A sample whose controller has a sample at its time
// already, in any of its processes, is not stored again (HlsPageImportStore) and is
// counted in `probkiZapisane`, as is every sample of a page whose process is stored from
// a read before (the page stops at its first sample).
// The closing message of an analysis that passed files or samples over or imported
// nothing: the pages imported, the samples passed over as already stored, then the files
// passed over, one a line.
QString OpisAnalizy(const WynikAnalizy& w, const QString& folder);

WynikAnalizy AnalizujStrony(const QString& folder, const TSterownikUstawienia& u, TDataModule1& baza,
                            const PostepSerwisowy& postep);

}  // namespace vyx::serwis
