/*
 * Builds a modal dialog with a colour swatch, a caption and a width box per channel row, and
 * copies the widths back when it is accepted. The row index ties everything together: row i of the
 * record, grid row i and pola_[i] are the same channel. EdytujGruboscLinii owns the dialog and is
 * where the record gets changed.
 */
#include "vyx/history/Tfgrubosclinii.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "vyx/history/ChartDrawing.h"

namespace vyx {

Tfgrubosclinii::Tfgrubosclinii(const TGruboscLinii& g, QWidget* parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("fgrubosclinii"));
    setWindowTitle(tr("толщина линии графика"));
    auto* siatka = new QGridLayout;
    for (int i = 0; i < 13; ++i) {
        const auto& w = g.wiersze[size_t(i)];
        auto* probka = new QLabel(this);
        probka->setFixedSize(24, 12);
        probka->setAutoFillBackground(true);
        probka->setStyleSheet(QStringLiteral("background-color: %1").arg(kolorWindows(w.kolor).name()));
        auto* podpis = new QLabel(w.podpis, this);
        auto* pole = new QSpinBox(this);
        pole->setObjectName(QStringLiteral("grubosc_%1").arg(i + 1));
        // The range must be set before the value, because the box clamps to it: a stored 0 appears
        // as 1 and a 9 as 5, and saving writes the clamped number back.
        pole->setRange(1, 5);
        pole->setValue(w.grubosc);
        pola_[size_t(i)] = pole;
        siatka->addWidget(probka, i, 0);
        siatka->addWidget(podpis, i, 1);
        siatka->addWidget(pole, i, 2);
        // Rows of hidden channels are still built, so pola_ has no null entries for the copy loop
        // to meet.
        for (QWidget* x : {static_cast<QWidget*>(probka), static_cast<QWidget*>(podpis), static_cast<QWidget*>(pole)})
            x->setVisible(w.widoczny);
    }
    auto* zapisz = new QToolButton(this);
    zapisz->setObjectName(QStringLiteral("SpeedButton1"));
    zapisz->setText(QStringLiteral("✔"));
    zapisz->setToolTip(tr("Zapisanie zmian"));
    auto* zamknij = new QToolButton(this);
    zamknij->setObjectName(QStringLiteral("SpeedButton2"));
    zamknij->setText(QStringLiteral("✖"));
    zamknij->setToolTip(tr("Zamknij"));
    connect(zapisz, &QToolButton::clicked, this, &QDialog::accept);
    connect(zamknij, &QToolButton::clicked, this, &QDialog::reject);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(zapisz);
    przyciski->addWidget(zamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski);
}

bool Tfgrubosclinii::EdytujGruboscLinii(TGruboscLinii& g, QWidget* parent)
{
    Tfgrubosclinii d(g, parent);
    // Closing by any way other than accept leaves the caller's record untouched.
    if (d.exec() != QDialog::Accepted)
        return false;
    for (int i = 0; i < 13; ++i)
        g.wiersze[size_t(i)].grubosc = d.pola_[size_t(i)]->value();
    return true;
}

}  // namespace vyx
