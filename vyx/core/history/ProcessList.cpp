#include "vyx/core/history/ProcessList.h"

#include <QCoreApplication>
#include <QTimer>

#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/history/SampleRowValues.h"

namespace vyx {

namespace {

const QStringList& polaProcesu()
{
    static const QStringList pola = [] {
        QStringList p{"ID_PROCES",           "ID_LOGGER",  "START_DT", "END_DT",   "PROGRAM_NR",
                      "CONTROLLER_PROC_NR",  "ALARM_STAT", "REMARKS",  "OPERATOR", "ZATWIERDZONY",
                      "QVEX700_K2K5_NOTSWAP"};
        for (int i = 1; i <= 12; ++i)
            p << QStringLiteral("ID%1").arg(i);
        return p;
    }();
    return pola;
}

const QStringList& polaSterownika()
{
    static const QStringList pola = [] {
        QStringList p{"CAPTION_LOGGER", "DEVICETYPE",     "FORMAT_TEMPERATURE",
                      "TYP_PRODUKTU",   "NUMER_PRODUKTU", "PODZIEL_ID_WYROBU"};
        for (int i = 1; i <= 12; ++i)
            p << QStringLiteral("ID_NAGLOWEK%1").arg(i);
        return p;
    }();
    return pola;
}

}  // namespace

QStringList domyslneZapytanieProcesow()
{
    return {wyborProcesow(), QStringLiteral(" ORDER BY C.START_DT ")};
}

QStringList zapytanieJednegoProcesu(int idProces)
{
    return {wyborProcesow() + QStringLiteral("and c.ID_PROCES= %1").arg(idProces),
            QStringLiteral(" ORDER BY C.START_DT ")};
}

QString pochodzeniePola(const QString& fieldName)
{
    const QString f = fieldName.toUpper();
    if (polaProcesu().contains(f))
        return QStringLiteral("C.") + f;
    if (polaSterownika().contains(f))
        return QStringLiteral("D.") + f;
    return {};
}

ProcessList::ProcessList(Tdm1& dm)
    : IBTransactionMain(dm.IBDatabaseVyx, db::TransactionKind::ReadCommittedRead)
    , IBQueryMain(IBTransactionMain, domyslneZapytanieProcesow())
    , dm_(dm)
{
    zrodlaWiersza.nazwaProgramu = [&dm](int idLogger, int program, int idProces, int tryb, int numer, int rodzaj,
                                        QString& nazwa, double& szac, double& odchylka) {
        bool zProcesu = false;
        Tdm1Nazwy(dm).NazwaProgramu(szac, odchylka, zProcesu, idLogger, program, idProces, tryb, numer, rodzaj, nazwa);
    };
    // The operator names and the controllers' limits are read once per reading of the list.
    zrodlaWiersza.nazwaOperatora = [this, &dm](int idLogger, int op) {
        const auto klucz = qMakePair(idLogger, op);
        auto it = operatorzy_.find(klucz);
        if (it == operatorzy_.end())
            it = operatorzy_.insert(klucz, Tdm1Nazwy(dm).NazwaOperatora(idLogger, op));
        return *it;
    };
    zrodlaWiersza.nazwaOperatoraKev = [&dm](const QString& t) { return Tdm1Nazwy(dm).NazwaOperatoraKEV(t); };
    zrodlaWiersza.wartosciK = [this, &dm](int idLogger, int idProces, const QString& typ) {
        auto it = limity_.find(idLogger);
        if (it == limity_.end())
            it = limity_.insert(idLogger, OdczytajLimityK(dm, idLogger));
        return wartosciK(*it, OdczytajAgregatyProbek(dm, idProces), typ);
    };
    QObject::connect(&IBQueryMain.model(), &QAbstractItemModel::modelAboutToBeReset, [this] {
        wyliczone_.clear();
        operatorzy_.clear();
        limity_.clear();
        bladZgloszony_ = false;
        bladOdczytuZgloszony_ = false;
    });
    // A block of rows the grid asked for could not be read: once per reading, once the
    // painting is over.
    QObject::connect(&IBQueryMain.model(), &ProcessListRows::fetchFailed, [this](const QString& przyczyna) {
        if (!pokazBlad || bladOdczytuZgloszony_)
            return;
        bladOdczytuZgloszony_ = true;
        const QString tekst = QCoreApplication::translate("vyx::ProcessList", "Не удалось открыть список процессов.")
            + QLatin1Char('\n') + przyczyna;
        QTimer::singleShot(0, [f = pokazBlad, tekst] { f(tekst); });
    });
}

DaneWiersza ProcessList::daneWiersza(int row) const
{
    const ProcessListRows& m = IBQueryMain.model();
    const auto v = [&](const char* pole) { return m.value(row, QString::fromLatin1(pole)); };
    DaneWiersza d;
    d.typ = v("DEVICETYPE").toString();
    d.idLogger = v("ID_LOGGER").toInt();
    d.idProces = v("ID_PROCES").toInt();
    d.programNr = v("PROGRAM_NR").toInt();
    d.operatorNr = v("OPERATOR");
    d.alarmStat = v("ALARM_STAT").toInt();
    d.start = v("START_DT").toDateTime();
    d.koniec = v("END_DT").toDateTime();
    d.id1 = v("ID1").toString();
    d.typProduktu = v("TYP_PRODUKTU").toInt();
    d.numerProduktu = v("NUMER_PRODUKTU").toInt();
    for (int n = 1; n <= 12; ++n)
        d.naglowki[n - 1] = m.value(row, QStringLiteral("ID_NAGLOWEK%1").arg(n)).toInt();
    return d;
}

const WierszWyliczony& ProcessList::wyliczony(int row)
{
    auto it = wyliczone_.find(row);
    if (it != wyliczone_.end())
        return *it;
    WierszWyliczony w;
    if (row >= 0 && row < IBQueryMain.recordCount()) {
        ZrodlaWiersza z = zrodlaWiersza;
        z.nazwaIdKev = nazwaIdKev;
        z.ilosciZnakowId = ilosciZnakowId;
        try {
            w = obliczWiersz(daneWiersza(row), z);
        } catch (const std::exception& e) {
            // Asked for while the grid paints: the message comes once the painting is over.
            if (!bladZgloszony_ && pokazBlad) {
                bladZgloszony_ = true;
                const QString tekst = db::failureText(
                    QCoreApplication::translate("vyx::ProcessList", "Не удалось вычислить столбцы процесса."), e);
                QTimer::singleShot(0, [f = pokazBlad, tekst] { f(tekst); });
            }
        }
    }
    return *wyliczone_.insert(row, w);
}

bool ProcessList::otworz()
{
    if (IBQueryMain.isOpen())
        return true;
    try {
        IBQueryMain.open();
    } catch (const std::exception& e) {
        IBQueryMain.close();
        if (pokazBlad)
            pokazBlad(db::failureText(
                QCoreApplication::translate("vyx::ProcessList", "Не удалось открыть список процессов."), e));
        return false;
    }
    return true;
}

void ProcessList::otworzZachowajPozycje(const QVariant& id)
{
    if (!otworz())
        return;
    if (!id.isValid())
        return;
    const int row = IBQueryMain.model().rowOfId(id.toInt());
    if (row >= 0)
        IBQueryMain.setRecNo(row);
    else
        IBQueryMain.last();
}

bool ProcessList::naWierszu() const
{
    return IBQueryMain.isOpen() && !IBQueryMain.eof();
}

QVariant ProcessList::biezacyId() const
{
    return naWierszu() ? IBQueryMain.field(0) : QVariant();
}

bool ProcessList::sortujPoTytule(const QString& fieldName)
{
    const QString pochodzenie = pochodzeniePola(fieldName);
    if (pochodzenie.isEmpty())
        return false;
    SortRosnaco = fieldName.compare(PoleSortowania, Qt::CaseInsensitive) == 0 ? !SortRosnaco : true;
    PoleSortowania = fieldName;
    KlauzulaSortowania
        = QStringLiteral("ORDER by ") + pochodzenie + (SortRosnaco ? QString() : QStringLiteral(" desc"));
    // SortujListe: the last line of every list SQL is its ORDER BY line.
    const QVariant id = biezacyId();
    QStringList lines = IBQueryMain.sqlLines();
    if (lines.isEmpty())
        lines = domyslneZapytanieProcesow();
    lines.last() = KlauzulaSortowania;
    IBQueryMain.setSql(lines);
    otworzZachowajPozycje(id);
    return true;
}

void ProcessList::odswiez()
{
    const QVariant id = biezacyId();
    IBQueryMain.close();
    otworzZachowajPozycje(id);
}

QString ProcessList::czesc(int i, int j) const
{
    if (i < 1 || i > 8 || j < 1 || j > 8)
        return {};
    return czesci_[i - 1][j - 1];
}

void ProcessList::DataSource1DataChange(bool widoczne)
{
    const bool wiersz = naWierszu();
    terminal_ = wiersz && isTerminal(IBQueryMain.field(QStringLiteral("DEVICETYPE")).toString());
    if (WTrakcieOdswiezania)
        return;
    WTrakcieOdswiezania = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{WTrakcieOdswiezania};
    if (!wiersz || !(widoczne || OtwartyZZewnatrz))
        return;
    if (terminal_)
        wypelnijCzesci();
    else
        WypelnijIdentyfikatory();
}

void ProcessList::wypelnijCzesci()
{
    for (auto& wiersz : czesci_)
        for (QString& c : wiersz)
            c.clear();
    for (int i = 1; i <= 8; ++i) {
        const QString id = IBQueryMain.field(QStringLiteral("ID%1").arg(i)).toString();
        if (id.isEmpty())
            continue;
        for (int j = 1; j <= 8; ++j)
            czesci_[i - 1][j - 1] = NazwaIdentyfikatora(id, ilosciZnakowId[i - 1], i, j, nazwaIdKev);
    }
}

void ProcessList::WypelnijIdentyfikatory()
{
    identyfikatory_.clear();
    const int idProces = IBQueryMain.field(QStringLiteral("ID_PROCES")).toInt();
    const int idLogger = IBQueryMain.field(QStringLiteral("ID_LOGGER")).toInt();
    const QString typ = IBQueryMain.field(QStringLiteral("DEVICETYPE")).toString();
    Tdm1Nazwy nazwy(dm_);
    for (int n = 1; n <= 12; ++n) {
        const QString v = IBQueryMain.field(QStringLiteral("ID%1").arg(n)).toString();
        if (v.trimmed().isEmpty())
            continue;
        const IdentyfikatorSlownika s = nazwy.RodzajINazwaIdentyfikatora(idLogger, n, v.left(90));
        if (s.zarejestrowany) {
            identyfikatory_ << WierszIdentyfikatora{idProces, s.rodzaj, s.nazwa};
        } else {
            const bool pusta = deviceProfile(typ).zeroIdentifierIsNone && v == QLatin1String("0");
            identyfikatory_ << WierszIdentyfikatora{idProces, s.rodzaj, pusta ? QString() : v};
        }
    }
}

void ProcessList::PokazProbki(const std::function<void()>& pokaz)
{
    struct Opisy {
        Opisy() { PokazOpisyProbek = true; }
        ~Opisy() { PokazOpisyProbek = false; }
    } opisy;
    if (const QVariant id = biezacyId(); jestPaster && przeliczF0 && id.isValid())
        przeliczF0(id.toInt());
    if (pokaz)
        pokaz();
}

void ProcessList::OtworzProces(int idProces, const std::function<void()>& pokazWykres)
{
    if (idProces <= 0)
        return;
    if (jestPaster && przeliczF0)
        przeliczF0(idProces);
    const QStringList zachowany = IBQueryMain.sqlLines();
    QVariantMap parametry;
    for (const QString& n : IBQueryMain.paramNames())
        parametry.insert(n, IBQueryMain.param(n));
    IBQueryMain.close();
    IBQueryMain.setSql(zapytanieJednegoProcesu(idProces));
    struct Przywroc {
        ProcessList& l;
        const QStringList& sql;
        const QVariantMap& parametry;
        ~Przywroc()
        {
            l.IBQueryMain.close();
            l.IBQueryMain.setSql(sql);
            for (auto it = parametry.begin(); it != parametry.end(); ++it)
                l.IBQueryMain.setParam(it.key(), it.value());
            l.ListaNieaktualna = true;
        }
    } przywroc{*this, zachowany, parametry};
    if (!otworz())
        return;
    OtwartyZZewnatrz = true;
    try {
        DataSource1DataChange(false);
    } catch (...) {
        OtwartyZZewnatrz = false;
        throw;
    }
    OtwartyZZewnatrz = false;
    if (pokazWykres && moznaPokazacWykres())
        pokazWykres();
}

int NajnowszyProces(Tdm1& dm, int idLogger)
{
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select first 1 ID_PROCES from PROCES_MAIN where ID_LOGGER = :ID "
                                "order by START_DT desc")});
    q.setParam(QStringLiteral("ID"), idLogger);
    q.open();
    const int id = q.isEmpty() ? 0 : q.field(0).toInt();
    q.close();
    return id;
}

bool ProcessList::moznaPokazacWykres() const
{
    return IBQueryMain.isOpen() && !IBQueryMain.isEmpty() && !WTrakcieOdswiezania;
}

}  // namespace vyx
