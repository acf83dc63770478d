#pragma once

#include <functional>

#include <QDialog>
#include <QStringList>

#include "vyx/config/controllers/pages/RelayIcons.h"
#include "vyx/core/dictionaries/AlarmLevels.h"

class QListWidget;
class QPushButton;
class Tdm1;

namespace vyx {

// The level of a picker line: the text before its first comma, as a number (-1 when it
// is none).
int PoziomZLinii(const QString& linia);

// The alarm-notification level picker ("Уровень"): "Записать" only while a line is
// selected.
class LevelPicker : public QDialog {
    Q_OBJECT
public:
    LevelPicker(const QStringList& linie, QWidget* parent = nullptr);
    QListWidget* lista() const { return lista_; }
    QPushButton* przyciskOk() const { return ok_; }
    // The chosen level after OK, else -1.
    int wynik() const;

private:
    QListWidget* lista_;
    QPushButton* ok_;
};

// The chosen LEVEL_NUMBER, or -1 when cancelled. The controller key is not used.
int WybierzPoziom(Tdm1& dm, qint32 idLogger, QWidget* parent = nullptr);

// The relay icon picker ("Выбор иконок"): 32 switches; a click chooses and closes.
class IconPicker : public QDialog {
    Q_OBJECT
public:
    using ObrazyIkon = std::function<ObrazyIkony(int)>;
    explicit IconPicker(const ObrazyIkon& obrazy = RysowanaIkonaPrzekaznika, QWidget* parent = nullptr);
    // The clicked icon 1..32; 0 when closed any other way.
    int wynik() const { return wynik_; }
    QPushButton* przycisk(int n) const { return przyciski_.value(n - 1); }

private:
    int wynik_ = 0;
    QList<QPushButton*> przyciski_;
};

// The chosen icon 1..32, or 0 when cancelled.
int WybierzIkone(const IconPicker::ObrazyIkon& obrazy = RysowanaIkonaPrzekaznika, QWidget* parent = nullptr);

}  // namespace vyx
