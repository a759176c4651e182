/*
 * Puts questions to the user through one replaceable service: the installed Prompts, or else a
 * shared DialogPrompts made of Qt dialogs. The asking functions of PasswordPrompt, SavePanel and
 * OpenPanel forward to Prompts::instance(), so installing a service redirects them together. In
 * DialogPrompts the file questions build a QFileDialog and hand it to runPanel, which turns the
 * way it ends into a callback. With a window, file and print panels return at once and answer
 * later; without one they block and call back before returning. Password, text and colour block
 * and return their answer, with nullopt for a cancel.
 */
#include "Prompts.h"

#include "Operations/Convert.h"
#include "Platform/Workspace/Workspace.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Not owned. Null means that the built-in dialogs answer.
Prompts* g_installed = nullptr;

// Made at the first question that reaches it and kept until the program ends.
DialogPrompts& dialogs()
{
    static DialogPrompts d;
    return d;
}

// An alert-like modal dialog: message, informative text, one accessory
// widget, and a row of buttons with the first (default) one at the trailing
// end.
class AlertDialog : public QDialog {
public:
    // The labels show plain text, so a file name with markup characters in it appears as it is.
    // The dialog is application-modal and is meant to be run with exec(), whose result tells
    // confirm from cancel.
    AlertDialog(const QString& message, const QString& info, QWidget* accessory, const QString& confirm,
                const QString& cancel)
    {
        setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(this);
        // Ties the dialog's size to the layout's size hint, so it follows the text and cannot be
        // resized by hand.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* msg = new QLabel(message, this);
        msg->setObjectName(QStringLiteral("message"));
        msg->setTextFormat(Qt::PlainText);
        msg->setWordWrap(true);
        QFont bold = msg->font();
        bold.setBold(true);
        msg->setFont(bold);
        layout->addWidget(msg);
        auto* inf = new QLabel(info, this);
        inf->setObjectName(QStringLiteral("informative"));
        inf->setTextFormat(Qt::PlainText);
        inf->setWordWrap(true);
        inf->setVisible(!info.isEmpty());
        layout->addWidget(inf);
        if (accessory) {
            // The dialog owns the accessory from here and deletes it with itself; callers must
            // read its value while the dialog still exists.
            accessory->setParent(this);
            layout->addWidget(accessory);
        }
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        auto* no = new QPushButton(cancel, this);
        no->setObjectName(QStringLiteral("cancel"));
        // A button in a QDialog takes Return by default when it has the focus. With that off,
        // Return confirms even while the cancel button is focused.
        no->setAutoDefault(false);
        auto* yes = new QPushButton(confirm, this);
        yes->setObjectName(QStringLiteral("confirm"));
        yes->setDefault(true);
        row->addWidget(no);
        row->addWidget(yes);
        layout->addLayout(row);
        connect(yes, &QPushButton::clicked, this, &QDialog::accept);
        connect(no, &QPushButton::clicked, this, &QDialog::reject);
    }
};

// The default type lets callers that want a plain QFileDialog leave it out; a subclass is named
// explicitly, as the save panel does.
template <typename Dialog = QFileDialog>
Dialog* makeFileDialog(QWidget* window)
{
    auto* dlg = new Dialog(window);
    // Qt wants this option set before the dialog's other properties. PdfSaveDialog also relies on
    // it: its accept() works on the focus and name field of Qt's own widgets.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    // Fits a panel shown with open(), which nobody deletes by hand. runPanel takes it back for the
    // blocking case.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    return dlg;
}

