/*
 * Converts between a settings record and the plain form state of the settings window, and checks
 * that state before it is stored or used for a device call. Loading clamps or replaces values the
 * selectors cannot show; storing writes the state over a given record, so what the form lacks
 * survives. A device operation takes the same store path but starts from a cleared record. Both
 * directions map grid rows to channels through KanalWiersza(), so they must keep using the same
 * type's order.
 */
#include "vyx/config/controllers/pages/ControllerSettingsForm.h"

#include <cmath>

#include <QCoreApplication>

#include "common/bus/BaudRates.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/db/ColumnTextCheck.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

QStringList PredkosciSterownika()
{
    return ListaPredkosci(9600, 115200);
}

QStringList FormatyTemperatury()
{
    return {QStringLiteral("0 °C"), QStringLiteral("0,0 °C"), QStringLiteral("0 F"), QStringLiteral("0,0 F")};
}

QStringList TekstyFormatowTemperatury()
{
    return {QStringLiteral("%3.0f °C"), QStringLiteral("%3.1f °C"), QStringLiteral("%3.0f F"),
            QStringLiteral("%3.1f F")};
}

int LiczbaKanalow(const QString& typ)
{
    return deviceProfile(typ).settingsPages.channelRows;
}

int KanalWiersza(const QString& typ, int wiersz)
{
    if (typ == kTypeQvex700) {
        // Index is the grid row, value the channel, both from 0: row 1 gives 3, so the second row
        // holds channel 4.
        static constexpr int kolejnosc[7] = {0, 3, 1, 4, 5, 6, 2};
        return wiersz >= 0 && wiersz < 7 ? kolejnosc[wiersz] : -1;
    }
    return wiersz >= 0 && wiersz < TSterownikUstawienia::kLiczbaKanalow ? wiersz : -1;
}

bool MaJednostkiKanalow(const QString& typ)
{
    return deviceProfile(typ).settingsPages.channelUnits;
}

bool PokazujStroneLan(const QString& typ)
{
    return typ.isEmpty() || typ == kTypeQvex700;
}

StanFormularzaSterownika ZaladujFormularz(const TSterownikUstawienia& r, const QStringList& idFtp)
{
    StanFormularzaSterownika f;
    f.idLogger = r.ID_LOGGER;
    f.nazwa = r.CAPTION_LOGGER;
    // The record counts ports from 1 and the selector from 0: COM 3 gives index 2. A stored 0
    // would give -1 and is raised to the first item.
    f.indeksPortu = qBound(0, int(r.COM) - 1, StanFormularzaSterownika::kLiczbaPortow - 1);
    f.adres = qBound(0, int(r.ADDRESS485), 247);
    // A rate outside the list gives -1, nothing selected; the store then leaves the record's rate
    // as it is.
    f.indeksPredkosci = PredkosciSterownika().indexOf(QString::number(r.BAUDRATE));
    f.typ = r.DEVICETYPE;
    f.kodUrzadzenia = r.DEVICECODE;
    f.aktywny = r.ACTIVE_STATUS > 0;
    f.numerUrzadzenia = r.DEVICETYPEINT;
    const int format = TekstyFormatowTemperatury().indexOf(r.FORMAT_TEMPERATURE);
    // An unknown format text falls back to index 1, the Celsius format with one decimal, and the
    // next store writes that one.
    f.indeksFormatu = format >= 0 ? format : 1;
    f.typProduktu = r.TYP_PRODUKTU == 1 ? 1 : 0;
    f.numerProduktu = r.NUMER_PRODUKTU >= 1 && r.NUMER_PRODUKTU <= 12 ? r.NUMER_PRODUKTU : 1;
    f.autoSynchronizacja = r.AUTO_SYNCHR_TIME;
    f.sterowanieLd = r.LD_CONTROL;
    f.kasujBufor = eraseBufferOf(r) == EraseBuffer::On;
    f.identyfikacjaStara = r.HLS_IDENT_STARY;
    f.rodzajeIdentyfikatorow = r.ID_NAGLOWEK;
    f.podzielIdWyrobu = r.PODZIEL_ID_WYROBU;
    f.dlugosciPodzialu = r.DLUGOSC_PODZIAL;
    const int kanaly = LiczbaKanalow(r.DEVICETYPE);
    for (int w = 0; w < kanaly; ++w) {
        // The result is used as an array index without a check, so the profile's channelRows must
        // not exceed the rows KanalWiersza() maps; one row more would give -1.
        const int k = KanalWiersza(r.DEVICETYPE, w);
        f.kanalNazwa[w] = r.KANAL_NAZWA[k];
        f.kanalJednostka[w] = r.KANAL_JEDN[k];
    }
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        f.typWartosci[i] = r.TYP_WARTOSCI[i] == 1 ? 1 : 0;
        f.maks[i] = r.MAXK[i];
        f.min[i] = r.MINK[i];
    }
    for (int i = 0; i < TSterownikUstawienia::kLiczbaIkon; ++i)
        f.ikony[i] = IkonaPrzekaznika(i + 1, r.IKONAP[i]);
    f.stronaLan = r.LAN_ACTIVE > 0;
    f.lanIp = r.LAN_IP;
    f.numerSeryjny = r.NUMER_SERYJNY;
    const int ftp = idFtp.indexOf(QString::number(r.FTP_ID));
    // An id no longer in the list shows as item 0, "not connected", and the next store writes 0.
    f.indeksFtp = ftp >= 0 ? ftp : 0;
    f.katalogFtp = r.FTP_DIR;
    f.limitStronTerminala = quint16(r.READ_MAX_PAGE_NUM_KEV120);
    return f;
}

