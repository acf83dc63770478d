#pragma once

#include <functional>

#include <QDialog>

#include "vyx/core/ftp/FtpConnections.h"

class QPushButton;
class QStandardItemModel;
class QTableView;
class Tdm1;

namespace vyx {

// TFormFtpLista ("FTP Lista połączeń"): the FTP connections with new (button, Insert),
// edit (button, double click, Enter) and delete (asked first).
class TFormFtpLista : public QDialog {
    Q_OBJECT
public:
    explicit TFormFtpLista(Tdm1& dm, QWidget* parent = nullptr);

    // PokazListeFtp: the list reopened, shown modally.
    void PokazListeFtp();

    void nowy();
    void edytuj();
    void usun();
    // Reopens the list and goes to the row of the key (the first row when it is missing).
    void odswiez(qint32 idNaWierszu);
    qint32 biezaceId() const;

    QTableView* grid() const { return grid_; }
    QStandardItemModel* model() const { return model_; }
    QPushButton* przycisk(const QString& nazwa) const;

    // The editor (EdytujFtp unless a test sets it).
    std::function<bool(bool nowe, TPolaczenieFtp&)> edytor;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Tdm1& dm_;
    QStandardItemModel* model_;
    QTableView* grid_;
};

}  // namespace vyx