// Runs the panel as a sheet on `window` or modally without one; `onAccept`
// gets the selection only when the user confirms with something chosen,
// `onCancel` (when given) runs otherwise.
void runPanel(QFileDialog* dlg, QWidget* window, std::function<void(const QStringList&)> onAccept,
              std::function<void()> onCancel = {})
{
    if (window) {
        dlg->setWindowModality(Qt::WindowModal);
        // The dialog still exists while it emits finished, so its selection can be read here. An
        // accepted panel with no file counts as a cancel.
        QObject::connect(dlg, &QDialog::finished, dlg,
                         [dlg, onAccept = std::move(onAccept), onCancel = std::move(onCancel)](int result) {
                             const QStringList files = dlg->selectedFiles();
                             if (result == QDialog::Accepted && !files.isEmpty())
                                 onAccept(files);
                             else if (onCancel)
                                 onCancel();
                         });
        dlg->open();
        return;
    }
    dlg->setWindowModality(Qt::ApplicationModal);
    // exec() would otherwise delete the dialog on closing, before its selection is read below.
    dlg->setAttribute(Qt::WA_DeleteOnClose, false);
    // The dialog can be destroyed while exec() runs its event loop. The guard is null then, the
    // file list stays empty, and the deletion below does nothing.
    QPointer<QFileDialog> guard(dlg);
    const int result = dlg->exec();
    const QStringList files = guard ? dlg->selectedFiles() : QStringList();
    // Deleted before the callbacks run, so a callback that opens another panel does not find this
    // one still around.
    delete guard.data();
    if (result == QDialog::Accepted && !files.isEmpty())
        onAccept(files);
    else if (onCancel)
        onCancel();
}

// The open panel for existing files of `mimeTypes` (any without), with
// `prompt` on its accept button.
QFileDialog* makeOpenDialog(const QString& message, const QString& prompt, const QStringList& mimeTypes,
                            QFileDialog::FileMode mode, QWidget* window)
{
    // A panel of Qt's own, not yet shown: the caller passes it to runPanel, which also settles its
    // lifetime. Without MIME types no name filter is set.
    QFileDialog* dlg = makeFileDialog(window);
    dlg->setAcceptMode(QFileDialog::AcceptOpen);
    dlg->setFileMode(mode);
    dlg->setWindowTitle(message);
    dlg->setLabelText(QFileDialog::Accept, prompt);
    if (!mimeTypes.isEmpty())
        dlg->setNameFilter(OpenPanel::filterFor(mimeTypes));
    return dlg;
}

} // namespace

// Returns the first button with the Escape role, or -1 when there is none. Buttons with the roles
// Default and Escape, in that order, give 1.
int ConfirmSpec::escapeIndex() const
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i].role == Escape)
            return i;
    return -1;
}

// A service that shows no messages can leave this as it is; the caller goes on at once.
void Prompts::alert(const QString&, const QString&, QWidget*) {}

// Answers at once as if the question had been escaped, so a caller that waits for done still goes
// on. Callers must expect -1, the answer when the spec has no Escape button.
void Prompts::confirm(const ConfirmSpec& spec, QWidget*, std::function<void(int)> done)
{
    if (done)
        done(spec.escapeIndex());
}

// Looked up at each question, so a newly installed service answers from the next one on. Do not
// keep the reference across setInstance.
Prompts& Prompts::instance() { return g_installed ? *g_installed : dialogs(); }

// Only the pointer is stored: the caller keeps the service alive while it is installed. Passing
// nullptr brings the dialogs back.
void Prompts::setInstance(Prompts* prompts) { g_installed = prompts; }

// Built on openFiles and passes on the first file, so a service that answers openFiles answers
// this as well. An empty list leaves done uncalled.
void Prompts::openFile(const QString& message, const QString& prompt, const QStringList& mimeTypes, QWidget* window,
                       std::function<void(const QString&)> done)
{
    openFiles(message, prompt, mimeTypes, window, [done = std::move(done)](const QStringList& files) {
        if (done && !files.isEmpty())
            done(files.first());
    });
}

// --- the dialogs ---

std::optional<QString> DialogPrompts::password(const QString& path, bool wrong)
{
    // Nothing is returned for a cancel, while a confirmed empty field returns an empty string;
    // callers must tell the two apart. `wrong` changes the message only.
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("field"));
    field->setEchoMode(QLineEdit::Password);
    field->setFixedSize(240, 24);
    AlertDialog dlg(PasswordPrompt::message(path, wrong),
                    QCoreApplication::translate("PasswordPrompt", "Belgeyi açmak için parolasını gir."), field,
                    QCoreApplication::translate("PasswordPrompt", "Aç"),
                    QCoreApplication::translate("PasswordPrompt", "Vazgeç"));
    // Comes after the constructor, which has made the field a child of the dialog; before that
    // there was no dialog to hold the focus.
    field->setFocus();
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // The field belongs to dlg, so the text is taken out before dlg is destroyed on return.
    return field->text();
}