void UstawieniaZFormularza(const StanFormularzaSterownika& f, const QStringList& idFtp, TSterownikUstawienia& r)
{
    r.CAPTION_LOGGER = f.nazwa;
    r.COM = quint8(qBound(0, f.indeksPortu, StanFormularzaSterownika::kLiczbaPortow - 1) + 1);
    r.ADDRESS485 = quint8(qBound(0, f.adres, 247));
    const QStringList predkosci = PredkosciSterownika();
    // With nothing selected the record keeps its rate, so a rate the list does not offer survives
    // an edit of other fields.
    if (f.indeksPredkosci >= 0 && f.indeksPredkosci < predkosci.size())
        r.BAUDRATE = predkosci[f.indeksPredkosci].toInt();
    // The form has no fields for the tries and the read time-out; every store sets them to 2 and
    // 1000.
    r.LiczbaProb = 2;
    r.TimeoutOdczytu = 1000;
    r.DEVICETYPE = f.typ;
    r.DEVICECODE = f.kodUrzadzenia;
    r.ACTIVE_STATUS = f.aktywny ? 1 : 0;
    r.DEVICETYPEINT = f.numerUrzadzenia;
    const QStringList formaty = TekstyFormatowTemperatury();
    if (f.indeksFormatu >= 0 && f.indeksFormatu < formaty.size())
        r.FORMAT_TEMPERATURE = formaty[f.indeksFormatu];
    r.TYP_PRODUKTU = f.typProduktu;
    r.NUMER_PRODUKTU = f.numerProduktu;
    r.AUTO_SYNCHR_TIME = f.autoSynchronizacja;
    r.LD_CONTROL = f.sterowanieLd;
    r.ERASEBUFFER = f.kasujBufor ? 1 : 0;
    r.HLS_IDENT_STARY = f.identyfikacjaStara;
    r.ID_NAGLOWEK = f.rodzajeIdentyfikatorow;
    r.PODZIEL_ID_WYROBU = f.podzielIdWyrobu;
    r.DLUGOSC_PODZIAL = f.dlugosciPodzialu;
    const int kanaly = LiczbaKanalow(f.typ);
    const bool jednostki = MaJednostkiKanalow(f.typ);
    for (int w = 0; w < kanaly; ++w) {
        // The form's type picks the channel order here, while loading uses the record's type:
        // after a change of type the same grid row may go to another channel.
        const int k = KanalWiersza(f.typ, w);
        r.KANAL_NAZWA[k] = f.kanalNazwa[w];
        // For a type without the unit column the record's units stay untouched.
        if (jednostki)
            r.KANAL_JEDN[k] = f.kanalJednostka[w];
    }
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        r.TYP_WARTOSCI[i] = f.typWartosci[i];
        r.MAXK[i] = f.maks[i];
        r.MINK[i] = f.min[i];
    }
    for (int i = 0; i < TSterownikUstawienia::kLiczbaIkon; ++i)
        r.IKONAP[i] = f.ikony[i];
    // A limit below 1000, also the 0 of a form no test has filled, is stored as 3920; 1000 and
    // above are stored as they are.
    r.READ_MAX_PAGE_NUM_KEV120 = qint16(f.limitStronTerminala < 1000 ? 3920 : f.limitStronTerminala);
    r.NUMER_SERYJNY = f.numerSeryjny;
    // Switching to RS-485 clears only LAN_ACTIVE. The record's old address stays, so it is there
    // again when the user returns to LAN.
    if (f.stronaLan) {
        r.LAN_ACTIVE = 1;
        r.LAN_IP = f.lanIp.left(TSterownikUstawienia::kDlugoscLanIp);
    } else {
        r.LAN_ACTIVE = 0;
    }
    // Item 0 and an index outside the list both give 0, the id of "not connected".
    r.FTP_ID = f.indeksFtp > 0 && f.indeksFtp < idFtp.size() ? idFtp[f.indeksFtp].toInt() : 0;
    r.FTP_DIR = f.katalogFtp.left(TSterownikUstawienia::kDlugoscFtpDir);
}

