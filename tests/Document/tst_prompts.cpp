// The password and text prompts and the file panels, shown for real
// (offscreen) and driven from a timer.

#include "DocTestSupport.h"

#include "support/Screens.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFile>
#include <QDir>
#include <QTimer>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace docsupport;

namespace {

QString labelText(QWidget* w, const char* name)
{
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<none>");
}

// Null when the dialog has no push button of that object name. The tests call straight through the
// result, so the names used here and the object names set by the dialogs have to stay in step.
QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }

// Types text, also beyond ASCII (QTest::keyClicks takes ASCII only).
void typeText(QWidget* w, const QString& text)
{
    // Each character goes out as its own press and release with Key_unknown, because the field
    // takes the character from the event's text and not from the key code. sendEvent() delivers at
    // once, so the text is in the widget when the loop ends.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Confirms a file panel with a typed path (the listing loads in the
// background, so selecting in it would race).
void acceptWith(QFileDialog* dlg, const QString& path)
{
    // "fileNameEdit" is the object name of the name field inside Qt's own file dialog. A native
    // panel has no such child, so this helper works only on the widget version.
    auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(path);
    // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
    // virtual, so the file dialog's own checks of the typed name still run.
    static_cast<QDialog*>(dlg)->accept();
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot whose name ends
// in _data is not a test itself but fills the rows for the slot of the same name.
class TestPrompts : public QObject {
    Q_OBJECT

private slots:
    void passwordMessage_data();
    void passwordMessage();
    void passwordDialog();
    void passwordEmptyAndCancel();
    void textSingleLine();
    void textMultiline();
    void savePanelModal();
    void savePanelSheet();
    void savePanelFolderAndReplacing();
    void folderPanel();
    void openPanel();
    void openOneFilePanel();
    void scriptedPromptsReplaceTheDialogs();
    void confirmDialog_data();
    void confirmDialog();
    void confirmSheet();
    void alertDialog();
    void savePanelReportsCancel();
    void shareMenu();
    void printDialog();
};

void TestPrompts::passwordMessage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("wrong");
    QTest::addColumn<QString>("message");
    QTest::newRow("first ask") << "/tmp/Rapor.pdf" << false << QStringLiteral("“Rapor.pdf” parolalı");
    QTest::newRow("wrong") << "/tmp/Rapor.pdf" << true << QStringLiteral("Parola yanlış. Yeniden dene.");
    // Same text as the row above for another path: after a wrong password the message does not
    // name the file.
    QTest::newRow("wrong, other file") << "/x/y.pdf" << true << QStringLiteral("Parola yanlış. Yeniden dene.");
    // The file name itself contains "%1". It has to come out verbatim, so the name may not be
    // treated as a pattern for a further arg() substitution.
    QTest::newRow("name with a placeholder") << "/tmp/%1 ş.pdf" << false << QStringLiteral("“%1 ş.pdf” parolalı");
}

void TestPrompts::passwordMessage()
{
    QFETCH(QString, path);
    QFETCH(bool, wrong);
    QFETCH(QString, message);
    QCOMPARE(PasswordPrompt::message(path, wrong), message);
}

void TestPrompts::passwordDialog()
{
    QString message, info, confirm, cancel;
    bool masked = false, focused = false, isDefault = false;
    QSize size;
    // Armed before ask(), which returns only once the dialog has been answered; the lambda runs
    // while that call waits. What it sees is copied into locals and compared afterwards, since the
    // widgets may be gone by then and a failing QCOMPARE returns only from the function it stands
    // in.
    whenModal([&](QWidget* w) {
        message = labelText(w, "message");
        info = labelText(w, "informative");
        confirm = button(w, "confirm")->text();
        cancel = button(w, "cancel")->text();
        isDefault = button(w, "confirm")->isDefault();
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("field"));
        masked = field->echoMode() == QLineEdit::Password;
        // focusWidget() of the dialog names the child that holds focus within that window, so the
        // check does not depend on the window being the active one.
        focused = w->focusWidget() == field;
        size = field->size();
        typeText(field, QStringLiteral("gizli şifre"));
        QTest::keyClick(field, Qt::Key_Return); // Return confirms
    });
    const auto answer = PasswordPrompt::ask(QStringLiteral("/tmp/Rapor.pdf"), false);
    // The answer holds letters beyond ASCII and a space, so this also shows that the typed text
    // comes back unchanged.
    QCOMPARE(answer, std::optional<QString>(QStringLiteral("gizli şifre")));
    QCOMPARE(message, QStringLiteral("“Rapor.pdf” parolalı"));
    QCOMPARE(info, QStringLiteral("Belgeyi açmak için parolasını gir."));
    QCOMPARE(confirm, QStringLiteral("Aç"));
    QCOMPARE(cancel, QStringLiteral("Vazgeç"));
    QVERIFY(isDefault);
    QVERIFY(masked);
    QVERIFY(focused);
    QCOMPARE(size, QSize(240, 24));

    // The second dialog passes true for a wrong password: the message changes, and cancelling
    // gives an optional without a value.
    whenModal([&](QWidget* w) {
        message = labelText(w, "message");
        button(w, "cancel")->click();
    });
    QVERIFY(!PasswordPrompt::ask(QStringLiteral("/tmp/Rapor.pdf"), true));
    QCOMPARE(message, QStringLiteral("Parola yanlış. Yeniden dene."));
}