std::optional<QString> DialogPrompts::text(const QString& title, const QString& info, const QString& initial,
                                           bool multiline)
{
    // Exactly one of area and line is set, and the return at the end picks by that. accessory
    // points to the same widget under its common base.
    QPlainTextEdit* area = nullptr;
    QLineEdit* line = nullptr;
    QWidget* accessory = nullptr;
    if (multiline) {
        area = new QPlainTextEdit;
        area->setObjectName(QStringLiteral("field"));
        area->setPlainText(initial);
        area->setFixedSize(300, 90);
        QFont f = QApplication::font();
        f.setPointSizeF(13);
        area->setFont(f);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // Tab moves on to the buttons instead of typing a tab. Return adds a line in this field,
        // so the keyboard needs Tab to get to the confirm button.
        area->setTabChangesFocus(true);
        accessory = area;
    } else {
        line = new QLineEdit(initial);
        line->setObjectName(QStringLiteral("field"));
        line->setFixedSize(300, 24);
        // What was there is chosen: typing replaces it (a new search term).
        line->selectAll();
        accessory = line;
    }
    AlertDialog dlg(title, info, accessory, QCoreApplication::translate("PasswordPrompt", "Tamam"),
                    QCoreApplication::translate("PasswordPrompt", "Vazgeç"));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return area ? area->toPlainText() : line->text();
}

// Drops the cancel: done hears of a chosen path only. The base class builds savePdfOrCancel on
// savePdf, the other way round, so DialogPrompts must keep its own savePdfOrCancel or the two
// would call each other without end.
void DialogPrompts::savePdf(const QString& name, QWidget* window, std::function<void(const QString&)> done)
{
    savePdfOrCancel(name, window, [done = std::move(done)](std::optional<QString> path) {
        if (path && done)
            done(*path);
    });
}

namespace {

// The folder the last save panel wrote into, in this run.
QString& lastSaveFolder()
{
    // Empty until a save is first confirmed. The reference lets savePdfOrCancel assign to it.
    static QString folder;
    return folder;
}

// The save panel of PDFs: a name typed with another extension gets ".pdf"
// before the panel's own check of an existing file, so "rapor.txt" asks
// before it replaces "rapor.txt.pdf".
class PdfSaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Changes the name in the panel first and then lets QFileDialog accept it. A folder is left
    // alone, because accepting one in a save panel opens it, and so is an empty name.
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo chosen(files.first());
            if (!chosen.fileName().isEmpty() && !chosen.isDir() && !PDFOps::isPdfFile(chosen.filePath())) {
                // The panel leaves the name field alone while it has the
                // focus.
                if (QWidget* focused = focusWidget())
                    focused->clearFocus();
                selectFile(chosen.filePath() + QLatin1String(".pdf"));
            }
        }
        // Must come last: the question about replacing a file is asked in here, for the name the
        // panel holds now.
        QFileDialog::accept();
    }
};

} // namespace

