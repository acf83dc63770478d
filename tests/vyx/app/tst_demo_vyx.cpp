#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QComboBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "common/ui/PagesInRows.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/text/CodePages.h"
#include "common/ui/TFMyMessageDLG.h"
#include "common/ui/TFormHaslo.h"
#include "common/ui/TMymessageDlg.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/WidgetPrompt.h"
#include "common/ui/UnbuiltControls.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/ui/CellTextFit.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/common/ui/ControlWalk.h"
#include "tests/common/ui/DemoSimulators.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/common/ui/WindowFitWatch.h"
#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/app/ProgramWiring.h"
#include "common/platform/WorkerThread.h"
#include "vyx/config/controllers/pages/ClockPage.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/pages/ControllerClockLink.h"
#include "vyx/config/controllers/list/ControllerListWindow.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/controllers/pages/NamesPage.h"
#include "vyx/config/controllers/pages/SettingsPageLayout.h"
#include "vyx/config/controllers/pages/SetupPage.h"
#include "vyx/config/controllers/programs/TFListaProgramow.h"
#include "vyx/config/controllers/programs/TFormProgramQvex700.h"
#include "vyx/config/controllers/programs/TFProgramMycia.h"
#include "vyx/config/kev/TFormKev.h"
#include "vyx/config/readout/TFormTransmisja.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/history/TFormFiltrProcesow.h"
#include "vyx/history/TFormProcesyLista.h"
#include "vyx/ui/MainMenuCommands.h"
#include "vyx/ui/TMainForm.h"
#include "vyx/ui/TileBoardPanel.h"
#include "vyx/ui/tiles/TVYXSimple2.h"

using namespace vyxapp;

namespace {

// The program-transmission password of the demonstration's Qvex 700.
constexpr char kTransmissionPassword[] = "1234";

// One link action of the tour and what came of it.
struct Outcome {
    QString controller;
    QString action;
    bool ok = false;
    qint64 ms = 0;
    QString detail;
};

// The texts of the boxes an action showed; an action failed when one of them is a warning
// or an error, or names a failure.
bool boxesSayFailure(const QList<ui::ScriptedPrompt::Call>& calls, QString& texts)
{
    bool failed = false;
    for (const auto& c : calls) {
        texts += QStringLiteral("[%1] %2 | ")
                     .arg(c.caption, QString(c.text).replace(QLatin1Char('\r'), QLatin1Char(' ')));
        // The notice that a running process blocks later sends does not stop a read; nor does
        // the page question of a controller that cannot tell its language, once answered.
        if (c.text.startsWith(QStringLiteral("Контроллер в процессе")) || c.kind == ui::ScriptedPrompt::Kind::Choice)
            continue;
        if (c.kind == ui::ScriptedPrompt::Kind::Message
            && (c.icon == ui::MessageIcon::Warning || c.icon == ui::MessageIcon::Error))
            failed = true;
        for (const char* word : {"Ошибка", "Отсутствие связи", "Нет связи", "Error", "ошибка", "Brak", "Błąd"})
            if (c.text.contains(QString::fromUtf8(word)))
                failed = true;
    }
    return failed;
}

// The button showing one of the texts (its source text, or the translation the program
// shows).
QPushButton* buttonOn(QWidget* page, const QStringList& texts)
{
    if (!page)
        return nullptr;
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (texts.contains(b->text().remove(QLatin1Char('&')).trimmed()) && b->isVisibleTo(page))
            return b;
    return nullptr;
}

// Actions known to fail still, with the reason, while they are being mended: each must fail
// (a pass means its row goes).
const QMap<QString, QString>& knownFaults()
{
    static const QMap<QString, QString> rows = {};
    return rows;
}

// The scripted prompt, with a look at the windows as each message box opens.
class WatchingPrompt : public ui::ScriptedPrompt {
public:
    std::function<void()> onMessage;
    void message(ui::MessageIcon icon, const QString& caption, const QString& text) override
    {
        if (onMessage)
            onMessage();
        ui::ScriptedPrompt::message(icon, caption, text);
    }
};

// The program's own window prompt with a user in front of it: every box it opens is
// answered as a user would (Yes to a question, OK to a message, the transmission password
// where one is asked), and what the boxes said is kept for the judgement.
class WindowBoxes {
public:
    WindowBoxes()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
    }
    void start()
    {
        seen.clear();
        timer_.start();
    }
    void stop() { timer_.stop(); }

