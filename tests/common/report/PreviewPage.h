#pragma once

#include <algorithm>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextItem>

#include "common/report/Report.h"

// The first page of a report as the print preview shows it at a zoom: the preview's printer
// (the one the program's preview paints on), its pages painted by the report layer, the view
// at the zoom. Gives the page as an image and the lines of text drawn on it, read from the
// painting itself.
namespace previewtest {

// A line of text as drawn: where it starts, how wide it is (page image pixels) and its text.
struct DrawnLine {
    QPointF at;
    double width = 0;
    QString text;
};

struct PreviewPage {
    QImage image;
    QList<DrawnLine> lines;
    bool painted = false;
};

namespace detail {

// A paint engine that keeps the text drawn on it and draws nothing.
class TextRecorder : public QPaintEngine {
public:
    QList<DrawnLine> runs;

    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath&) override { }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QTransform t = painter()->combinedTransform();
        const QLineF baseline = t.map(QLineF(p, p + QPointF(item.width(), 0)));
        runs << DrawnLine{baseline.p1(), baseline.length(), item.text()};
    }
    Type type() const override { return QPaintEngine::User; }
};

class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(QSize size)
        : size_(size)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextRecorder engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }

private:
    QSize size_;
};

}  // namespace detail

inline PreviewPage firstPage(const report::Raport& raport, double zoom)
{
    PreviewPage page;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, &preview,
                     [&](QPrinter* p) { page.painted = report::Drukuj(*p, raport) > 0; });
    preview.setZoomMode(QPrintPreviewWidget::CustomZoom);
    preview.setZoomFactor(zoom);
    preview.resize(1000, 700);
    preview.updatePreview();
    auto* view = preview.findChild<QGraphicsView*>();
    if (!page.painted || !view || !view->scene())
        return page;
    // The pages stand one under the other: the first is the top one.
    QList<QGraphicsItem*> pages;
    for (QGraphicsItem* item : view->scene()->items())
        if (!item->parentItem())
            pages << item;
    if (pages.isEmpty())
        return page;
    const QGraphicsItem* first = *std::min_element(pages.begin(), pages.end(), [](auto* a, auto* b) {
        return a->sceneBoundingRect().top() < b->sceneBoundingRect().top();
    });
    const QRectF source = first->sceneBoundingRect();
    // Painted anew rather than from the view's cache of the page, which holds no text.
    for (QGraphicsItem* item : view->scene()->items())
        item->setCacheMode(QGraphicsItem::NoCache);
    // As the view draws it at the zoom.
    const double scale = view->transform().m11();
    const QSize size = (source.size() * scale).toSize();
    page.image = QImage(size, QImage::Format_RGB32);
    page.image.fill(Qt::white);
    {
        QPainter p(&page.image);
        p.setRenderHint(QPainter::TextAntialiasing);
        view->scene()->render(&p, QRectF(QPointF(0, 0), size), source);
    }
    detail::TextRecordingDevice recorder(size);
    {
        QPainter p(&recorder);
        view->scene()->render(&p, QRectF(QPointF(0, 0), size), source);
    }
    // Runs of one line drawn in pieces (a change of font or script) joined again.
    QList<DrawnLine> runs = recorder.engine.runs;
    std::stable_sort(runs.begin(), runs.end(), [](const DrawnLine& a, const DrawnLine& b) {
        return qRound(a.at.y()) != qRound(b.at.y()) ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    for (const DrawnLine& r : std::as_const(runs)) {
        if (!page.lines.isEmpty()) {
            DrawnLine& last = page.lines.last();
            if (qAbs(last.at.y() - r.at.y()) < 0.5 && qAbs(last.at.x() + last.width - r.at.x()) < 0.5) {
                last.text += r.text;
                last.width = r.at.x() + r.width - last.at.x();
                continue;
            }
        }
        page.lines << r;
    }
    return page;
}

}  // namespace previewtest
