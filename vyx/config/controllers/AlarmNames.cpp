/*
 * Supplies, stores and reads from the device the alarm names of a controller. Names start as the
 * built-in list, over which ZaladujNazwyAlarmow lays the stored rows and CzytajNazwyAlarmow the
 * two parts read from the controller, directly or through the communication module depending on
 * the device type. A read changes only the caller's array; the database is written by
 * ZapiszNazwyAlarmow alone.
 */
#include "vyx/config/controllers/AlarmNames.h"

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/DictionaryStatements.h"

namespace vyx {

namespace {

constexpr int kDlugoscNazwy = 30;
constexpr int kCzesci = 2;

QString nbsp(int ile)
{
    return QString(ile, QChar(0x00A0));
}

// Array index is the alarm number, one less than the grid row: IN5 goes to index 4 and IN11 to
// index 10. The no-break spaces and the closing blank are part of the names.
NazwyAlarmow zbudujDomyslne()
{
    NazwyAlarmow n;
    n[0] = QStringLiteral("АВАРИЯ ГОРЕЛКИ");
    const QString fazy[] = {QStringLiteral("ОТСУТСТВИЕ ФАЗЫ R"), QStringLiteral("ОТСУТСТВИЕ ФАЗЫ S"),
                            QStringLiteral("ОТСУТСТВИЕ ФАЗЫ T")};
    for (int i = 0; i < 3; ++i)
        n[static_cast<size_t>(1 + i)] = fazy[i] + nbsp(2) + QLatin1Char(' ');
    for (int in = 5; in <= 11; ++in)
        n[static_cast<size_t>(in - 1)] = QStringLiteral("IN%1").arg(in) + nbsp(10) + QLatin1Char(' ');
    n[11] = QStringLiteral("Датчик Камеры");
    n[12] = QStringLiteral(" Датчик Батона");
    n[13] = QStringLiteral("Датчик Мокрый");
    n[14] = QStringLiteral("Датчик Дыма");
    n[15] = QStringLiteral("Датчик Плиты");
    n[16] = QStringLiteral(" >>Темп.Камеры");
    // The next three begin with a Latin T, as the controller's own list does.
    n[17] = QStringLiteral(" >>Tемп.Батона");
    n[18] = QStringLiteral(" >>Влажность");
    n[19] = QStringLiteral(" >>Tемп. Дыма");
    n[20] = QStringLiteral(" >>Tемп. Плиты");
    return n;
}

}  // namespace

const NazwyAlarmow& DomyslneNazwyAlarmow()
{
    static const NazwyAlarmow n = zbudujDomyslne();
    return n;
}

NazwyAlarmow ZaladujNazwyAlarmow(Tdm1& dm, qint32 idLogger)
{
    NazwyAlarmow n = DomyslneNazwyAlarmow();
    db::Query q(dm.IBTransactionGet,
                {QStringLiteral("select * from NAZWY_ALARMOW where ID_LOGGER = :ID_LOGGER order by NR_ALARMU")});
    q.setParam(QStringLiteral("ID_LOGGER"), idLogger);
    q.open();
    q.first();
    // The rows come in alarm order: each row of the grid takes the current stored row when
    // it belongs to its alarm.
    for (int r = 1; r <= kLiczbaNazwAlarmow; ++r) {
        // One pass over both sequences: the cursor moves on only when its row was used. With
        // stored alarms 0 and 2, row 1 takes the first, row 2 keeps the built-in name and row 3
        // takes the second. This relies on the ascending order and on one row per alarm number,
        // starting from 0.
        if (!q.eof() && q.field(QStringLiteral("NR_ALARMU")).toInt() + 1 == r) {
            n[static_cast<size_t>(r - 1)] = q.field(QStringLiteral("NAZWA_AL")).toString();
            q.next();
        }
    }
    q.close();
    return n;
}

bool ZapiszNazwyAlarmow(Tdm1& dm, qint32 idLogger, const NazwyAlarmow& nazwy, QString* blad)
{
    QList<PolecenieSlownika> polecenia;
    for (int r = 1; r <= kLiczbaNazwAlarmow; ++r) {
        // Deleting first lets the same pair of statements serve alarms with and without a stored
        // row. All pairs go to wykonajPolecenia in one call, so they succeed or fail together.
        polecenia.append(
            {QStringLiteral("delete from NAZWY_ALARMOW where ID_LOGGER = :ID_LOGGER and NR_ALARMU = :NR_ALARMU"),
             {idLogger, r - 1}});
        polecenia.append({QStringLiteral("insert into NAZWY_ALARMOW (ID_LOGGER,NR_ALARMU,NAZWA_AL) "
                                         "values (:ID_LOGGER, :NR_ALARMU, :NAZWA_AL)"),
                          {idLogger, r - 1, nazwy[static_cast<size_t>(r - 1)]}});
    }
    return wykonajPolecenia(dm, polecenia, blad);
}

bool ZapisujeNazwyAlarmowPrzyOk(const QString& typ)
{
    return isOneOf(
        typ,
        {kTypeQvex700, kTypeVrl500, kTypeZiz500, kTypeHls500, kTypeQvx1000, kTypeHls2000, kTypeHlsmas, kTypeKonVqQ500});
}

bool NazwyAlarmowBezposrednio(const QString& typ)
{
    return isOneOf(typ, {kTypeHls500, kTypeZiz500, kTypeKonVqQ500});
}

void WstawNazwyCzesci(NazwyAlarmow& nazwy, int czesc, const std::vector<setup::TAlarmProj>& alarmy)
{
    for (int s = 1; s <= kAlarmyWBloku && s <= static_cast<int>(alarmy.size()); ++s) {
        // Part 1 starts at row 13: its ninth alarm fills row 21, and the tenth would be row 22,
        // where the loop ends.
        const int wiersz = czesc * kAlarmyWBloku + s;
        if (wiersz > kLiczbaNazwAlarmow)
            break;
        // The controller's bytes are first turned into Windows-1251 and then into Unicode; the cut
        // comes last, so it counts characters of the finished name.
        const QByteArray ansi = text::DekodujCyrylica(alarmy[static_cast<size_t>(s - 1)].message);
        nazwy[static_cast<size_t>(wiersz - 1)] = text::decode(text::CodePage::Windows1251, ansi).left(kDlugoscNazwy);
    }
}

WynikOdczytuAlarmow CzytajNazwyAlarmow(const OdczytNazwAlarmow& o, NazwyAlarmow& nazwy)
{
    // A null stop pointer means the read cannot be stopped.
    const auto zatrzymano = [&] { return o.stop && o.stop->load(); };
    for (int czesc = 0; czesc < kCzesci; ++czesc) {
        std::vector<setup::TAlarmProj> alarmy(kAlarmyWBloku);
        int wynik = 0;
        try {
            if (NazwyAlarmowBezposrednio(o.typ)) {
                wynik = CzytajAlarmy(*o.kom, alarmy, kAlarmyWBloku - 1, czesc, o.adres, o.param);
            } else {
                ModuleConversationOptions opcje;
                opcje.limitMs = kCzekanieNaNazwyAlarmowMs;
                opcje.cancel = o.stop;
                opcje.betweenPolls = o.miedzyOdpytaniami;
                wynik = moduleConversation(
                    *o.kom, o.adres, o.param, [&] { return ModulCzytajAlarmy(*o.kom, czesc, o.adres, o.param); },
                    [&] { return ModulOdbierzAlarmy(*o.kom, alarmy, kAlarmyWBloku - 1, o.adres, o.param); }, opcje);
            }
        } catch (const std::exception&) {
            // An exception counts as a panel that did not answer, so the caller gets
            // BrakPolaczenia, or Przerwane when Stop was pressed.
            wynik = kPanelNotAnswered;
        }
        // Stop is tested before the general failure: a read that fails after Stop was pressed is
        // reported as interrupted, not as a lost connection.
        if (wynik == kConversationCancelled || (wynik != 0 && zatrzymano()))
            return WynikOdczytuAlarmow::Przerwane;
        if (wynik != 0)
            return WynikOdczytuAlarmow::BrakPolaczenia;
        // Stored before the next look at the stop flag, so a part that arrived complete is kept
        // even when Stop was pressed meanwhile.
        WstawNazwyCzesci(nazwy, czesc, alarmy);
        if (o.postep)
            o.postep(czesc + 1);
        if (zatrzymano())
            return WynikOdczytuAlarmow::Przerwane;
    }
    return WynikOdczytuAlarmow::Odczytane;
}

}  // namespace vyx
