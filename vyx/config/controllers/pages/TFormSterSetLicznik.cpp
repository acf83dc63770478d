/*
 * Chooses and stores the program's new registration counter for one controller.
 * UstawLicznikRejestracji drives it: it sets the catalogue row, reads the controller's address
 * where the type allows, shows the window, then works out the counter for the accepted choice and
 * passes it to the save callback. The window holds only the choice and the date; device reads
 * happen before it opens and after it closes. The row must be set before the choice rule runs,
 * because that rule depends on the type code.
 */
#include "vyx/config/controllers/pages/TFormSterSetLicznik.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/MessageBoxes.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/config/readout/RegistrationAddress.h"
#include "vyx/config/controllers/pages/TRegistFindDt.h"

namespace vyx {

TFormSterSetLicznik::TFormSterSetLicznik(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Установить счетчик регистрации"));
    auto* l = new QVBoxLayout(this);
    auto* stany = new QGridLayout;
    stanSterownika_ = new QLabel(this);
    stanVyx_ = new QLabel(this);
    stany->addWidget(new QLabel(tr("Текущее состояние устройство управления"), this), 0, 0);
    stany->addWidget(stanSterownika_, 0, 1);
    stany->addWidget(new QLabel(tr("Текущее состояние Vyx"), this), 1, 0);
    stany->addWidget(stanVyx_, 1, 1);
    stany->setColumnStretch(0, 1);
    l->addLayout(stany);

    auto* grupa = new QGroupBox(tr("Выберите"), this);
    auto* g = new QVBoxLayout(grupa);
    const QStringList teksty{tr("установить ноль в программе Vyx"), tr("установить в программе = сейчас в контроллере"),
                             tr("с выбранной даты")};
    // The loop index is the value of Wybor, so the texts above must stay in the order of that
    // enum; wybor() and wybierz() use the same index.
    for (int i = 0; i < 3; ++i) {
        wybory_[static_cast<size_t>(i)] = new QRadioButton(teksty[i], grupa);
        g->addWidget(wybory_[static_cast<size_t>(i)]);
        // A change of choice toggles two buttons, one off and one on; reacting only to the one
        // switched on runs the rule once.
        connect(wybory_[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this](bool wlaczony) {
            if (wlaczony)
                co_wyborChange();
        });
    }
    data_ = new QDateEdit(QDate::currentDate(), grupa);
    data_->setCalendarPopup(true);
    g->addWidget(data_);
    l->addWidget(grupa);

    auto* uwaga = new QLabel(
        tr("Рекомендуется  если возможно  внести изменения  пока контроллер находится в состоянии СТОП "), this);
    uwaga->setWordWrap(true);
    l->addWidget(uwaga);

    auto* przyciski = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    anuluj_ = new QPushButton(tr("аннулируй"), this);
    przyciski->addStretch();
    przyciski->addWidget(ok_);
    przyciski->addWidget(anuluj_);
    l->addLayout(przyciski);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj_, &QPushButton::clicked, this, &QDialog::reject);

    // Checking the button fires toggled and so runs co_wyborChange(), which uses the date field;
    // the field must exist by now.
    wybory_[ZDaty]->setChecked(true);
    co_wyborChange();
}

void TFormSterSetLicznik::pokazStan(const TStanLicznika& s)
{
    stanSterownika_->setText(TekstLicznika(s.adresSterownika));
    stanVyx_->setText(TekstLicznika(s.licznikProgramu));
}

// Gives -1 when no button is checked, which the caller treats as nothing to store.
int TFormSterSetLicznik::wybor() const
{
    for (int i = 0; i < 3; ++i)
        if (wybory_[static_cast<size_t>(i)]->isChecked())
            return i;
    return -1;
}

void TFormSterSetLicznik::wybierz(int w)
{
    // A number outside the three choices is ignored and the present choice stays.
    if (w >= 0 && w < 3)
        wybory_[static_cast<size_t>(w)]->setChecked(true);
}

QDate TFormSterSetLicznik::dzien() const
{
    return data_->date();
}

void TFormSterSetLicznik::co_wyborChange()
{
    data_->setVisible(wybor() == ZDaty);
    // An empty code means no type is known yet, so no warning appears. For another type the choice
    // falls back to Zero; that toggles a button, which calls this method again and hides the date
    // field.
    if (wybor() == ZDaty && !wiersz_.kod.isEmpty() && wiersz_.kod != kTypeQvex700) {
        ui::PokazUwage(tr("Not supported for this controller type"));
        wybierz(Zero);
    }
}

