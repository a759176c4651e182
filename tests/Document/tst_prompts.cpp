// The password and text prompts and the file panels, shown for real
// (offscreen) and driven from a timer.

#include "DocTestSupport.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace doctest;

namespace {

QString labelText(QWidget* w, const char* name)
{
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<none>");
}

QPushButton* button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Types text, also beyond ASCII (QTest::keyClicks takes ASCII only).
void typeText(QWidget* w, const QString& text)
{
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
    auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(path);
    static_cast<QDialog*>(dlg)->accept();
}

} // namespace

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
    void folderPanel();
    void openPanel();
    void scriptedPromptsReplaceTheDialogs();
};

void TestPrompts::passwordMessage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("wrong");
    QTest::addColumn<QString>("message");
    QTest::newRow("first ask") << "/tmp/Rapor.pdf" << false << QStringLiteral("“Rapor.pdf” parolalı");
    QTest::newRow("wrong") << "/tmp/Rapor.pdf" << true << QStringLiteral("Parola yanlış. Yeniden dene.");
    QTest::newRow("wrong, other file") << "/x/y.pdf" << true << QStringLiteral("Parola yanlış. Yeniden dene.");
    QTest::newRow("name with a placeholder")
        << "/tmp/%1 ş.pdf" << false << QStringLiteral("“%1 ş.pdf” parolalı");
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
    whenModal([&](QWidget* w) {
        message = labelText(w, "message");
        info = labelText(w, "informative");
        confirm = button(w, "confirm")->text();
        cancel = button(w, "cancel")->text();
        isDefault = button(w, "confirm")->isDefault();
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("field"));
        masked = field->echoMode() == QLineEdit::Password;
        focused = w->focusWidget() == field;
        size = field->size();
        typeText(field, QStringLiteral("gizli şifre"));
        QTest::keyClick(field, Qt::Key_Return); // Return confirms
    });
    const auto answer = PasswordPrompt::ask(QStringLiteral("/tmp/Rapor.pdf"), false);
    QCOMPARE(answer, std::optional<QString>(QStringLiteral("gizli şifre")));
    QCOMPARE(message, QStringLiteral("“Rapor.pdf” parolalı"));
    QCOMPARE(info, QStringLiteral("Belgeyi açmak için parolasını gir."));
    QCOMPARE(confirm, QStringLiteral("Aç"));
    QCOMPARE(cancel, QStringLiteral("Vazgeç"));
    QVERIFY(isDefault);
    QVERIFY(masked);
    QVERIFY(focused);
    QCOMPARE(size, QSize(240, 24));

    whenModal([&](QWidget* w) {
        message = labelText(w, "message");
        button(w, "cancel")->click();
    });
    QVERIFY(!PasswordPrompt::ask(QStringLiteral("/tmp/Rapor.pdf"), true));
    QCOMPARE(message, QStringLiteral("Parola yanlış. Yeniden dene."));
}

void TestPrompts::passwordEmptyAndCancel()
{
    whenModal([](QWidget* w) { button(w, "confirm")->click(); });
    const auto empty = PasswordPrompt::ask(QStringLiteral("/tmp/a.pdf"), false);
    QVERIFY(empty.has_value());
    QVERIFY(empty->isEmpty());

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
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral(" ek"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    const auto answer = PasswordPrompt::text(QStringLiteral("Bul"), QStringLiteral("Aranacak metin"),
                                             QStringLiteral("ilk"), false);
    QCOMPARE(answer, std::optional<QString>(QStringLiteral("ilk ek")));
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
        area->moveCursor(QTextCursor::End);
        QTest::keyClick(area, Qt::Key_Return); // a line break, not a confirmation
        typeText(area, QStringLiteral("üçüncü"));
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
    QStringList chosen;
    QString suggested;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(dlg->testOption(QFileDialog::DontUseNativeDialog));
        auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        suggested = name ? name->text() : QString();
        acceptWith(dlg, dir.filePath(QStringLiteral("Rapor (3-5)")));
    });
    SavePanel::pdf(QStringLiteral("Rapor (3-5).pdf"), nullptr, [&](const QString& path) { chosen << path; });
    // Modal: the answer is there when the call returns.
    QCOMPARE(suggested, QStringLiteral("Rapor (3-5).pdf"));
    QCOMPARE(chosen, QStringList{dir.filePath(QStringLiteral("Rapor (3-5).pdf"))});

    // Another extension typed: still a PDF file.
    chosen.clear();
    whenModal([&](QWidget* w) {
        acceptWith(qobject_cast<QFileDialog*>(w), dir.filePath(QStringLiteral("not.txt")));
    });
    SavePanel::pdf(QStringLiteral("x.pdf"), nullptr, [&](const QString& path) { chosen << path; });
    QCOMPARE(chosen, QStringList{dir.filePath(QStringLiteral("not.txt.pdf"))});

    chosen.clear();
    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    SavePanel::pdf(QStringLiteral("x.pdf"), nullptr, [&](const QString& path) { chosen << path; });
    QVERIFY(chosen.isEmpty());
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
    QCOMPARE(dlg->windowModality(), Qt::WindowModal);
    QVERIFY(chosen.isEmpty());
    acceptWith(dlg, dir.filePath(QStringLiteral("a.pdf")));
    QCOMPARE(chosen, QStringList{dir.filePath(QStringLiteral("a.pdf"))});

    chosen.clear();
    SavePanel::pdf(QStringLiteral("b.pdf"), &window, [&](const QString& path) { chosen << path; });
    QTRY_VERIFY(window.findChild<QFileDialog*>());
    window.findChild<QFileDialog*>()->reject();
    QTest::qWait(20);
    QVERIFY(chosen.isEmpty());
}

void TestPrompts::folderPanel()
{
    QTemporaryDir dir;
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
    const QString filter = OpenPanel::filterFor({QStringLiteral("application/pdf"), QStringLiteral("image/png"),
                                                 QStringLiteral("image/*")});
    const QStringList patterns = filter.split(QLatin1Char(' '));
    for (const char* p : {"*.pdf", "*.PDF", "*.png", "*.PNG", "*.jpg", "*.tiff", "*.gif"})
        QVERIFY2(patterns.contains(QLatin1String(p)), p);
    QVERIFY(!patterns.contains(QStringLiteral("*.txt")));

    QTemporaryDir dir;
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
    OpenPanel::files(QStringLiteral("Eklenecek"), QStringLiteral("Ekle"), {QStringLiteral("application/pdf")}, nullptr,
                     [&](const QStringList& files) { chosen = files; });
    QCOMPARE(accept, QStringLiteral("Ekle"));
    QCOMPARE(chosen, QStringList{a});
}

void TestPrompts::scriptedPromptsReplaceTheDialogs()
{
    ScriptedPrompts scripted;
    scripted.passwords = {QStringLiteral("p")};
    {
        ScopedPrompts installed(&scripted);
        QCOMPARE(PasswordPrompt::ask(QStringLiteral("/a.pdf"), true), std::optional<QString>(QStringLiteral("p")));
        QCOMPARE(scripted.passwordWrong, QList<bool>{true});
        QCOMPARE(&Prompts::instance(), static_cast<Prompts*>(&scripted));
    }
    QVERIFY(dynamic_cast<DialogPrompts*>(&Prompts::instance()));
}

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
