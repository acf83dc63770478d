#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QList>
#include <QString>

#include "common/records/ProgramRecord.h"
#include "vyx/config/technology/PolaczenieSterownika.h"
#include "vyx/config/technology/SetupKnowledge.h"
#include "vyx/config/technology/ZapisCzekajacy.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

// What the settings window learned of the controller it talks to, and the connection it was
// learned on: the code page of its names, the SETUP values (SetupKnowledge: the row's, the
// typed, the read and the sent ones apart), the programs the editors read, and what was read
// to be stored but is not stored yet. The window, its pages and the editors it opens ask
// this object; nothing else keeps a page, a SETUP copy or an as-read copy of its own.
//
// The row of the controller belongs to the connection it was opened with. What is learned
// while the form names that connection is stored with the row at once; what is learned on
// another one waits for OK (the row then takes the form's connection, in the one transaction
// of OK) and Cancel drops it. A change of the form's connection forgets everything learned:
// it may belong to another controller; of the SETUP values only what a Read brought goes
// (what the user typed or sent stays). A transfer notes pokolenie() as it starts and keeps
// nothing it brought when that changed meanwhile.
class ControllerKnowledge {
public:
    using WartosciSetup = SetupKnowledge::Wartosci;

    // `stronaWiersza`: the code page kept with the row (0: none); `wiersz`: the row's own
    // connection, which the form names at first.
    ControllerKnowledge(int stronaWiersza, const PolaczenieSterownika& wiersz);
    // A controller's row as it is stored (its code pages and SETUP values) and the row's own
    // connection as the form names it.
    ControllerKnowledge(const TSterownikUstawienia& wiersz, const PolaczenieSterownika& polaczenie);
    // A controller's row as it is stored (an editor opened outside the settings window).
    explicit ControllerKnowledge(const TSterownikUstawienia& wiersz);
    ControllerKnowledge(const ControllerKnowledge&) = delete;
    ControllerKnowledge& operator=(const ControllerKnowledge&) = delete;

    // The connection the form names now; another one than before forgets everything learned.
    // The SETUP positions whose shown value went back to the row's (SetupKnowledge).
    QList<int> ustawPolaczenie(const PolaczenieSterownika& p);
    const PolaczenieSterownika& polaczenie() const { return polaczenie_; }
    const QString& typ() const { return polaczenie_.typ; }
    // The form names the row's own connection: what is learned is stored at once.
    bool polaczenieWiersza() const { return polaczenie_ == wiersz_; }
    // Counts the times everything was forgotten: a transfer that finds it changed when it
    // ends learned what belongs to no connection the form names any more.
    int pokolenie() const { return pokolenie_; }

    // The code page of the controller's names as known on the form's connection: read on it,
    // else the row's when the form names the row's connection; 0 when not known. The page
    // the row gets on OK.
    int stronaZnana() const;
    // The page a transfer of names uses without asking: the type's own for a type that
    // tells no language (NameCodePage.h), else the known one, else the one the user chose
    // for this connection; 0 when none.
    int stronaKodowa() const;
    // The page kept with the row, whatever connection the form names (0: none): the one a
    // question of the page proposes first.
    int stronaWiersza() const { return stronaWiersza_; }
    // A read of the controller's language begun at `pokolenieOdczytu` gave `strona`: learned
    // for the form's connection unless that changed since (false: dropped). On the row's own
    // connection `zapiszStroneWiersza` stores it with the row at once.
    bool poznanaStrona(int strona, int pokolenieOdczytu);
    std::function<void(int strona)> zapiszStroneWiersza;
    // The controller on the form's connection did not tell its language when asked: it is
    // not asked again on that connection while the window is open.
    bool jezykNieznany() const { return jezykNieznany_; }
    void ustawJezykNieznany() { jezykNieznany_ = true; }
    // The page the user chose for the names of the form's connection when its controller did
    // not tell its language (0: none). It serves that connection's transfers while the window
    // is open; once a transfer in it went through it is kept with the row on OK as the user's
    // choice (stronaWybranaDoZapisu), never as the page the controller told.
    int stronaWybrana() const { return stronaWybrana_; }
    void ustawStroneWybrana(int strona);
    // The page the row keeps as the user's choice (0: none): the one the question proposes
    // first.
    int stronaWybranaWiersza() const { return stronaWybranaWiersza_; }
    // A transfer begun at `pokolenieTransferu` in `strona` went through: a page the user
    // chose on the form's connection is confirmed by it.
    void udanyTransfer(int strona, int pokolenieTransferu);
    // The user's choice the row gets on OK: the page confirmed on the form's connection, else
    // the row's own choice while the form names the row's connection, else none.
    int stronaWybranaDoZapisu() const;

    // The SETUP values: the row's, the typed, the read and the sent ones.
    SetupKnowledge& setup() { return setup_; }
    const SetupKnowledge& setup() const { return setup_; }
    // Program `numer` as the last read from the controller brought it (none before).
    const setup::TProgramProj* program(int numer) const;
    void ustawProgram(const setup::TProgramProj& p) { programy_[p.number] = p; }

    // A store of something learned: stored at once in a transaction of its own
    // (`zapiszOdrazu`) while the form names the row's connection, else kept until OK (a later
    // store of the same kind and place replaces it). `poPorzuceniu` runs when a kept store is
    // dropped by a change of the connection (the page shows again what the row holds). True
    // when it was stored at once; `blad` then gets what kept it from being stored.
    bool zapisz(ZapisCzekajacy zapis, std::function<void()> poPorzuceniu = {}, QString* blad = nullptr);
    // Stores one value in a transaction of its own and commits it: empty, or the refusal or
    // the database's message (ZapiszCzekajacyOdrazu). Set by the window.
    std::function<QString(const ZapisCzekajacy&)> zapiszOdrazu;
    // A store of that kind and place waits for OK.
    bool czeka(const MiejsceZapisu& miejsce) const;
    // What waits for OK, in the order it was first kept (OK stores them in its transaction,
    // ZapisPrzyOk). They stay kept: a failed OK leaves the window with what it holds.
    QList<ZapisCzekajacy> czekajace() const;

private:
    struct Zapis {
        ZapisCzekajacy zapis;
        std::function<void()> poPorzuceniu;
    };
    QList<int> zapomnij();

    PolaczenieSterownika wiersz_;
    int stronaWiersza_;
    PolaczenieSterownika polaczenie_;
    int strona_ = 0;                    // read on polaczenie_
    int stronaWybrana_ = 0;             // chosen by the user for polaczenie_
    bool wybranaPotwierdzona_ = false;  // a transfer in stronaWybrana_ went through
    int stronaWybranaWiersza_ = 0;
    bool jezykNieznany_ = false;
    int pokolenie_ = 0;
    SetupKnowledge setup_;
    std::map<int, setup::TProgramProj> programy_;
    std::vector<Zapis> zapisy_;
};

}  // namespace vyx