    QList<ui::ScriptedPrompt::Call> seen;
    ui::WidgetPrompt prompt;

private:
    void answer()
    {
        using Kind = ui::ScriptedPrompt::Kind;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            const ui::MessageIcon icon = box->icon() == QMessageBox::Critical ? ui::MessageIcon::Error
                : box->icon() == QMessageBox::Warning                         ? ui::MessageIcon::Warning
                : yes                                                         ? ui::MessageIcon::Question
                                                                              : ui::MessageIcon::Information;
            seen << ui::ScriptedPrompt::Call{yes ? Kind::Question : Kind::Message, icon, box->windowTitle(),
                                             QString(box->text()).replace(QLatin1Char('\n'), QLatin1Char(' '))};
            QAbstractButton* press = yes ? yes : box->button(QMessageBox::Ok);
            if (!press)
                press = box->buttons().value(0);
            if (press)
                press->click();
        } else if (auto* own = qobject_cast<ui::TFMyMessageDLG*>(w)) {
            seen << ui::ScriptedPrompt::Call{Kind::OwnYesNo, ui::MessageIcon::Question, own->windowTitle(),
                                             own->label()->text()};
            own->yesButton()->click();
        } else if (auto* note = qobject_cast<ui::TMymessageDlg*>(w)) {
            seen << ui::ScriptedPrompt::Call{Kind::OwnMessage, ui::MessageIcon::Information, note->windowTitle(),
                                             note->label()->text()};
            note->button()->click();
        } else if (auto* password = qobject_cast<ui::TFormHaslo*>(w)) {
            seen << ui::ScriptedPrompt::Call{Kind::HiddenText, ui::MessageIcon::Question, password->windowTitle(),
                                             password->etykieta()->text()};
            password->pole()->setText(QString::fromLatin1(kTransmissionPassword));
            password->przyciskOk()->click();
        }
    }

    QTimer timer_;
};

}  // namespace

