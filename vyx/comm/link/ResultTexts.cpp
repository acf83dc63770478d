/*
 * Turns a numeric transmission result into a readable text. OpisBleduTransmisji picks one of two
 * tables by controller type, because the same number can mean different things: 5 is a lost
 * connection in the first and a wrong parameter range in the second. RodzajBledu names only the
 * kind of failure, whatever the type. OpisNieudanegoKroku joins both, adding the kind only when
 * the table has no text of its own, so it gives a text even where the table gives an empty one.
 */
#include "vyx/comm/link/ResultTexts.h"

#include <QCoreApplication>

#include "common/bus/Frame.h"
#include "common/bus/LinkFailure.h"
#include "vyx/comm/link/TransakcjaCPL.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {

bool usesFirstTable(const QString& typ)
{
    return vyx::isHlsFamily(typ);
}

// OpisNieudanegoKroku recognises this text by comparing with it, so the tables' defaults must keep
// using this function.
QString unknownCode(int kod)
{
    return QCoreApplication::translate("ResultTexts", "Ошибка нр.") + QString::number(kod);
}

QString firstTable(int kod)
{
    switch (kod) {
    case 0:
        return QCoreApplication::translate("ResultTexts", "правильная трансмиссия");
    case 1:
        return {};
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
        // The number stays in the text, so 4 and 7 can still be told apart.
        return QCoreApplication::translate("ResultTexts", "Отсутствие связи (") + QString::number(kod)
            + QLatin1Char(')');
    case 200:
        return QCoreApplication::translate("ResultTexts", "Отсутствие связи");
    case 300:
        return QCoreApplication::translate("ResultTexts", "Выбранный порт недоступен");
    default:
        return unknownCode(kod);
    }
}

QString secondTable(int kod)
{
    switch (kod) {
    // These give an empty text instead of the default's number, so a caller that shows the table's
    // text directly must expect nothing for them.
    case -1:
    case 1:
    case 100:
    case 214:
    case 216:
    case 320:
        return {};
    case 0:
        return QCoreApplication::translate("ResultTexts", "правильная трансмиссия");
    case 2:
        return QCoreApplication::translate("ResultTexts", "Контроллер в процессе  Отправка настроек будет невозможна ");
    case 3:
    case 4:
    case 8:
    case 9:
    case 200:
        return QCoreApplication::translate("ResultTexts", "Отсутствие связи");
    case 5:
        return QCoreApplication::translate("ResultTexts", "Неверный диапазон параметров");
    case 11:
        return QCoreApplication::translate("ResultTexts", "Неправильный пароль ");
    case 49:
        return QCoreApplication::translate("ResultTexts", "Ошибка нр. (49)");
    case 201:
        return QCoreApplication::translate("ResultTexts", "Трансмиссия аннулирована");
    case 212:
    case 300:
        return QCoreApplication::translate("ResultTexts", "Выбранный порт недоступен");
    case 217:
        return QStringLiteral("Controller in the process");
    case 301:
        return QCoreApplication::translate("ResultTexts", "Ошибка нр. (301)");
    case 334:
        return QStringLiteral("Błąd połączenia LAN");
    default:
        return unknownCode(kod);
    }
}

}  // namespace

QString OpisBleduTransmisji(int kod, const QString& typSterownika)
{
    // Tested before a table is chosen, so the text is the same for all types.
    if (kod == kWynikBazaNiedostepna)
        return QCoreApplication::translate("ResultTexts", "База данных недоступна");
    return usesFirstTable(typSterownika) ? firstTable(kod) : secondTable(kod);
}

QString RodzajBledu(int kod)
{
    // The calls' own negative codes: the module conversation's "not answered" (-1) and
    // "cancelled" (-2), an exception of the line or nothing sent (-1).
    if (kod == -2)
        return QCoreApplication::translate("ResultTexts", "прервано");
    // -2 has already returned above, so this takes the other negative codes; bus::ResultWorkEnding
    // is left for the classification below.
    if (kod < 0 && kod != bus::ResultWorkEnding)
        return QCoreApplication::translate("ResultTexts", "ответ не получен");
    if (kod == kCplZlyNaglowek)
        return QCoreApplication::translate("ResultTexts", "неверный ответ");
    // Only the code is known here, so no open failure is passed along.
    switch (bus::classifyLinkResult(kod, bus::OpenFailure::None)) {
    case bus::LinkFailure::None:
        return {};
    case bus::LinkFailure::PortMissing:
        return QCoreApplication::translate("ResultTexts", "порт отсутствует");
    case bus::LinkFailure::PortBusy:
    case bus::LinkFailure::PortUnusable:
        return QCoreApplication::translate("ResultTexts", "ошибка порта");
    case bus::LinkFailure::NoAnswer:
        return QCoreApplication::translate("ResultTexts", "нет ответа");
    case bus::LinkFailure::BadAnswer:
        return QCoreApplication::translate("ResultTexts", "неверный ответ");
    case bus::LinkFailure::Cancelled:
        return QCoreApplication::translate("ResultTexts", "прервано");
    case bus::LinkFailure::Other:
        break;
    }
    // Reached when the code fits none of the kinds named above.
    return QCoreApplication::translate("ResultTexts", "отказ контроллера");
}

QString OpisNieudanegoKroku(int kod, const QString& typSterownika, const QString& krok)
{
    QString tekst = OpisBleduTransmisji(kod, typSterownika);
    // A code the table gives no text of its own: what kind of failure it is follows the step.
    const bool goly = tekst.isEmpty() || tekst == unknownCode(kod);
    // The flag goly must be settled before this line fills the empty text. With 320, a
    // second-table type and step X, the table gives nothing, so the text becomes the numbered
    // error, then gains ": X" and the wrong-answer kind in parentheses. Code 49 has its own
    // wording in that table, which differs from unknownCode(49), so no kind follows it.
    if (tekst.isEmpty())
        tekst = unknownCode(kod);
    if (!krok.isEmpty())
        tekst += QStringLiteral(": ") + krok;
    if (goly) {
        const QString rodzaj = RodzajBledu(kod);
        if (!rodzaj.isEmpty())
            tekst += QStringLiteral(" (") + rodzaj + QLatin1Char(')');
    }
    return tekst;
}

}  // namespace vyx
