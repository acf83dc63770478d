/*
 * Keeps what was learned of a controller tied to the connection it was learned on, and decides
 * whether it is stored at once or waits. The test behind most decisions is polaczenieWiersza(): on
 * the row's own connection values go to the store callbacks, on another one they gather in
 * zapisy_. A change of connection passes through zapomnij(), which raises the generation, so a
 * transfer begun earlier can be recognised when it reports back.
 */
#include "vyx/config/technology/ControllerKnowledge.h"

#include <algorithm>

#include "vyx/config/technology/NameCodePage.h"

namespace vyx {

ControllerKnowledge::ControllerKnowledge(int stronaWiersza, const PolaczenieSterownika& wiersz)
    : wiersz_(wiersz)
    , stronaWiersza_(stronaWiersza)
    , polaczenie_(wiersz)
{
}

// The delegated constructor leaves the user's choice and the SETUP values at their defaults, and a
// delegating constructor can initialise no members itself, so they are assigned in the body.
ControllerKnowledge::ControllerKnowledge(const TSterownikUstawienia& wiersz, const PolaczenieSterownika& polaczenie)
    : ControllerKnowledge(wiersz.STRONA_KODOWA, polaczenie)
{
    stronaWybranaWiersza_ = wiersz.STRONA_WYBRANA;
    setup_ = SetupKnowledge(wiersz.SETUP);
}

ControllerKnowledge::ControllerKnowledge(const TSterownikUstawienia& wiersz)
    : ControllerKnowledge(wiersz, PolaczenieSterownika::zRekordu(wiersz))
{
}

QList<int> ControllerKnowledge::ustawPolaczenie(const PolaczenieSterownika& p)
{
    const bool inne = !(p == polaczenie_);
    // Assigned before zapomnij(), which passes the new connection to setup_ and runs callbacks
    // that may ask for it.
    polaczenie_ = p;
    return inne ? zapomnij() : QList<int>();
}

QList<int> ControllerKnowledge::zapomnij()
{
    ++pokolenie_;
    strona_ = 0;
    stronaWybrana_ = 0;
    wybranaPotwierdzona_ = false;
    jezykNieznany_ = false;
    const QList<int> setup = setup_.ustawPolaczenie(polaczenie_);
    programy_.clear();
    // The pages show again what the row holds once nothing waits any more.
    std::vector<Zapis> porzucone;
    // Emptied before the callbacks run, so czeka() already answers false to them and a store they
    // make cannot disturb the loop.
    porzucone.swap(zapisy_);
    for (const Zapis& z : porzucone)
        if (z.poPorzuceniu)
            z.poPorzuceniu();
    return setup;
}

void ControllerKnowledge::ustawStroneWybrana(int strona)
{
    if (strona != stronaWybrana_)
        wybranaPotwierdzona_ = false;
    stronaWybrana_ = strona;
}

// Both the generation and the page must match: a transfer begun at generation 0 confirms nothing
// once a change has made it 1.
void ControllerKnowledge::udanyTransfer(int strona, int pokolenieTransferu)
{
    if (pokolenieTransferu == pokolenie_ && strona != 0 && strona == stronaWybrana_)
        wybranaPotwierdzona_ = true;
}

int ControllerKnowledge::stronaWybranaDoZapisu() const
{
    if (wybranaPotwierdzona_)
        return stronaWybrana_;
    // A page chosen but not yet confirmed is passed over here in favour of the row's earlier
    // choice.
    return polaczenieWiersza() ? stronaWybranaWiersza_ : 0;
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
    // True without learning anything: the caller only finds out that the connection is still the
    // same.
    if (strona == 0)
        return true;
    strona_ = strona;
    if (polaczenieWiersza()) {
        // Updated along with strona_, so the page is still known if the form leaves this
        // connection and later returns to it.
        stronaWiersza_ = strona;
        if (zapiszStroneWiersza)
            zapiszStroneWiersza(strona);
    }
    return true;
}

// The pointer leads into the map and is valid until a change of connection clears it.
const setup::TProgramProj* ControllerKnowledge::program(int numer) const
{
    const auto it = programy_.find(numer);
    return it == programy_.end() ? nullptr : &it->second;
}

// True means the store was attempted at once, not that it succeeded; `blad` tells that. It is left
// untouched when the store is kept for later.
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
    // Replaced in its old position: keeping A, B and then a new A gives new A, B. The replaced
    // store's callback is discarded without being run.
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

}  // namespace vyx