// Tries four places in order: the folder of an absolute name, the folder last saved into, the
// documents folder, the home folder. "/a/b/x.pdf" gives "/a/b", while a bare "x.pdf" moves on to
// the other three.
QString SavePanel::suggestedFolder(const QString& name)
{
    const QFileInfo given(name);
    if (given.isAbsolute())
        return given.absolutePath();
    // Checked at each call, because the folder may have been removed since the last save.
    if (!lastSaveFolder().isEmpty() && QFileInfo(lastSaveFolder()).isDir())
        return lastSaveFolder();
    // Qt can name a documents folder that does not exist, hence the check.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Puts a file name into the folder of another file: "/a/b/x.pdf" and "y.pdf" give "/a/b/y.pdf".
// With no file to go by the name stays bare, and suggestedFolder then picks the folder.
QString SavePanel::nameBeside(const QString& beside, const QString& name)
{
    if (beside.isEmpty())
        return name;
    return QFileInfo(beside).absoluteDir().filePath(name);
}

// Unlike savePdf this reports both ends: done gets the path, or nullopt on a cancel.
void DialogPrompts::savePdfOrCancel(const QString& name, QWidget* window,
                                    std::function<void(std::optional<QString>)> done)
{
    auto* dlg = makeFileDialog<PdfSaveDialog>(window);
    dlg->setAcceptMode(QFileDialog::AcceptSave);
    dlg->setFileMode(QFileDialog::AnyFile);
    dlg->setMimeTypeFilters({QStringLiteral("application/pdf")});
    // Qt adds the default suffix only to a name without an extension: "rapor" becomes "rapor.pdf".
    // A name with another extension is left to PdfSaveDialog::accept().
    dlg->setDefaultSuffix(QStringLiteral("pdf"));
    // Never the folder the program was started from: the document's own,
    // else the one saved into last.
    dlg->setDirectory(SavePanel::suggestedFolder(name));
    // Only the file name: the folder part has gone into setDirectory already.
    dlg->selectFile(QFileInfo(name).fileName());
    // Both callbacks below need done, and runPanel calls just one of them, so they share a single
    // holder.
    auto shared = std::make_shared<std::function<void(std::optional<QString>)>>(std::move(done));
    runPanel(
        dlg, window,
        [shared](const QStringList& files) {
            // The panel has made it a PDF name; a path it did not see
            // (typed and confirmed at once) still becomes one.
            QString path = files.first();
            if (!PDFOps::isPdfFile(path))
                path += QLatin1String(".pdf");
            // Remembered only for a confirmed save, and before the callback, so a panel opened
            // from there already starts in this folder.
            lastSaveFolder() = QFileInfo(path).absolutePath();
            if (*shared)
                (*shared)(path);
        },
        [shared] {
            if (*shared)
                (*shared)(std::nullopt);
        });
}

// A cancel is not reported. The list has at least one entry in the callback, because runPanel
// treats an empty selection as a cancel.
void DialogPrompts::folder(const QString& message, QWidget* window, std::function<void(const QString&)> done)
{
    QFileDialog* dlg = makeFileDialog(window);
    dlg->setAcceptMode(QFileDialog::AcceptOpen);
    dlg->setFileMode(QFileDialog::Directory);
    dlg->setOption(QFileDialog::ShowDirsOnly);
    dlg->setWindowTitle(message);
    dlg->setLabelText(QFileDialog::Accept, QCoreApplication::translate("SavePanel", "Seç"));
    runPanel(dlg, window, [done = std::move(done)](const QStringList& files) {
        if (done)
            done(files.first());
    });
}

// Several files may be picked, and they are handed over together in one call. After a cancel done
// is not called.
void DialogPrompts::openFiles(const QString& message, const QString& prompt, const QStringList& mimeTypes,
                              QWidget* window, std::function<void(const QStringList&)> done)
{
    QFileDialog* dlg = makeOpenDialog(message, prompt, mimeTypes, QFileDialog::ExistingFiles, window);
    runPanel(dlg, window, [done = std::move(done)](const QStringList& files) {
        if (done)
            done(files);
    });
}

// Blocks in its own event loop until the message is dismissed, which is why the dialog can live on
// the stack. Other events of the program are still handled meanwhile.
void DialogPrompts::alert(const QString& message, const QString& info, QWidget* window)
{
    QDialog dlg(window);
    dlg.setObjectName(QStringLiteral("alert"));
    dlg.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&dlg);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* msg = new QLabel(message, &dlg);
    msg->setObjectName(QStringLiteral("message"));
    msg->setTextFormat(Qt::PlainText);
    msg->setWordWrap(true);
    // A label that wraps may settle for a narrow width; this keeps a short message from being
    // broken into many lines.
    msg->setMinimumWidth(300);
    QFont bold = msg->font();
    bold.setBold(true);
    msg->setFont(bold);
    layout->addWidget(msg);
    auto* inf = new QLabel(info, &dlg);
    inf->setObjectName(QStringLiteral("informative"));
    inf->setTextFormat(Qt::PlainText);
    inf->setWordWrap(true);
    inf->setVisible(!info.isEmpty());
    layout->addWidget(inf);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(QCoreApplication::translate("Prompts", "Tamam"), &dlg);
    ok->setObjectName(QStringLiteral("confirm"));
    ok->setDefault(true);
    row->addWidget(ok);
    layout->addLayout(row);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    dlg.exec();
}

