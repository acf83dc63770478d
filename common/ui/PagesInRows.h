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

signals:
    void currentChanged(int index);

private:
    QWidget* rows_;
    QButtonGroup* buttons_;
    QStackedWidget* pages_;
};

}  // namespace ui
