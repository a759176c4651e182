/*
 * Turns text commands from the session bus into actions on windows and the key document, then
 * reports the result as a JSON file. A signal passes through received() and deliver(), which
 * checks the sender's user id and appends to a shared queue; drain() takes one command per turn of
 * the event loop and hands it to runNow(). Commands stay queued while a file opens, a modal dialog
 * is up or a document is held. run() skips both the queue and the user check. installIfEnabled()
 * must come after the application object exists, since the listener and the timers hang on it.
 */
#include "TestHook.h"

#include "AppServices.h"
#include "FindInDocument.h"
#include "QuickActions.h"
#include "WindowManager.h"

#include "Document/DocActions.h"
#include "Document/DocModel.h"
#include "Operations/Find.h"
#include "Platform/Defaults/Defaults.h"
#include "Platform/Pdf/Pdf.h"
#include "Platform/TestGate/TestGate.h"
#include "Signatures/Signatures.h"
#include "Workbench/ToolKind.h"
#include "Workbench/WindowRegistry.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <cmath>
#include <unistd.h>

namespace {

// Set once by installIfEnabled() and owned by the application object; being non-null is what makes
// a second install do nothing.
TestHook* g_listener = nullptr;
// Commands not yet started, oldest first. A command that has to wait stays at the head, and
// deliver() relies on that to know a drain is already pending.
QStringList g_queued;

// Falls back for text that is no whole number and for values outside int: "3000000000" fits a long
// long but would be cut by the cast, so it gives the fallback.
int wholeOr(const QString& text, int fallback)
{
    const std::optional<long long> n = Strict::integer(text);
    if (!n || *n < INT_MIN || *n > INT_MAX)
        return fallback;
    return int(*n);
}

// Null when there is no registry yet or it is of another class, so callers test the result before
// use.
WindowManager* manager() { return dynamic_cast<WindowManager*>(WindowRegistry::instance()); }

// These names go into the state file as they stand, so a driver compares against them; changing
// one changes the file's format.
QString className(const PdfAnnotation& a)
{
    if (dynamic_cast<const RedactionMark*>(&a))
        return QStringLiteral("RedactionMark");
    if (dynamic_cast<const StampAnnotation*>(&a))
        return QStringLiteral("StampAnnotation");
    return QStringLiteral("PDFAnnotation");
}

// Counts characters as a reader sees them, not UTF-16 units: "e" followed by a combining accent
// has size 2 but counts as 1. The finder returns -1 past the end, which stops the loop; empty text
// gives 0.
int graphemes(const QString& text)
{
    int n = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        ++n;
    return n;
}

// The widget a top-level window belongs to.
QWidget* widgetOf(QWindow* window)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// A widget's title may hold Qt's "[*]" placeholder for the modified mark, which is removed so that
// the title reads the same whether or not the document has changes. A window without a widget
// gives its own title.
QString titleOf(QWindow* window)
{
    QWidget* w = widgetOf(window);
    QString t = w ? w->windowTitle() : window->title();
    t.remove(QStringLiteral("[*]"));
    return t;
}

// The delay lets work that a command left to the event loop show up in the state. The state is
// read when the timer fires, so it also reflects commands run in the meantime.
void scheduleDump()
{
    QTimer::singleShot(300, qApp, [] { TestHook::dump(); });
}

void runNow(const QString& command);

// A document held by a worker (a save, a search).
bool anyHeld()
{
    if (WindowManager* wm = manager())
        for (DocWindow* w : wm->documentWindows())
            if (w->model()->isHeld())
                return true;
    return false;
}

// Commands wait while a modal dialog is up, a worker holds a document or a
// file is being opened, and a close waits for a save.
void drain()
{
    if (g_queued.isEmpty())
        return;
    // The wait ends with the opening itself, not by polling. drain() is then started from a fresh
    // turn of the event loop, outside the callback, and checks all its conditions again.
    if (WindowManager* wm = manager(); wm && wm->pendingOpens() > 0) {
        wm->afterOpening(qApp, [] { QTimer::singleShot(0, qApp, drain); });
        return;
    }
    // Polled every 200 ms. The command is still in the queue here, so a new arrival makes the size
    // at least 2 and deliver() starts no second drain.
    if (QApplication::activeModalWidget() || anyHeld()) {
        QTimer::singleShot(200, qApp, drain);
        return;
    }
    // Taken out before it runs: a command may open a dialog with its own event loop, and a drain
    // started from there must not find the same command again.
    const QString next = g_queued.takeFirst();
    runNow(next);
    // The next command gets its own turn, so that whatever this one started (an opening, a dialog,
    // a save) is seen by the checks above.
    if (!g_queued.isEmpty())
        QTimer::singleShot(0, qApp, drain);
}

// Asks again every 100 ms until the save is over. The QPointer turns null if the document goes
// away between two timers, which ends the chain.
void closeWhenSaved(QPointer<DocModel> model)
{
    if (!model)
        return;
    if (model->isSaving()) {
        QTimer::singleShot(100, qApp, [model] { closeWhenSaved(model); });
        return;
    }
    // Marks the document unchanged before closing; changes made since the last save are dropped.
    model->setDirty(false);
    if (WindowManager* wm = manager())
        if (DocWindow* w = wm->windowOf(model))
            w->closeNow();
}

void runNow(const QString& command)
{
    // Split at the first ":", empty pieces dropped.
    QString name = command, arg;
    const qsizetype colon = command.indexOf(QLatin1Char(':'));
    // Later colons belong to the argument: "ac:/tmp/a:b.pdf" gives "ac" and "/tmp/a:b.pdf".
    if (colon >= 0) {
        name = command.left(colon);
        arg = command.mid(colon + 1);
        // ":kapat" has nothing before the colon, so it becomes the command "kapat" without an
        // argument.
        if (name.isEmpty()) {
            name = arg;
            arg.clear();
        }
    }

    WindowRegistry* windows = WindowRegistry::instance();
    // Held weakly because a command can close the document it acts on. From here down, doc, pdf
    // and current may each be null; the branch for commands without a document guards those that
    // use doc directly.
    const QPointer<DocModel> doc = windows ? windows->key() : nullptr;
    const PdfDocumentPtr pdf = doc ? doc->doc() : nullptr;
    const PdfPagePtr current = pdf ? pdf->page(doc->currentPage()) : nullptr;

    if (name == QLatin1String("ac")) {
        if (windows && !arg.isEmpty()) {
            windows->open({arg});
            // The state once the file has opened (or failed to).
            windows->afterOpening(qApp, [] { scheduleDump(); });
            return;
        }
    } else if (name == QLatin1String("adres")) {
        if (!arg.isEmpty() && QUrl(arg).isValid())
            QuickActions::handle(arg);
    } else if (!doc &&
               (name == QLatin1String("sayfa") || name == QLatin1String("sec") || name == QLatin1String("sag") ||
                name == QLatin1String("sil") || name == QLatin1String("tasi") || name == QLatin1String("ekle") ||
                name == QLatin1String("arac") || name == QLatin1String("imza") || name == QLatin1String("vurgula") ||
                name == QLatin1String("not") || name == QLatin1String("form") || name == QLatin1String("karart") ||
                name == QLatin1String("ocr") || name == QLatin1String("kaydet") || name == QLatin1String("farkli") ||
                name == QLatin1String("kapat") || name == QLatin1String("bul"))) {
        // Needs a document; there is none.
    } else if (name == QLatin1String("sayfa")) {
        // Commands count pages from 1, the model from 0: "3" goes to index 2, and a missing or
        // unreadable number goes to the first page.
        doc->go(wholeOr(arg, 1) - 1);
    } else if (name == QLatin1String("sec")) {
        QSet<int> pages;
        // With 10 pages, "2,5,99" selects indexes 1 and 4. Without an argument the set stays
        // empty, which clears the selection.
        const int count = pdf ? pdf->pageCount() : 0;
        if (!arg.isEmpty())
            for (const QString& piece : arg.split(QLatin1Char(','))) {
                const std::optional<long long> n = Strict::integer(piece);
                // Only pages that exist.
                if (n && *n >= 1 && *n <= count)
                    pages.insert(int(*n - 1));
            }
        doc->setSelection(pages);
    } else if (name == QLatin1String("sag")) {
        doc->rotate(doc->targetPages(), 90);
    } else if (name == QLatin1String("sil")) {
        doc->deletePages(doc->targetPages());
    } else if (name == QLatin1String("tasi")) {
        doc->move(doc->targetPages(), wholeOr(arg, 1) - 1);
    } else if (name == QLatin1String("ekle")) {
        // The page count as index puts the new pages after the last one.
        if (!arg.isEmpty() && pdf)
            doc->insert({arg}, pdf->pageCount());
    } else if (name == QLatin1String("arac")) {
        if (const std::optional<Tool> tool = toolFromRaw(arg))
            doc->setTool(*tool);
    } else if (name == QLatin1String("imza")) {
        const std::optional<Signatures::Item> sig = Signatures::shared().current();
        // Leaving early still schedules the dump, so a driver waiting for a new state is not left
        // hanging.
        if (!current || !sig || sig->image.isNull())
            return scheduleDump();
        QList<double> numbers;
        for (const QString& piece : arg.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (const std::optional<double> v = Strict::number(piece)) {
                numbers.append(*v);
                continue;
            }
            // "nan" and "inf" name numbers no page has: nothing is placed.
            bool ok = false;
            const double v = piece.toDouble(&ok);
            if (ok && !std::isfinite(v))
                return scheduleDump();
        }
        // Missing numbers take the defaults: "100" places the stamp at x 100, y 120.
        const double x = numbers.value(0, 360), y = numbers.value(1, 120);
        const double w = std::max(1, sig->image.width());
        // The width is fixed at 150 and the height follows the picture: 300 by 100 pixels gives
        // 150 by 50.
        const QRectF rect(x, y, 150, 150 * sig->image.height() / w);
        doc->add(StampAnnotation::create(sig->image, rect), current);
    } else if (name == QLatin1String("vurgula")) {
        if (current && !arg.isEmpty()) {
            const PdfTextPage text = current->textPage();
            // The first exact match on the current page, upper and lower case distinguished;
            // without one nothing is highlighted.
            const qsizetype at = text.text().indexOf(arg, 0, Qt::CaseSensitive);
            if (at >= 0) {
                const PdfSelection selection = text.selection(int(at), int(arg.size()));
                if (!selection.isEmpty())
                    doc->highlight(selection);
            }
        }
    } else if (name == QLatin1String("not")) {
        if (current) {
            const PdfAnnotationPtr note = PdfAnnotation::create(PdfAnnotation::Kind::Text, QRectF(520, 760, 22, 22));
            note->setContents(arg);
            note->setColor(QColor::fromRgbF(1.0, 0.8, 0.0));
            note->setIconName(QStringLiteral("Comment"));
            doc->add(note, current);
        }
    } else if (name == QLatin1String("form")) {
        // Split at the first "=", so the value may hold more of them: "a=b=c" sets field "a" to
        // "b=c". Without "=" the field is set to empty text.
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const QString field = eq >= 0 ? arg.left(eq) : arg;
        const QString value = eq >= 0 ? arg.mid(eq + 1) : QString();
        for (int i = 0; pdf && i < pdf->pageCount(); ++i) {
            const PdfPagePtr page = pdf->page(i);
            // No stop at the first match: one field name may appear on several pages, and each
            // appearance gets the value.
            for (const PdfFormField& f : page->formFields())
                if (f.name == field)
                    doc->setFieldText(page, f, value);
        }
        doc->markDirty();
        doc->notePageChanged(nullptr);
    } else if (name == QLatin1String("karart") && pdf) {
        const QList<PDFOps::Hit> hits = PDFOps::find(
            *pdf, std::nullopt,
            {PDFOps::Pattern::tckn, PDFOps::Pattern::iban, PDFOps::Pattern::phone, PDFOps::Pattern::email});
        // This adds marks over the hits on all pages; applying them is a separate step that no
        // command here takes.
        for (const PDFOps::Hit& h : hits)
            if (const PdfPagePtr page = pdf->page(h.page))
                doc->add(RedactionMark::create(h.rect), page);
    } else if (name == QLatin1String("ocr")) {
        doc->runOCR();
    } else if (name == QLatin1String("kaydet")) {
        DocActions::saveDocument(doc);
    } else if (name == QLatin1String("farkli")) {
        // Written only inside the test folder.
        if (const std::optional<QString> target = TestGate::outputPath(arg)) {
            // The new path is set before saving because saveDocument() is given nothing but the
            // document; the document keeps that path afterwards.
            doc->setUrl(*target);
            DocActions::saveDocument(doc);
        }
    } else if (name == QLatin1String("kapat")) {
        closeWhenSaved(doc);
    } else if (name == QLatin1String("arac-ac")) {
        if (const std::optional<ToolKind> kind = ToolKinds::fromRaw(arg); kind && windows)
            windows->showTool(*kind, doc, {});
    } else if (name == QLatin1String("arac-dosya")) {
        // "kind|path" is split at the first bar. Without a path the tool opens with an empty file
        // list, and the key document is not passed on, unlike in "arac-ac".
        const qsizetype bar = arg.indexOf(QLatin1Char('|'));
        const QString raw = bar >= 0 ? arg.left(bar) : arg;
        const QString path = bar >= 0 ? arg.mid(bar + 1) : QString();
        if (const std::optional<ToolKind> kind = ToolKinds::fromRaw(raw); kind && windows)
            windows->showTool(*kind, nullptr, path.isEmpty() ? QStringList() : QStringList{path});
    } else if (name == QLatin1String("imzapenceresi")) {
        if (windows)
            windows->showSignaturePad(nullptr);
    } else if (name == QLatin1String("baslangic")) {
        if (windows)
            windows->ensureHome();
    } else if (name == QLatin1String("imzapaneli")) {
        if (windows)
            windows->showSignaturePad(doc);
    } else if (name == QLatin1String("ayarlar")) {
        AppServices::instance().showSettings();
    } else if (name == QLatin1String("bul")) {
        Finder::ask(doc);
    }
    scheduleDump();
}

} // namespace