// Returns as soon as the dialog is shown, with or without a window, and done gets the index of the
// chosen button later. The dialog deletes itself on closing, so it is on the heap and the
// callbacks hold copies of what they need.
void DialogPrompts::confirm(const ConfirmSpec& spec, QWidget* window, std::function<void(int)> done)
{
    auto* dlg = new QDialog(window);
    dlg->setObjectName(QStringLiteral("confirm"));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(dlg);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* msg = new QLabel(spec.message, dlg);
    msg->setObjectName(QStringLiteral("message"));
    msg->setTextFormat(Qt::PlainText);
    msg->setWordWrap(true);
    msg->setMinimumWidth(320);
    QFont bold = msg->font();
    bold.setBold(true);
    msg->setFont(bold);
    layout->addWidget(msg);
    auto* inf = new QLabel(spec.info, dlg);
    inf->setObjectName(QStringLiteral("informative"));
    inf->setTextFormat(Qt::PlainText);
    inf->setWordWrap(true);
    inf->setMaximumWidth(420);
    inf->setVisible(!spec.info.isEmpty());
    layout->addWidget(inf);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // One answer only, whatever ends the dialog.
    auto answered = std::make_shared<bool>(false);
    // The connections below each hold a copy of this function, so the flag is shared through a
    // pointer. It is set before done runs: whatever done sets off cannot answer a second time.
    auto answer = [done, answered](int index) {
        if (*answered)
            return;
        *answered = true;
        if (done)
            done(index);
    };
    // With no Escape button in the spec this is -1, and done gets -1 when the dialog is rejected.
    const int escape = spec.escapeIndex();
    // Added from last to first after the stretch, so button 0 ends up at the trailing end: three
    // buttons stand as 2, 1, 0. The object name and the answer keep the index from the spec.
    for (int i = int(spec.buttons.size()) - 1; i >= 0; --i) {
        const ConfirmSpec::Button& b = spec.buttons[i];
        auto* button = new QPushButton(b.title, dlg);
        button->setObjectName(QStringLiteral("button%1").arg(i));
        // Return presses only a Default button; no button takes Return by
        // having the focus.
        button->setAutoDefault(false);
        button->setDefault(b.role == ConfirmSpec::Default);
        row->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, dlg, [dlg, answer, i] {
            // The index goes out first. Ending with Accepted, even for the Escape button, keeps a
            // click from also emitting rejected.
            answer(i);
            dlg->done(QDialog::Accepted);
        });
    }
    layout->addLayout(row);
    // Escape and the window's close button reject the dialog.
    QObject::connect(dlg, &QDialog::rejected, dlg, [answer, escape] { answer(escape); });
    dlg->open();
}

// done gets the configured printer and draws on it before returning; it is not called after a
// cancel.
void DialogPrompts::print(int pageCount, QWidget* window, std::function<void(QPrinter&)> done)
{
    // The printer outlives the dialog, which may still be closing when the
    // pages are drawn.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto* dlg = new QPrintDialog(printer.get(), window);
    // Without a known page count there are no limits to set, and the choice of a page range is
    // switched off below.
    if (pageCount > 0)
        dlg->setMinMax(1, pageCount);
    dlg->setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 0);
    dlg->setOption(QAbstractPrintDialog::PrintSelection, false);
    // Used by both ways of showing the dialog. Its share in the printer keeps that alive until the
    // drawing is over.
    auto finished = [printer, done = std::move(done)](int result) {
        if (result == QDialog::Accepted && done)
            done(*printer);
    };
    if (window) {
        dlg->setWindowModality(Qt::WindowModal);
        QObject::connect(dlg, &QDialog::finished, dlg, [dlg, finished](int result) {
            // The dialog is still emitting its signal, so it can only be deleted once control is
            // back in the event loop.
            dlg->deleteLater();
            finished(result);
        });
        dlg->open();
        return;
    }
    dlg->setWindowModality(Qt::ApplicationModal);
    // As in runPanel, the dialog may vanish during exec(); deleting through the guard then does
    // nothing. The pages are drawn after the dialog is gone.
    QPointer<QPrintDialog> guard(dlg);
    const int result = dlg->exec();
    delete guard.data();
    finished(result);
}

