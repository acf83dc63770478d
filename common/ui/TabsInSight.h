#pragma once

#include <QTabWidget>

namespace ui {

// A tab widget whose tabs all stay in sight: the bar never scrolls the shown page's tab away.
// Where the bar has no room for every tab's whole name, the tabs share it evenly (a short
// name keeps its width, the long ones are cut short with an ellipsis, none narrower than a
// letter and the ellipsis); each tab's whole name is its tooltip.
class TabsInSight : public QTabWidget {
    Q_OBJECT
public:
    explicit TabsInSight(QWidget* parent = nullptr);

protected:
    void tabInserted(int index) override;
};

}  // namespace ui