// The process id in the name keeps several running instances from overwriting each other's state.
QString TestHook::stateFile()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime + QStringLiteral("/kivora-durum-") + QString::number(::getpid()) + QStringLiteral(".json");
}

void TestHook::installIfEnabled()
{
    if (g_listener || !TestGate::active())
        return;
    g_listener = new TestHook(qApp);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Empty service and path match any sender and object; the interface and member do the
    // filtering. The slot takes the whole message because received() needs the sender's bus name
    // to look up its user.
    bus.connect(QString(), QString(), Defaults::appId(), QStringLiteral("deneme"), g_listener,
                SLOT(received(QDBusMessage)));
    // A call answered by the bus comes after the subscription there: once
    // the state file exists, a driver's signals reach us.
    if (QDBusConnectionInterface* i = bus.interface())
        i->isServiceRegistered(bus.baseService());
    dump();
}

void TestHook::received(const QDBusMessage& message)
{
    const QList<QVariant> args = message.arguments();
    const QString command = args.isEmpty() ? QString() : args.first().toString();
    // The highest unsigned value, which belongs to no real user, stays in place when the bus
    // answers neither question below.
    unsigned uid = unsigned(-1);
    if (QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface()) {
        QDBusReply<uint> reply = bus->serviceUid(message.service());
        // A sender that has already left the bus (dbus-send sends and
        // ends) can no longer be asked about; its message is then taken as
        // the bus's own, and kept only when the bus runs as this user
        // (whose session bus lets no other user connect).
        if (!reply.isValid())
            reply = bus->serviceUid(QStringLiteral("org.freedesktop.DBus"));
        if (reply.isValid())
            uid = reply.value();
    }
    deliver(command, uid);
}

