/*
 * Edits one row of a number-and-name table in a modal dialog. EdytujNrNazwa resolves the table,
 * the dialog records whether the name was typed in, and zapisz passes that flag to ZapiszNrNazwa
 * and closes only when it returns true. The ways of leaving without saving meet in anuluj.
 */
#include "vyx/config/dictionaries/TFNowyCzujnikN.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/ProgramEnd.h"
#include "common/prompt/Prompt.h"
#include "vyx/config/dictionaries/DictionaryForms.h"

namespace vyx {

TFNowyCzujnikN::TFNowyCzujnikN(Tdm1& dm, const TabelaNrNazwa& tabela, int klucz, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , tabela_(tabela)
    , klucz_(klucz)
{
    setObjectName(QStringLiteral("FNowyCzujnikN"));
    setWindowTitle(tr("Наименование"));
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(polaWierszaNrNazwa(this, dm_, tabela_, klucz_, numer_, nazwa_));
    uklad->addLayout(przyciskiZapiszAnuluj(
        this, [this] { zapisz(); }, [this] { anuluj(); }));
    // textEdited reports typing by the user but not setText, so filling the field from code does
    // not count as a change.
    connect(nazwa_, &QLineEdit::textEdited, this, [this] { zmieniony_ = true; });
    zmieniony_ = false;
    nazwa_->setFocus();
}

void TFNowyCzujnikN::zapisz()
{
    if (ZapiszNrNazwa(dm_, tabela_, klucz_, numer_->text().toInt(), nazwa_->text(), zmieniony_))
        accept();
}

void TFNowyCzujnikN::anuluj()
{
    // At the program's end the window closes without asking: the end waits for no answer.
    if (zmieniony_ && !platform::programEnding()
        && ui::prompt().ownYesNo(tr("Хочешь ли выйти из режима редактирования без записи изменений?")) != ui::kOwnYes)
        return;
    // The base version is called by name: this class's reject leads back to anuluj and would
    // recurse without end.
    QDialog::reject();
}

// QDialog routes Escape and the window's close button here, so they ask the same question as the
// cancel button.
void TFNowyCzujnikN::reject()
{
    anuluj();
}

void EdytujNrNazwa(Tdm1& dm, int klucz, const QString& tabela, const QString& poleKlucza, QWidget* parent)
{
    const std::optional<TabelaNrNazwa> t = tabelaNrNazwa(tabela, poleKlucza);
    if (!t)
        return;
    TFNowyCzujnikN okno(dm, *t, klucz, parent);
    okno.exec();
}

}  // namespace vyx
