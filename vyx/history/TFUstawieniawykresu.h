#pragma once

#include <QDialog>

#include "vyx/history/ChartSettings.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace vyx {

// The chart settings dialog "Установка графика": the two value axes (minimum, maximum,
// grid), the time grid and the four colours. OK writes its eleven keys.
class TFUstawieniawykresu : public QDialog {
    Q_OBJECT
public:
    explicit TFUstawieniawykresu(const QString& plikIni, QWidget* parent = nullptr);

    // Creates the dialog, shows it modally; true when closed with OK (its keys written).
    static bool PokazUstawieniaWykresu(const QString& plikIni, QWidget* parent = nullptr);

    // The colour of a colour box; the box is clicked to choose another.
    QLineEdit* kolor(int i) const { return kolory_[i]; }
    QSpinBox* tempOd() const { return tempOd_; }
    QSpinBox* tempDo() const { return tempDo_; }
    QSpinBox* wilgOd() const { return wilgOd_; }
    QSpinBox* wilgDo() const { return wilgDo_; }
    void ustawKolor(int i, quint32 kolor);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BitBtn1Click();

    QString plik_;
    QTabWidget* strony_ = nullptr;
    QSpinBox* tempOd_ = nullptr;
    QSpinBox* tempDo_ = nullptr;
    QSpinBox* wilgOd_ = nullptr;
    QSpinBox* wilgDo_ = nullptr;
    QCheckBox* siatkaTemp_ = nullptr;
    QCheckBox* siatkaWilg_ = nullptr;
    QCheckBox* siatkaCzasu_ = nullptr;
    QLineEdit* kolory_[4] = {};
    quint32 wartosciKolorow_[4] = {};
};

}  // namespace vyx
