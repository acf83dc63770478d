#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;

namespace ui {

// Pages of a window with many of them, their names in rows above the page shown: one
// button per page, each as wide as its whole name, the rows as many as the window's width
// needs, so no name is cut and none scrolls out of sight. A hidden page leaves the rows; a
// disabled one cannot be picked. When the page shown is hidden, the next page shown (else
// the one before it) takes its place.
//
// The keys are a tab list's: anywhere in the window Ctrl+Tab and Ctrl+PgDn show the next
// page, Ctrl+Shift+Tab and Ctrl+PgUp the one before (round the ends); the rows are one stop
// of the Tab key, at the button of the page shown, and the arrow keys (Home, End) move among
// the buttons, showing each page. Assistive technology is told the same: the rows are a page
// tab list, each button a page tab named by its page.
class PagesInRows : public QWidget {
    Q_OBJECT
public:
    explicit PagesInRows(QWidget* parent = nullptr);

    int addPage(QWidget* page, const QString& name);
    int count() const;
    QWidget* widget(int index) const;
    int indexOf(const QWidget* page) const;
    QString pageName(int index) const;

    int currentIndex() const;
    QWidget* currentWidget() const;
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* page);

    bool isPageVisible(int index) const;
    void setPageVisible(int index, bool visible);
    bool isPageEnabled(int index) const;
    void setPageEnabled(int index, bool enabled);

    // The rows of names and page `index`'s button in them (for the tests' measures).
    QWidget* rows() const { return rows_; }
    QAbstractButton* button(int index) const;

    // The page shown after (step 1) or before (step -1) the current one that can be picked,
    // round the ends; the current page when there is none other.
    int neighbour(int step) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void currentChanged(int index);

private:
    bool canPick(int index) const;
    // Shows page `index`; the focus, when it was on a page's button, goes to its button.
    void pick(int index);
    // The button of the page shown is the rows' one stop of the Tab key.
    void followFocusStop();

    QWidget* rows_;
    QButtonGroup* buttons_;
    QStackedWidget* pages_;
};

}  // namespace ui
