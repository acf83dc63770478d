/*
 * Two modal pickers that each end in one plain number. The level picker shows ready text lines and
 * parses the current one only after the dialog was accepted, while the icon picker records the
 * number in the click handler itself. The two free functions build the dialog on the stack, run
 * exec() and read wynik() before the dialog goes out of scope.
 */
#include "vyx/config/controllers/pages/LevelPicker.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "vyx/core/db/Tdm1.h"

namespace vyx {

int PoziomZLinii(const QString& linia)
{
    // A line without a comma is parsed whole, and spaces around the number are dropped: " 7 , abc"
    // gives 7, "abc" and an empty line give -1.
    bool ok = false;
    const int poziom = linia.section(QLatin1Char(','), 0, 0).trimmed().toInt(&ok);
    return ok ? poziom : -1;
}

LevelPicker::LevelPicker(const QStringList& linie, QWidget* parent)
    : QDialog(parent)
    , lista_(new QListWidget(this))
    , ok_(new QPushButton(tr("Записать"), this))
{
    setWindowTitle(tr("Уровень"));
    lista_->addItems(linie);
    auto* anuluj = new QPushButton(tr("аннулируй"), this);
    ok_->setEnabled(false);
    // Row -1 means that no line is current, so the button goes grey again if the selection is
    // lost.
    connect(lista_, &QListWidget::currentRowChanged, this, [this](int row) { ok_->setEnabled(row >= 0); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lista_);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ok_);
    przyciski->addWidget(anuluj);
    l->addLayout(przyciski);
}

int LevelPicker::wynik() const
{
    // A line can still be current after a cancel, so the dialog's result is checked as well.
    if (result() != QDialog::Accepted || !lista_->currentItem())
        return -1;
    return PoziomZLinii(lista_->currentItem()->text());
}

int WybierzPoziom(Tdm1& dm, qint32 /*idLogger*/, QWidget* parent)
{
    LevelPicker okno(LiniePoziomow(dm), parent);
    okno.exec();
    return okno.wynik();
}

IconPicker::IconPicker(const ObrazyIkon& obrazy, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Выбор иконок"));
    auto* l = new QVBoxLayout(this);
    auto* siatka = new QGridLayout;
    constexpr int kWRzedzie = 8;
    for (int n = 1; n <= kLiczbaIkonPrzekaznikow; ++n) {
        // Each band of eight icons takes two grid rows, the number above its button. Icon 10 gives
        // wiersz 2 and kolumna 1, so its label is in row 2 and its button in row 3.
        const int wiersz = (n - 1) / kWRzedzie * 2;
        const int kolumna = (n - 1) % kWRzedzie;
        auto* numer = new QLabel(QString::number(n), this);
        numer->setAlignment(Qt::AlignCenter);
        auto* p = new QPushButton(this);
        const ObrazyIkony o = obrazy(n);
        QIcon ikona(o.wylaczona);
        ikona.addPixmap(o.wlaczona, QIcon::Normal, QIcon::On);
        p->setIcon(ikona);
        p->setIconSize(QSize(32, 32));
        p->setCheckable(true);
        connect(p, &QPushButton::clicked, this, [this, n] {
            wynik_ = n;
            accept();
        });
        // Appended in the order of n, which is what lets przycisk(n) look up index n - 1.
        przyciski_ << p;
        siatka->addWidget(numer, wiersz, kolumna);
        siatka->addWidget(p, wiersz + 1, kolumna);
    }
    l->addLayout(siatka);
    auto* anuluj = new QPushButton(tr("аннулируй"), this);
    connect(anuluj, &QPushButton::clicked, this, [this] {
        wynik_ = 0;
        reject();
    });
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(anuluj);
    l->addLayout(dol);
}

int WybierzIkone(const IconPicker::ObrazyIkon& obrazy, QWidget* parent)
{
    IconPicker okno(obrazy, parent);
    okno.exec();
    return okno.wynik();
}

}  // namespace vyx
