/*
 * Prints the list's current process as a table or as a chart, through the report preview. Both
 * paths first read their data with czytajDane, which reports a database failure itself, then build
 * the report and show it. From there on, an exception or a false result of the preview leads to
 * the missing-printer message. The chart is recorded once into a QPicture, which the report then
 * plays back.
 */
#include "vyx/history/ProcessPrintouts.h"

#include <exception>

#include <QCoreApplication>
#include <QPicture>

#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/ReportPreview.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/history/ChartPrintout.h"
#include "vyx/history/ChartWidget.h"
#include "vyx/history/ProcessPrintData.h"
#include "vyx/history/ProcessSamples.h"
#include "vyx/history/Tfwybortrybuwydruku.h"

namespace vyx {

ProbkiWydruku probkiWydruku(ProcessSamples& probki)
{
    ProbkiWydruku p;
    p.liczba = probki.liczba();
    // The lambda keeps a reference, so `probki` must outlive the returned object and stay open
    // while the report reads from it.
    p.wartosc = [&probki](int w, const QString& pole) { return probki.wartosc(w, pole); };
    return p;
}

namespace {

// What the printouts read of the database; false when the wait was cancelled or the read
// failed (the database's failure said).
bool czytajDane(ProcessList& lista, DaneWydrukuProcesu& dane, DatabaseWorker& watek)
{
    try {
        return zbierzDaneWydruku(lista, dane, watek);
    } catch (const std::exception& e) {
        ui::prompt().message(ui::MessageIcon::Error, QString(), QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace

bool DrukujTabeleProcesu(ProcessList& lista, const ProbkiWydruku& probki, const QString& typ, int maska,
                         QWidget* parent, DatabaseWorker& watek)
{
    // The mode is asked for before the data is read, so the dialog is not held up by the database.
    const TrybWydruku tryb = WybierzTrybWydruku(parent);
    DaneWydrukuProcesu dane;
    if (!czytajDane(lista, dane, watek))
        return false;
    bool ok = false;
    try {
        // The caller's type replaces the DEVICETYPE that was read from the list's row.
        dane.typ = typ;
        ok = ui::podgladRaportu(raportTabeliProcesu(dane, probki, tryb, maska), parent);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        ui::PokazBrakDrukarki();
    return ok;
}

bool DrukujWykresProcesu(ChartWidget& wykres, ProcessList& lista, const QString& typ, int maska, quint32 kolorKomory,
                         bool jestPaster, const QColor& tloWykresu, QWidget* parent, DatabaseWorker& watek)
{
    DaneWydrukuProcesu dane;
    if (!czytajDane(lista, dane, watek))
        return false;
    bool ok = false;
    try {
        // The chart on white as vectors into the picture; its own background back at once.
        wykres.setBackground(Qt::white);
        // The axis rectangle has a background of its own, so both are set to white here and both
        // are put back below.
        wykres.axisRect()->setBackground(Qt::white);
        QPicture obraz;
        {
            // The inner block ends the painter before `obraz` is used; a picture is complete only
            // once its painter has finished.
            QCPPainter p(&obraz);
            wykres.toPainter(&p, int(kSzerokoscObrazuWykresu), int(kWysokoscObrazuWykresu));
        }
        wykres.setBackground(tloWykresu);
        wykres.axisRect()->setBackground(tloWykresu);
        // Redraws the widget so that the screen shows the restored background.
        wykres.replot();

        dane.typ = typ;
        const auto legenda = UstawLegendeWykresu(typ, dane.kanaly, jestPaster, kolorKomory);
        // The picture is captured by value, so the drawing function does not depend on this
        // block's local variable.
        const auto rysuj = [obraz](QPainter& p) {
            p.fillRect(QRectF(0, 0, kSzerokoscObrazuWykresu, kWysokoscObrazuWykresu), Qt::white);
            // A picture plays back scaled from its resolution to the device's; the painter
            // already counts in report pixels.
            const double k = double(obraz.logicalDpiX()) / p.device()->logicalDpiX();
            const double ky = double(obraz.logicalDpiY()) / p.device()->logicalDpiY();
            // For example, a 96 dpi picture on a 1200 dpi device gives 96 / 1200 = 0.08, which
            // cancels the 12.5-fold enlargement of drawPicture.
            p.scale(k, ky);
            p.drawPicture(0, 0, obraz);
        };
        ok = ui::podgladRaportu(raportWykresuProcesu(dane, rysuj, legenda, maska), parent);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok)
        ui::PokazBrakDrukarki();
    return ok;
}

}  // namespace vyx
