#include "vyx/config/controllers/ControllerSettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/bus/BaudRates.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/config/controllers/Pickers.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

namespace {
constexpr int kKolumnaNazwy = 1;
constexpr int kKolumnaJednostki = 2;
}

OknoUstawienSterownika::OknoUstawienSterownika(const TSterownikUstawienia& r, KontekstOknaSterownika kontekst,
                                               QWidget* parent)
    : QDialog(parent)
    , m_kontekst(std::move(kontekst))
    , m_kopia(r)
    , m_typ(r.DEVICETYPE)
{
    // The texts are the Polish sources; the program shows the Russian ones of
    // translations/vyx_ru.ts.
    setWindowTitle(tr("Ustawienia sterownika"));
    if (!m_kontekst.ikonaPrzekaznika)
        m_kontekst.ikonaPrzekaznika = RysowanaIkonaPrzekaznika;
    if (m_kontekst.idFtp.isEmpty()) {
        m_kontekst.nazwyFtp = QStringList{QString()};
        m_kontekst.idFtp = QStringList{QStringLiteral("0")};
    }

    auto* glowny = new QVBoxLayout(this);
    auto* naglowek = new QGridLayout;
    m_nazwa = new QLineEdit(this);
    m_nazwa->setMaxLength(100);
    m_etykietaNumeru = new QLabel(tr("Nr urządz."), this);
    m_numer = new QSpinBox(this);
    m_numer->setRange(0, 999);
    m_numer->setReadOnly(true);
    m_numer->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_aktywny = new QCheckBox(tr("Urządzenie aktywne"), this);
    m_etykietaId = new QLabel(this);
    m_etykietaId->setVisible(false);
    naglowek->addWidget(new QLabel(tr("Nazwa urządzenia"), this), 0, 0);
    naglowek->addWidget(m_nazwa, 0, 1);
    naglowek->addWidget(m_etykietaNumeru, 0, 2);
    naglowek->addWidget(m_numer, 0, 3);
    naglowek->addWidget(m_aktywny, 1, 1);
    naglowek->addWidget(m_etykietaId, 1, 3);
    naglowek->setColumnStretch(1, 1);
    glowny->addLayout(naglowek);

    m_strony = new QTabWidget(this);
    m_strony->addTab(zbudujStronePolaczenia(), tr("Transmisja"));
    m_strony->addTab(zbudujStronyInne(), tr("Inne"));
    m_strony->addTab(zbudujStroneKanalow(), tr("Nazwy kanałów"));
    m_strony->addTab(zbudujStroneKolumn(), tr("Kolumny na liście procesów"));
    m_strony->addTab(zbudujStronePrzekaznikow(), tr("Przekaźniki"));
    glowny->addWidget(m_strony, 1);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    auto* anuluj = new QPushButton(tr("Anuluj"), this);
    przyciski->addWidget(m_ok);
    przyciski->addWidget(anuluj);
    glowny->addLayout(przyciski);
    connect(m_ok, &QPushButton::clicked, this, &OknoUstawienSterownika::accept);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_aktywny, &QCheckBox::clicked, this, [this](bool zaznaczony) {
        if (!AktywnoscPoKliknieciu(m_typ, zaznaczony))
            m_aktywny->setChecked(false);
        QFont f = m_nazwa->font();
        f.setBold(m_aktywny->isChecked());
        m_nazwa->setFont(f);
    });
    connect(m_numer, &QSpinBox::valueChanged, this, [this](int v) {
        m_numer->setVisible(v > 0);
        m_etykietaNumeru->setVisible(v > 0);
    });
    connect(m_strony, &QTabWidget::currentChanged, this, [this] { odswiezTytulyKolumn(); });

    // The layout of the device type decides the pages and the channel count.
    m_liczbaKanalow = m_kontekst.ustawStronyTypu ? m_kontekst.ustawStronyTypu(*this, m_typ) : LiczbaKanalow(m_typ);
    zaladuj(ZaladujFormularz(r, m_kontekst.idFtp));
    m_przyciskLan->setVisible(PokazujStroneLan(m_typ));
    m_strony->setCurrentIndex(0);
    resize(640, 480);
}