void TestPrompts::passwordEmptyAndCancel()
{
    // Confirming an untouched field is an answer: the optional has a value and that value is an
    // empty string. Callers must therefore test has_value() and not emptiness to detect a cancel.
    whenModal([](QWidget* w) { button(w, "confirm")->click(); });
    const auto empty = PasswordPrompt::ask(QStringLiteral("/tmp/a.pdf"), false);
    QVERIFY(empty.has_value());
    QVERIFY(empty->isEmpty());

    // The key goes to the dialog itself, not to a button, and has to count as a cancel.
    whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QVERIFY(!PasswordPrompt::ask(QStringLiteral("/tmp/a.pdf"), false));
}

void TestPrompts::textSingleLine()
{
    QString message, info, confirm;
    QSize size;
    whenModal([&](QWidget* w) {
        message = labelText(w, "message");
        info = labelText(w, "informative");
        confirm = button(w, "confirm")->text();
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("field"));
        size = field->size();
        // setFocus() with its default reason does not select the text of a line edit, so the
        // selection that the typing replaces has to come from the prompt.
        field->setFocus();
        // The earlier text is chosen, so typing replaces it.
        QTest::keyClicks(field, QStringLiteral("yeni"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    const auto answer =
        PasswordPrompt::text(QStringLiteral("Bul"), QStringLiteral("Aranacak metin"), QStringLiteral("ilk"), false);
    QCOMPARE(answer, std::optional<QString>(QStringLiteral("yeni")));
    // End, then typing, adds to it.
    whenModal([](QWidget* w) {
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("field"));
        field->setFocus();
        // End drops the selection and puts the cursor after "ilk", so typing " ek" gives "ilk ek"
        // instead of replacing the text.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QStringLiteral(" ek"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(PasswordPrompt::text(QStringLiteral("Bul"), QString(), QStringLiteral("ilk"), false),
             std::optional<QString>(QStringLiteral("ilk ek")));
    // These values still come from the first prompt, as the second lambda captures nothing and
    // leaves them alone.
    QCOMPARE(message, QStringLiteral("Bul"));
    QCOMPARE(info, QStringLiteral("Aranacak metin"));
    QCOMPARE(confirm, QStringLiteral("Tamam"));
    QCOMPARE(size, QSize(300, 24));

    whenModal([](QWidget* w) { button(w, "cancel")->click(); });
    QVERIFY(!PasswordPrompt::text(QStringLiteral("Bul"), QString(), QString(), false));
}

void TestPrompts::textMultiline()
{
    bool stillOpenAfterReturn = false;
    QSize size;
    whenModal([&](QWidget* w) {
        auto* area = w->findChild<QPlainTextEdit*>(QStringLiteral("field"));
        size = area->size();
        area->setFocus();
        // Puts the cursor behind "iki", so the line break and the third line are added at the end:
        // "bir\niki" becomes "bir\niki\nüçüncü".
        area->moveCursor(QTextCursor::End);
        QTest::keyClick(area, Qt::Key_Return); // a line break, not a confirmation
        typeText(area, QStringLiteral("üçüncü"));
        // Has to be read before the confirm click, which closes the dialog. In the multi-line form
        // Return belongs to the text, so only the button confirms.
        stillOpenAfterReturn = w->isVisible();
        button(w, "confirm")->click();
    });
    const auto answer = PasswordPrompt::text(QStringLiteral("Not"), QString(), QStringLiteral("bir\niki"), true);
    QVERIFY(stillOpenAfterReturn);
    QCOMPARE(answer, std::optional<QString>(QStringLiteral("bir\niki\nüçüncü")));
    QCOMPARE(size, QSize(300, 90));

    whenModal([](QWidget* w) { button(w, "cancel")->click(); });
    QVERIFY(!PasswordPrompt::text(QStringLiteral("Not"), QString(), QStringLiteral("x"), true));
}

void TestPrompts::savePanelModal()
{
    QTemporaryDir dir;
    // A list rather than a string, so a callback that ran twice or not at all would show in the
    // comparison.
    QStringList chosen;
    QString suggested;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->acceptMode(), QFileDialog::AcceptSave);
        // The widget dialog is required here: the tests reach into its children and accept it from
        // code, which a native panel does not allow.
        QVERIFY(dlg->testOption(QFileDialog::DontUseNativeDialog));
        auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Read before acceptWith(), which overwrites the field with the test's own path.
        suggested = name ? name->text() : QString();
        // Typed without an extension; the path handed to the callback must end in ".pdf" all the
        // same.
        acceptWith(dlg, dir.filePath(QStringLiteral("Rapor (3-5)")));
    });
    SavePanel::pdf(QStringLiteral("Rapor (3-5).pdf"), nullptr, [&](const QString& path) { chosen << path; });
    // Modal: the answer is there when the call returns.
    QCOMPARE(suggested, QStringLiteral("Rapor (3-5).pdf"));
    QCOMPARE(chosen, QStringList{dir.filePath(QStringLiteral("Rapor (3-5).pdf"))});

    // Another extension typed: still a PDF file.
    chosen.clear();
    whenModal([&](QWidget* w) { acceptWith(qobject_cast<QFileDialog*>(w), dir.filePath(QStringLiteral("not.txt"))); });
    SavePanel::pdf(QStringLiteral("x.pdf"), nullptr, [&](const QString& path) { chosen << path; });
    // The extension is appended, not exchanged: "not.txt" becomes "not.txt.pdf".
    QCOMPARE(chosen, QStringList{dir.filePath(QStringLiteral("not.txt.pdf"))});

    chosen.clear();
    // With SavePanel::pdf a cancel is silent: the callback is not called, so the list stays empty.
    // pdfOrCancel, tested further down, reports it.
    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    SavePanel::pdf(QStringLiteral("x.pdf"), nullptr, [&](const QString& path) { chosen << path; });
    QVERIFY(chosen.isEmpty());
}

