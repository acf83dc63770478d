#include "vyx/config/technology/ControllerKnowledge.h"

#include <algorithm>

#include "vyx/config/technology/NameCodePage.h"

namespace vyx {

PolaczenieSterownika PolaczenieSterownika::zRekordu(const TSterownikUstawienia& r)
{
    PolaczenieSterownika p;
    p.lan = r.LAN_ACTIVE > 0;
    p.port = r.COM;
    p.adres = r.ADDRESS485;
    p.lanIp = r.LAN_IP.trimmed();
    p.numerSeryjny = r.NUMER_SERYJNY;
    p.typ = r.DEVICETYPE;
    return p;
}

bool PolaczenieSterownika::operator==(const PolaczenieSterownika& o) const
{
    if (lan != o.lan || typ != o.typ)
        return false;
    return lan ? lanIp == o.lanIp && numerSeryjny == o.numerSeryjny : port == o.port && adres == o.adres;
}

ControllerKnowledge::ControllerKnowledge(int stronaWiersza, const PolaczenieSterownika& wiersz)
    : wiersz_(wiersz)
    , stronaWiersza_(stronaWiersza)
    , polaczenie_(wiersz)
{
}

ControllerKnowledge::ControllerKnowledge(const TSterownikUstawienia& wiersz)
    : ControllerKnowledge(wiersz.STRONA_KODOWA, PolaczenieSterownika::zRekordu(wiersz))
{
}

void ControllerKnowledge::ustawPolaczenie(const PolaczenieSterownika& p)
{
    const bool inne = !(p == polaczenie_);
    polaczenie_ = p;
    if (inne)
        zapomnij();
}

void ControllerKnowledge::zapomnij()
{
    ++pokolenie_;
    strona_ = 0;
    stronaWybrana_ = 0;
    jezykNieznany_ = false;
    setup_.reset();
    programy_.clear();
    // The pages show again what the row holds once nothing waits any more.
    std::vector<Zapis> porzucone;
    porzucone.swap(zapisy_);
    for (const Zapis& z : porzucone)
        if (z.poPorzuceniu)
            z.poPorzuceniu();
}

int ControllerKnowledge::stronaZnana() const
{
    if (strona_ != 0)
        return strona_;
    return polaczenieWiersza() ? stronaWiersza_ : 0;
}

int ControllerKnowledge::stronaKodowa() const
{
    if (!jezykZMenu(typ()))
        return stronaBezJezyka(typ());
    const int znana = stronaZnana();
    return znana != 0 ? znana : stronaWybrana_;
}

bool ControllerKnowledge::poznanaStrona(int strona, int pokolenieOdczytu)
{
    if (pokolenieOdczytu != pokolenie_)
        return false;
    if (strona == 0)
        return true;
    strona_ = strona;
    if (polaczenieWiersza()) {
        stronaWiersza_ = strona;
        if (zapiszStroneWiersza)
            zapiszStroneWiersza(strona);
    }
    return true;
}

const setup::TProgramProj* ControllerKnowledge::program(int numer) const
{
    const auto it = programy_.find(numer);
    return it == programy_.end() ? nullptr : &it->second;
}

bool ControllerKnowledge::zapisz(ZapisCzekajacy zapis, std::function<void()> poPorzuceniu, QString* blad)
{
    if (polaczenieWiersza()) {
        const QString b = zapiszOdrazu ? zapiszOdrazu(zapis) : QString();
        if (blad)
            *blad = b;
        return true;
    }
    const MiejsceZapisu miejsce = Miejsce(zapis);
    const auto it
        = std::find_if(zapisy_.begin(), zapisy_.end(), [&](const Zapis& z) { return Miejsce(z.zapis) == miejsce; });
    if (it != zapisy_.end())
        *it = {std::move(zapis), std::move(poPorzuceniu)};
    else
        zapisy_.push_back({std::move(zapis), std::move(poPorzuceniu)});
    return false;
}

bool ControllerKnowledge::czeka(const MiejsceZapisu& miejsce) const
{
    return std::any_of(zapisy_.begin(), zapisy_.end(), [&](const Zapis& z) { return Miejsce(z.zapis) == miejsce; });
}

QList<ZapisCzekajacy> ControllerKnowledge::czekajace() const
{
    QList<ZapisCzekajacy> l;
    for (const Zapis& z : zapisy_)
        l.append(z.zapis);
    return l;
}

QString ControllerKnowledge::zapiszCzekajace(db::Transaction& t, Tdm1& dm) const
{
    for (const Zapis& z : zapisy_) {
        const QString odmowa = ZapiszCzekajacy(t, dm, z.zapis);
        if (!odmowa.isEmpty())
            return odmowa;
    }
    return {};
}

}  // namespace vyx
