#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class ToggleSwitch;

// What the General tab reads and changes outside the application's own
// windows: the file-manager actions and the default program for PDF files.
// Replaceable, so that tests use a fake instead of the desktop.
class DesktopSettings {
public:
    virtual ~DesktopSettings() = default;

    static DesktopSettings& instance();
    static void setInstance(DesktopSettings* settings); // not owned; nullptr: the real one

    virtual bool quickActionsInstalled() = 0;
    virtual void installQuickActions() = 0;
    virtual void removeQuickActions() = 0;

    // Whether Kivora opens PDF files by default.
    virtual bool isDefaultPdf() = 0;
    // The name of the program that opens PDF files; empty when none does.
    virtual QString defaultPdfName() = 0;
    // The name of the viewer the default can be given back to; empty when
    // there is none.
    virtual QString viewerName() = 0;
    // Makes the viewer (`viewer` true) or Kivora the default; `done` gets
    // nothing on success, else the message to show.
    virtual void setDefaultPdf(bool viewer, std::function<void(std::optional<QString>)> done) = 0;
};

// The "Genel" tab: the interface language, then four cards: file-manager
// actions (a switch), the default PDF program (one button), the saved
// signatures and the privacy statement. What it shows of the desktop is
// read once when it is made and again only after its own changes.
class GeneralSettings : public QWidget {
    Q_OBJECT
public:
    explicit GeneralSettings(QWidget* parent = nullptr);

    // The state as shown.
    bool quick() const { return m_quick; }
    QString pdfApp() const { return m_pdfApp; }
    bool isDefault() const { return m_isDefault; }
    std::optional<QString> note() const { return m_note; }

    // The name shown for the default program: every ".app" removed, "—"
    // when there is none.
    static QString displayName(const QString& name);

private:
    void quickToggled(bool on);
    void defaultPressed();
    void refreshDefault(std::optional<QString> message);
    void showDefault();
    void showSignatureCount();

    bool m_quick = false;
    QString m_pdfApp;
    bool m_isDefault = false;
    std::optional<QString> m_note;

    ToggleSwitch* m_switch = nullptr;
    QLabel* m_current = nullptr;
    QPushButton* m_defaultButton = nullptr;
    QLabel* m_noteLabel = nullptr;
    QLabel* m_signatures = nullptr;
};
