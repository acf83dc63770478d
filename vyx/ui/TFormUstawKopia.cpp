/*
 * Edits the frequency, time and folder of a backup record, and can run a backup through a callback
 * while the window is open. wypelnij loads a record, PobierzUstawieniaKopii writes the three
 * editable values into one, and wykonajTeraz builds its own record from both the window and the
 * remembered date. EdytujKopieBezpieczenstwa merges the results: first the record left by a backup
 * run, then, on OK, the values in the window.
 */
#include "vyx/ui/TFormUstawKopia.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "common/ui/MessageBoxes.h"
#include "vyx/ui/FolderChooser.h"

namespace vyx {

namespace {
// Days for each entry of cbCzestotliwosc, matched by index: entry 2, once a week, stands for 7.
// Adding or moving an entry means changing this array, the addItems list and the bound of 4 used
// with them.
constexpr int kDniWyboru[] = {0, 1, 7, 30};
}

TFormUstawKopia::TFormUstawKopia(std::function<bool(TKopiaBezpieczenstwa&)> wykonajKopie, QWidget* parent)
    : QDialog(parent)
    , wykonajKopie_(std::move(wykonajKopie))
{
    setObjectName(QStringLiteral("FormUstawKopia"));
    setWindowTitle(tr("Установка копии безопасности"));

    cbCzestotliwosc = new QComboBox(this);
    cbCzestotliwosc->setObjectName(QStringLiteral("cbCzestotliwosc"));
    cbCzestotliwosc->addItems(
        {tr("Выключено"), tr("Один раз в день"), tr("Один раз в неделю"), tr("Один раз в месяц")});
    dtpGodzina = new QTimeEdit(this);
    dtpGodzina->setObjectName(QStringLiteral("dtpGodzina"));
    dtpGodzina->setDisplayFormat(QStringLiteral("HH:mm"));
    edKatalog = new QLineEdit(QStringLiteral("backup"), this);
    edKatalog->setObjectName(QStringLiteral("edKatalog"));
    btnWybierz = new QPushButton(QStringLiteral("..."), this);
    btnWybierz->setObjectName(QStringLiteral("btnWybierz"));
    btnWybierz->setFixedWidth(btnWybierz->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnAnuluj = new QPushButton(tr("аннулируй"), this);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    btnWykonaj = new QPushButton(tr("Выполнять сейчас"), this);
    btnWykonaj->setObjectName(QStringLiteral("btnWykonaj"));

    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(tr("Частота"), this), 0, 0);
    siatka->addWidget(cbCzestotliwosc, 0, 1);
    siatka->addWidget(new QLabel(tr("Час"), this), 1, 0);
    siatka->addWidget(dtpGodzina, 1, 1);
    auto* folder = new QHBoxLayout;
    folder->addWidget(edKatalog, 1);
    folder->addWidget(btnWybierz);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(btnWykonaj);
    przyciski->addStretch(1);
    przyciski->addWidget(btnOk);
    przyciski->addWidget(btnAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addWidget(new QLabel(tr("Результирующая дорожка архива ( Выбранный .\\BACKUP )"), this));
    uklad->addLayout(folder);
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);
    resize(420, sizeHint().height());

    // OK just ends exec(); the caller reads the values from the widgets afterwards, while the
    // dialog object still exists.
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnWykonaj, &QPushButton::clicked, this, &TFormUstawKopia::wykonajTeraz);
    connect(btnWybierz, &QPushButton::clicked, this, [this] {
        // The chooser works on a local copy, and whatever that holds afterwards goes back into the
        // field.
        QString sciezka = edKatalog->text();
        WybierzFolderZachowaj(this, tr("Выбрать каталог"), sciezka);
        edKatalog->setText(sciezka);
    });
}

void TFormUstawKopia::wypelnij(const TKopiaBezpieczenstwa& k)
{
    // The whole record is kept because the window has no widget for DataOstatniejKopii, which
    // wykonajTeraz needs.
    zapamietana_ = k;
    // Clearing the choice first keeps an earlier selection from surviving when the value is not in
    // the list. A record with 14 days ends at index -1 and is read back as 0.
    cbCzestotliwosc->setCurrentIndex(-1);
    for (int i = 0; i < 4; ++i)
        if (kDniWyboru[i] == k.Czestotliwosc)
            cbCzestotliwosc->setCurrentIndex(i);
    dtpGodzina->setTime(k.GodzinaKopii);
    edKatalog->setText(k.KatalogKopii);
}

void TFormUstawKopia::PobierzUstawieniaKopii(TKopiaBezpieczenstwa& k) const
{
    const int i = cbCzestotliwosc->currentIndex();
    k.Czestotliwosc = i >= 0 && i < 4 ? kDniWyboru[i] : 0;
    const QTime t = dtpGodzina->time();
    // Rebuilt from hours and minutes, so seconds hidden by the HH:mm format are dropped: 14:30:45
    // becomes 14:30. Fields of k that are not assigned here keep their values.
    k.GodzinaKopii = QTime(t.hour(), t.minute());
    k.KatalogKopii = edKatalog->text();
}

void TFormUstawKopia::wykonajTeraz()
{
    if (!ui::ZapytajTakNie(tr("Подтвердите создание резервной копии")))
        return;
    // A fresh record with the window's values and the stored last-backup date.
    TKopiaBezpieczenstwa k;
    // A second run in the same window starts from the date left by the first one, not from the
    // older date the window was filled with.
    k.DataOstatniejKopii = wykonano_ ? wykonana_.DataOstatniejKopii : zapamietana_.DataOstatniejKopii;
    PobierzUstawieniaKopii(k);
    bool udana = false;
    try {
        // The callback takes k by reference and may change it, so k is copied to wykonana_ after
        // the call. An exception skips both assignments and leaves the record of an earlier run in
        // place. An empty callback counts as a failed backup.
        udana = wykonajKopie_ && wykonajKopie_(k);
        wykonana_ = k;  // what the backup stored
        wykonano_ = true;
    } catch (const std::exception& e) {
        // The folder could not be made or the old file moved: nothing was stored.
        ui::PokazBlad(QString::fromLocal8Bit(e.what()));
    }
    if (!udana && wykonano_ && wykonana_.Przerwana)
        ui::PokazBlad(tr("Резервная копия не создана: копирование прервано."));
    else if (udana && !wykonana_.PlikKopii.isEmpty())
        ui::PokazInfo(tr("Создание резервной копии завершено: %1").arg(QDir::toNativeSeparators(wykonana_.PlikKopii)));
    else if (udana)
        ui::PokazInfo(tr("Создание резервной копии завершено. Папка копий: %1")
                          .arg(QDir::toNativeSeparators(wykonana_.KatalogKopii)));
    else
        ui::PokazBlad(tr("Резервное копирование завершилось с ошибкой "));
}

bool EdytujKopieBezpieczenstwa(TKopiaBezpieczenstwa& k, std::function<bool(TKopiaBezpieczenstwa&)> wykonajKopie,
                               QWidget* parent)
{
    TFormUstawKopia okno(std::move(wykonajKopie), parent);
    okno.wypelnij(k);
    const bool ok = okno.exec() == QDialog::Accepted;
    // The order matters: the stored record replaces k as a whole, then OK puts the window's three
    // values on top. If a backup runs with a daily setting and the user then picks weekly and
    // presses OK, k has the date from the run and a frequency of 7; after a cancel it keeps the 1
    // that was used for the run.
    if (okno.wykonano())
        k = okno.wykonanaKopia();
    if (ok)
        okno.PobierzUstawieniaKopii(k);
    return ok;
}

}  // namespace vyx