QWidget* OknoUstawienSterownika::zbudujStronePolaczenia()
{
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    auto* wybor = new QHBoxLayout;
    m_przyciskRs = new QPushButton(QStringLiteral("RS-485"), strona);
    m_przyciskLan = new QPushButton(QStringLiteral("LAN"), strona);
    m_przyciskRs->setCheckable(true);
    m_przyciskLan->setCheckable(true);
    wybor->addWidget(m_przyciskRs);
    wybor->addWidget(m_przyciskLan);
    wybor->addStretch();
    l->addLayout(wybor);
    m_polaczenie = new QStackedWidget(strona);

    auto* rs = new QWidget;
    auto* frs = new QFormLayout(rs);
    m_port = new QComboBox(rs);
    m_port->addItems(ListaPortowCOM(StanFormularzaSterownika::kLiczbaPortow));
    m_adres = new QSpinBox(rs);
    m_adres->setRange(0, 247);
    m_adres->setValue(1);
    m_predkosc = new QComboBox(rs);
    m_predkosc->addItems(PredkosciSterownika());
    m_kasujBufor = new QCheckBox(QStringLiteral("Tks100 Tks050"), rs);
    m_testRs = new QPushButton(tr("Testuj", "RS-485"), rs);
    // "Aдрес" begins with the Latin letter A.
    frs->addRow(tr("Порт COM"), m_port);
    frs->addRow(tr("Aдрес RS-485"), m_adres);
    frs->addRow(tr("Скорость передачи"), m_predkosc);
    frs->addRow(QString(), m_kasujBufor);
    frs->addRow(QString(), m_testRs);
    m_polaczenie->addWidget(rs);

    auto* lan = new QWidget;
    auto* flan = new QFormLayout(lan);
    auto* ip = new QHBoxLayout;
    m_lanIp = new QLineEdit(lan);
    m_lanIp->setMaxLength(TSterownikUstawienia::kDlugoscLanIp);
    auto* wyczysc = new QToolButton(lan);
    wyczysc->setText(QStringLiteral("X"));
    connect(wyczysc, &QToolButton::clicked, m_lanIp, &QLineEdit::clear);
    ip->addWidget(m_lanIp);
    ip->addWidget(wyczysc);
    m_numerSeryjny = new QSpinBox(lan);
    m_numerSeryjny->setRange(0, 99999999);
    m_testLan = new QPushButton(tr("Testuj", "LAN"), lan);
    flan->addRow(tr("IP адрес"), ip);
    flan->addRow(QStringLiteral("S/N"), m_numerSeryjny);
    flan->addRow(QString(), m_testLan);
    m_polaczenie->addWidget(lan);
    l->addWidget(m_polaczenie);
    l->addStretch();

    m_testRs->setEnabled(bool(m_kontekst.testuj));
    m_testLan->setEnabled(bool(m_kontekst.testuj));
    connect(m_testRs, &QPushButton::clicked, this, [this] { m_kontekst.testuj(*this, false); });
    connect(m_testLan, &QPushButton::clicked, this, [this] { m_kontekst.testuj(*this, true); });

    connect(m_przyciskRs, &QPushButton::clicked, this, [this] { ustawStronePolaczenia(false, true); });
    connect(m_przyciskLan, &QPushButton::clicked, this, [this] { ustawStronePolaczenia(true, true); });
    return strona;
}

QWidget* OknoUstawienSterownika::zbudujStronyInne()
{
    auto* strona = new QWidget;
    auto* l = new QFormLayout(strona);
    m_format = new QComboBox(strona);
    m_format->addItems(FormatyTemperatury());
    l->addRow(tr("Единица"), m_format);
    m_typProduktu = new QComboBox(strona);
    m_typProduktu->addItems({tr("Название программа"), QStringLiteral("ID")});
    l->addRow(tr(" Идентификация продукта в соответствии с "), m_typProduktu);
    m_numerProduktu = new QSpinBox(strona);
    m_numerProduktu->setRange(1, 12);
    m_etykietaNumeruProduktu = new QLabel(tr("Идентификационный номер"), strona);
    l->addRow(m_etykietaNumeruProduktu, m_numerProduktu);
    connect(m_typProduktu, &QComboBox::currentIndexChanged, this, [this] { ustawWyborProduktu(); });
    return strona;
}

