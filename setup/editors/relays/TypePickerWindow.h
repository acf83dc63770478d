#pragma once

#include <QDialog>
#include <QList>

#include "common/records/BuildProfile.h"

class QPushButton;
class QToolButton;

// The small pickers of the relay window: the timing type, the regulator type and, in
// the first build, the relay icon.
namespace setup {

// One button per type beside its label; the current type's button is shown pressed. A
// type button closes with its type, "Anuluj" without one; the close box counts as a
// choice that keeps the type.
class TypePickerWindow : public QDialog {
    Q_OBJECT
public:
    TypePickerWindow(const QString& caption, const QStringList& labels, const QStringList& captions, int current,
                     QWidget* parent = nullptr);

    // True unless "Anuluj" was pressed; `type` becomes the pressed button's value.
    bool result(int& type) const;
    QPushButton* typeButton(int type) const { return buttons_.value(type); }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QList<QPushButton*> buttons_;
    QPushButton* cancel_ = nullptr;
    int chosen_ = -1;
    bool cancelled_ = false;
};

class TFTypPrzekTable : public TypePickerWindow {
    Q_OBJECT
public:
    TFTypPrzekTable(const BuildProfile& build, int current, QWidget* parent = nullptr);
};

class TFTypReglerTable : public TypePickerWindow {
    Q_OBJECT
public:
    TFTypReglerTable(int current, QWidget* parent = nullptr);
};

// "Wybierz ikonę": icons 0..19 in four rows of five; -1 after "Anuluj" or the close box.
class Tfwyborikony : public QDialog {
    Q_OBJECT
public:
    explicit Tfwyborikony(int current, QWidget* parent = nullptr);

    int chosen() const { return chosen_; }
    QToolButton* iconButton(int icon) const { return buttons_.value(icon); }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QList<QToolButton*> buttons_;
    QPushButton* cancel_ = nullptr;
    int chosen_ = -1;
};

// The pickers' openers: true when a type was chosen (or the picker was closed by its
// close box, the type then unchanged).
bool WybierzTypCzasowy(const BuildProfile& build, int& type, QWidget* parent = nullptr);
bool WybierzTypRegulatora(int& type, QWidget* parent = nullptr);
int WybierzIkonePrzekaznika(int current, QWidget* parent = nullptr);

}  // namespace setup
