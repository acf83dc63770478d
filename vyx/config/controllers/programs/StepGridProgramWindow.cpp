/*
 * Common base of the step-grid program windows: it makes the transfer buttons, puts the overlay
 * editor on the grid and routes their signals to the virtual routines of the derived window. The
 * derived constructor must create siatka_ and call utworzPrzyciskiTransferu before polaczSiatke,
 * which uses both the grid and the buttons.
 */
#include "vyx/config/controllers/programs/StepGridProgramWindow.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTableWidget>

#include "vyx/config/controllers/programs/ProgramWindowParts.h"

namespace vyx {

StepGridProgramWindow::StepGridProgramWindow(TFkomunikacja* kom, std::uint8_t adres, TParamTrans param, QWidget* parent)
    : QDialog(parent)
    , kom_(kom)
    , adres_(adres)
    , param_(param)
{
}

// Needs the overlay made by polaczSiatke, so it must not be called earlier.
void StepGridProgramWindow::zakonczEdycje()
{
    nakladka_->finish();
}

void StepGridProgramWindow::utworzPrzyciskiTransferu(QBoxLayout& pasek, const QString& czytaj, const QString& wyslij,
                                                     const QString& zDysku, const QString& naDysk)
{
    czytaj_ = PrzyciskOknaProgramu(czytaj, this);
    wyslij_ = PrzyciskOknaProgramu(wyslij, this);
    zDysku_ = PrzyciskOknaProgramu(zDysku, this);
    naDysk_ = PrzyciskOknaProgramu(naDysk, this);
    for (QPushButton* b : {czytaj_, wyslij_, zDysku_, naDysk_})
        pasek.addWidget(b);
    // Without a link the controller buttons stay visible but disabled; the file buttons work
    // either way.
    czytaj_->setEnabled(kom_ != nullptr);
    wyslij_->setEnabled(kom_ != nullptr);
}

void StepGridProgramWindow::polaczSiatke(std::initializer_list<QWidget*> edytory)
{
    nakladka_ = std::make_unique<ui::CellOverlayEditor>(siatka_);
    for (QWidget* e : edytory)
        nakladka_->addEditor(e);
    // The lambdas call virtual methods, so the derived window decides which editor opens and where
    // its value goes.
    connect(nakladka_.get(), &ui::CellOverlayEditor::openRequested, this,
            [this](int wiersz, int kolumna) { edytujKomorke(wiersz, kolumna); });
    connect(nakladka_.get(), &ui::CellOverlayEditor::taking, this,
            [this](QWidget* edytor, int wiersz, int kolumna) { wezWartosc(edytor, wiersz, kolumna); });
    connect(czytaj_, &QPushButton::clicked, this, [this] { czytajZeSterownika(); });
    connect(wyslij_, &QPushButton::clicked, this, [this] { wyslijDoSterownika(); });
    connect(zDysku_, &QPushButton::clicked, this, [this] { czytajZDysku(); });
    connect(naDysk_, &QPushButton::clicked, this, [this] { zapiszNaDysk(); });
}

}  // namespace vyx