void TestPrompts::savePanelFolderAndReplacing()
{
    // Two folders, so that the folder named in a suggested path and the folder of the last save
    // can be told apart.
    QTemporaryDir docs, elsewhere;
    const QString existing = docs.filePath(QStringLiteral("rapor.txt.pdf"));
    {
        // The inner block closes the file, so its contents are written out before a panel looks at
        // it.
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    // A path suggested: the panel opens in its folder with its name filled in.
    QString folder, name;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        QVERIFY(dlg);
        folder = dlg->directory().absolutePath();
        auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name = edit ? edit->text() : QString();
        dlg->reject();
    });
    // The callback does nothing because this panel is cancelled; only the folder and name it
    // opened with matter.
    SavePanel::pdf(docs.filePath(QStringLiteral("Rapor.pdf")), nullptr, [](const QString&) {});
    QCOMPARE(folder, QDir(docs.path()).absolutePath());
    QCOMPARE(name, QStringLiteral("Rapor.pdf"));

    // "rapor.txt" becomes "rapor.txt.pdf" before the panel checks the
    // name: replacing the existing file is asked, and "No" keeps it.
    QStringList chosen;
    QString asked;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        QVERIFY(dlg);
        // Armed before acceptWith(), because accepting the panel is what raises the question, and
        // accept() does not return until that box is answered.
        whenModal([&](QWidget* box) {
            auto* question = qobject_cast<QMessageBox*>(box);
            QVERIFY(question);
            asked = question->text();
            question->button(QMessageBox::No)->click();
            // "No" returns to the open panel, which must still be cancelled or the outer pdf()
            // call would not return. The zero timer leaves this to the event loop, after the click
            // has been handled, and with dlg as its context it is dropped if the panel is gone.
            QTimer::singleShot(0, dlg, [dlg] { dlg->reject(); });
        });
        acceptWith(dlg, docs.filePath(QStringLiteral("rapor.txt")));
    });
    SavePanel::pdf(QStringLiteral("x.pdf"), nullptr, [&](const QString& path) { chosen << path; });
    QVERIFY(chosen.isEmpty());
    // The question has to name "rapor.txt.pdf", which proves that the extension was added before
    // the check for an existing file.
    QVERIFY2(asked.contains(QStringLiteral("rapor.txt.pdf")), qPrintable(asked));
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("eski"));
    }

    // A bare name opens where the last panel saved, never the working folder.
    whenModal([&](QWidget* w) { acceptWith(qobject_cast<QFileDialog*>(w), elsewhere.filePath(QStringLiteral("a"))); });
    SavePanel::pdf(QStringLiteral("a.pdf"), nullptr, [&](const QString& path) { chosen << path; });
    QCOMPARE(chosen, QStringList{elsewhere.filePath(QStringLiteral("a.pdf"))});
    // A bare name carries no folder, so the answer depends on the save just confirmed above; the
    // two steps have to stay in this order.
    QCOMPARE(SavePanel::suggestedFolder(QStringLiteral("Adsız.pdf")), QDir(elsewhere.path()).absolutePath());
}

