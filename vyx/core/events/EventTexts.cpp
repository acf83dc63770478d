/*
 * Translates numeric codes into text for three separate numberings: program events
 * (OpisZdarzenia), sample alarm values (TekstZdarzenia) and controller alarm codes
 * (TekstKoduAlarmuSterownika). The same number means different things in each, for example 1 is a
 * login in the first and a process start in the second. The functions hold no state; the packed
 * status of an alarm mail is written by StatusAlarmuEmail and taken apart by
 * RozlozStatusAlarmuEmail, so their bit layouts must stay equal.
 */
#include "vyx/core/events/EventTexts.h"

namespace vyx {

qint32 StatusAlarmuEmail(int idLogger, int numerAlarmu, int poziom)
{
    // Controller 5, alarm 12 and level 2 give 5 + 12 * 65536 + 2 * 16777216 = 34340869. The masks
    // keep a large value out of its neighbour's bits but cut it: controller 65537 is stored as 1.
    // The work is unsigned because a level of 128 or more reaches the sign bit.
    const quint32 s
        = (quint32(idLogger) & 0xFFFFu) | ((quint32(numerAlarmu) & 0xFFu) << 16) | ((quint32(poziom) & 0xFFu) << 24);
    return qint32(s);
}

CzesciStatusuAlarmu RozlozStatusAlarmuEmail(qint32 status)
{
    // Shifting unsigned fills with zeros, so level 200 comes back as 200 although the status is
    // negative. 34340869 gives 5, 12 and 2 again.
    const quint32 s = quint32(status);
    return {int(s & 0xFFFFu), int((s >> 16) & 0xFFu), int((s >> 24) & 0xFFu)};
}

bool ZdarzenieSterownika(int kod)
{
    using namespace kod_zdarzenia;
    // These are exactly the codes for which OpisZdarzenia appends nazwaSterownika. A new code with
    // a controller name has to be added in both places, or EventList::opis passes no name for it.
    return kod == ZmianaCzasu || kod == WyslanieKonfiguracji || kod == WyslanieOperatorow
        || (kod >= WyslanieIdentyfikatorow1 && kod <= WyslanieIdentyfikatorow1 + 7) || kod == AlarmEmail
        || kod == KasowanieBufora || kod == WyslanieSetup;
}

QString OpisZdarzenia(int kod, qint32 status, const QString& nazwaSterownika)
{
    using namespace kod_zdarzenia;
    switch (kod) {
    case Logowanie:
        return QStringLiteral("Верификация потребителя");
    case BlednyLogin:
        return QStringLiteral("Ошибочная регистрация");
    case ZmianaCzasu:
        return QStringLiteral("Изменение времени оборудования: ") + nazwaSterownika;
    case ListaUzytkownikow:
        return QStringLiteral(" -> Перечень потребители");
    case Weryfikacja:
        return QStringLiteral("Верификаци");
    case WeryfikacjaPrzerwana:
        return QStringLiteral("Верификаци - Приостановленное");
    case ListaSterownikow:
        return QStringLiteral("Установки контроллеров -> Установка пульта");
    case ListaOperatorowKev:
        return QStringLiteral("Установки контроллеров  -> Конфигурация KEV");
    case UstawieniaPoczty:
        return QStringLiteral("Изменение установок электронной почты");
    case KopiaOk:
        return QStringLiteral("Копия безопасности - OK");
    case KopiaBlad:
        return QStringLiteral("Копия безопасности - ERROR");
    case Naglowek:
        return QStringLiteral("Заглавие");
    case WyslanieKonfiguracji:
        return QStringLiteral("Отправление конфигурации: ") + nazwaSterownika;
    case WyslanieOperatorow:
        return QStringLiteral("Отправление операторов: ") + nazwaSterownika;
    case AlarmEmail: {
        // The controller part is not used here: its name arrives ready in nazwaSterownika, and
        // only alarm number and level are taken from status.
        const CzesciStatusuAlarmu c = RozlozStatusAlarmuEmail(status);
        return QStringLiteral("Отправить уведомление о тревожных сигналах по электронной почте  ") + nazwaSterownika
            + QStringLiteral(" Ошибка: %1 Уровень: %2").arg(c.numerAlarmu).arg(c.poziom);
    }
    case MonitoringEmail:
        return QStringLiteral("Отправить уведомление о тревожных сигналах по электронной почте VYX Уровень: 0 ");
    case KasowanieBufora:
        return QStringLiteral("Снятие буфера регистрации: ") + nazwaSterownika;
    case WyslanieSetup:
        return QStringLiteral("Отправление Setup : ") + nazwaSterownika;
    case ZmianaTypu:
        // Here status is printed as a plain number, which is why ZdarzenieSterownika leaves this
        // code out.
        return QStringLiteral("устройство управления - Подтверждение смены типа %1").arg(status);
    default:
        break;
    }
    // The eight list codes are a range, so they are handled after the switch. Code 43 gives "ID3".
    if (kod >= WyslanieIdentyfikatorow1 && kod <= WyslanieIdentyfikatorow1 + 7)
        return QStringLiteral("Отправление ID%1 : ").arg(kod - 40) + nazwaSterownika;
    return QStringLiteral("Случаи %1").arg(kod);
}

QString TekstZdarzenia(int kod)
{
    switch (kod) {
    case 0:
        // An empty text, where an unlisted code would get the numbered alarm text of the default
        // branch.
        return {};
    case 1:
        return QStringLiteral("Начало процесса");
    case 2:
        return QStringLiteral("Изменение шага");
    case 3:
        return QStringLiteral("Конец процесса");
    case 4:
        return QStringLiteral(" П А У З А ");
    case 5:
        return QStringLiteral("Начало процесса - Ручным способом");
    case 6:
        return QStringLiteral("Конец процесса - Ручной");
    case 7:
        return QStringLiteral("Конец процесса - Стоп");
    case 8:
        return QStringLiteral("Запуск после Пауза/Стоп");
    case 9:
        return QStringLiteral("Изменение заданных параметров");
    case 10:
        return QStringLiteral("!Запуск после исчезновения питания");
    case 11:
        return QStringLiteral("?");
    case 12:
        return QStringLiteral("...");
    case 13:
        return QStringLiteral("Error 21");
    case 14:
        return QStringLiteral("Регистрация после завершения процесса");
    case 65:
        return QStringLiteral("Тревога");
    case 66:
        return QStringLiteral(" П А У З А ");
    // Joins the texts of 65 and 66, an alarm and a pause at once.
    case 67:
        return QStringLiteral("Тревога,  П А У З А ");
    case 72:
        return QStringLiteral("!Запуск после исчезновения питания");
    case 73:
        return QStringLiteral("Продолжение процесса");
    case 75:
        return QStringLiteral("Измененная стоимость дополнения");
    case 3349:
        return QStringLiteral("Превышение заданной температуры (Error-21) ");
    default:
        return QStringLiteral("Тревога %1").arg(kod);
    }
}

QString TekstKoduAlarmuSterownika(int kod)
{
    // Widened before the sign is changed, because the negative of the smallest int does not fit an
    // int. The sign only marks the end of an alarm and must not disturb the bit fields.
    const qint64 a = kod < 0 ? -qint64(kod) : qint64(kod);
    const int klasa = int((a >> 8) & 0xFF);
    // The channel index starts at 0 and is shown from 1. Code 514 is 2 * 256 + 2: class 2, channel
    // 3, "Brak czujnika 3". Bits above 15 are ignored.
    const int n = int(a & 0xFF) + 1;
    QString t;
    switch (klasa) {
    case 1:
        t = QStringLiteral("Przekroczona temperatura %1").arg(n);
        break;
    case 2:
        t = QStringLiteral("Brak czujnika %1").arg(n);
        break;
    case 3:
        t = QStringLiteral("Przekroczona temperatura względna %1").arg(n);
        break;
    case 4:
        // Some classes, like this one, leave the channel out of the text, so codes differing only
        // in channel read the same.
        t = QStringLiteral("Brak karty AIN ");
        break;
    case 5:
        t = QStringLiteral("Alarm DIN %1").arg(n);
        break;
    case 6:
        t = QStringLiteral("Brak karty DIN ");
        break;
    case 7:
        t = QStringLiteral("Alarm AOUT ");
        break;
    case 8:
        t = QStringLiteral("Alarm AOUT brak karty ");
        break;
    case 9:
        t = QStringLiteral("Alarm zasilanie DOUT %1").arg(n);
        break;
    case 10:
        t = QStringLiteral("Brak karty DOUT ");
        break;
    case 11:
        t = QStringLiteral("Przekroczona wilgotnosc");
        break;
    case 12:
        t = QStringLiteral("ALARM_CODE_SEC_MOD");
        break;
    case 13:
        t = QStringLiteral("ALARM_CODE_EXT_MOD");
        break;
    case 14:
        t = QStringLiteral("ALARM_CODE_INTERNAL_DO_DI");
        break;
    default:
        // Returns before the suffix is added, so an unknown class gives an empty text for ended
        // alarms too.
        return {};
    }
    // -514 gives "Brak czujnika 3 - Конец".
    if (kod < 0)
        t += QStringLiteral(" - Конец");
    return t;
}

int KodNazwyAlarmu(int kod)
{
    // Two ranges lead to the same names: 4006 and 6 both give 5. The larger range is tested first,
    // though the two do not overlap. 87 gives 86, while 88 stays 88.
    if (kod > 4000)
        return kod - 4001;
    if (kod < 88)
        return kod - 1;
    return kod;
}

}  // namespace vyx