void TestHook::deliver(const QString& command, unsigned uid)
{
    if (!TestGate::sameUser(uid))
        return;
    g_queued.append(command);
    // Size 1 means the queue was empty, so no drain is waiting on it and one has to be started.
    if (g_queued.size() == 1)
        QTimer::singleShot(0, qApp, drain);
}

void TestHook::run(const QString& command) { runNow(command); }

QJsonObject TestHook::state()
{
    QJsonObject s;
    s.insert(QStringLiteral("imzaSayisi"), int(Signatures::shared().items().size()));
    s.insert(QStringLiteral("hizliEylem"), QuickActions::isInstalled());
    QJsonArray titles;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible() || w->type() == Qt::Popup || w->type() == Qt::ToolTip)
            continue;
        titles.append(titleOf(w));
    }
    s.insert(QStringLiteral("pencereler"), titles);
    qint64 front = 0;
    if (WindowManager* wm = manager()) {
        const QList<QWidget*> history = wm->activationHistory();
        // Walked from the end of the history to the first visible, titled window taller than 200
        // pixels; smaller ones are passed over. The id stays 0 when none fits.
        for (auto it = history.crbegin(); it != history.crend(); ++it) {
            QWidget* w = *it;
            QString title = w->windowTitle();
            title.remove(QStringLiteral("[*]"));
            if (w->isVisible() && w->height() > 200 && !title.isEmpty()) {
                front = qint64(w->winId());
                break;
            }
        }
    }
    s.insert(QStringLiteral("onPencere"), front);

    WindowRegistry* windows = WindowRegistry::instance();
    DocModel* doc = windows ? windows->key() : nullptr;
    // Without a key document the state ends here with four keys, so a driver must expect the
    // others to be absent.
    if (!doc)
        return s;
    const PdfDocumentPtr pdf = doc->doc();
    const int count = pdf ? pdf->pageCount() : 0;
    s.insert(QStringLiteral("dosya"), doc->url());
    // Here "sayfa" is the number of pages, while the command of that name goes to a page; the
    // current page is "gecerli", counted from 1 as in the commands.
    s.insert(QStringLiteral("sayfa"), count);
    s.insert(QStringLiteral("gecerli"), doc->currentPage() + 1);
    s.insert(QStringLiteral("degisti"), doc->isDirty());
    s.insert(QStringLiteral("arac"), rawValue(doc->tool()));
    s.insert(QStringLiteral("metinUzunlugu"), pdf ? graphemes(pdf->text()) : 0);
    QJsonArray annotations;
    for (const PdfAnnotationPtr& a : doc->allAnnotations()) {
        const QString subtype = a->subtype();
        // Entries read "subtype:class", with "?" for an empty subtype so that the part before the
        // colon is never missing.
        annotations.append((subtype.isEmpty() ? QStringLiteral("?") : subtype) + QLatin1Char(':') + className(*a));
    }
    s.insert(QStringLiteral("eklentiler"), annotations);
    s.insert(QStringLiteral("karartma"), doc->redactionCount());
    s.insert(QStringLiteral("mesaj"), doc->message().value_or(QString()));
    s.insert(QStringLiteral("mesgul"), doc->busy().value_or(QString()));
    QJsonArray turns;
    // count is 0 without a PDF, so pdf is not touched then. A page that cannot be had adds 0,
    // which keeps each position in the array equal to its page index.
    for (int i = 0; i < count; ++i) {
        const PdfPagePtr p = pdf->page(i);
        turns.append(p ? p->rotation() : 0);
    }
    s.insert(QStringLiteral("donmeler"), turns);
    return s;
}

void TestHook::dump()
{
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a driver reading
    // at any moment gets a whole state, old or new.
    QSaveFile f(stateFile());
    if (!f.open(QIODevice::WriteOnly))
        return;
    // Set before the content is written, so the document's path and messages are at no time
    // readable by other users.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(QJsonDocument(state()).toJson(QJsonDocument::Indented));
    f.commit();
}