void TestPrompts::savePanelSheet()
{
    QTemporaryDir dir;
    QMainWindow window;
    window.show();
    QStringList chosen;
    SavePanel::pdf(QStringLiteral("a.pdf"), &window, [&](const QString& path) { chosen << path; });
    // A sheet: the call returns at once, the answer comes later.
    auto* dlg = window.findChild<QFileDialog*>();
    QVERIFY(dlg);
    QVERIFY(dlg->isVisible());
    // Window modal: only the parent window is blocked, unlike the panels without a parent.
    QCOMPARE(dlg->windowModality(), Qt::WindowModal);
    QVERIFY(chosen.isEmpty());
    acceptWith(dlg, dir.filePath(QStringLiteral("a.pdf")));
    // Compared without waiting, as the callback runs within accept(). The name already ends in
    // ".pdf" and does not get a second one.
    QCOMPARE(chosen, QStringList{dir.filePath(QStringLiteral("a.pdf"))});

    chosen.clear();
    SavePanel::pdf(QStringLiteral("b.pdf"), &window, [&](const QString& path) { chosen << path; });
    QTRY_VERIFY(window.findChild<QFileDialog*>());
    window.findChild<QFileDialog*>()->reject();
    // Gives a late callback time to arrive, so that the empty list really means it was not called.
    QTest::qWait(20);
    QVERIFY(chosen.isEmpty());
}

void TestPrompts::folderPanel()
{
    QTemporaryDir dir;
    // The folder must exist before the panel is confirmed: in Directory mode the file dialog does
    // not accept a path that is not there.
    QDir(dir.path()).mkdir(QStringLiteral("hedef"));
    QString accept, title;
    QStringList chosen;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->fileMode(), QFileDialog::Directory);
        accept = dlg->labelText(QFileDialog::Accept);
        title = dlg->windowTitle();
        acceptWith(dlg, dir.filePath(QStringLiteral("hedef")));
    });
    SavePanel::folder(QStringLiteral("İçindeki PDF'ler işlenecek klasörü seç"), nullptr,
                      [&](const QString& path) { chosen << path; });
    QCOMPARE(accept, QStringLiteral("Seç"));
    QCOMPARE(title, QStringLiteral("İçindeki PDF'ler işlenecek klasörü seç"));
    QCOMPARE(chosen, QStringList{dir.filePath(QStringLiteral("hedef"))});

    chosen.clear();
    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    SavePanel::folder(QStringLiteral("m"), nullptr, [&](const QString& path) { chosen << path; });
    QVERIFY(chosen.isEmpty());
}

void TestPrompts::openPanel()
{
    const QString filter = OpenPanel::filterFor(
        {QStringLiteral("application/pdf"), QStringLiteral("image/png"), QStringLiteral("image/*")});
    const QStringList patterns = filter.split(QLatin1Char(' '));
    // The upper-case forms are checked separately because file name patterns can be case
    // sensitive.
    for (const char* p : {"*.pdf", "*.PDF", "*.png", "*.PNG", "*.jpg", "*.tiff", "*.gif"})
        QVERIFY2(patterns.contains(QLatin1String(p)), p);
    QVERIFY(!patterns.contains(QStringLiteral("*.txt")));

    QTemporaryDir dir;
    // A real file, since ExistingFiles mode accepts only paths that exist.
    const QString a = writeLabelled(QDir(dir.path()), "a.pdf", {"A"});
    QString accept;
    QStringList chosen;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->fileMode(), QFileDialog::ExistingFiles);
        accept = dlg->labelText(QFileDialog::Accept);
        acceptWith(dlg, a);
    });
    // The third argument limits the types, and the callback gets a list even when a single file is
    // chosen.
    OpenPanel::files(QStringLiteral("Eklenecek"), QStringLiteral("Ekle"), {QStringLiteral("application/pdf")}, nullptr,
                     [&](const QStringList& files) { chosen = files; });
    QCOMPARE(accept, QStringLiteral("Ekle"));
    QCOMPARE(chosen, QStringList{a});
}

