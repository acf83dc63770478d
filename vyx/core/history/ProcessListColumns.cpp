/*
 * Turns a fixed table of design columns into a starting grid layout, and moves a user's layout in
 * and out of settings rows. Each column is stored as a group of rows whose names end in its field
 * name. Loading begins with the position rows, cuts the field name from each and uses it to look
 * up the title and width. The result is laid over the columns already in the list, so the caller
 * has to fill that list first. Positions count from 1 in storage and from 0 in the list.
 */
#include "vyx/core/history/ProcessListColumns.h"

#include <QCoreApplication>
#include <QDebug>

#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyx {

namespace {

// `tytul` is UTF-8 source text that QT_TRANSLATE_NOOP only marks for translation; `staly` is what
// tytulStaly looks for.
struct Projekt {
    const char* pole;
    const char* tytul;
    int szerokosc;
    bool staly;
};

constexpr int kDomyslna = 64;  // a column without its own width

// The order here is the order in the grid. PROGRAM_NR stands twice, and a look-up by field stops
// at the first match, so tytulProjektowy gives "Program" for it.
const Projekt kProjekt[] = {
    {"ID_PROCES", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "№"), 72, true},
    {"START_DT", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Начало процесса"), 111, true},
    {"CAPTION_LOGGER", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "устройство управления"), 136, true},
    {"PROGRAM_NR", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Program"), 0, false},
    {"PRODUKT_NAME", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Продукт"), 173, true},
    {"PROGRAM_NR", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Nr prog."), kDomyslna, false},
    {"END_DT", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Конец"), 113, true},
    {"OperatorStr", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Оператор"), 189, true},
    {"_k1value", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Значение 1"), kDomyslna, true},
    {"_k2value", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Значение 2"), kDomyslna, true},
    {"_k3value", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Значение 3"), kDomyslna, true},
    {"_czasProcesu", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Время суда "), 100, true},
    {"_szacCzasProcesu", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Расчетное время "), kDomyslna, true},
    {"_czasroznica", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Разница"), 92, true},
    {"ZATWIERDZONY", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "OK"), kDomyslna, false},
    {"_licznikWody", QT_TRANSLATE_NOOP("vyx::TFormProcesyLista", "Licznik wody"), 0, false},
};

// Loading and saving share these prefixes. Each has three words before its last underscore, which
// the cutting of the field name in zastosujUkladKolumn counts on.
const QString kIndeks = QStringLiteral("PROCESS_LIST_INDEX_");
const QString kNazwa = QStringLiteral("PROCESS_LIST_NAME_");
const QString kSzerokosc = QStringLiteral("PROCESS_LIST_WIDTH_");
const QString kPole = QStringLiteral("PROCESS_LIST_FIELD_");

}  // namespace

QList<KolumnaListy> domyslneKolumnyListy()
{
    QList<KolumnaListy> r;
    for (const Projekt& p : kProjekt)
        r << KolumnaListy{QString::fromLatin1(p.pole), QString::fromUtf8(p.tytul), p.szerokosc, true};
    return r;
}

bool tytulStaly(const QString& pole)
{
    for (const Projekt& p : kProjekt)
        if (p.staly && pole == QLatin1String(p.pole))
            return true;
    return false;
}

QString tytulProjektowy(const QString& pole)
{
    for (const Projekt& p : kProjekt)
        if (pole == QLatin1String(p.pole))
            return QString::fromUtf8(p.tytul);
    return {};
}

void zastosujUkladKolumn(QList<KolumnaListy>& kolumny, const QList<QPair<QString, QString>>& pozycje,
                         const std::function<QString(const QString&)>& czytaj)
{
    for (const auto& [nazwa, wartosc] : pozycje) {
        bool ok = false;
        const int pozycja = wartosc.trimmed().toInt(&ok);
        // A stored position that is no column of the grid is left out; the rest applies.
        if (!ok || pozycja < 1 || pozycja > kolumny.size()) {
            qDebug() << "process list layout: position" << wartosc << "of" << nazwa << "skipped";
            continue;
        }
        // Everything from the fourth part on is the field, underscores included:
        // "PROCESS_LIST_INDEX_START_DT" gives "START_DT", and "PROCESS_LIST_INDEX__k1value" gives
        // "_k1value".
        const QString pole = nazwa.section(QLatin1Char('_'), 3);
        if (pole.isEmpty())
            continue;
        bool liczba = false;
        int szerokosc = czytaj(kSzerokosc + pole).trimmed().toInt(&liczba);
        if (!liczba)
            szerokosc = -1;
        // The whole entry is replaced, so of two rows with the same position the later one wins,
        // and a column that no row points at keeps what it had. A width of 0 still counts as
        // shown.
        kolumny[pozycja - 1] = KolumnaListy{pole, czytaj(kNazwa + pole), szerokosc, szerokosc >= 0, true};
    }
}

void WczytajUkladKolumn(Tdm1& dm, QList<KolumnaListy>& kolumny)
{
    // VALUE_STR is sorted as text, which matches the numeric order because positions are saved
    // with two digits: "02" comes before "10", while a bare "2" would come after it.
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("Select VALUE_NAME, VALUE_STR"), QStringLiteral("From MY_STRINGS"),
                 QStringLiteral("WHERE VALUE_NAME STARTING 'PROCESS_LIST_INDEX'"),
                 QStringLiteral("ORDER BY VALUE_STR")});
    q.open();
    QList<QPair<QString, QString>> pozycje;
    for (q.first(); !q.eof(); q.next())
        pozycje << qMakePair(q.field(0).toString(), q.field(1).toString());
    schema::Tdm1SchemaSession session(dm);
    const schema::SettingsRows wiersze(session);
    zastosujUkladKolumn(kolumny, pozycje, [&](const QString& n) { return wiersze.CzytajUstawienie(n); });
}

bool ZapiszUkladKolumn(Tdm1& dm, const QList<KolumnaListy>& kolumny)
{
    schema::Tdm1SchemaSession session(dm);
    schema::SettingsRows wiersze(session);
    bool ok = true;
    for (int r = 0; r < kolumny.size(); ++r) {
        const KolumnaListy& k = kolumny[r];
        // The write stands before `&& ok`, so a failed row does not stop the remaining ones from
        // being written; the failure is only remembered for the result.
        ok = wiersze.ZapiszUstawienie(kSzerokosc + k.pole, QString::number(k.szerokosc)) && ok;
        ok = wiersze.ZapiszUstawienie(kNazwa + k.pole, k.tytul) && ok;
        ok = wiersze.ZapiszUstawienie(kPole + k.pole, k.pole) && ok;
        // Padded for the text sort of the load: the first column is stored as "01", the twelfth as
        // "12".
        ok = wiersze.ZapiszUstawienie(kIndeks + k.pole, QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0'))) && ok;
    }
    return ok;
}

}  // namespace vyx
