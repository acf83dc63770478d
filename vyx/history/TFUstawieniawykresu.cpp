/*
 * Edits the chart's axis limits, grid switches and colours, which are kept in an ini file. The
 * constructor reads the file and fills the controls, and BitBtn1Click() collects them again and
 * writes them back; cancelling leaves the file as it was. Numbers and switches live in their own
 * widgets, but a colour lives in wartosciKolorow_, with a read-only box that merely displays it.
 * ustawKolor() keeps the two in step, and eventFilter() turns a click on a box into a colour
 * choice.
 */
#include "vyx/history/TFUstawieniawykresu.h"

#include <limits>

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ini/IniFile.h"
#include "vyx/history/ChartDrawing.h"

namespace vyx {

TFUstawieniawykresu::TFUstawieniawykresu(const QString& plikIni, QWidget* parent)
    : QDialog(parent)
    , plik_(plikIni)
{
    setObjectName(QStringLiteral("FUstawieniawykresu"));
    setWindowTitle(tr("Установка графика"));
    const UstawieniaWykresu u = CzytajUstawieniaWykresu(ini::IniFile(plik_));

    const auto liczba = [this](const char* nazwa, int wartosc) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QLatin1String(nazwa));
        // The range has to be widened before the value is set. With QSpinBox's default range of 0
        // to 99, a stored -20 would turn into 0 and be written back as 0 on OK.
        s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        s->setValue(wartosc);
        return s;
    };
    const auto siatka = [this](const char* nazwa, bool wartosc) {
        auto* c = new QCheckBox(tr("сетка"), this);
        c->setObjectName(QLatin1String(nazwa));
        c->setChecked(wartosc);
        return c;
    };
    tempOd_ = liczba("TempMin", u.tempOd);
    tempDo_ = liczba("TempMax", u.tempDo);
    wilgOd_ = liczba("HumMin", u.wilgOd);
    wilgDo_ = liczba("HumMax", u.wilgDo);
    siatkaTemp_ = siatka("TempGrid", u.siatkaTemp);
    siatkaWilg_ = siatka("HumGrid", u.siatkaWilg);
    siatkaCzasu_ = siatka("TimeGrid", u.siatkaCzasu);

    strony_ = new QTabWidget(this);
    auto* osie = new QWidget;
    auto* osieUklad = new QHBoxLayout(osie);
    // Builds one group per axis. A null spin box leaves out its row, which is how the time axis
    // gets a grid switch alone.
    const auto grupa = [&](const QString& tytul, QSpinBox* od, QSpinBox* doo, QCheckBox* s) {
        auto* g = new QGroupBox(tytul, osie);
        auto* f = new QFormLayout(g);
        if (od)
            f->addRow(tr("Минимальная"), od);
        if (doo)
            f->addRow(tr("Максимальная"), doo);
        f->addRow(s);
        osieUklad->addWidget(g);
    };
    grupa(tr("Ось температуры"), tempOd_, tempDo_, siatkaTemp_);
    grupa(tr("Ось влажности"), wilgOd_, wilgDo_, siatkaWilg_);
    grupa(tr("Дата, час"), nullptr, nullptr, siatkaCzasu_);
    strony_->addTab(osie, tr("Настройки оси диафрагмы"));

    auto* barwy = new QWidget;
    auto* barwyUklad = new QFormLayout(barwy);
    const QString podpisy[4] = {tr("Цвет фазы"), tr("Шаг"), tr("Фаза"), tr("Цвет графика")};
    // The order fixes what each index means: BitBtn1Click() reads the same four positions back,
    // and podpisy names them. A change of order must be made in all three places.
    const quint32 wartosci[4] = {u.kolorFazy, u.kolorCyklu, u.kolorNazwyFazy, u.kolorTla};
    for (int i = 0; i < 4; ++i) {
        kolory_[i] = new QLineEdit(barwy);
        kolory_[i]->setObjectName(QStringLiteral("Kolor%1").arg(i + 1));
        kolory_[i]->setReadOnly(true);
        // A line edit has no clicked signal, so the dialog watches the box's mouse events itself.
        kolory_[i]->installEventFilter(this);
        ustawKolor(i, wartosci[i]);
        barwyUklad->addRow(podpisy[i], kolory_[i]);
    }
    strony_->addTab(barwy, tr("Цвета"));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    auto* anuluj = new QPushButton(tr("аннулируй"), this);
    anuluj->setObjectName(QStringLiteral("BitBtn2"));
    connect(ok, &QPushButton::clicked, this, &TFUstawieniawykresu::BitBtn1Click);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(strony_);
    uklad->addLayout(przyciski);
    strony_->setCurrentIndex(0);
}

// The stored number is what gets saved; the style sheet only shows it. The index must lie in 0 to
// 3, as it is not checked here.
void TFUstawieniawykresu::ustawKolor(int i, quint32 kolor)
{
    wartosciKolorow_[i] = kolor;
    kolory_[i]->setStyleSheet(QStringLiteral("background-color: %1").arg(kolorWindows(kolor).name()));
}

bool TFUstawieniawykresu::eventFilter(QObject* o, QEvent* e)
{
    // A release of any mouse button counts. Events of other kinds and from other objects go on to
    // QDialog.
    if (e->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 4; ++i)
            if (o == kolory_[i]) {
                // Qt's own picker: the desktop's is out of reach of the program's end.
                const QColor c = QColorDialog::getColor(kolorWindows(wartosciKolorow_[i]), this, QString(),
                                                        QColorDialog::DontUseNativeDialog);
                // The picker returns an invalid colour when cancelled, and the box then keeps its
                // old one.
                if (c.isValid())
                    ustawKolor(i, kolorWindows(c));
                // The click is used up here, so the line edit does not handle it too.
                return true;
            }
    return QDialog::eventFilter(o, e);
}

void TFUstawieniawykresu::BitBtn1Click()
{
    // The file is opened anew by its stored path, since the one read in the constructor was a
    // temporary.
    ini::IniFile ini(plik_);
    UstawieniaWykresu u;
    u.tempOd = tempOd_->value();
    u.tempDo = tempDo_->value();
    u.wilgOd = wilgOd_->value();
    u.wilgDo = wilgDo_->value();
    u.siatkaTemp = siatkaTemp_->isChecked();
    u.siatkaWilg = siatkaWilg_->isChecked();
    u.siatkaCzasu = siatkaCzasu_->isChecked();
    u.kolorFazy = wartosciKolorow_[0];
    u.kolorCyklu = wartosciKolorow_[1];
    u.kolorNazwyFazy = wartosciKolorow_[2];
    u.kolorTla = wartosciKolorow_[3];
    zapiszUstawieniaDialogu(ini, u);  // a write failure is ignored
    accept();
}

bool TFUstawieniawykresu::PokazUstawieniaWykresu(const QString& plikIni, QWidget* parent)
{
    // Each call builds a new dialog, so it starts from what the file holds at that moment and
    // edits dropped by a cancel do not come back.
    TFUstawieniawykresu d(plikIni, parent);
    return d.exec() == QDialog::Accepted;
}

}  // namespace vyx