// One file of the picture types the signature import takes; a service
// without its own one-file panel answers with the first of its files.
void TestPrompts::openOneFilePanel()
{
    const QStringList types{QStringLiteral("image/png"), QStringLiteral("image/jpeg"), QStringLiteral("image/heic"),
                            QStringLiteral("image/tiff")};
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("imza.png"));
    // The pixels are left unset on purpose: the panel only needs a file that exists, and the test
    // does not look at the picture.
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    QString title, filter;
    QString chosen;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->fileMode(), QFileDialog::ExistingFile);
        title = dlg->windowTitle();
        // The filters are joined into one string, so the checks below hold however the panel
        // splits the patterns over its entries.
        filter = dlg->nameFilters().join(QLatin1Char(';'));
        acceptWith(dlg, picture);
    });
    OpenPanel::file(QStringLiteral("İmzanın fotoğrafı"), QStringLiteral("Aç"), types, nullptr,
                    [&](const QString& file) { chosen = file; });
    QCOMPARE(chosen, picture);
    QCOMPARE(title, QStringLiteral("İmzanın fotoğrafı"));
    for (const char* p : {"*.png", "*.jpg", "*.jpeg", "*.heic", "*.HEIC", "*.tif", "*.tiff"})
        QVERIFY2(filter.contains(QLatin1String(p)), p);
    QVERIFY(!filter.contains(QLatin1String("*.gif")));

    // Declared before the ScopedPrompts that installs it: locals are destroyed in reverse order,
    // so the guard ends while the object it points to still exists.
    ScriptedPrompts scripted;
    scripted.openAnswer = QStringList{QStringLiteral("/a.png"), QStringLiteral("/b.png")};
    ScopedPrompts installed(&scripted);
    chosen.clear();
    OpenPanel::file(QStringLiteral("m"), QStringLiteral("Aç"), types, nullptr,
                    [&](const QString& file) { chosen = file; });
    // Two files are scripted, "/a.png" and "/b.png"; the one-file call passes on the first.
    QCOMPARE(chosen, QStringLiteral("/a.png"));
    QCOMPARE(scripted.openTypes, types);
}

void TestPrompts::scriptedPromptsReplaceTheDialogs()
{
    ScriptedPrompts scripted;
    scripted.passwords = {QStringLiteral("p")};
    {
        // The inner block limits the installation: the scripted service answers inside it, and
        // after the brace the dialog service must be back.
        ScopedPrompts installed(&scripted);
        QCOMPARE(PasswordPrompt::ask(QStringLiteral("/a.pdf"), true), std::optional<QString>(QStringLiteral("p")));
        QCOMPARE(scripted.passwordWrong, QList<bool>{true});
        // The cast gives both sides of the comparison the same pointer type, so it tests identity:
        // instance() is the scripted object itself.
        QCOMPARE(&Prompts::instance(), static_cast<Prompts*>(&scripted));
    }
    QVERIFY(dynamic_cast<DialogPrompts*>(&Prompts::instance()));
}

namespace {

// A negative index leaves the question without a default button. The default role is set after the
// escape role, so index 2 would replace the latter; the rows below use only -1 and 1.
ConfirmSpec threeButtons(int defaultIndex)
{
    ConfirmSpec q;
    q.message = QStringLiteral("Karartmalar kalıcı olarak uygulansın mı?");
    // Contains markup on purpose: the dialog has to show the tags as they are and not as bold
    // text.
    q.info = QStringLiteral("<b>düz</b> metin");
    q.buttons = {{QStringLiteral("Karart ve Kaydet")}, {QStringLiteral("Farklı")}, {QStringLiteral("Vazgeç")}};
    q.buttons[2].role = ConfirmSpec::Escape;
    if (defaultIndex >= 0)
        q.buttons[defaultIndex].role = ConfirmSpec::Default;
    return q;
}

} // namespace

void TestPrompts::confirmDialog_data()
{
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<QString>("action"); // "return", "escape", "close", "space", "click N"
    QTest::addColumn<int>("answer");     // -2: still open after the action
    // Without a default button Return must do nothing, so that a stray key press cannot confirm a
    // step that is not reversible.
    QTest::newRow("Return without a default button") << -1 << "return" << -2;
    QTest::newRow("Return with a default button") << 1 << "return" << 1;
    QTest::newRow("Escape") << -1 << "escape" << 2;
    QTest::newRow("closed") << -1 << "close" << 2;
    // Space presses the focused button, so the answer 2 shows that the dialog opens with the focus
    // on the escape button.
    QTest::newRow("Space on the focused button") << -1 << "space" << 2;
    QTest::newRow("first button") << -1 << "click 0" << 0;
    QTest::newRow("middle button") << -1 << "click 1" << 1;
}

