#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace setup {

// "Raport brakujących plików": the picture files that are missing, with "OK" (go on
// without them) and "Anuluj".
class TFbrakplikow : public QDialog {
    Q_OBJECT
public:
    explicit TFbrakplikow(const QStringList& missing, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }

private:
    QListWidget* list_ = nullptr;
};

// Shows the report modally: true for "OK", false for "Anuluj" or closing.
bool raportBrakujacychPlikow(const QStringList& missing, QWidget* parent = nullptr);

}  // namespace setup