QWidget* OknoUstawienSterownika::zbudujStroneKanalow()
{
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    m_kanaly = new QTableWidget(strona);
    m_kanaly->verticalHeader()->setVisible(false);
    l->addWidget(m_kanaly);
    return strona;
}

QWidget* OknoUstawienSterownika::zbudujStroneKolumn()
{
    auto* strona = new QWidget;
    auto* l = new QHBoxLayout(strona);
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        m_grupy[i] = new QGroupBox(strona);
        auto* f = new QFormLayout(m_grupy[i]);
        m_typWartosci[i] = new QComboBox(m_grupy[i]);
        m_typWartosci[i]->addItems({tr("максимальн. значение:"), tr("минимальн. значение:")});
        m_maks[i] = new QDoubleSpinBox(m_grupy[i]);
        m_min[i] = new QDoubleSpinBox(m_grupy[i]);
        for (QDoubleSpinBox* s : {m_maks[i], m_min[i]}) {
            s->setDecimals(1);
            s->setRange(-99999.9, 99999.9);
        }
        f->addRow(m_typWartosci[i]);
        f->addRow(tr("Макс"), m_maks[i]);
        f->addRow(tr("Мин"), m_min[i]);
        l->addWidget(m_grupy[i]);
    }
    return strona;
}

QWidget* OknoUstawienSterownika::zbudujStronePrzekaznikow()
{
    auto* strona = new QWidget;
    auto* l = new QGridLayout(strona);
    for (int n = 1; n <= TSterownikUstawienia::kLiczbaIkon; ++n) {
        auto* p = new QToolButton(strona);
        p->setCheckable(true);
        p->setText(QString::number(n));
        p->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        p->setIconSize(QSize(32, 32));
        connect(p, &QToolButton::clicked, this, [this, p, n] {
            p->setChecked(false);
            const int ikona = m_kontekst.wybierzIkone ? m_kontekst.wybierzIkone(this)
                                                      : WybierzIkone(m_kontekst.ikonaPrzekaznika, this);
            if (ikona > 0)
                ustawIkone(n, ikona);
        });
        m_przekazniki << p;
        l->addWidget(p, (n - 1) / 8, (n - 1) % 8);
    }
    return strona;
}

void OknoUstawienSterownika::ustawIkone(int przekaznik, int ikona)
{
    m_ikony[przekaznik - 1] = ikona;
    const ObrazyIkony o = m_kontekst.ikonaPrzekaznika(ikona);
    if (o.wylaczona.isNull() && o.wlaczona.isNull())
        return;  // no template: the pictures stay
    QIcon i(o.wylaczona);
    i.addPixmap(o.wlaczona, QIcon::Normal, QIcon::On);
    m_przekazniki[przekaznik - 1]->setIcon(i);
}

void OknoUstawienSterownika::ustawStronePolaczenia(bool lan, bool pytaj)
{
    const bool bylaLan = m_polaczenie->currentIndex() == 1;
    if (pytaj && lan != bylaLan &&
        !ui::PytanieTakNie(tr("Подтверждение"), tr("Изменить тип подключения")))
        lan = bylaLan;
    m_polaczenie->setCurrentIndex(lan ? 1 : 0);
    m_przyciskRs->setChecked(!lan);
    m_przyciskLan->setChecked(lan);
}

bool OknoUstawienSterownika::stronaLanAktywna() const
{
    return m_polaczenie->currentIndex() == 1;
}

void OknoUstawienSterownika::ustawWyborProduktu()
{
    const bool wlaczony = m_typProduktu->currentIndex() == 1;
    m_numerProduktu->setEnabled(wlaczony);
    m_etykietaNumeruProduktu->setEnabled(wlaczony);
    QPalette p = m_numerProduktu->palette();
    p.setColor(QPalette::Base, wlaczony ? QColor(Qt::white) : palette().color(QPalette::Button));
    m_numerProduktu->setPalette(p);
}

