#include "vyx/comm/link/ResultTexts.h"

#include <QCoreApplication>

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace {

bool usesFirstTable(const QString& typ)
{
    return vyx::isHlsFamily(typ);
}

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
    if (kod == kWynikBazaNiedostepna)
        return QCoreApplication::translate("ResultTexts", "База данных недоступна");
    return usesFirstTable(typSterownika) ? firstTable(kod) : secondTable(kod);
}

QString OpisNieudanegoKroku(int kod, const QString& typSterownika, const QString& krok)
{
    QString tekst = OpisBleduTransmisji(kod, typSterownika);
    if (tekst.isEmpty())
        tekst = unknownCode(kod);
    return krok.isEmpty() ? tekst : tekst + QStringLiteral(": ") + krok;
}
