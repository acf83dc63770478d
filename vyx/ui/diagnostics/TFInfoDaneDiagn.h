#pragma once

#include <QDialog>

class QLabel;

namespace vyx {

// The instruction window of the to-a-folder export: what to do with the folder on a
// computer with network access (Polish texts of the maker, shown as they stand).
class TFInfoDaneDiagn : public QDialog {
    Q_OBJECT
public:
    explicit TFInfoDaneDiagn(QWidget* parent = nullptr);

    void UstawTekstInstrukcji(const QString& folder);
    QString tekst() const;

private:
    QLabel* Label1;
};

QString TekstInstrukcjiDiagnostyki(const QString& folder);
void PokazInstrukcjeDiagnostyki(const QString& folder, QWidget* parent = nullptr);

}  // namespace vyx
