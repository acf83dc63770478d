/*
 * Shows a terminal's state, operator, measured values and identifier parts in a window built on
 * the common detail frame. The constructor gives the base a TerminalDetailValues object, which
 * holds every text to show, then moves some of the frame's labels and adds its own. pokazWidok
 * copies the texts over and recolours the list captions. It may write to all labels in any mode,
 * because the constructor creates even those that stay hidden.
 */
#include "vyx/ui/details/TFormKev120.h"

#include <QFrame>
#include <QLineEdit>
#include <QTimer>

namespace vyx {

namespace {

const QColor kPodpis(1, 89, 118);
const QColor kBiezaca(170, 90, 0);
const QColor kTloPodpisu(202, 202, 202);

QLineEdit* pole(QWidget* rodzic, const QString& nazwa, const QRect& r, const QColor& tlo)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(nazwa);
    e->setGeometry(r);
    e->setReadOnly(true);
    e->setFrame(false);
    // Without focus the read-only boxes take no part in tabbing and do not catch keys meant for
    // the window.
    e->setFocusPolicy(Qt::NoFocus);
    e->setTextMargins(0, 0, 0, 0);
    e->setContentsMargins(0, 0, 0, 0);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(9);  // size 7
    e->setFont(f);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, tlo);
    p.setColor(QPalette::Text, QColor(Qt::gray));
    e->setPalette(p);
    e->setText(QStringLiteral(" "));
    return e;
}

}  // namespace

TFormKev120::TFormKev120(TileModel& kafelek, UslugiWidoku uslugi, UslugiTerminala terminal, bool trybRav, bool trybFyn,
                         QWidget* parent)
    : DetailWindow(
        std::make_unique<TerminalDetailValues>(kafelek, std::move(uslugi), std::move(terminal), trybRav, trybFyn),
        *OpisWidoku(QStringLiteral("TFormKev120")), {}, parent)
{
    Label3 = etykieta(this, QStringLiteral("Label3"), QRect(10, 36, 110, 20), 10, true);
    Label3->setText(tr("Состояние"));
    L_Stan = etykieta(this, QStringLiteral("L_Stan"), QRect(120, 36, 170, 20), 10, true, kBiezaca);
    // This member hides DetailWindow::Label4, which is a different label and serves below as a row
    // caption. The base name has to be written out wherever that one is meant.
    Label4 = etykieta(this, QStringLiteral("Label4"), QRect(10, 58, 110, 20), 10, true);
    Label4->setText(tr("Оператор"));
    L_operator = etykieta(this, QStringLiteral("L_operator"), QRect(120, 58, 170, 20), 10, true, kBiezaca);

    L_OdczytaneTxt = etykieta(this, QStringLiteral("L_OdczytaneTxt"), QRect(330, 104, 160, 18), 9, true, Qt::black,
                              Qt::AlignHCenter);
    L_OdczytaneTxt->setText(tr("Текущее"));
    // The frame's row captions: channels 1, 2 and 3 of the terminal.
    DetailWindow::Label4->setObjectName(QStringLiteral("Label1"));
    L_wilotnoscTxt->setObjectName(QStringLiteral("Label2"));
    // Rows are 26 pixels apart: row 0 is at 126 and row 3 at 204. Captions, values and the frame
    // of the fourth row share this rule, so they move together.
    const auto wiersz = [](int i) { return 126 + i * 26; };
    L_tempTxt->setGeometry(10, wiersz(0), 310, 22);
    L_tempTxt->setText(tr("Температура в камере"));
    DetailWindow::Label4->setGeometry(10, wiersz(1), 310, 22);
    DetailWindow::Label4->setText(tr("Температура батона"));
    L_wilotnoscTxt->setGeometry(10, wiersz(2), 310, 22);
    L_wilotnoscTxt->setText(tr("Влажность"));
    const auto wartosc = [&](const char* nazwa, int i) {
        return etykieta(this, QLatin1String(nazwa), QRect(330, wiersz(i), 160, 22), 12, true, kBiezaca,
                        Qt::AlignHCenter);
    };
    L_temp = wartosc("L_temp", 0);
    L_tempB = wartosc("L_tempB", 1);
    L_wilgotnosc = wartosc("L_wilgotnosc", 2);
    Shape5 = new QFrame(this);
    Shape5->setObjectName(QStringLiteral("Shape5"));
    Shape5->setFrameShape(QFrame::Box);
    Shape5->setGeometry(6, wiersz(3) - 2, 490, 26);
    Label7 = etykieta(this, QStringLiteral("Label7"), QRect(10, wiersz(3), 310, 22), 10, true, kPodpis);
    Label6 = wartosc("Label6", 3);
    // The fourth row is hidden rather than left out, so Label6 and Label7 are valid pointers in
    // every mode.
    for (QWidget* w : {static_cast<QWidget*>(Shape5), static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label6)})
        w->setVisible(trybRav);

    // The 72 boxes: list captions at top 317, the parts of identifier r in column r.
    for (int i = 1; i <= 8; ++i) {
        KomorkiId[0][i]
            = pole(this, QStringLiteral("ID_caption%1").arg(i), QRect(81 * (i - 1) + 3, 317, 77, 14), kTloPodpisu);
        // The caption text is set only here; a refresh changes nothing but its colour.
        KomorkiId[0][i]->setText(logika().KomorkiId[0][i]);
    }
    const QColor przycisk = palette().color(QPalette::Button);
    // Both indexes start at 1 because index 0 in the first place belongs to the captions. The
    // entries [r][0] stay null, so a loop over the cells must not start at 0.
    for (int r = 1; r <= 8; ++r)
        for (int s = 1; s <= 8; ++s)
            KomorkiId[r][s] = pole(this, QStringLiteral("id%1_%2").arg(r).arg(s),
                                   QRect(81 * (r - 1) + 3, 16 * s + 320, 77, 14), przycisk);
}

void TFormKev120::pokazWidok()
{
    const TerminalDetailValues& l = logika();
    // The caption of the fourth row is left alone as long as the first refresh is still flagged.
    if (!l.pierwszeOdswiezenie)
        Label7->setText(l.podpisCzwartego);
    L_Stan->setText(l.stan);
    L_operator->setText(l.operatorKev);
    L_temp->setText(l.temp);
    L_tempB->setText(l.tempBatonu);
    L_wilgotnosc->setText(l.wilgotnosc);
    Label6->setText(l.kpa);
    L_Licznik->setText(l.licznik);
    for (int i = 1; i <= 8; ++i) {
        // palette() gives a copy, so the changed colour takes effect only through setPalette.
        QPalette p = KomorkiId[0][i]->palette();
        p.setColor(QPalette::Text, l.podpisCzarny[i] ? QColor(Qt::black) : QColor(192, 192, 192));
        KomorkiId[0][i]->setPalette(p);
    }
    // Only cells whose text differs are written, which spares up to 64 needless updates at each
    // refresh.
    for (int r = 1; r <= 8; ++r)
        for (int s = 1; s <= 8; ++s)
            if (KomorkiId[r][s]->text() != l.KomorkiId[r][s])
                KomorkiId[r][s]->setText(l.KomorkiId[r][s]);
}

void PokazMonitorKev(TileModel& kafelek, const UslugiWidoku& uslugi, const UslugiTerminala& terminal, bool trybRav,
                     bool trybFyn, QWidget* parent)
{
    TFormKev120 okno(kafelek, uslugi, terminal, trybRav, trybFyn, parent);
    PokazModalnie(okno);
}

}  // namespace vyx
