#include <QtTest>

#include <QApplication>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ui/ColumnTitleHeader.h"
#include "common/ui/ContentColumns.h"
#include "tests/common/ui/CellTextFit.h"

namespace {

enum Column { kDate, kNumber, kDescription, kUser };

QList<QStandardItem*> row(const QString& date, const QString& number, const QString& description, const QString& user)
{
    return {new QStandardItem(date), new QStandardItem(number), new QStandardItem(description),
            new QStandardItem(user)};
}

int sum(const QTableView& v)
{
    int s = 0;
    for (int c = 0; c < v.model()->columnCount(); ++c)
        s += v.isColumnHidden(c) ? 0 : v.columnWidth(c);
    return s;
}

// A long list whose rows say their number; it notes the furthest row asked for.
class NumberedRows : public QAbstractTableModel {
public:
    mutable int furthest = -1;
    int rowCount(const QModelIndex& = {}) const override { return 100000; }
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        furthest = std::max(furthest, index.row());
        return role == Qt::DisplayRole ? QVariant(QString::number(index.row())) : QVariant();
    }
};

}  // namespace

// The one sizing of the lists' columns, on a list of events: a date, a number, a long
// description and a short user name.
class TestContentColumns : public QObject {
    Q_OBJECT

    QStandardItemModel model_;
    std::unique_ptr<QTableView> view_;

    void fill(const QString& description)
    {
        model_.clear();
        model_.setHorizontalHeaderLabels({"Дата", "№", "Oписание", "Потребитель:"});
        model_.appendRow(row("16.12.2026 14:03:22", "7", description, "Ola"));
        model_.appendRow(row("01.01.2026 08:00:00", "12", "Вход", "Jan Kowalski"));
    }

private slots:
    void init()
    {
        fill("Изменение настроек контроллера Komora 12");
        view_ = std::make_unique<QTableView>();
        view_->setModel(&model_);
        view_->horizontalHeader()->setStretchLastSection(true);
        view_->setColumnWidth(kDate, 40);  // a window's own widths do not hold
        ui::ContentColumns::install(view_.get());
        view_->resize(700, 300);
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        QCoreApplication::processEvents();
    }
    void cleanup() { view_.reset(); }

    // Room over: the date and the number whole at their text's width, the text columns share
    // the rest of the view in proportion to their text.
    void roomOver()
    {
        auto* fit = ui::ContentColumns::install(view_.get());
        QVERIFY(qobject_cast<ui::ColumnTitleHeader*>(view_->horizontalHeader()));
        QVERIFY(!fit->isTextColumn(kDate) && !fit->isTextColumn(kNumber));
        QVERIFY(fit->isTextColumn(kDescription) && fit->isTextColumn(kUser));
        for (int c = 0; c < 4; ++c)
            QVERIFY2(celltest::cutCells(view_.get(), c).isEmpty(),
                     qPrintable(celltest::cutCells(view_.get(), c).join('\n')));
        QCOMPARE(view_->columnWidth(kDate), fit->contentWidth(kDate));
        QCOMPARE(sum(*view_), view_->viewport()->width());
        QVERIFY(view_->columnWidth(kDescription) > view_->columnWidth(kUser));
        // A wider view: the text columns take it.
        const int date = view_->columnWidth(kDate);
        view_->resize(900, 300);
        QCoreApplication::processEvents();
        QCOMPARE(view_->columnWidth(kDate), date);
        QCOMPARE(sum(*view_), view_->viewport()->width());
    }

    // Short of room: the date and number keep their text, the short user name too; the long
    // description takes what is left, never less than its title (the view scrolls then).
    void shortOfRoom()
    {
        view_->resize(400, 300);
        QCoreApplication::processEvents();
        for (int c : {kDate, kNumber, kUser})
            QVERIFY2(celltest::cutCells(view_.get(), c).isEmpty(),
                     qPrintable(celltest::cutCells(view_.get(), c).join('\n')));
        QVERIFY(!celltest::cutCells(view_.get(), kDescription).isEmpty());
        auto* header = qobject_cast<ui::ColumnTitleHeader*>(view_->horizontalHeader());
        QVERIFY(view_->columnWidth(kDescription) >= header->titleWidth(kDescription));
        QVERIFY(sum(*view_) <= view_->viewport()->width()
                || view_->columnWidth(kDescription) == header->titleWidth(kDescription));
        view_->resize(150, 300);
        QCoreApplication::processEvents();
        QCOMPARE(view_->columnWidth(kDescription), header->titleWidth(kDescription));
        QVERIFY(celltest::cutCells(view_.get(), kDate).isEmpty());
    }