QString controllerTextRefusal(Tdm1& dm, const StanFormularzaSterownika& f)
{
    return db::ColumnTextCheck::refusal(dm.IBTransactionGet, [&f](db::ColumnTextCheck& check) {
        const QString table = QStringLiteral("LOGGERS");
        check.check(QCoreApplication::translate("vyx::ControllerSettingsWindow", "Nazwa urządzenia"), table,
                    QStringLiteral("CAPTION_LOGGER"), f.nazwa);
        const bool jednostki = MaJednostkiKanalow(f.typ);
        for (int w = 0; w < LiczbaKanalow(f.typ); ++w) {
            // The column follows the channel while the message names the grid row: for
            // kTypeQvex700 the second row is checked against KANAL4_NAZWA and reported as channel
            // 2.
            const int kanal = KanalWiersza(f.typ, w) + 1;
            check.check(
                QCoreApplication::translate("vyx::ControllerSettingsWindow", "Наименование канала %1").arg(w + 1),
                table, QStringLiteral("KANAL%1_NAZWA").arg(kanal), f.kanalNazwa[w]);
            if (jednostki)
                check.check(
                    QCoreApplication::translate("vyx::ControllerSettingsWindow", "Единица канала %1").arg(w + 1), table,
                    QStringLiteral("KANAL%1_JEDN").arg(kanal), f.kanalJednostka[w]);
        }
        // On RS-485 the address is not written to the record, so a bad text left in that field
        // does not block the store.
        if (f.stronaLan)
            check.check(QCoreApplication::translate("vyx::ControllerSettingsWindow", "IP адрес"), table,
                        QStringLiteral("LAN_IP"), f.lanIp);
    });
}

QStringList KolizjeAdresu(const StanFormularzaSterownika& f, const QList<AdresAktywnegoSterownika>& aktywne)
{
    QStringList kolizje;
    const QString ip = f.lanIp.trimmed();
    for (const AdresAktywnegoSterownika& a : aktywne) {
        // The row being edited must not collide with itself. A new controller has id 0 and is
        // compared with all active ones.
        if (f.idLogger != 0 && a.idLogger == f.idLogger)
            continue;
        if (f.stronaLan) {
            // A blank address matches nothing; two controllers without an address are not reported
            // as a collision.
            if (a.lan && !ip.isEmpty() && a.lanIp.trimmed() == ip)
                kolizje << QCoreApplication::translate("vyx::ControllerSettingsWindow", "%1: IP адрес %2")
                               .arg(a.nazwa, a.lanIp.trimmed());
        } else if (!a.lan && a.com == f.indeksPortu + 1 && a.adres == f.adres) {
            kolizje << QCoreApplication::translate("vyx::ControllerSettingsWindow", "%1: COM%2, адрес %3")
                           .arg(a.nazwa)
                           .arg(a.com)
                           .arg(a.adres);
        }
    }
    return kolizje;
}

QString BladPolaczeniaLan(const StanFormularzaSterownika& f)
{
    if (f.numerSeryjny < kNumerSeryjnyMin || f.numerSeryjny > kNumerSeryjnyMax)
        return QCoreApplication::translate("vyx::ControllerSettingsWindow", "Введите допустимое значение: S/N");
    if (f.lanIp.trimmed().isEmpty())
        return QCoreApplication::translate("vyx::ControllerSettingsWindow", "Введите допустимое значение: IP адрес");
    return {};
}

bool UstawieniaDoTransmisji(const StanFormularzaSterownika& f, const QStringList& idFtp, TSterownikUstawienia& r,
                            bool lan)
{
    // Cleared first, so a field the form does not set reaches the device call as the cleared value
    // and not as a leftover of the caller's record.
    r.Wyczysc();
    UstawieniaZFormularza(f, idFtp, r);
    if (!lan)
        return true;
    r.LAN_ACTIVE = 1;
    // On a refusal the record is already filled; the caller has to go by the result and not by the
    // record.
    const QString blad = BladPolaczeniaLan(f);
    if (!blad.isEmpty()) {
        ui::PokazOstrzezenie(QCoreApplication::translate("vyx::ControllerSettingsWindow", "Предупреждение"), blad);
        return false;
    }
    return true;
}

bool AktywnoscPoKliknieciu(const QString& typ, bool zaznaczony)
{
    return zaznaczony && !typ.isEmpty();
}

bool NazwaPoprawna(const QString& nazwa)
{
    return !nazwa.trimmed().isEmpty();
}

}  // namespace vyx
