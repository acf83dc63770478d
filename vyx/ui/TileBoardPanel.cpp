#include "vyx/ui/TileBoardPanel.h"

#include <QChildEvent>
#include <QMetaObject>
#include <QResizeEvent>

namespace vyx {

TileBoardPanel::TileBoardPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Tiles"));
}

void TileBoardPanel::uloz()
{
    ulozeniePoczeka_ = false;
    if (wTrakcie_)
        return;
    ulozonaSzerokosc_ = -1;
    wTrakcie_ = true;
    // A new minimum width can widen the panel at once: then once more for that width.
    for (int i = 0; i < 2 && ulozonaSzerokosc_ != width(); ++i) {
        ulozonaSzerokosc_ = width();
        if (ulozKafelki)
            ulozKafelki(ulozonaSzerokosc_);
        dopasujRozmiar();
    }
    wTrakcie_ = false;
}

void TileBoardPanel::dopasujRozmiar()
{
    int dol = 0;
    int szerokosc = 0;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        dol = qMax(dol, w->geometry().bottom() + 1);
        szerokosc = qMax(szerokosc, w->width());
    }
    // The scroll area takes the minimum size as the size to scroll over; a new minimum
    // resizes the panel, and a narrower panel (a scroll bar appeared) lays out again.
    setMinimumSize(szerokosc > 0 ? szerokosc + 2 * kRightMargin : 0, dol > 0 ? dol + kBottomMargin : 0);
}

void TileBoardPanel::ulozPozniej()
{
    if (ulozeniePoczeka_)
        return;
    ulozeniePoczeka_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (ulozeniePoczeka_)
                uloz();
        },
        Qt::QueuedConnection);
}

bool TileBoardPanel::event(QEvent* e)
{
    // Tiles built or freed (ZbudujKafelki, UsunKafelki): once they are all there, the
    // panel lays them out for its width and takes their height.
    if ((e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved)
        && static_cast<QChildEvent*>(e)->child()->isWidgetType())
        ulozPozniej();
    return QWidget::event(e);
}

void TileBoardPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (e->size().width() != ulozonaSzerokosc_)
        uloz();
}

}  // namespace vyx