// The demonstration tour of `vyx`: the simulators of scripts/run and the program as its
// main() builds it, every link action of the controller settings window against every
// controller of the demonstration, each expected to succeed.
class DemoVyxTour : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    DemoSimulators sims_;
    WatchingPrompt prompt_;
    WindowBoxes windowBoxes_;
    QList<Outcome> outcomes_;
    // The page questions of the settings window on tour.
    QList<ui::ScriptedPrompt::Call> pageQuestions_;

    // Runs `action` (a click), judged by the boxes it shows.
    void act(const QString& controller, const QString& name, const std::function<bool(QString&)>& action,
             int yesAnswers = 0)
    {
        prompt_.clear();
        for (int i = 0; i < yesAnswers; ++i) {
            prompt_.answerQuestion(true);
            prompt_.answerOwnYesNo(ui::kOwnYes);
            prompt_.answerHiddenText(QString::fromLatin1(kTransmissionPassword));
            // The demonstration's Qvex 500 has no communication module to tell its language
            // through: asked, the user names its page, "Polska" (its names are Polish).
            prompt_.answerChoice(int(text::Polska) - int(text::Cyrylica));
        }
        QElapsedTimer t;
        t.start();
        QString detail;
        const bool done = action(detail);
        for (const auto& c : prompt_.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::Choice)
                pageQuestions_ << c;
        Outcome o{controller, name, false, t.elapsed(), detail};
        QString texts;
        o.ok = done && !boxesSayFailure(prompt_.calls(), texts);
        o.detail += texts;
        qInfo().noquote() << (o.ok ? "PASS" : "FAIL") << controller << "|" << name << "|" << o.ms << "ms |" << o.detail;
        outcomes_ << o;
    }

    // Runs `action` with the program's own window prompt, its boxes answered as a user
    // would; judged by what they said, as act() judges the scripted boxes.
    void actInWindows(const QString& controller, const QString& name, const std::function<bool(QString&)>& action)
    {
        ui::ScopedPrompt windows(windowBoxes_.prompt);
        windowBoxes_.start();
        QElapsedTimer t;
        t.start();
        QString detail;
        const bool done = action(detail);
        windowBoxes_.stop();
        Outcome o{controller, name + QStringLiteral(" (window prompt)"), false, t.elapsed(), detail};
        QString texts;
        o.ok = done && !boxesSayFailure(windowBoxes_.seen, texts);
        o.detail += texts;
        qInfo().noquote() << (o.ok ? "PASS" : "FAIL") << controller << "|" << o.action << "|" << o.ms << "ms |"
                          << o.detail;
        outcomes_ << o;
    }

    static std::function<bool(QString&)> click(QPushButton* b)
    {
        return [b](QString& detail) {
            if (!b) {
                detail = QStringLiteral("no such button ");
                return false;
            }
            if (!b->isEnabled()) {
                detail = QStringLiteral("button disabled ");
                return false;
            }
            b->click();
            return true;
        };
    }

    // Every link action of one settings window.
    void tourOf(vyx::ControllerSettingsWindow& w)
    {
        using vyx::Strona;
        const QString who = w.nazwa()->text();
        w.stronaZegara()->timer().stop();
        pageQuestions_.clear();
        // The device test: the detected type in the form and the progress window gone when
        // the report opens; on an answering controller it takes seconds (a minute is a hang).
        bool barShown = false;
        QString typeShown;
        prompt_.onMessage = [&] {
            barShown = ui::pasekPostepu().isVisible();
            typeShown = w.etykietaTypu()->text();
        };
        act(who, QStringLiteral("device test"), [&](QString& detail) {
            QElapsedTimer t;
            t.start();
            const bool clicked = click(w.przyciskTestRs())(detail);
            detail += QStringLiteral("type field \"%1\" ").arg(typeShown);
            if (barShown)
                detail += QStringLiteral("progress window still open at the report ");
            if (t.elapsed() > 60000)
                detail += QStringLiteral("took %1 ms ").arg(t.elapsed());
            return clicked && !barShown && t.elapsed() <= 60000 && !typeShown.trimmed().endsWith(QLatin1Char(':'));
        });
        prompt_.onMessage = nullptr;
        const auto page = [&w](Strona s) -> QWidget* {
            if (!w.stronaWidoczna(s))
                return nullptr;
            w.strony()->setCurrentWidget(w.strona(s));
            return w.strona(s);
        };
        if (page(Strona::DT)) {
            act(who, QStringLiteral("date and time read"), [&w](QString& detail) {
                w.stronaZegara()->tik();
                detail = w.stronaZegara()->zegarSterownika()->text() + QLatin1Char(' ');
                return !detail.trimmed().isEmpty() && !detail.contains(QStringLiteral("****"));
            });
            // A controller running a process refuses the time (its page says why).
            if (w.stronaZegara()->ostrzezenie()->isVisibleTo(&w))
                act(who, QStringLiteral("date and time set refused in a process"),
                    [&w](QString&) { return !w.stronaZegara()->wyslij()->isEnabled(); });
            else
                act(
                    who, QStringLiteral("date and time set"),
                    [&w](QString& detail) {
                        // The demonstration's controllers keep the computer's time: the clock
                        // is put a day and three hours off first, so that the send is seen to
                        // set it. The send says nothing when it fails: the controller's clock
                        // read again must be the PC's, within the page's tolerance.
                        vyx::TSterownikUstawienia u;
                        if (!w.UstawieniaDoTransmisji(u, w.stronaLanAktywna())) {
                            detail = QStringLiteral("no settings record ");
                            return false;
                        }
                        const vyx::UslugiStron& k = w.uslugi();
                        vyx::TFormLan& lan = k.lan ? *k.lan : vyx::TFormLan::instance();
                        int off = -1;
                        platform::runOnWorker(
                            [&] { off = vyx::UstawZegarSterownika(k.kom, lan, u, w.teraz().addSecs(-27 * 3600)); });
                        w.stronaZegara()->tik();
                        w.stronaZegara()->timer().stop();
                        const QString before = w.stronaZegara()->zegarSterownika()->text();
                        if (!click(w.stronaZegara()->wyslij())(detail))
                            return false;
                        w.stronaZegara()->tik();
                        w.stronaZegara()->timer().stop();
                        const auto date = [](const QLabel* l) { return l->text().section(QLatin1Char(' '), 0, -2); };
                        detail = QStringLiteral("put off (%1): %2, then %3 / PC %4 ")
                                     .arg(off)
                                     .arg(before, w.stronaZegara()->zegarSterownika()->text(),
                                          w.stronaZegara()->zegarPc()->text());
                        // Painted black: within the page's five minutes of the PC's clock.
                        return off == 0 && before.section(QLatin1Char(' '), 0, -2) != date(w.stronaZegara()->zegarPc())
                            && !date(w.stronaZegara()->zegarPc()).isEmpty()
                            && date(w.stronaZegara()->zegarSterownika()) == date(w.stronaZegara()->zegarPc())
                            && w.stronaZegara()->zegarSterownika()->palette().color(QPalette::WindowText)
                            == QColor(Qt::black);
                    },
                    2);
            w.stronaZegara()->timer().stop();
        }
        if (QWidget* p = page(Strona::Rg)) {
            // The service read first: it reads the pages the buffer clear would drop.
            if (auto* service = qobject_cast<QPushButton*>(w.kontrolka(vyx::Kontrolka::OdczytSerwisowy));
                service && service->isVisibleTo(p))
                act(who, QStringLiteral("service read"), click(service), 2);
            act(who, QStringLiteral("buffer clear"), click(w.przyciskKasowania()), 2);
        }
        // Before the SETUP send: the module read keeps positions 0..97 only; the send reads 98
        // and 99 back from the controller first (99 is the firmware version the names read
        // goes by).
        if (QWidget* p = page(Strona::PN)) {
            namesRead(w);
            if (QPushButton* edit = w.stronaNazw()->przyciskProgramu(); edit && edit->isVisibleTo(p)) {
                w.stronaNazw()->siatkaProgramow()->setCurrentCell(0, 1);
                programEditor(who, w, edit);
            }
        }
        // The TKS 2100: its program names read, then its first program in the program editor.
        if (QWidget* p = page(Strona::P2)) {
            auto* read = qobject_cast<QPushButton*>(w.kontrolka(vyx::Kontrolka::OdczytTks));
            if (read && read->isVisibleTo(p))
                act(who, QStringLiteral("TKS program names read"), click(read), 2);
            auto* edit = qobject_cast<QPushButton*>(w.kontrolka(vyx::Kontrolka::EdycjaP2));
            if (edit && edit->isVisibleTo(p)) {
                bool opened = false;
                editorOpenedBy(
                    [edit] { edit->click(); },
                    [&](QDialog* window) {
                        auto* editor = qobject_cast<vyx::TFListaProgramow*>(window);
                        if (!editor)
                            return;
                        opened = true;
                        act(who, QStringLiteral("TKS 2100 program editor read"), click(editor->przyciskCzytaj()), 2);
                        act(who, QStringLiteral("TKS 2100 program editor send"), click(editor->przyciskWyslij()), 2);
                    });
                if (!opened)
                    act(who, QStringLiteral("TKS 2100 program editor"), [](QString& detail) {
                        detail = QStringLiteral("no editor opened ");
                        return false;
                    });
            }
        }
        if (QWidget* p = page(Strona::AN))
            act(who, QStringLiteral("alarm names read"), click(buttonOn(p, {"Czytaj z urządzenia", "Считывать"})), 2);
        if (QWidget* p = page(Strona::Op); p && buttonOn(p, {"Wyslij", "Записать"}))
            act(who, QStringLiteral("operators send"), click(buttonOn(p, {"Wyslij", "Записать"})), 2);
        if (page(Strona::Se)) {
            act(who, QStringLiteral("SETUP read"), click(w.stronaSetup()->przyciskOdczytu()));
            act(who, QStringLiteral("SETUP compare"), click(w.stronaSetup()->przyciskPorownania()));
            act(who, QStringLiteral("SETUP send"), click(w.stronaSetup()->przyciskWysylki()), 2);
        }
        // The Qvex 500 does not tell its language (it has no module): its names read and its
        // program's read and send ask the page once in the window, saying so in a user's words.
        if (w.typ() == QLatin1String("kon-vq-q500"))
            act(who, QStringLiteral("page question asked once"), [this](QString& detail) {
                for (const auto& c : std::as_const(pageQuestions_))
                    detail += QString(c.text).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QStringLiteral(" | ");
                return pageQuestions_.size() == 1
                    && pageQuestions_[0].text.startsWith(QStringLiteral("Контроллер не сообщил свой язык"))
                    && pageQuestions_[0].text.contains(QStringLiteral("выбранной сейчас"))
                    && !pageQuestions_[0].text.contains(QStringLiteral("Отсутствие связи"));
            });
        // The remaining device buttons of every visible page, listed.
        for (int s = 0; s < vyx::kLiczbaStron; ++s) {
            const auto st = static_cast<Strona>(s);
            if (!w.stronaWidoczna(st))
                continue;
            QStringList texts;
            for (QPushButton* b : w.strona(st)->findChildren<QPushButton*>())
                if (b->isVisibleTo(w.strona(st)))
                    texts << b->text();
            qInfo().noquote() << "  page" << vyx::kluczStrony(st) << ":" << texts.join(QStringLiteral(", "));
        }
    }

    // The names read. The demonstration's HLS-type controllers hold names: the read must
    // show them. The first HLS 2000 is read with the program's own window prompt.
    void namesRead(vyx::ControllerSettingsWindow& w)
    {
        const QString who = w.nazwa()->text();
        vyx::NamesPage* names = w.stronaNazw();
        const bool named = QStringList{"hls2000", "hls-500", "kon-vq-q500", "qvx1000", "qvex700"}.contains(w.typ());
        const auto read = [names, named](QString& detail) {
            if (!click(names->przyciskCzytaj())(detail))
                return false;
            const QTableWidgetItem* first = names->siatkaProgramow()->item(0, 1);
            const QTableWidgetItem* step = names->siatkaKrokow()->item(0, 1);
            const QString program = first ? first->text().trimmed() : QString();
            const QString stepName = step ? step->text().trimmed() : QString();
            detail += QStringLiteral("program 1 \"%1\", step 1 \"%2\" ").arg(program, stepName);
            return !named || (!program.isEmpty() && !stepName.isEmpty());
        };
        if (w.typ() == QLatin1String("hls2000") && !namesInWindows_) {
            namesInWindows_ = true;
            actInWindows(who, QStringLiteral("names read"), read);
            testshots::save(w, QStringLiteral("demo-names-page-after-read"));
        } else {
            act(who, QStringLiteral("names read"), read, 2);
        }
    }
    bool namesInWindows_ = false;

    // Runs `act`; the first program editor it opens is given to `inside`, then closed.
    static void editorOpenedBy(const std::function<void()>& act, const std::function<void(QDialog*)>& inside)
    {
        bool seen = false;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QDialog*>(t);
                if (!d || !d->isVisible()
                    || (!qobject_cast<vyx::TFProgramMycia*>(d) && !qobject_cast<vyx::TFormProgramQvex700*>(d)
                        && !qobject_cast<vyx::TFListaProgramow*>(d)))
                    continue;
                if (!seen) {
                    seen = true;
                    inside(d);
                }
                d->reject();
            }
        });
        watch.start();
        act();
    }

    // The program editor the names page opens for its first program. The washing-program
    // editor reads the program from the controller and sends it; the Qvex 700 editor reads
    // it as it opens (online), and its OK sends it, read back and compared afterwards.
    void programEditor(const QString& who, vyx::ControllerSettingsWindow& settings, QPushButton* edit)
    {
        if (settings.typ() == QLatin1String("qvex700")) {
            act(
                who, QStringLiteral("program read, send and read-back"),
                [edit](QString& detail) {
                    bool sent = false;
                    editorOpenedBy([edit] { edit->click(); },
                                   [&](QDialog* window) {
                                       auto* editor = qobject_cast<vyx::TFormProgramQvex700*>(window);
                                       detail = window->windowTitle() + QLatin1Char(' ');
                                       if (!editor || !editor->uwagaOnline()->isVisibleTo(editor))
                                           return;
                                       // A new name, as typed: OK sends only a changed program.
                                       QTest::keyClicks(editor->poleNazwy(), QStringLiteral("W"));
                                       if (!editor->przyciskOk()->isEnabled())
                                           return;
                                       editor->przyciskOk()->click();
                                       sent = true;
                                   });
                    return sent;
                },
                2);
            return;
        }
        bool opened = false;
        editorOpenedBy([edit] { edit->click(); },
                       [&](QDialog* window) {
                           auto* washing = qobject_cast<vyx::TFProgramMycia*>(window);
                           if (!washing)
                               return;
                           opened = true;
                           testshots::save(*washing, QStringLiteral("demo-washing-editor"));
                           act(who, QStringLiteral("washing-program editor read"), click(washing->przyciskCzytaj()), 2);
                           act(who, QStringLiteral("washing-program editor send"), click(washing->przyciskWyslij()), 2);
                       });
        if (!opened)
            act(who, QStringLiteral("washing-program editor"), [](QString& detail) {
                detail = QStringLiteral("no editor opened ");
                return false;
            });
    }

    // The KEV-120 configuration of the main menu: the settings read from the demonstration's
    // terminal, then sent back to it (every part).
    void kevConfiguration(TMainForm* form)
    {
        QObject* item = nullptr;
        for (QObject* c : controltest::commandControls(form))
            if (controltest::controlName(c) == QLatin1String("Konfiguracja2"))
                item = c;
        const QString who = QStringLiteral("KEV-120 configuration");
        if (!item) {
            act(who, QStringLiteral("window"), [](QString& detail) {
                detail = QStringLiteral("no menu item ");
                return false;
            });
            return;
        }
        controltest::modalOpenedBy([item] { controltest::use(item); }, form,
                                   [&](QWidget* window) {
                                       auto* kev = qobject_cast<vyx::TFormKev*>(window);
                                       if (!kev || kev->ComboUrzadzenia->count() < 2) {
                                           act(who, QStringLiteral("window"), [](QString& detail) {
                                               detail = QStringLiteral("no terminal offered ");
                                               return false;
                                           });
                                           return;
                                       }
                                       kev->ComboUrzadzenia->setCurrentIndex(1);
                                       // Through the program's own window prompt: the message after the
                                       // read opens as its progress window closes.
                                       actInWindows(who, QStringLiteral("read"), [kev](QString& detail) {
                                           const bool clicked = click(kev->BtnCzytaj)(detail);
                                           detail += QStringLiteral("company \"%1\" ").arg(kev->EditFirma->text());
                                           return clicked && !kev->EditFirma->text().isEmpty();
                                       });
                                       testshots::save(*kev, QStringLiteral("demo-kev120-configuration-after-read"));
                                       kev->wyborDoWyslania
                                           = [](const QString&, const std::array<QString, 8>&, quint16& parts) {
                                                 parts = 0x3FF;  // the settings, the operators and the eight lists
                                                 return true;
                                             };
                                       actInWindows(who, QStringLiteral("send"), click(kev->BtnZapisz));
                                   });
    }

    // The manual read-out ("Отсчёт") of every controller it offers, one after the other.
    void manualReadOut(TMainForm* form)
    {
        const QString who = QStringLiteral("manual read-out");
        QToolButton* button = form->readOutButton();
        bool opened = false;
        if (button && button->isEnabled())
            controltest::modalOpenedBy(
                [button] { button->click(); }, form,
                [&](QWidget* window) {
                    auto* readOut = qobject_cast<vyx::TFormTransmisja*>(window);
                    opened = readOut != nullptr;
                    if (!readOut)
                        return;
                    act(who, QStringLiteral("every controller"), [readOut](QString& detail) {
                        if (readOut->lista()->count() < 2) {
                            detail = QStringLiteral("no controller offered ");
                            return false;
                        }
                        readOut->lista()->setCurrentRow(0);  // "< все >"
                        readOut->przyciskTransmisji()->click();
                        const bool ended = QTest::qWaitFor([readOut] { return !readOut->isVisible(); }, 240000);
                        detail = readOut->nieudane().join(QStringLiteral(" | ")) + QLatin1Char(' ');
                        if (!ended)
                            detail += QStringLiteral("still reading ");
                        return ended && readOut->nieudane().isEmpty();
                    });
                });
        if (!opened)
            act(who, QStringLiteral("window"), [button](QString& detail) {
                detail = !button           ? QStringLiteral("no button ")
                    : !button->isEnabled() ? QStringLiteral("button disabled ")
                                           : QStringLiteral("no window opened ");
                return false;
            });
    }

    // The polling's first pass over every tile: the demonstration's controllers keep the
    // computer's time, so no tile's name turns red (a clock more than an hour off).
    void firstPass(TMainForm* form)
    {
        QWidget* panel = form->tilePanel();
        QMap<int, QString> seen;
        const bool passed = QTest::qWaitFor(
            [&] {
                const auto tiles = panel ? panel->findChildren<vyx::TVYXSimple2*>(Qt::FindDirectChildrenOnly)
                                         : QList<vyx::TVYXSimple2*>();
                for (vyx::TVYXSimple2* t : tiles) {
                    const vyx::TileModel& m = t->model();
                    if (!m.PierwszeOdswiezenie && !m.online() && !m.online2())
                        seen[t->tag()] = m.kolorNazwy == vyx::KolorNazwy::Czerwony
                            ? t->EtykietaNazwa->text() + QStringLiteral(" red")
                            : QString();
                }
                return !tiles.isEmpty() && seen.size() == tiles.size();
            },
            helpers::testLimitMs());
        testshots::save(*form, QStringLiteral("demo-main-window-first-pass"));
        act(QStringLiteral("tiles"), QStringLiteral("first pass, no name red"), [&](QString& detail) {
            QStringList red;
            for (const QString& r : std::as_const(seen))
                if (!r.isEmpty())
                    red << r;
            detail = QStringLiteral("%1 tiles refreshed %2").arg(seen.size()).arg(red.join(QStringLiteral(", ")));
            return passed && red.isEmpty();
        });
    }

    // The process list after the read-out, maximised as it opens, its calculated values in:
    // every controller's and product's name whole.
    void processList(TMainForm* form, ProgramWiring& wiring)
    {
        QObject* item = nullptr;
        for (QObject* c : controltest::commandControls(form))
            if (controltest::controlName(c) == QLatin1String("Procesy1"))
                item = c;
        vyx::ProcessList* processes = wiring.menu().procesy.get();
        bool shown = false;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* w = controltest::modalWindow(form);
            if (auto* filter = qobject_cast<vyx::TFormFiltrProcesow*>(w)) {
                if (auto* ok = filter->findChild<QAbstractButton*>(QStringLiteral("BitBtn2")))
                    ok->click();
                return;
            }
            auto* list = qobject_cast<vyx::TFormProcesyLista*>(w);
            if (!list)
                return;
            watch.stop();
            shown = true;
            act(QStringLiteral("process list"), QStringLiteral("names whole with the values"), [&](QString& detail) {
                QTableView* grid = list->grid();
                const auto loaded = [&] {
                    const int rows = grid->model()->rowCount();
                    for (int r = 0; r < rows; ++r)
                        if (!processes->IBQueryMain.model().wczytany(r) || !processes->wyliczonySiatki(r))
                            return false;
                    return rows > 0;
                };
                const bool in = QTest::qWaitFor(loaded, helpers::testLimitMs());
                // Once the values are laid into the columns.
                QTest::qWait(200);
                QStringList cut;
                for (const char* field : {"CAPTION_LOGGER", "PRODUKT_NAME"})
                    for (const QString& c : celltest::cutWrappedCells(grid, list->kolumna(QLatin1String(field))))
                        cut << QLatin1String(field) + QStringLiteral(" ") + c;
                QStringList names;
                for (int r = 0; r < grid->model()->rowCount(); ++r)
                    names << grid->model()->index(r, list->kolumna(QStringLiteral("CAPTION_LOGGER"))).data().toString()
                            + QStringLiteral(" / ")
                            + grid->model()->index(r, list->kolumna(QStringLiteral("PRODUKT_NAME"))).data().toString();
                detail = QStringLiteral("%1 rows (%2) %3 ")
                             .arg(grid->model()->rowCount())
                             .arg(names.join(QStringLiteral("; ")), cut.join(QStringLiteral("; ")));
                testshots::save(*list, QStringLiteral("demo-process-list"));
                return in && list->isMaximized() && cut.isEmpty();
            });
            list->reject();
        });
        watch.start();
        if (item)
            controltest::use(item);
        watch.stop();
        if (!shown)
            act(QStringLiteral("process list"), QStringLiteral("window"), [item](QString& detail) {
                detail = item ? QStringLiteral("no list after the filter's OK ") : QStringLiteral("no menu item ");
                return false;
            });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // As main(): the program's Russian texts (the windows' widths are theirs).
        QVERIFY(loadProgramTranslations(*QCoreApplication::instance()));
        QLocale::setDefault(programDisplayLocale());
        // As scripts/run: the program folder by the environment (the COMn map is read from it).
        qputenv("PROGRAM_FOLDER", dir_.path().toLocal8Bit());
        QString error;
        QVERIFY2(sims_.start(qEnvironmentVariable("DEVSIM_EXECUTABLE"),
                             helpers::projectSourceDir() + QStringLiteral("/scripts/run-simulators.json"), dir_.path(),
                             error),
                 qPrintable(error));
        QProcess folder;
        folder.setProcessChannelMode(QProcess::MergedChannels);
        folder.start(qEnvironmentVariable("VYXFOLDER_EXECUTABLE"), {dir_.path(), sims_.scenario()});
        QVERIFY(folder.waitForFinished(helpers::testLimitMs()));
        QVERIFY2(folder.exitCode() == 0, folder.readAll().constData());
        // The night optimisation must not close the program during the tour.
        QFile ini(dir_.filePath(QStringLiteral("vyx3.ini")));
        QVERIFY(ini.open(QIODevice::Append));
        ini.write("[main]\r\nPominAutomatyczneOpty=1\r\n");
    }

    void everyControllerWindowAction()
    {
        // Every window of the tour (each controller's settings window, the program editors,
        // the KEV-120 configuration, the read-out) fits the screen (1024 x 700).
        controltest::WindowFitWatch fit;
        QTemporaryDir lockFolder;
        ui::ScopedPrompt promptInUse(prompt_);
        ProgramOptions options;
        options.arguments = {QStringLiteral("vyx")};
        options.programFolder = dir_.path();
        options.lockFolder = lockFolder.path();
        options.showSplash = false;
        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);
        const auto wire = body.onRunning;
        QStringList problems;
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form || !wiring.polling()) {
                problems << QStringLiteral("no wiring");
                b.requestClose();
                return;
            }
            form->state().rightsLevel = 100;
            form->UstawUprawnienia();
            firstPass(form);
            QObject* listItem = nullptr;
            for (QObject* c : controltest::commandControls(form))
                if (controltest::controlName(c) == QLatin1String("Listasterownikw1"))
                    listItem = c;
            if (!listItem) {
                problems << QStringLiteral("no controller list item");
                b.requestClose();
                return;
            }
            int row = 0;
            int rows = -1;
            bool inWindow = false;
            bool opening = false;
            QTimer watch;
            watch.setInterval(20);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (inWindow)
                    return;
                vyx::ControllerSettingsWindow* settings = nullptr;
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* s = qobject_cast<vyx::ControllerSettingsWindow*>(t); s && s->isVisible())
                        settings = s;
                if (settings) {
                    inWindow = true;
                    tourOf(*settings);
                    settings->reject();
                    ++row;
                    opening = false;
                    inWindow = false;
                    return;
                }
                auto* list = qobject_cast<vyx::ControllerListWindow*>(controltest::modalWindow(form));
                if (!list || opening)
                    return;
                rows = list->siatka()->model()->rowCount();
                if (row >= rows) {
                    list->reject();
                    return;
                }
                opening = true;
                list->siatka()->setCurrentIndex(list->siatka()->model()->index(row, 0));
                QTimer::singleShot(0, list, [list] { list->EdytujBiezacy(); });
            });
            watch.start();
            controltest::use(listItem);
            watch.stop();
            if (rows <= 0)
                problems << QStringLiteral("no controllers listed");
            kevConfiguration(form);
            manualReadOut(form);
            processList(form, wiring);
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QStringList failed;
        for (const Outcome& o : outcomes_) {
            const QString key = o.controller + QLatin1Char('|') + o.action;
            if (knownFaults().contains(key)) {
                if (o.ok)
                    failed << key + QStringLiteral(" passes now: its known-fault row goes");
                else
                    qInfo().noquote() << "known fault:" << key << "--" << knownFaults().value(key);
            } else if (!o.ok) {
                failed << o.controller + QStringLiteral(": ") + o.action + QStringLiteral(" -- ") + o.detail;
            }
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
        fit.list();
        QVERIFY2(fit.tooLarge().isEmpty(), qPrintable(fit.tooLarge().join(QLatin1Char('\n'))));
        QVERIFY2(fit.offScreen().isEmpty(), qPrintable(fit.offScreen().join(QLatin1Char('\n'))));
        // The program editors of the tour were among them.
        for (const char* editor : {"vyx::TFProgramMycia", "vyx::TFormProgramQvex700", "vyx::TFListaProgramow"})
            QVERIFY2(fit.classes().contains(QLatin1String(editor)), editor);
    }
};

QTEST_MAIN(DemoVyxTour)
#include "tst_demo_vyx.moc"
