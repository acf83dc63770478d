#include <QtTest>

#include <cmath>

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>

#include "common/report/ColumnTitle.h"
#include "common/ui/ColumnTitleHeader.h"
#include "common/ui/ContentColumns.h"
#include "common/ui/RecordGrid.h"

using report::ColumnTitle;

namespace {

// A fixed-width font: a width of n letters holds n letters, an ellipsis takes one.
QFont mono()
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(12);
    return f;
}

// The lines as expected; a line expected to end in an ellipsis may hold fewer of its letters
// (as many as the font's ellipsis leaves room for), never other letters.
bool sameLines(const QStringList& got, const QStringList& expected)
{
    if (got.size() != expected.size())
        return false;
    const QChar ellipsis(0x2026);
    for (int i = 0; i < got.size(); ++i) {
        const QString& g = got.at(i);
        const QString& e = expected.at(i);
        if (!e.endsWith(ellipsis)) {
            if (g != e)
                return false;
        } else if (!g.endsWith(ellipsis) || g.size() < 3 || !e.startsWith(g.chopped(1))) {
            return false;
        }
    }
    return true;
}

}  // namespace

class TestColumnTitles : public QObject {
    Q_OBJECT
private slots:
    // Titles broken only between words; a word wider than the column, or what the last line
    // cannot hold, cut short with an ellipsis.
    void fit_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("letters");  // the column's width in letters
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QString>("lines");  // joined by '|'
        QTest::addColumn<bool>("shortened");
        QTest::newRow("fits") << "Дата" << 10 << 2 << "Дата" << false;
        QTest::newRow("between words") << "Температура батона" << 11 << 2 << "Температура|батона" << false;
        QTest::newRow("words share a line") << "Температура в камере" << 14 << 2 << "Температура в|камере" << false;
        QTest::newRow("exact width") << "Номер партии продукта" << 12 << 2 << "Номер партии|продукта" << false;
        QTest::newRow("blanks") << "  Шаг   программы " << 9 << 2 << "Шаг|программы" << false;
        QTest::newRow("word too wide") << "Температура батона" << 8 << 2 << "Темпера…|батона" << true;
        QTest::newRow("abbreviations joined by a point") << "Скор.трансм." << 8 << 2 << "Скор.|трансм." << false;
        QTest::newRow("joined by a slash") << "Темп./влажн. камеры" << 7 << 2 << "Темп./|влажн.…" << true;
        QTest::newRow("one long word") << "Температура" << 8 << 2 << "Темпера…" << true;
        QTest::newRow("a dash of a number stays") << "-25 ERROR-17" << 5 << 2 << "-25|ERRO…" << true;
        QTest::newRow("more lines than allowed") << "Номер партии продукта" << 6 << 2 << "Номер|парти…" << true;
        QTest::newRow("one line") << "Серийный номер" << 9 << 1 << "Серийный…" << true;
        QTest::newRow("empty") << "" << 5 << 2 << "" << false;
    }

    void fit()
    {
        QFETCH(QString, title);
        QFETCH(int, letters);
        QFETCH(int, maxLines);
        QFETCH(QString, lines);
        QFETCH(bool, shortened);
        const QFontMetricsF fm(mono());
        const double width = letters * fm.horizontalAdvance(QLatin1Char('0')) + 0.01;
        const ColumnTitle t = ColumnTitle::fit(title, fm, width, maxLines);
        QVERIFY2(sameLines(t.lines, lines.split(QLatin1Char('|'), Qt::SkipEmptyParts)),
                 qPrintable(t.lines.join(QLatin1Char('|'))));
        QCOMPARE(t.shortened, shortened);
        for (const QString& l : t.lines)
            QVERIFY2(fm.horizontalAdvance(l) <= width, qPrintable(l));
    }

    // The narrowest width that lays a title without cutting it: its widest word, or more
    // where the lines allowed cannot hold it at that width.
    void neededWidth_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("letters");
        QTest::newRow("two words") << "Температура батона" << 2 << 11;
        QTest::newRow("two lines of three words") << "Номер партии продукта" << 2 << 12;
        QTest::newRow("three lines of three words") << "Номер партии продукта" << 3 << 8;
        QTest::newRow("one line") << "Значение 1" << 1 << 10;
        QTest::newRow("abbreviations joined by a point") << "Скор.трансм." << 2 << 7;
        QTest::newRow("empty") << "" << 2 << 0;
    }
    void neededWidth()
    {
        QFETCH(QString, title);
        QFETCH(int, maxLines);
        QFETCH(int, letters);
        const QFontMetricsF fm(mono());
        const double width = ColumnTitle::neededWidth(title, fm, maxLines);
        QCOMPARE(width, std::ceil(letters * fm.horizontalAdvance(QLatin1Char('0')) - 0.001));
        QVERIFY(!ColumnTitle::fit(title, fm, width, maxLines).shortened);
        if (width > 0)
            QVERIFY(ColumnTitle::fit(title, fm, width - 1, maxLines).shortened);
    }

    // The grids the windows build show their titles so: two lines broken between words. A
    // column narrower than its title needs widens, whoever narrows it; a hidden one stays
    // hidden. A column the header does not let be resized cuts its title short, the whole
    // title then a tooltip.
    void gridHeader()
    {
        QStandardItemModel model(2, 4);
        model.setHorizontalHeaderLabels({QStringLiteral("Температура батона"), QStringLiteral("Скорость трансмиссии"),
                                         QStringLiteral("Значение 1"), QStringLiteral("Дата")});
        auto owner = std::make_unique<QTableView>();
        QTableView* grid = owner.get();
        auto* header = ui::ColumnTitleHeader::install(grid);
        grid->setModel(&model);
        QCOMPARE(grid->horizontalHeader(), header);
        // The record grids of the windows have it, their columns sized to what they show.
        std::unique_ptr<QTableView> record(ui::recordGrid(&model, QStringLiteral("grid"), nullptr));
        QVERIFY(qobject_cast<ui::ColumnTitleHeader*>(record->horizontalHeader()));
        QVERIFY(record->findChild<ui::ContentColumns*>());
        header->setFont(mono());
        const double letter = QFontMetricsF(mono()).horizontalAdvance(QLatin1Char('0'));
        const int margins = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const auto lettersWide = [&](int n) { return int(std::ceil(n * letter)) + margins; };
        grid->setColumnWidth(0, lettersWide(11) + 1);
        grid->setColumnWidth(1, lettersWide(6));
        header->setSectionResizeMode(2, QHeaderView::Fixed);
        grid->setColumnWidth(2, lettersWide(6));
        grid->resize(600, 200);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid));

        QCOMPARE(header->shownTitle(0).lines, QStringList({QStringLiteral("Температура"), QStringLiteral("батона")}));
        QVERIFY(!header->shownTitle(0).shortened);
        QCOMPARE(grid->columnWidth(0), lettersWide(11) + 1);
        // Too narrow: widened to its longest word.
        QCOMPARE(grid->columnWidth(1), lettersWide(11));
        QCOMPARE(header->shownTitle(1).lines, QStringList({QStringLiteral("Скорость"), QStringLiteral("трансмиссии")}));
        grid->setColumnWidth(1, lettersWide(3));
        QCOMPARE(grid->columnWidth(1), lettersWide(11));
        grid->hideColumn(1);
        QVERIFY(grid->isColumnHidden(1));
        QCOMPARE(header->sectionSize(1), 0);
        grid->showColumn(1);
        QCOMPARE(grid->columnWidth(1), lettersWide(11));
        // A title longer than its fixed column: cut short.
        QVERIFY2(sameLines(header->shownTitle(2).lines, {QStringLiteral("Значе…"), QStringLiteral("1")}),
                 qPrintable(header->shownTitle(2).lines.join(QLatin1Char('|'))));
        QVERIFY(header->shownTitle(2).shortened);
        QVERIFY(header->height() >= 2 * QFontMetrics(mono()).lineSpacing());

        // The tooltip of a title cut short is the whole title; one shown whole has none.
        const auto tipAt = [header](int section) {
            const QPoint at(header->sectionViewportPosition(section) + 5, header->height() / 2);
            QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
            QApplication::sendEvent(header->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipAt(0), QString());
        QCOMPARE(tipAt(2), QStringLiteral("Значение 1"));
    }
};

QTEST_MAIN(TestColumnTitles)
#include "tst_columntitles.moc"
