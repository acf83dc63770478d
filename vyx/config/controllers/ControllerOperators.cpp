/*
 * Reads and deletes the operators that the database keeps for one controller, and sends operator
 * names to the device. For sending, a map of number to name becomes 30 slots of fixed width, which
 * go out in parts, each a conversation of its own. The device's info menu is read before the first
 * part, because it decides the code page left in the global text::TrybKodowania.
 */
#include "vyx/config/controllers/ControllerOperators.h"

#include "common/text/CodePages.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyProgramu.h"
#include "vyx/comm/commands/ModuleConversation.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/DictionaryStatements.h"

namespace vyx {

namespace OperatorzySterownika {

int nastepnyNumer(Tdm1& dm, qint32 idLogger)
{
    return nastepnyNumerSlownika(
        dm, QStringLiteral("select max(ID_operator) as maks from operatorzy where id_sterownika= :STER"), {idLogger});
}

bool jestOperator(Tdm1& dm, qint32 idLogger, int numer)
{
    return jestWierszSlownika(
        dm, QStringLiteral("select * from operatorzy where id_sterownika= :STER and id_operator= :NR"),
        {idLogger, numer});
}

bool usun(Tdm1& dm, qint32 idLogger, int numer)
{
    return wykonajPolecenia(
        dm,
        {{QStringLiteral("delete from operatorzy where ID_STEROWNIKA = :STER and ID_OPERATOR = :NR"),
          {idLogger, numer}}});
}

std::map<int, QString> wszystkie(Tdm1& dm, qint32 idLogger)
{
    std::map<int, QString> m;
    db::Query q(dm.IBTransactionGet, QString::fromUtf8(kZapytanie).split(QLatin1Char('\n')));
    q.setParam(QStringLiteral("STER"), idLogger);
    q.open();
    // Rows are keyed by ID_OPERATOR, so if a number came twice the later row would replace the
    // earlier one.
    for (q.first(); !q.eof(); q.next())
        m[q.field(QStringLiteral("ID_OPERATOR")).toInt()] = q.field(QStringLiteral("NAZWA")).toString();
    q.close();
    return m;
}

}  // namespace OperatorzySterownika

namespace {
constexpr int kZnakiSlotu = 16;
constexpr int kZnakiNazwy = 15;
constexpr int kKodCyrylicy = 17;
constexpr int kKodPC852 = 18;
constexpr int kDlugoscOdpowiedziZapisu = 4;

// An unknown byte returns the code passed in, which lets calls be chained with the earlier result
// as the fallback.
int kodZBajtu(int bajt, int dotad)
{
    if (bajt == kKodCyrylicy)
        return text::Cyrylica;
    if (bajt == kKodPC852)
        return text::PC852;
    return dotad;
}
}  // namespace

std::array<QString, 30> ListaOperatorowDoWyslania(const std::map<int, QString>& operatorzy)
{
    std::array<QString, 30> lista;
    // Operator n goes to index n - 1; numbers outside 1..30 are ignored and a missing number
    // leaves a slot of 16 spaces.
    for (int n = 1; n <= 30; ++n) {
        QString slot(kZnakiSlotu, QLatin1Char(' '));
        if (const auto it = operatorzy.find(n); it != operatorzy.end()) {
            // Cutting to 15 keeps at least one trailing space in the slot: "ANNA" becomes "ANNA"
            // and 12 spaces.
            const QString nazwa = it->second.left(kZnakiNazwy);
            slot.replace(0, nazwa.size(), nazwa);
        }
        lista[static_cast<size_t>(n - 1)] = slot;
    }
    return lista;
}

int KodStronyZMenu(const InfoMenu* menu)
{
    int kod = text::Polska;
    if (!menu)
        return kod;
    // Byte 3 is applied last and wins: 17 then 18 gives PC852, while 17 then 0 stays Cyrylica.
    kod = kodZBajtu(menu->jezyki[1], kod);
    return kodZBajtu(menu->jezyki[3], kod);
}

int WyslijOperatorow(const WysylkaOperatorow& w, const std::array<QString, 30>& lista)
{
    ModuleConversationOptions opcje;
    opcje.limitMs = kCzekanieNaOperatorowMs;
    opcje.betweenPolls = w.miedzyOdpytaniami;
    try {
        InfoMenu menu;
        const int odczytMenu = moduleConversation(
            *w.kom, w.adres, w.param, [&] { return ModulCzytajInfoMenu(*w.kom, w.adres, w.param); },
            [&] { return ModulOdbierzInfoMenu(*w.kom, menu, w.adres, w.param); }, opcje);
        // A menu read that ends with a non-zero result selects Polska; an exception leaves the
        // former mode and sends nothing.
        text::TrybKodowania = KodStronyZMenu(odczytMenu == 0 ? &menu : nullptr);
    } catch (const std::exception&) {
        return 0;
    }
    int wyslane = 0;
    try {
        for (int czesc = 0; czesc < kCzesciOperatorow; ++czesc) {
            const int wynik = moduleConversation(
                *w.kom, w.adres, w.param, [&] { return ModulZapiszOperatorow(*w.kom, czesc, lista, w.adres, w.param); },
                [&] { return ModulOdbierzOdpowiedz(*w.kom, kDlugoscOdpowiedziZapisu, w.adres, w.param); }, opcje);
            // The first failed part ends the sending, so the result counts the parts accepted
            // before it, also after an exception.
            if (wynik != 0)
                break;
            ++wyslane;
        }
    } catch (const std::exception&) {
    }
    return wyslane;
}

}  // namespace vyx