// Shows a menu and returns at once. The actions run later, so each holds its own copy of the path.
// Without an anchor there is no place for the menu, and nothing happens.
void DialogPrompts::share(const QString& path, QWidget* anchor)
{
    if (!anchor)
        return;
    auto* menu = new QMenu(anchor);
    menu->setObjectName(QStringLiteral("share"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    Workspace& ws = Workspace::instance();

    QMenu* with = menu->addMenu(QCoreApplication::translate("Prompts", "Birlikte Aç"));
    with->setObjectName(QStringLiteral("openWith"));
    // The program's own desktop entry, skipped in the loop so that it does not offer to open the
    // file in itself.
    const QString self = QStringLiteral(KIVORA_APP_ID ".desktop");
    for (const Workspace::App& app : ws.appsFor(QStringLiteral("application/pdf"))) {
        if (app.id == self)
            continue;
        QAction* a = with->addAction(app.name);
        a->setData(app.id);
        // The id is copied into the action, because app refers to an entry of a list that is gone
        // once the loop ends.
        QObject::connect(a, &QAction::triggered, menu,
                         [id = app.id, path] { Workspace::instance().openWith(id, {path}); });
    }
    // With no other application found the submenu stays in the menu but cannot be opened.
    with->menuAction()->setEnabled(!with->isEmpty());

    QAction* reveal = menu->addAction(QCoreApplication::translate("Prompts", "Dosya Yöneticisinde Göster"));
    reveal->setObjectName(QStringLiteral("reveal"));
    QObject::connect(reveal, &QAction::triggered, menu, [path] { Workspace::instance().reveal({path}); });
    // Without a way to send mail the entry is left out, not greyed.
    if (ws.canMail()) {
        QAction* mail = menu->addAction(QCoreApplication::translate("Prompts", "E-posta ile Gönder"));
        mail->setObjectName(QStringLiteral("mail"));
        QObject::connect(mail, &QAction::triggered, menu, [path] { Workspace::instance().mailAttachment(path); });
    }
    QAction* copy = menu->addAction(QCoreApplication::translate("Prompts", "Yolu Kopyala"));
    copy->setObjectName(QStringLiteral("copyPath"));
    QObject::connect(copy, &QAction::triggered, menu, [path] {
        if (QClipboard* c = QGuiApplication::clipboard())
            c->setText(path);
    });

    // Below the anchor, from its leading edge (right to left: the menu's
    // right edge on the anchor's).
    const bool rtl = anchor->isRightToLeft();
    QPoint at = anchor->mapToGlobal(QPoint(rtl ? anchor->width() : 0, anchor->height()));
    // The menu has no real width before it is shown, so its size hint stands in. For an anchor 100
    // wide and a menu 180 wide, the menu starts 80 to the left of the anchor.
    if (rtl)
        at.rx() -= menu->sizeHint().width();
    menu->popup(at);
}

// --- what a service need not answer itself ---

void Prompts::savePdfOrCancel(const QString& name, QWidget* window, std::function<void(std::optional<QString>)> done)
{
    // Built on savePdf, so done gets paths here and never nullopt. A service whose user can cancel
    // must override this for callers to hear of it.
    savePdf(name, window, [done = std::move(done)](const QString& path) {
        if (done)
            done(path);
    });
}

// Prints nothing and never calls done.
void Prompts::print(int, QWidget*, std::function<void(QPrinter&)>) {}

void Prompts::share(const QString&, QWidget*) {}

// The same answer as a cancelled colour dialog.
std::optional<QColor> Prompts::color(const QColor&, QWidget*) { return std::nullopt; }

// Blocks until the dialog closes. QColorDialog returns an invalid colour for a cancel, which
// becomes nullopt; a fully transparent colour is valid and is returned as a choice.
std::optional<QColor> DialogPrompts::color(const QColor& initial, QWidget* window)
{
    const QColor chosen = QColorDialog::getColor(initial, window, QString(),
                                                 QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void DialogPrompts::openFile(const QString& message, const QString& prompt, const QStringList& mimeTypes,
                             QWidget* window, std::function<void(const QString&)> done)
{
    QFileDialog* dlg = makeOpenDialog(message, prompt, mimeTypes, QFileDialog::ExistingFile, window);
    runPanel(dlg, window, [done = std::move(done)](const QStringList& files) {
        if (done)
            done(files.first());
    });
}

// --- the namespaces ---

namespace PasswordPrompt {

// The file is named only when the password is first asked for, without its folder: "/a/b.pdf"
// shows as "b.pdf". After a wrong password the path is not used.
QString message(const QString& path, bool wrong)
{
    if (wrong)
        return QCoreApplication::translate("PasswordPrompt", "Parola yanlış. Yeniden dene.");
    return QCoreApplication::translate("PasswordPrompt", "“%1” parolalı").arg(QFileInfo(path).fileName());
}

// Asks once per call and does not check the password. A caller that wants another try calls again
// with `wrong` set.
std::optional<QString> ask(const QString& path, bool wrong) { return Prompts::instance().password(path, wrong); }

std::optional<QString> text(const QString& title, const QString& info, const QString& initial, bool multiline)
{
    return Prompts::instance().text(title, info, initial, multiline);
}

} // namespace PasswordPrompt

namespace SavePanel {

// With the built-in dialogs a cancel goes unreported here; a caller that has to know uses
// pdfOrCancel.
void pdf(const QString& name, QWidget* window, std::function<void(const QString&)> done)
{
    Prompts::instance().savePdf(name, window, std::move(done));
}

void pdfOrCancel(const QString& name, QWidget* window, std::function<void(std::optional<QString>)> done)
{
    Prompts::instance().savePdfOrCancel(name, window, std::move(done));
}

void folder(const QString& message, QWidget* window, std::function<void(const QString&)> done)
{
    Prompts::instance().folder(message, window, std::move(done));
}

} // namespace SavePanel

namespace OpenPanel {

// The built-in dialogs call done only for a selection that is not empty, so cancelling leaves the
// caller uncalled.
void files(const QString& message, const QString& prompt, const QStringList& mimeTypes, QWidget* window,
           std::function<void(const QStringList&)> done)
{
    Prompts::instance().openFiles(message, prompt, mimeTypes, window, std::move(done));
}

void file(const QString& message, const QString& prompt, const QStringList& mimeTypes, QWidget* window,
          std::function<void(const QString&)> done)
{
    Prompts::instance().openFile(message, prompt, mimeTypes, window, std::move(done));
}

// Turns MIME types into the pattern list of a name filter, separated by spaces. A type the
// database does not know adds nothing, so the result can be empty.
QString filterFor(const QStringList& mimeTypes)
{
    QMimeDatabase db;
    QStringList patterns;
    auto addType = [&](const QMimeType& t) {
        for (const QString& p : t.globPatterns()) {
            // File names can be case-sensitive, so each pattern goes in twice: "*.png" gives
            // "*.png *.PNG". Types may share patterns, and the check keeps each one single.
            for (const QString& v : {p.toLower(), p.toUpper()})
                if (!patterns.contains(v))
                    patterns << v;
        }
    };
    for (const QString& name : mimeTypes) {
        if (name.endsWith(QLatin1String("/*"))) {
            const QString prefix = name.left(name.size() - 1);
            for (const QMimeType& t : db.allMimeTypes())
                if (t.name().startsWith(prefix))
                    addType(t);
        } else {
            const QMimeType t = db.mimeTypeForName(name);
            if (t.isValid())
                addType(t);
        }
    }
    return patterns.join(QLatin1Char(' '));
}

} // namespace OpenPanel