void TFormSterSetLicznik::done(int r)
{
    // Answering No returns without calling the base class, so the window stays open with its
    // choice intact. Cancel and Esc arrive as Rejected and skip the question.
    if (r != QDialog::Rejected && !ui::PytanieTakNie(tr("Подтверждение"), tr("Вы хотите перемен ")))
        return;
    QDialog::done(r);
}

// The unsigned cast shows a negative counter as its bit pattern: -1 gives 0xFFFFFFFF, while 255
// gives 0x00FF. Only the digits are upper-cased, so the "x" stays small.
QString TekstLicznika(qint32 wartosc)
{
    return QStringLiteral("0x")
        + QStringLiteral("%1").arg(static_cast<quint32>(wartosc), 4, 16, QLatin1Char('0')).toUpper();
}

int PobierzLicznikTKR023(qint32& licznik, const TSterownikUstawienia& u, TFkomunikacja& kom)
{
    PokazPostepLicznika(0);
    PokazPostepLicznika(1);
    const TParamTrans param = ParametryOdczytuLicznika(u);
    int wynik = 0;
    std::int32_t odczyt = 0;
    if (u.LAN_ACTIVE != 1) {
        wynik = CzytajNaWatkuRoboczym(
            [&] { return CzytajLicznikTKR023(kom, odczyt, static_cast<std::uint8_t>(u.ADDRESS485), param); });
    }
    PokazPostepLicznika(10);
    // The caller's counter is written only past this check, so a failed read leaves the earlier
    // value in place.
    if (!ZakonczOdczytLicznika(wynik, u))
        return -1;
    licznik = odczyt;
    return 0;
}

int UstawLicznikRejestracji(TFormSterSetLicznik& okno, TStanLicznika& stan, const TSterownikUstawienia& u,
                            TFkomunikacja& kom, TFormLan& lan, const ZapisLicznika& zapisz)
{
    okno.ustawWiersz(WierszUrzadzenia(IndeksUrzadzenia(u.DEVICETYPE)));
    const QString kod = okno.wiersz().kod;
    // For a TKR 023 the address is not read here, so the window shows the adresSterownika passed
    // in. For other types a failed read ends the run before the window opens.
    if (kod != kTypeTkr023) {
        const int r = CzytajAdresRejestracji(stan.adresSterownika, u, kom, lan);
        if (r != 0)
            return r;
        okno.wybierz(TFormSterSetLicznik::ZDaty);
    } else {
        okno.wybierz(TFormSterSetLicznik::Zero);
    }
    okno.pokazStan(stan);
    // Called directly because the date choice may already be checked since construction, in which
    // case wybierz() fires no signal and the rule would not see the new row.
    okno.co_wyborChange();
    const int pokazano = okno.pokaz ? okno.pokaz(okno) : okno.exec();
    if (pokazano != QDialog::Accepted)
        return -1;

    // Reads the counter from stan at the moment of the call, so each case must set licznikProgramu
    // first. Without a callback the result is 1, the same as a failed write.
    const auto zachowaj = [&] { return zapisz ? zapisz(stan.ID_LOGGER, stan.licznikProgramu) : 1; };
    switch (okno.wybor()) {
    case TFormSterSetLicznik::Zero:
        stan.licznikProgramu = 0;
        return zachowaj();
    case TFormSterSetLicznik::JakWSterowniku: {
        // Starting at -1 makes a type that matches neither branch end without a read or a store.
        int r = -1;
        if (kod == kTypeTkr023)
            r = PobierzLicznikTKR023(stan.licznikProgramu, u, kom);
        else if (kod == kTypeQvex700)
            r = CzytajAdresRejestracji(stan.licznikProgramu, u, kom, lan);
        return r == 0 ? zachowaj() : -1;
    }
    case TFormSterSetLicznik::ZDaty: {
        // The search writes into licznikProgramu; the result reaches the callback only when it
        // reports 0.
        const int r
            = SzukajPozycjiDaty(stan.licznikProgramu, u, kom, lan, okno.dzien(), okno.wiersz().ostatniIndeksLogu);
        return r == 0 ? zachowaj() : -1;
    }
    default:
        return -1;
    }
}

}  // namespace vyx