void OknoUstawienSterownika::odswiezTytulyKolumn()
{
    // Group n carries channel n's name as typed on the channel names page.
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        QString nazwa;
        for (int w = 0; w < m_kanaly->rowCount(); ++w) {
            if (KanalWiersza(m_typ, w) == i && m_kanaly->item(w, kKolumnaNazwy))
                nazwa = m_kanaly->item(w, kKolumnaNazwy)->text();
        }
        m_grupy[i]->setTitle(QLatin1Char(' ') + nazwa + QLatin1Char(' '));
    }
}

void OknoUstawienSterownika::wypelnijKanaly(const StanFormularzaSterownika& f)
{
    const bool jednostki = MaJednostkiKanalow(m_typ);
    const bool qvex700 = m_typ == kTypeQvex700;
    m_kanaly->clear();
    m_kanaly->setColumnCount(jednostki ? 3 : 2);
    m_kanaly->setRowCount(m_liczbaKanalow);
    QStringList tytuly{tr("№"), tr("КАНАЛЫ - Наименование")};
    if (jednostki)
        tytuly << tr("Единица");
    m_kanaly->setHorizontalHeaderLabels(tytuly);
    m_kanaly->setColumnWidth(0, qvex700 ? 60 : 40);
    m_kanaly->setColumnWidth(kKolumnaNazwy, jednostki ? 180 : 280);
    if (jednostki)
        m_kanaly->setColumnWidth(kKolumnaJednostki, 100);
    for (int w = 0; w < m_liczbaKanalow; ++w) {
        QString numer = QString::number(w + 1);
        if (qvex700)
            numer = w < 6 ? QStringLiteral("  AI1.%1").arg(w + 1) : tr("Влажность");
        auto* n = new QTableWidgetItem(numer);
        n->setFlags(Qt::ItemIsEnabled);
        m_kanaly->setItem(w, 0, n);
        m_kanaly->setItem(w, kKolumnaNazwy, new QTableWidgetItem(f.kanalNazwa[w]));
        if (jednostki)
            m_kanaly->setItem(w, kKolumnaJednostki, new QTableWidgetItem(f.kanalJednostka[w]));
    }
}

void OknoUstawienSterownika::zaladuj(const StanFormularzaSterownika& f)
{
    m_ukryte = f;
    m_typ = f.typ;
    m_etykietaId->setText(QStringLiteral("ID: %1").arg(f.idLogger));
    m_nazwa->setText(f.nazwa);
    m_port->setCurrentIndex(f.indeksPortu);
    m_adres->setValue(f.adres);
    m_predkosc->setCurrentIndex(f.indeksPredkosci);
    m_aktywny->setChecked(f.aktywny);
    QFont font = m_nazwa->font();
    font.setBold(f.aktywny);
    m_nazwa->setFont(font);
    m_numer->setValue(f.numerUrzadzenia);
    m_numer->setVisible(f.numerUrzadzenia > 0);
    m_etykietaNumeru->setVisible(f.numerUrzadzenia > 0);
    m_format->setCurrentIndex(f.indeksFormatu);
    m_typProduktu->setCurrentIndex(f.typProduktu);
    m_numerProduktu->setValue(f.numerProduktu);
    ustawWyborProduktu();
    m_kasujBufor->setChecked(f.kasujBufor);
    wypelnijKanaly(f);
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        m_typWartosci[i]->setCurrentIndex(f.typWartosci[i]);
        m_maks[i]->setValue(f.maks[i]);
        m_min[i]->setValue(f.min[i]);
    }
    odswiezTytulyKolumn();
    for (int n = 1; n <= TSterownikUstawienia::kLiczbaIkon; ++n)
        ustawIkone(n, f.ikony[n - 1]);
    ustawStronePolaczenia(f.stronaLan, false);
    m_lanIp->setText(f.lanIp);
    m_numerSeryjny->setValue(f.numerSeryjny);
}

