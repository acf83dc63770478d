#pragma once

#include <functional>

#include <QDialog>

#include "vyx/config/dictionaries/DictionaryGrid.h"
#include "vyx/core/db/Query.h"

class QHBoxLayout;
class QPushButton;
class Tdm1;

namespace vyx {

// The frame of the KEV-120 list windows: one grid over a query and a row of buttons. Enter
// and a double click edit, Insert adds, Ctrl+E deletes, Esc closes.
class OknoListyKev : public QDialog {
    Q_OBJECT
public:
    DictionaryGrid* siatka() const { return siatka_; }
    QPushButton* przycisk(const QString& nazwa) const;
    db::Query& zapytanie() { return q_; }

    // Reopens the query keeping the current row (by `kluczPola`).
    void odswiez();
    virtual void dodaj() { }
    virtual void edytuj() { }
    virtual void usun() { }

protected:
    OknoListyKev(Tdm1& dm, const QStringList& sql, QList<DictionaryGrid::Kolumna> kolumny, QString kluczPola,
                 QWidget* parent);
    QPushButton* dodajPrzycisk(const char* nazwa, const QString& napis, const QString& podpowiedz,
                               std::function<void()> akcja);
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    Tdm1& dm_;
    db::Query q_;
    QString kluczPola_;

private:
    DictionaryGrid* siatka_;
    QHBoxLayout* przyciski_;
};

// The operator list ("Список"): the 100 rows of KEV120_OPERATORS, edited in place.
class TFormListaOperKev120 : public OknoListyKev {
    Q_OBJECT
public:
    explicit TFormListaOperKev120(Tdm1& dm, QWidget* parent = nullptr);
    void edytuj() override;
    // The editor (unset: EdytujOperatoraKev); tests replace it.
    std::function<bool(int, QString&, QString&, QString&)> edytor;
};

// One identifier list ("Список:  %s").
class TFormListaID : public OknoListyKev {
    Q_OBJECT
public:
    TFormListaID(Tdm1& dm, int lista, const QString& nazwa, int dlugoscKodu, QWidget* parent = nullptr);
    void dodaj() override;
    void edytuj() override;
    void usun() override;
    void drukuj();
    // The editor (unset: EdytujIdKev); tests replace it.
    std::function<bool(int&, int, QString&, QString&)> edytor;

private:
    int lista_;
    int dlugosc_;
};

// The product list ("Список продуктов KEV"): list ID1, sortable by its titles; its
// placement kept in "vyx3.ini" of the program folder.
class TFormProgram : public OknoListyKev {
    Q_OBJECT
public:
    TFormProgram(Tdm1& dm, const QString& folderProgramu, QWidget* parent = nullptr);
    ~TFormProgram() override;
    void dodaj() override;
    void edytuj() override;
    void drukuj();
    void sortuj(int kolumna);
    std::function<bool(int&, int, QString&, QString&)> edytor;

private:
    QString plikIni_;
};

// ListaOperatorowKev, ListaIdKev: the two lists shown modally.
void ListaOperatorowKev(Tdm1& dm, QWidget* parent = nullptr);
void ListaIdKev(Tdm1& dm, int lista, const QString& nazwa, int dlugoscKodu, QWidget* parent = nullptr);

}  // namespace vyx