void TestPrompts::confirmDialog()
{
    QFETCH(int, defaultIndex);
    QFETCH(QString, action);
    QFETCH(int, answer);
    QStringList order;
    QString message, info;
    bool plain = false, openAfter = false, autoDefault = true;
    whenModal([&](QWidget* w) {
        message = labelText(w, "message");
        info = labelText(w, "informative");
        plain = w->findChild<QLabel*>(QStringLiteral("informative"))->textFormat() == Qt::PlainText;
        // Left to right on screen.
        QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
        // findChildren() follows the object tree, not the layout, so the buttons are sorted by x
        // to get the order on screen.
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (auto* b : buttons) {
            order << b->text();
            autoDefault = autoDefault && b->autoDefault();
        }
        // For "click N" the index is what follows the first six characters: "click 1" gives "1"
        // and so the button named "button1".
        if (action == QLatin1String("return"))
            QTest::keyClick(w, Qt::Key_Return);
        else if (action == QLatin1String("escape"))
            QTest::keyClick(w, Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            w->close();
        else if (action == QLatin1String("space")) {
            // Waits until some child has the focus, as the key has to be sent to that child.
            QTRY_VERIFY(w->focusWidget());
            QTest::keyClick(w->focusWidget(), Qt::Key_Space);
        } else
            button(w, qPrintable(QStringLiteral("button") + action.mid(6)))->click();
        // An answered dialog deletes itself: only a guard may look at it
        // afterwards.
        const QPointer<QWidget> dialog(w);
        // Lets a pending close or deletion happen before the dialog is looked at. After that, a
        // null guard and a hidden dialog both count as closed.
        QApplication::processEvents();
        openAfter = dialog && dialog->isVisible();
        // Left open (the Return case): answer with the first button so the
        // call returns.
        if (openAfter)
            button(dialog, "button0")->click();
    });
    // -5 is neither a button index nor the -2 of the rows, so a callback that did not run cannot
    // pass for an answer.
    int got = -5, calls = 0;
    Prompts::instance().confirm(threeButtons(defaultIndex), nullptr, [&](int i) {
        got = i;
        ++calls;
    });
    QTRY_COMPARE(calls, 1);
    // Waits a little longer after the first call: closing a dialog can pass through more than one
    // path, and the answer must still come exactly once.
    QTest::qWait(20);
    QCOMPARE(calls, 1);
    QCOMPARE(message, QStringLiteral("Karartmalar kalıcı olarak uygulansın mı?"));
    QCOMPARE(info, QStringLiteral("<b>düz</b> metin"));
    QVERIFY(plain);
    QVERIFY(!autoDefault);
    // The first button at the trailing end.
    QCOMPARE(order, (QStringList{"Vazgeç", "Farklı", "Karart ve Kaydet"}));
    // In these rows the action left the dialog open, and the lambda then clicked "button0". The 0
    // thus comes from that click and not from Return.
    if (answer == -2) {
        QVERIFY(openAfter);
        QCOMPARE(got, 0);
    } else {
        QVERIFY(!openAfter);
        QCOMPARE(got, answer);
    }
}

void TestPrompts::confirmSheet()
{
    QMainWindow window;
    window.show();
    int got = -5, calls = 0;
    Prompts::instance().confirm(threeButtons(-1), &window, [&](int i) {
        got = i;
        ++calls;
    });
    // A sheet: the call has returned, the dialog is up on the window.
    auto* dlg = window.findChild<QDialog*>();
    QVERIFY(dlg);
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->windowModality(), Qt::WindowModal);
    QCOMPARE(calls, 0);
    // The same rule as in the modal form: no default button, so Return neither closes the sheet
    // nor calls back.
    QTest::keyClick(dlg, Qt::Key_Return);
    QVERIFY(dlg->isVisible());
    QCOMPARE(calls, 0);
    QTest::keyClick(dlg, Qt::Key_Escape);
    // No waiting here: the answer arrives while the Escape key is being handled. 2 is the index of
    // the button with the escape role.
    QCOMPARE(calls, 1);
    QCOMPARE(got, 2);
    QTRY_VERIFY(!window.findChild<QDialog*>()); // gone once answered
}

void TestPrompts::alertDialog()
{
    QMainWindow window;
    window.show();
    // Runs once without a parent and once with the window. The casts give both entries one type,
    // which the initializer list needs.
    for (QWidget* parent : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(&window)}) {
        QString message, ok;
        // Starts as true, so the check below passes only if the lambda ran and found the label
        // hidden.
        bool infoShown = true;
        Qt::WindowModality modality = Qt::NonModal;
        whenModal([&](QWidget* w) {
            message = labelText(w, "message");
            // isVisibleTo() asks whether the label would show along with the dialog, which
            // separates a label hidden for empty text from a dialog not yet on screen.
            infoShown = w->findChild<QLabel*>(QStringLiteral("informative"))->isVisibleTo(w);
            ok = button(w, "confirm")->text();
            modality = w->windowModality();
            QTest::keyClick(w, Qt::Key_Return); // the one button is the default
        });
        // Unlike confirm(), the alert takes no callback, and the values are compared right after
        // it. It therefore has to wait for the answer with a parent too, where it is only window
        // modal.
        Prompts::instance().alert(QStringLiteral("“a.pdf” kaydedilemedi."), QString(), parent);
        QCOMPARE(message, QStringLiteral("“a.pdf” kaydedilemedi."));
        QVERIFY(!infoShown);
        QCOMPARE(ok, QStringLiteral("Tamam"));
        QCOMPARE(modality, parent ? Qt::WindowModal : Qt::ApplicationModal);
    }
}