    // Rows that come later, a longer date text or a new model: measured again.
    void rowsLaterAndNewModel()
    {
        model_.appendRow(row("16.12.2026 14:03:22.250 (UTC+01)", "123456", "x", "y"));
        QCoreApplication::processEvents();
        for (int c : {kDate, kNumber})
            QVERIFY2(celltest::cutCells(view_.get(), c).isEmpty(),
                     qPrintable(celltest::cutCells(view_.get(), c).join('\n')));
        model_.item(0, kNumber)->setText("1234567890123");
        QCoreApplication::processEvents();
        QVERIFY(celltest::cutCells(view_.get(), kNumber).isEmpty());
        QStandardItemModel other(1, 2);
        other.setItem(0, 0, new QStandardItem("16.12.2026 14:03:22,250"));
        other.setItem(0, 1, new QStandardItem("Komora"));
        view_->setModel(&other);
        QCoreApplication::processEvents();
        QVERIFY(celltest::cutCells(view_.get(), 0).isEmpty());
        QCOMPARE(sum(*view_), view_->viewport()->width());
        view_->setModel(&model_);
    }

    // A width the user drags, or the program chooses, holds through later layouts; a date
    // column chosen too narrow still shows its text.
    void chosenWidthsHold()
    {
        auto* fit = ui::ContentColumns::install(view_.get());
        QHeaderView* h = view_->horizontalHeader();
        const int before = view_->columnWidth(kUser);
        const int x = h->sectionViewportPosition(kUser) + before - 1;
        const int y = h->height() / 2;
        const auto mouse = [h](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent e(type, at, h->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(h->viewport(), &e);
        };
        mouse(QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, {x + 60, y}, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, {x + 60, y}, Qt::LeftButton, Qt::NoButton);
        const int dragged = view_->columnWidth(kUser);
        QCOMPARE(dragged, before + 60);
        view_->resize(800, 300);
        QCoreApplication::processEvents();
        QCOMPARE(view_->columnWidth(kUser), dragged);
        fit->setChosenWidth(kDescription, 100);
        fit->setChosenWidth(kDate, 20);
        fit->fitNow();
        QCOMPARE(view_->columnWidth(kDescription), 100);
        QCOMPARE(view_->columnWidth(kDate), fit->contentWidth(kDate));
        fit->forgetChosenWidths();
        fit->fitNow();
        QCOMPARE(sum(*view_), view_->viewport()->width());
    }

    // Only the rows in sight are asked for their text (a row of a list may cost a query), none
    // while the window is not yet laid out and the view has no room for a row; a wider one
    // scrolled into sight widens its column.
    void rowsInSightOnly()
    {
        NumberedRows rows;
        QWidget window;
        auto* v = new QTableView(&window);
        const ui::ContentColumns* fit = ui::ContentColumns::install(v);
        v->setModel(&rows);
        QCoreApplication::processEvents();
        QVERIFY2(rows.furthest < 50, qPrintable(QString::number(rows.furthest)));
        (new QVBoxLayout(&window))->addWidget(v);
        window.resize(300, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QVERIFY2(rows.furthest < 50, qPrintable(QString::number(rows.furthest)));
        QVERIFY(celltest::cutCells(v, 0, 10).isEmpty());
        const int narrow = fit->contentWidth(0);
        v->scrollToBottom();
        QCoreApplication::processEvents();
        QVERIFY(fit->contentWidth(0) > narrow);
        const QModelIndex last = rows.index(99999, 0);
        QVERIFY(QFontMetrics(v->font()).horizontalAdvance(last.data().toString()) <= celltest::textRoom(v, 0));
    }

    // A list of numbers only: each column as wide as its text, the last taking the room over,
    // unless the user chose its width.
    void noTextColumn()
    {
        QStandardItemModel numbers(3, 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                numbers.setItem(r, c, new QStandardItem(QString::number((r + 1) * 1000 + c)));
        view_->setModel(&numbers);
        QCoreApplication::processEvents();
        auto* fit = view_->findChild<ui::ContentColumns*>();
        QVERIFY(!fit->isTextColumn(0) && !fit->isTextColumn(1) && !fit->isTextColumn(2));
        auto* header = qobject_cast<ui::ColumnTitleHeader*>(view_->horizontalHeader());
        const auto need = [&](int c) {
            return std::max({fit->contentWidth(c), header->titleWidth(c), header->minimumSectionSize()});
        };
        QCOMPARE(view_->columnWidth(0), need(0));
        QCOMPARE(view_->columnWidth(1), need(1));
        QVERIFY(view_->columnWidth(2) > need(2));
        QCOMPARE(sum(*view_), view_->viewport()->width());
        fit->setChosenWidth(2, 80);
        QCoreApplication::processEvents();
        QCOMPARE(view_->columnWidth(2), 80);
        view_->setModel(&model_);
    }

    // A hidden column stays hidden; shown again, it is sized.
    void hiddenColumns()
    {
        view_->hideColumn(kNumber);
        QCoreApplication::processEvents();
        QVERIFY(view_->isColumnHidden(kNumber));
        QCOMPARE(sum(*view_), view_->viewport()->width());
        view_->showColumn(kNumber);
        QCoreApplication::processEvents();
        QVERIFY(celltest::cutCells(view_.get(), kNumber).isEmpty());
        QCOMPARE(sum(*view_), view_->viewport()->width());
    }
};

QTEST_MAIN(TestContentColumns)
#include "tst_contentcolumns.moc"
