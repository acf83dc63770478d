/*
 * Provides the modal frame in which derived dictionary windows show a master grid and, if given, a
 * detail grid. A derived constructor creates the grids, calls zbuduj and then adds its buttons;
 * pokaz loads the data through odswiez before running the dialog. Each row change in the master
 * leads to otworzSzczegoly, which is how the details follow it.
 */
#include "vyx/config/dictionaries/DictionaryWindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "vyx/core/background/WorkerQuery.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

DictionaryWindow::DictionaryWindow(Tdm1& dm, const QString& kluczGlowny, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , kluczGlowny_(kluczGlowny)
    , watek_(std::make_unique<DatabaseWorker>(dm.config()))
{
}

// Defined here because the header only forward-declares DatabaseWorker, and unique_ptr needs the
// complete type to delete it.
DictionaryWindow::~DictionaryWindow() = default;

void DictionaryWindow::otworz(db::Query& zapytanie)
{
    WorkerQuery czytanie(zapytanie, *watek_);
    const DatabaseWorker::Outcome o = czytanie.open(tr("Чтение данных"));
    // A cancelled read is not treated as an error: the statement stays closed, and a following
    // wypelnij then shows an empty grid.
    if (!o.done && !o.cancelled)
        throw db::Error(o.error);
}

void DictionaryWindow::zbuduj(DictionaryGrid* glowna, const QString& tytulSzczegolow, DictionaryGrid* szczegoly)
{
    glowna_ = glowna;
    szczegoly_ = szczegoly;
    auto* uklad = new QVBoxLayout(this);
    przyciskiGlowne_ = new QHBoxLayout;
    przyciskiGlowne_->addStretch(1);
    uklad->addLayout(przyciskiGlowne_);
    uklad->addWidget(glowna_, 1);
    if (szczegoly_) {
        auto* panel = new QGroupBox(tytulSzczegolow, this);
        panel->setObjectName(QStringLiteral("PanelSzczegoly"));
        auto* up = new QVBoxLayout(panel);
        przyciskiSzczegolow_ = new QHBoxLayout;
        przyciskiSzczegolow_->addStretch(1);
        up->addLayout(przyciskiSzczegolow_);
        up->addWidget(szczegoly_, 1);
        uklad->addWidget(panel, 1);
        // Calls the virtual method through a lambda, so the derived window's override runs when
        // the signal arrives.
        connect(glowna_, &DictionaryGrid::wierszZmieniony, this, [this] { otworzSzczegoly(); });
    }
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    wybierz_ = new QPushButton(tr("Выберите"), this);
    wybierz_->setObjectName(QStringLiteral("BitBtnWybierz"));
    wybierz_->setAutoDefault(false);
    connect(wybierz_, &QPushButton::clicked, this, &QDialog::accept);
    auto* zamknij = new QPushButton(tr("Закройте"), this);
    zamknij->setObjectName(QStringLiteral("BitBtnZamknij"));
    zamknij->setAutoDefault(false);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
    dol->addWidget(wybierz_);
    dol->addWidget(zamknij);
    uklad->addLayout(dol);
    resize(520, szczegoly_ ? 560 : 400);
}

// Needs zbuduj to have run, since it creates the button rows; szczegoly may be true only if a
// detail grid was given.
void DictionaryWindow::dodajPrzycisk(bool szczegoly, const char* nazwa, const QString& napis, const QString& podpowiedz,
                                     std::function<void()> akcja)
{
    QBoxLayout* gdzie = szczegoly ? przyciskiSzczegolow_ : przyciskiGlowne_;
    auto* b = new QPushButton(napis, this);
    b->setObjectName(QLatin1String(nazwa));
    b->setToolTip(podpowiedz);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(akcja));
    // The stretch is the last item of the row. The first button goes in at index 1 - 1 = 0 and the
    // second at 2 - 1 = 1, so buttons stand left in call order and the stretch stays behind them.
    gdzie->insertWidget(gdzie->count() - 1, b);
}

QPushButton* DictionaryWindow::przycisk(const QString& nazwa) const
{
    return findChild<QPushButton*>(nazwa);
}

// An empty grid gives a null value, which toInt turns into 0; callers use 0 as "no row".
int DictionaryWindow::biezacyKlucz() const
{
    return glowna_->wartosc(kluczGlowny_).toInt();
}

int DictionaryWindow::pokaz(bool wybor)
{
    wybierz_->setVisible(wybor);
    odswiez();
    glowna_->setFocus();
    const int wynik = exec();
    // The grid still holds its rows after exec returns, so the key can be read here. Accepting
    // with an empty grid also gives 0.
    return wynik == QDialog::Accepted ? biezacyKlucz() : 0;
}

}  // namespace vyx
