#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// A question with buttons: a message, an informative text and the buttons
// in order of importance (the first is the main answer). The dialog lays
// them out with the first at the trailing end. Every button is plain unless
// given a role: Return presses only a Default button (there may be none, so
// that Return confirms nothing), Escape and closing the dialog answer the
// Escape button.
struct ConfirmSpec {
    enum Role { Plain, Default, Escape };
    struct Button {
        QString title;
        Role role = Plain;
        bool destructive = false;
    };
    QString message;
    QString info;
    QList<Button> buttons;

    // The index answered by Escape; -1 when no button has that role.
    int escapeIndex() const;
};

// The small dialogs of the document core, behind one replaceable service so
// that tests (and scripted runs) can answer them. The default service shows
// real dialogs.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The installed service, or the dialogs when none is installed.
    static Prompts& instance();
    // Installs `prompts` (not owned); nullptr puts the dialogs back.
    static void setInstance(Prompts* prompts);

    // Modal: blocks and returns the answer; none when cancelled.
    virtual std::optional<QString> password(const QString& path, bool wrong) = 0;
    virtual std::optional<QString> text(const QString& title, const QString& info, const QString& initial,
                                        bool multiline) = 0;
    // Panels: a sheet on `window`, or modal without one. `done` runs on the
    // main thread, only when the user confirms.
    virtual void savePdf(const QString& name, QWidget* window, std::function<void(const QString&)> done) = 0;
    virtual void folder(const QString& message, QWidget* window, std::function<void(const QString&)> done) = 0;
    // Several existing files whose types are among `mimeTypes` ("image/*"
    // stands for every image type), in the order chosen.
    virtual void openFiles(const QString& message, const QString& prompt, const QStringList& mimeTypes, QWidget* window,
                           std::function<void(const QStringList&)> done) = 0;

    // An alert with one button; blocks until answered. Texts are shown as
    // plain text. The default answers nothing (stand-ins for tests record it).
    virtual void alert(const QString& message, const QString& info, QWidget* window);
    // A question: a sheet on `window`, or modal without one. `done` runs
    // exactly once, on the main thread, with the index of the button
    // pressed (Escape and closing give spec.escapeIndex()). The default
    // answers escapeIndex() at once.
    virtual void confirm(const ConfirmSpec& spec, QWidget* window, std::function<void(int)> done);
    // The PDF save panel reporting a cancel as well: `done` gets the chosen
    // path, or none when the user cancelled. Without an override of its own
    // a service answers through savePdf() and never reports a cancel.
    virtual void savePdfOrCancel(const QString& name, QWidget* window,
                                 std::function<void(std::optional<QString>)> done);
    // The print dialog for a document of `pageCount` pages: a sheet on
    // `window`, or modal without one. `done` gets the printer, set up as the
    // user chose, only when the user confirms; it is valid during the call.
    // The default prints nothing.
    virtual void print(int pageCount, QWidget* window, std::function<void(QPrinter&)> done);
    // Offers the file to other programs (open with, show in the file
    // manager, e-mail, copy the path) in a menu below `anchor`. The default
    // offers nothing.
    virtual void share(const QString& path, QWidget* anchor);
    // One existing file of those types. By default the first of openFiles().
    virtual void openFile(const QString& message, const QString& prompt, const QStringList& mimeTypes, QWidget* window,
                          std::function<void(const QString&)> done);
    // A colour, its opacity editable too; modal, blocks until answered. None
    // when cancelled. The default answers none.
    virtual std::optional<QColor> color(const QColor& initial, QWidget* window);
};

// The real dialogs (QtWidgets).
class DialogPrompts : public Prompts {
public:
    std::optional<QString> password(const QString& path, bool wrong) override;
    std::optional<QString> text(const QString& title, const QString& info, const QString& initial,
                                bool multiline) override;
    void savePdf(const QString& name, QWidget* window, std::function<void(const QString&)> done) override;
    void folder(const QString& message, QWidget* window, std::function<void(const QString&)> done) override;
    void openFiles(const QString& message, const QString& prompt, const QStringList& mimeTypes, QWidget* window,
                   std::function<void(const QStringList&)> done) override;
    void alert(const QString& message, const QString& info, QWidget* window) override;
    void confirm(const ConfirmSpec& spec, QWidget* window, std::function<void(int)> done) override;
    void savePdfOrCancel(const QString& name, QWidget* window,
                         std::function<void(std::optional<QString>)> done) override;
    void print(int pageCount, QWidget* window, std::function<void(QPrinter&)> done) override;
    void share(const QString& path, QWidget* anchor) override;
    void openFile(const QString& message, const QString& prompt, const QStringList& mimeTypes, QWidget* window,
                  std::function<void(const QString&)> done) override;
    std::optional<QColor> color(const QColor& initial, QWidget* window) override;
};

// Keeps `prompts` installed for its lifetime (tests).
class ScopedPrompts {
public:
    explicit ScopedPrompts(Prompts* prompts) { Prompts::setInstance(prompts); }
    ~ScopedPrompts() { Prompts::setInstance(nullptr); }
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;
};

namespace PasswordPrompt {
// Asks for the password of the locked PDF at `path`; `wrong` when an earlier
// answer was refused. The typed text (possibly empty), none on cancel.
std::optional<QString> ask(const QString& path, bool wrong);
// Asks for a line (or, multiline, a block) of text; none on cancel.
std::optional<QString> text(const QString& title, const QString& info, const QString& initial, bool multiline);
// The message line of ask().
QString message(const QString& path, bool wrong);
}

namespace SavePanel {
// Where to save a PDF, suggesting `name`: a file name, or a path whose
// folder the panel opens in (without one, the folder saved into last).
void pdf(const QString& name, QWidget* window, std::function<void(const QString&)> done);
// The same, with `done` getting none when the user cancels.
void pdfOrCancel(const QString& name, QWidget* window, std::function<void(std::optional<QString>)> done);
// The folder a save panel suggesting `name` opens in.
QString suggestedFolder(const QString& name);
// `name` in the folder of the file `beside`, for a panel to open there; the
// bare name when there is no such file ("").
QString nameBeside(const QString& beside, const QString& name);
// A folder (with a message and the button "Seç").
void folder(const QString& message, QWidget* window, std::function<void(const QString&)> done);
}

namespace OpenPanel {
// Existing files to open or insert.
void files(const QString& message, const QString& prompt, const QStringList& mimeTypes, QWidget* window,
           std::function<void(const QStringList&)> done);
// One existing file.
void file(const QString& message, const QString& prompt, const QStringList& mimeTypes, QWidget* window,
          std::function<void(const QString&)> done);
// A file-dialog filter accepting the MIME types (patterns in both cases).
QString filterFor(const QStringList& mimeTypes);
}