StanFormularzaSterownika OknoUstawienSterownika::stan() const
{
    StanFormularzaSterownika f = m_ukryte;
    f.typ = m_typ;
    f.nazwa = m_nazwa->text();
    f.indeksPortu = m_port->currentIndex();
    f.adres = m_adres->value();
    f.indeksPredkosci = m_predkosc->currentIndex();
    f.aktywny = m_aktywny->isChecked();
    f.numerUrzadzenia = m_numer->value();
    f.indeksFormatu = m_format->currentIndex();
    f.typProduktu = m_typProduktu->currentIndex();
    f.numerProduktu = m_numerProduktu->value();
    f.kasujBufor = m_kasujBufor->isChecked();
    for (int w = 0; w < m_kanaly->rowCount() && w < TSterownikUstawienia::kLiczbaKanalow; ++w) {
        if (auto* i = m_kanaly->item(w, kKolumnaNazwy))
            f.kanalNazwa[w] = i->text();
        if (auto* i = m_kanaly->item(w, kKolumnaJednostki))
            f.kanalJednostka[w] = i->text();
    }
    for (int i = 0; i < TSterownikUstawienia::kLiczbaProgow; ++i) {
        f.typWartosci[i] = m_typWartosci[i]->currentIndex();
        f.maks[i] = m_maks[i]->value();
        f.min[i] = m_min[i]->value();
    }
    f.ikony = m_ikony;
    f.stronaLan = stronaLanAktywna();
    f.lanIp = m_lanIp->text();
    f.numerSeryjny = m_numerSeryjny->value();
    return f;
}

void OknoUstawienSterownika::UstawieniaZFormularza(TSterownikUstawienia& r) const
{
    vyx::UstawieniaZFormularza(stan(), m_kontekst.idFtp, r);
    r.SETUP = m_kopia.SETUP;
}

bool OknoUstawienSterownika::UstawieniaDoTransmisji(TSterownikUstawienia& r, bool lan) const
{
    const bool ok = vyx::UstawieniaDoTransmisji(stan(), m_kontekst.idFtp, r, lan);
    r.SETUP = m_kopia.SETUP;
    return ok;
}

void OknoUstawienSterownika::ZablokujPrzyciski(bool zablokuj)
{
    const bool test = !zablokuj && bool(m_kontekst.testuj);
    m_testRs->setEnabled(test);
    m_testLan->setEnabled(test);
    m_strony->setEnabled(!zablokuj);
}

int OknoUstawienSterownika::dodajStrone(QWidget* strona, const QString& tytul)
{
    return m_strony->addTab(strona, tytul);
}

void OknoUstawienSterownika::ustawWidocznoscStrony(QWidget* strona, bool widoczna)
{
    m_strony->setTabVisible(m_strony->indexOf(strona), widoczna);
}

void OknoUstawienSterownika::ustawLiczbeKanalow(int liczba)
{
    const StanFormularzaSterownika f = stan();
    m_liczbaKanalow = qBound(0, liczba, int(TSterownikUstawienia::kLiczbaKanalow));
    wypelnijKanaly(f);
}

void OknoUstawienSterownika::accept()
{
    if (!NazwaPoprawna(m_nazwa->text())) {
        m_nazwa->setFocus();
        ui::PokazKomunikat(tr("Поля не могут быть пустыми "));
        return;
    }
    // Texts their columns cannot store are refused before anything is written; the window
    // stays open for the correction.
    if (m_kontekst.textCheck) {
        const QString odmowa = m_kontekst.textCheck(stan());
        if (!odmowa.isEmpty()) {
            ui::PokazOstrzezenie(tr("Предупреждение"), odmowa);
            return;
        }
    }
    QDialog::accept();
}

void OknoUstawienSterownika::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10) {
        m_etykietaId->setVisible(!m_etykietaId->isVisible());
        return;
    }
    QDialog::keyPressEvent(e);
}

bool EdytujUstawieniaSterownika(bool /*nowy*/, TSterownikUstawienia& r, const KontekstOknaSterownika& kontekst,
                                QWidget* parent)
{
    OknoUstawienSterownika okno(r, kontekst, parent);
    const int wynik = kontekst.pokaz ? kontekst.pokaz(okno) : okno.exec();
    if (wynik != QDialog::Accepted)
        return false;
    okno.UstawieniaZFormularza(r);
    return true;
}

}  // namespace vyx