void TestPrompts::savePanelReportsCancel()
{
    QTemporaryDir dir;
    // Each call adds one entry, so a cancel that was reported (one entry without a value) differs
    // from a callback that did not run (no entries).
    QList<std::optional<QString>> answers;
    whenModal([&](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    SavePanel::pdfOrCancel(QStringLiteral("x.pdf"), nullptr, [&](std::optional<QString> p) { answers << p; });
    QCOMPARE(answers, (QList<std::optional<QString>>{std::nullopt}));

    answers.clear();
    whenModal([&](QWidget* w) { acceptWith(qobject_cast<QFileDialog*>(w), dir.filePath(QStringLiteral("y"))); });
    SavePanel::pdfOrCancel(QStringLiteral("x.pdf"), nullptr, [&](std::optional<QString> p) { answers << p; });
    QCOMPARE(answers, (QList<std::optional<QString>>{dir.filePath(QStringLiteral("y.pdf"))}));

    // As a sheet, a cancel comes back too.
    QMainWindow window;
    window.show();
    answers.clear();
    SavePanel::pdfOrCancel(QStringLiteral("x.pdf"), &window, [&](std::optional<QString> p) { answers << p; });
    QTRY_VERIFY(window.findChild<QFileDialog*>());
    window.findChild<QFileDialog*>()->reject();
    QCOMPARE(answers, (QList<std::optional<QString>>{std::nullopt}));

    // A service that only knows the old panel answers a confirmed choice
    // through it (and cannot tell of a cancel).
    struct OldPanel : Prompts {
        // Without a value it plays a cancelled panel: savePdf() then returns without calling back.
        std::optional<QString> answer;
        std::optional<QString> password(const QString&, bool) override { return {}; }
        std::optional<QString> text(const QString&, const QString&, const QString&, bool) override { return {}; }
        void savePdf(const QString&, QWidget*, std::function<void(const QString&)> done) override
        {
            if (answer && done)
                done(*answer);
        }
        void folder(const QString&, QWidget*, std::function<void(const QString&)>) override {}
        void openFiles(const QString&, const QString&, const QStringList&, QWidget*,
                       std::function<void(const QStringList&)>) override
        {
        }
    } old;
    // pdfOrCancel is not overridden in OldPanel, so the inherited version has to fall back on
    // savePdf().
    ScopedPrompts installed(&old);
    answers.clear();
    SavePanel::pdfOrCancel(QStringLiteral("x.pdf"), nullptr, [&](std::optional<QString> p) { answers << p; });
    // Empty rather than one entry without a value: the old panel gives no sign of a cancel, and
    // none is made up for it.
    QVERIFY(answers.isEmpty());
    old.answer = QStringLiteral("/tmp/y.pdf");
    SavePanel::pdfOrCancel(QStringLiteral("x.pdf"), nullptr, [&](std::optional<QString> p) { answers << p; });
    QCOMPARE(answers, (QList<std::optional<QString>>{QStringLiteral("/tmp/y.pdf")}));
}

void TestPrompts::shareMenu()
{
    RecordingWorkspace ws;
    // The second entry is the program's own, placed between two others, so the list below also
    // shows that the order of the rest is kept.
    ws.apps = {{QStringLiteral("org.gnome.Evince.desktop"), QStringLiteral("Belge Görüntüleyici")},
               {QStringLiteral(KIVORA_APP_ID ".desktop"), QStringLiteral("Kivora")},
               {QStringLiteral("okular.desktop"), QStringLiteral("Okular")}};
    ScopedWorkspace installed(&ws);
    // The space and the letter beyond ASCII have to reach the workspace calls and the clipboard
    // unescaped.
    const QString path = QStringLiteral("/tmp/a b/Rapor ş.pdf");

    // The action is the object name of a menu item, or "openWith " and a desktop file name. The
    // call is what the workspace must have recorded, and is empty where it must not be used at
    // all.
    struct Case {
        const char* action;
        QString call;
    };
    const QList<Case> cases = {
        {"openWith okular.desktop", QStringLiteral("openWith okular.desktop ") + path},
        {"reveal", QStringLiteral("reveal ") + path},
        {"mail", QStringLiteral("mail ") + path},
        {"copyPath", QString()},
    };
    QMainWindow window;
    auto* anchor = new QPushButton(QStringLiteral("Paylaş"), &window);
    anchor->setGeometry(100, 40, 60, 24);
    window.resize(400, 300);
    window.move(300, 100); // room on both sides of the anchor
    window.show();
    for (const Case& c : cases) {
        ws.calls.clear();
        // share() returns with the menu still open, so it can be picked up as the active popup.
        Prompts::instance().share(path, anchor);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        screens::save(menu, QStringLiteral("share-menu"));
        QStringList titles;
        for (QAction* a : menu->actions())
            titles << a->text();
        QCOMPARE(titles,
                 (QStringList{"Birlikte Aç", "Dosya Yöneticisinde Göster", "E-posta ile Gönder", "Yolu Kopyala"}));
        // Below the anchor, from its leading edge.
        QCOMPARE(menu->geometry().topLeft(), anchor->mapToGlobal(QPoint(0, anchor->height())));
        QMenu* with = menu->findChild<QMenu*>(QStringLiteral("openWith"));
        QStringList apps;
        for (QAction* a : with->actions())
            apps << a->text();
        QCOMPARE(apps, (QStringList{"Belge Görüntüleyici", "Okular"})); // never ourselves
        QAction* chosen = nullptr;
        const QString action = QString::fromLatin1(c.action);
        // "openWith " is nine characters, so mid(9) of "openWith okular.desktop" is
        // "okular.desktop". The submenu items are told apart by their data, as their texts are
        // only display names.
        if (action.startsWith(QLatin1String("openWith "))) {
            for (QAction* a : with->actions())
                if (a->data().toString() == action.mid(9))
                    chosen = a;
        } else {
            chosen = menu->findChild<QAction*>(action);
        }
        QVERIFY2(chosen, c.action);
        chosen->trigger();
        // trigger() runs the action without closing the menu. It must go before the next round,
        // which looks for the active popup again.
        menu->close();
        if (c.call.isEmpty()) {
            QVERIFY(ws.calls.isEmpty());
            QCOMPARE(QGuiApplication::clipboard()->text(), path);
        } else {
            QCOMPARE(ws.calls, QStringList{c.call});
        }
    }
    // Right to left: below the anchor, from its right edge.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    Prompts::instance().share(path, anchor);
    if (QMenu* rtl = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QVERIFY(rtl->isRightToLeft());
        // QRect::right() is left + width - 1, so a menu at 100 that is 50 wide gives 149. Adding 1
        // gives the true edge, comparable with the anchor's x + width.
        QCOMPARE(rtl->geometry().right() + 1, anchor->mapToGlobal(QPoint(anchor->width(), 0)).x());
        QCOMPARE(rtl->geometry().top(), anchor->mapToGlobal(QPoint(0, anchor->height())).y());
        rtl->close();
    } else {
        QFAIL("no menu");
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);

    // Without an e-mail program the item is not offered.
    ws.mail = false;
    ws.apps.clear();
    Prompts::instance().share(path, anchor);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList titles;
    for (QAction* a : menu->actions())
        titles << a->text();
    QCOMPARE(titles, (QStringList{"Birlikte Aç", "Dosya Yöneticisinde Göster", "Yolu Kopyala"}));
    QVERIFY(!menu->actions().first()->isEnabled()); // nothing to open it with
    menu->close();
}

void TestPrompts::printDialog()
{
    int calls = 0;
    int minPage = 0, maxPage = 0;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QPrintDialog*>(w);
        QVERIFY(dlg);
        minPage = dlg->minPage();
        maxPage = dlg->maxPage();
        dlg->reject();
    });
    // The page count becomes the range offered by the dialog: 7 pages give 1 to 7. After a cancel
    // the callback must not run, so nothing is printed.
    Prompts::instance().print(7, nullptr, [&](QPrinter&) { ++calls; });
    QCOMPARE(calls, 0);
    QCOMPARE(minPage, 1);
    QCOMPARE(maxPage, 7);

    QPrinter* given = nullptr;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QPrintDialog*>(w);
        QVERIFY(dlg);
        // Only the address is kept, to be compared in the callback while print() is still running.
        given = dlg->printer();
        dlg->accept();
    });
    Prompts::instance().print(2, nullptr, [&](QPrinter& p) {
        ++calls;
        QCOMPARE(&p, given);                   // the printer the dialog set up
        QCOMPARE(p.resolution() >= 300, true); // high resolution
    });
    // The counter was still 0 after the cancelled dialog, so 1 means exactly one call, made before
    // print() returned.
    QCOMPARE(calls, 1);
}

// Supplies main(), which creates the application object and runs the slots. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
