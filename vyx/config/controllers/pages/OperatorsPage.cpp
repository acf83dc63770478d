/*
 * Shows one controller's operators in a grid over a database query and sends that list to the
 * device. The editing actions write to the database and then call odswiez(), which reruns the
 * query for the controller in the window's copy, so the grid is a view and holds no edits of its
 * own. The send bypasses the grid: it reads the operators afresh, settles the code page of the
 * names, asks for consent to letters outside it and only then transmits on a worker. The window's
 * link-busy flag is raised around the device calls made here.
 */
#include "vyx/config/controllers/pages/OperatorsPage.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/WorkerThread.h"
#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/UnbuiltControls.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"
#include "vyx/config/controllers/pages/ControllerOperators.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/dictionaries/DictionaryGrid.h"
#include "vyx/config/dictionaries/Tfoperedit.h"
#include "vyx/config/dictionaries/TFGrupyOperatorow.h"
#include "vyx/config/technology/NameLetterCheck.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1NazwyZapis.h"

namespace vyx {

OperatorsPage::OperatorsPage(SettingsPageHost& okno, Tdm1& dm)
    : QObject(okno.widget())
    , okno_(okno)
    , dm_(dm)
    , operatorzy_(dm.IBTransactionGet, QString::fromUtf8(OperatorzySterownika::kZapytanie).split(QLatin1Char('\n')))
{
    QWidget* strona = okno.strona(Strona::Op);
    auto* l = qobject_cast<QVBoxLayout*>(strona->layout());
    auto* grupa = new QGroupBox(tr("Операторы"), strona);
    auto* g = new QVBoxLayout(grupa);
    siatka_ = new DictionaryGrid(
        operatorzy_, {{QStringLiteral("ID_OPERATOR"), tr("№"), {}}, {QStringLiteral("NAZWA"), tr("Наименование"), {}}},
        grupa);
    siatka_->setObjectName(QStringLiteral("DBGridOperatorzy"));
    g->addWidget(siatka_);
    auto* przyciski = new QHBoxLayout;
    auto* dodajB = new QPushButton(tr("Добавить"), strona);
    auto* edytujB = new QPushButton(tr("Издание"), strona);
    auto* usunB = new QPushButton(tr("Снятие "), strona);
    auto* grupaB = new QPushButton(tr("Pobierz z grupy"), strona);
    dodajB->setObjectName(QStringLiteral("BtnDodajOperatora"));
    edytujB->setObjectName(QStringLiteral("BtnEdytujOperatora"));
    usunB->setObjectName(QStringLiteral("BtnUsunOperatora"));
    grupaB->setObjectName(QStringLiteral("BtnOperatorzyZGrupy"));
    for (QPushButton* b : {dodajB, edytujB, usunB, grupaB})
        przyciski->addWidget(b);
    przyciski->addStretch();
    // The window's send button goes under the grid with the others.
    if (auto* wyslijB = qobject_cast<QPushButton*>(okno.kontrolka(Kontrolka::WyslijOperatorow))) {
        // The button already sits in the page's own layout, so it is taken out before being added
        // to the row; a widget should belong to one layout at a time.
        l->removeWidget(wyslijB);
        wyslijB->setObjectName(QStringLiteral("BtnWyslijOperatorow"));
        ui::markBuilt(wyslijB);
        // Without a communication object the button stays visible but disabled; wyslij() tests the
        // pointer again because it can also be called directly.
        wyslijB->setEnabled(okno.uslugi().kom != nullptr);
        przyciski->addWidget(wyslijB);
        connect(wyslijB, &QPushButton::clicked, this, [this] { wyslij(); });
    }
    // Positions 0 and 1 put the grid and then the button row above whatever the window has already
    // laid out on this page. The stretch of 1 gives spare height to the grid.
    l->insertWidget(0, grupa, 1);
    l->insertLayout(1, przyciski);
    connect(dodajB, &QPushButton::clicked, this, [this] { dodaj(); });
    connect(edytujB, &QPushButton::clicked, this, [this] { edytuj(); });
    connect(usunB, &QPushButton::clicked, this, [this] { usun(); });
    connect(grupaB, &QPushButton::clicked, this, [this] { zGrupy(); });
    connect(siatka_, &QAbstractItemView::doubleClicked, this, [this] { edytuj(); });
    // The last argument tells the editor whether the number is fixed: dodaj() passes false,
    // edytuj() passes true. Number and name come back through the references.
    edytor = [this](int& numer, QString& nazwa, bool tylkoOdczyt) {
        return EdytujOperatora(numer, nazwa, tylkoOdczyt, okno_.widget());
    };
    wybierzGrupe = [this] { return PokazGrupyOperatorow(dm_, true, okno_.widget()); };
}

void OperatorsPage::odswiez()
{
    // The query is closed before its parameter changes and reopened after, so the rows always
    // belong to the controller now in the window's copy; the grid is filled only once the query is
    // open.
    operatorzy_.close();
    operatorzy_.setParam(QStringLiteral("STER"), okno_.kopia().ID_LOGGER);
    operatorzy_.open();
    siatka_->wypelnij();
    siatka_->setColumnWidth(1, 345);
}

void OperatorsPage::dodaj()
{
    const qint32 id = okno_.kopia().ID_LOGGER;
    int numer = OperatorzySterownika::nastepnyNumer(dm_, id);
    QString nazwa;
    if (!edytor(numer, nazwa, false))
        return;
    // The editor lets the user change the proposed number, so it is checked for a clash only after
    // the dialog closes. A duplicate ends the action with nothing written.
    if (OperatorzySterownika::jestOperator(dm_, id, numer)) {
        ui::PokazKomunikat(tr("Оператор с указанным номером уже записанный"));
        return;
    }
    QString blad;
    if (!Tdm1NazwyZapis(dm_).ZapiszNazweOperatora(id, numer, nazwa, false, &blad))
        ui::PokazOstrzezenie(tr("Предупреждение"), blad);
    // The reload also runs after a failed write, so the grid shows what the database really holds.
    odswiez();
}

void OperatorsPage::usun()
{
    if (ui::PytanieWlasne(tr("Хочешь ли удалить выбранного оператора?")) != ui::kOwnYes)
        return;
    // The question comes before this test, so with an empty grid a "yes" deletes nothing and only
    // reloads.
    if (!siatka_->pusta())
        OperatorzySterownika::usun(dm_, okno_.kopia().ID_LOGGER,
                                   siatka_->wartosc(QStringLiteral("ID_OPERATOR")).toInt());
    odswiez();
}

void OperatorsPage::edytuj()
{
    if (siatka_->pusta())
        return;
    int numer = siatka_->wartosc(QStringLiteral("ID_OPERATOR")).toInt();
    QString nazwa = siatka_->wartosc(QStringLiteral("NAZWA")).toString();
    // The number is read-only here because it identifies the row being renamed; the true passed to
    // the store below marks a change of an existing operator, where dodaj() passes false.
    if (!edytor(numer, nazwa, true))
        return;
    QString blad;
    if (!Tdm1NazwyZapis(dm_).ZapiszNazweOperatora(okno_.kopia().ID_LOGGER, numer, nazwa, true, &blad))
        ui::PokazOstrzezenie(tr("Предупреждение"), blad);
    odswiez();
}

void OperatorsPage::zGrupy()
{
    const int grupa = wybierzGrupe();
    // A group number of 0 or less means no choice was made, and the list is left alone.
    if (grupa <= 0)
        return;
    QString blad;
    if (!Tdm1NazwyZapis(dm_).WyslijGrupeOperatorow(okno_.kopia().ID_LOGGER, grupa, &blad))
        ui::PokazOstrzezenie(tr("Предупреждение"), blad);
    odswiez();
}

void OperatorsPage::wyslij()
{
    TFkomunikacja* kom = okno_.uslugi().kom;
    if (!kom || okno_.laczeZajete())
        return;
    std::map<int, QString> operatorzy;
    try {
        operatorzy = OperatorzySterownika::wszystkie(dm_, okno_.kopia().ID_LOGGER);
    } catch (const std::exception& e) {
        ui::PokazOstrzezenie(tr("Предупреждение"), QString::fromUtf8(e.what()));
        return;
    }
    const std::array<QString, 30> lista = ListaOperatorowDoWyslania(operatorzy);
    WysylkaOperatorow w;
    w.kom = kom;
    w.adres = AdresOkna(okno_);
    w.param = ParametryPortuOkna(okno_);
    if (miedzyOdpytaniami) {
        // The hook is copied into the job, so the worker does not reach back into the page's
        // member; runOnGuiThread then moves the call to the window's thread.
        const auto hak = miedzyOdpytaniami;
        w.miedzyOdpytaniami = [hak] { platform::runOnGuiThread(hak); };
    }
    int wyslane = 0;
    NieudanaWysylkaOperatorow blad;
    // The controller's language first, as before every send of the list: it decides the
    // code page of the names; without one nothing is sent (the user has been told why).
    ControllerCodePage strona = StronaKodowaOkna(okno_);
    // The callback is the device read that ustal() can use to find the language. It returns the
    // result code and passes the language back through s.
    const int stronaNazw = strona.ustal(KierunekNazw::Wysylka, true, [&](int& s) {
        int kod = 0;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        okno_.ustawLaczeZajete(true);
        // kod and s are captured by reference and used right after, so this relies on runOnWorker
        // returning only when the job is done. The same holds for wyslane and blad in the send
        // below.
        platform::runOnWorker([&] { kod = CzytajJezykOperatorow(w, s); });
        okno_.ustawLaczeZajete(false);
        QApplication::restoreOverrideCursor();
        return kod;
    });
    if (stronaNazw == 0)
        return;
    QList<NazwaDoWyslania> nazwy;
    for (const auto& [numer, nazwa] : operatorzy)
        if (numer >= 1 && numer <= int(lista.size()))
            nazwy.append({tr("Оператор %1").arg(numer), lista[size_t(numer - 1)].trimmed()});
    if (!ZgodaNaLiteryPozaStrona(ui::prompt(), stronaNazw, nazwy))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    okno_.ustawLaczeZajete(true);
    platform::runOnWorker([&] { wyslane = WyslijOperatorow(w, lista, stronaNazw, &blad); });
    okno_.ustawLaczeZajete(false);
    QApplication::restoreOverrideCursor();
    // wyslane counts the parts that went through. The code page object is told of success only
    // when all parts did, not after a first part alone.
    if (wyslane == kCzesciOperatorow) {
        strona.udany();
        ui::PokazKomunikat(QStringLiteral("OK"));
        return;
    }
    // blad.czesc is the zero-based failed part: 0 covers operators 1-15, otherwise 16-30.
    const QString krok = blad.czesc == 0 ? tr("отправка операторов 1-15") : tr("отправка операторов 16-30");
    const QString opis = OpisNieudanegoKroku(blad.kod, okno_.typ(), krok);
    if (wyslane == 0)
        ui::PokazKomunikat(opis);
    else  // the first half is in the controller, the second is not
        ui::PokazKomunikat(opis + QLatin1Char('\n')
                           + tr("Операторы 1-15 отправлены в контроллер, операторы 16-30 не отправлены."));
}

}  // namespace vyx
