/*
 * Builds a settings page as a column of cards and reaches the desktop through DesktopSettings,
 * whose implementation can be swapped at run time. The constructor copies the desktop's answers
 * into members and then fills the labels and controls from those copies. A press of the
 * default-program button goes through a callback: defaultPressed() asks for the change,
 * refreshDefault() reads the answers again and showDefault() writes them to the widgets. The
 * switch acts on the desktop directly, and the signature count follows a signal of the shared
 * signature store.
 */
#include "GeneralSettings.h"

#include "DefaultPDF.h"
#include "LanguagePicker.h"
#include "QuickActions.h"

#include "Signatures/Signatures.h"
#include "UiKit/Card.h"
#include "UiKit/IconBadge.h"
#include "UiKit/Labels.h"
#include "UiKit/Theme.h"
#include "UiKit/ToggleSwitch.h"
#include "Workbench/WindowRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The desktop's own: the installed launchers and GIO's default handler.
class RealDesktopSettings : public DesktopSettings {
public:
    bool quickActionsInstalled() override { return QuickActions::isInstalled(); }
    void installQuickActions() override { QuickActions::install(); }
    void removeQuickActions() override { QuickActions::remove(); }
    bool isDefaultPdf() override { return DefaultPDF::isDefault(); }
    QString defaultPdfName() override { return DefaultPDF::currentName(); }
    QString viewerName() override { return DefaultPDF::viewerName(); }
    void setDefaultPdf(bool viewer, std::function<void(std::optional<QString>)> done) override
    {
        DefaultPDF::set(viewer, std::move(done));
    }
};

// While this is null, instance() falls back to the real desktop. Nothing here deletes or clears a
// replacement, so it has to outlive the calls that can still reach it.
DesktopSettings* g_settings = nullptr;

const QString product = QStringLiteral("Kivora");

// The secondary colour comes from the parent's palette as it is during this call. Pass false for a
// label that gets a colour of its own afterwards.
QLabel* textLabel(const QString& text, double points, QWidget* parent, bool secondary = true)
{
    auto* l = new LeadingLabel(text, parent);
    l->setFont(Theme::font(points));
    // A QLabel guesses the format by default; as plain text, a program name with angle brackets in
    // it is shown letter by letter.
    l->setTextFormat(Qt::PlainText);
    if (secondary)
        Theme::setTextColor(l, Theme::secondary(parent->palette()));
    return l;
}

// Hands back the one label of the row that callers rewrite later. It belongs to the row, and the
// row to the card, so callers don't delete it.
struct Header {
    QLabel* subtitle;
};

// The first row of a card: badge, title over subtitle, then the trailing
// control (when there is one) at the far edge.
Header addHeader(Card* card, const QString& symbol, const QColor& color, const QString& title, const QString& subtitle,
                 QWidget* trailing)
{
    auto* row = new QWidget(card);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    h->addWidget(new IconBadge(symbol, color, 28, row), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* t = new LeadingLabel(title, row, false);
    t->setTextFormat(Qt::PlainText);
    t->setFont(Theme::font(13, QFont::DemiBold));
    texts->addWidget(t);
    QLabel* sub = textLabel(subtitle, 11.5, row);
    texts->addWidget(sub);
    // The texts take all the spare width, which is what pushes the trailing control to the far
    // edge.
    h->addLayout(texts, 1);
    if (trailing) {
        // The switch and the manage button are made without a parent; from here on the row owns
        // them.
        trailing->setParent(row);
        h->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    card->addWidget(row);
    return {sub};
}

} // namespace

DesktopSettings& DesktopSettings::instance()
{
    // Made on the first call, even when a replacement is set by then. The replacement is looked up
    // at each call, so a swap counts from the next call on.
    static RealDesktopSettings real;
    return g_settings ? *g_settings : real;
}

void DesktopSettings::setInstance(DesktopSettings* settings) { g_settings = settings; }

// The test for emptiness comes after the removal: "Files.app" gives "Files", while both an empty
// name and a bare ".app" give the dash.
QString GeneralSettings::displayName(const QString& name)
{
    QString n = name;
    n.remove(QStringLiteral(".app"));
    return n.isEmpty() ? QStringLiteral("—") : n;
}

// The order matters: the members are read before the widgets that show them are made, and
// showDefault() and showSignatureCount() run only once their labels exist, because they use those
// pointers unchecked.
GeneralSettings::GeneralSettings(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("generalSettings"));
    setFont(Theme::font(12.5));
    DesktopSettings& desktop = DesktopSettings::instance();
    // Read once: the tab shows the desktop as it was when it opened, and
    // again only after its own changes.
    m_quick = desktop.quickActionsInstalled();
    m_pdfApp = displayName(desktop.defaultPdfName());
    m_isDefault = desktop.isDefaultPdf();

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addWidget(new LanguagePicker(this));

    // File-manager actions.
    auto* quickCard = new Card(this);
    quickCard->setObjectName(QStringLiteral("quickActionsCard"));
    m_switch = new ToggleSwitch;
    m_switch->setObjectName(QStringLiteral("quickActionsSwitch"));
    m_switch->setAccessibleName(tr("Dosya Yöneticisi Eylemleri"));
    m_switch->setChecked(m_quick);
    addHeader(quickCard, QStringLiteral("contextualmenu.and.cursorarrow"), Theme::teal(),
              tr("Dosya Yöneticisi Eylemleri"), tr("PDF'e sağ tıkla: Kivora ile Birleştir, Sıkıştır, Metni Tanı"),
              m_switch);
    quickCard->addWidget(textLabel(tr("KDE, GNOME Dosyalar (Betikler) ve Nemo'nun sağ tık menüsünde görünür. Bunlar "
                                      "~/.local/share içindeki küçük dosyalardır; kapatınca silinir."),
                                   11, quickCard));
    // Connected after the initial state is set: opening the window installs
    // or removes nothing.
    connect(m_switch, &QAbstractButton::toggled, this, &GeneralSettings::quickToggled);
    stack->addWidget(quickCard);

    // The default program for PDF files.
    auto* pdfCard = new Card(this);
    pdfCard->setObjectName(QStringLiteral("defaultPdfCard"));
    // The subtitle starts empty; showDefault() fills it once the button and the note label are
    // there as well.
    m_current = addHeader(pdfCard, QStringLiteral("doc.richtext"), Theme::blue(),
                          tr("PDF'ler için varsayılan uygulama"), QString(), nullptr)
                    .subtitle;
    m_current->setObjectName(QStringLiteral("defaultPdfCurrent"));
    m_defaultButton = new QPushButton(pdfCard);
    m_defaultButton->setObjectName(QStringLiteral("defaultPdfButton"));
    // In a dialog a push button can become the default by itself. With both properties off, Return
    // pressed in another field doesn't change the desktop's PDF program.
    m_defaultButton->setDefault(false);
    m_defaultButton->setAutoDefault(false);
    connect(m_defaultButton, &QPushButton::clicked, this, &GeneralSettings::defaultPressed);
    pdfCard->addWidget(m_defaultButton);
    pdfCard->addWidget(textLabel(tr("%1, PDF'lerde “Birlikte Aç” menüsünde her zaman görünür. Varsayılan uygulama "
                                    "yalnızca sen bu düğmeye basarsan değişir.")
                                     .arg(product),
                                 11, pdfCard));
    m_noteLabel = textLabel(QString(), 11, pdfCard, false);
    m_noteLabel->setObjectName(QStringLiteral("defaultPdfNote"));
    Theme::setTextColor(m_noteLabel, Theme::orange());
    pdfCard->addWidget(m_noteLabel);
    stack->addWidget(pdfCard);
    showDefault();

    // Saved signatures.
    auto* signCard = new Card(this);
    signCard->setObjectName(QStringLiteral("signaturesCard"));
    auto* manage = new QPushButton(tr("Yönet…"));
    manage->setObjectName(QStringLiteral("signaturesManage"));
    manage->setAutoDefault(false);
    // The registry is looked up at the click, not when the page is made; without one the click
    // does nothing.
    connect(manage, &QPushButton::clicked, this, [] {
        if (WindowRegistry* windows = WindowRegistry::instance())
            windows->showSignaturePad(windows->key());
    });
    m_signatures =
        addHeader(signCard, QStringLiteral("signature"), Theme::navy(), tr("İmzalar"), QString(), manage).subtitle;
    m_signatures->setObjectName(QStringLiteral("signaturesCount"));
    // The store outlives this page; with the page as receiver, Qt drops the connection when the
    // page is destroyed.
    connect(&Signatures::shared(), &Signatures::itemsChanged, this, &GeneralSettings::showSignatureCount);
    // The signal reports later changes only, so the first count is written by hand.
    showSignatureCount();
    stack->addWidget(signCard);

    // Privacy.
    auto* privacy = new Card(this);
    privacy->setObjectName(QStringLiteral("privacyCard"));
    addHeader(privacy, QStringLiteral("lock.shield"), Theme::green(), tr("Gizlilik"),
              tr("Belgelerin hiçbir sunucuya gönderilmez. OCR, sıkıştırma ve şifreleme tamamen bu bilgisayarda "
                 "yapılır; tek ağ isteği güncelleme denetimidir."),
              nullptr);
    stack->addWidget(privacy);
    // Takes the height left over, so the cards keep their size and stay at the top.
    stack->addStretch(1);
}

// Takes the switch's position as the new state and doesn't ask the desktop again afterwards.
void GeneralSettings::quickToggled(bool on)
{
    m_quick = on;
    if (on)
        DesktopSettings::instance().installQuickActions();
    else
        DesktopSettings::instance().removeQuickActions();
}

// The flag chooses the direction: when Kivora is the default, true is passed and the viewer gets
// the files back; otherwise false makes Kivora the default. It is the same flag that chose the
// button's text, so the press does what the button says.
void GeneralSettings::defaultPressed()
{
    // The answer may come after the page is gone; the pointer is null by then and the answer is
    // dropped.
    QPointer<GeneralSettings> self(this);
    DesktopSettings::instance().setDefaultPdf(m_isDefault, [self](std::optional<QString> message) {
        if (self)
            self->refreshDefault(std::move(message));
    });
}

// Reads the desktop again with or without a message, so the labels show what is in force and not
// what was asked for. A success brings no message and so clears an earlier note.
void GeneralSettings::refreshDefault(std::optional<QString> message)
{
    DesktopSettings& desktop = DesktopSettings::instance();
    m_note = std::move(message);
    m_pdfApp = displayName(desktop.defaultPdfName());
    m_isDefault = desktop.isDefaultPdf();
    showDefault();
}

void GeneralSettings::showDefault()
{
    m_current->setText(tr("Şu an: %1").arg(m_pdfApp));
    Theme::setTextColor(m_current, m_isDefault ? Theme::green() : Theme::secondary(palette()));
    if (m_isDefault) {
        // Asked only here, as only giving the default back needs a viewer's name; without one the
        // button gets a general text.
        const QString viewer = DesktopSettings::instance().viewerName();
        m_defaultButton->setText(viewer.isEmpty() ? tr("PDF görüntüleyiciye geri ver")
                                                  : tr("%1 uygulamasına geri ver").arg(viewer));
    } else {
        m_defaultButton->setText(tr("%1 olsun").arg(product));
    }
    m_noteLabel->setText(m_note.value_or(QString()));
    // Depends on whether there is a message at all, so the row takes no room after a success.
    m_noteLabel->setVisible(m_note.has_value());
}

void GeneralSettings::showSignatureCount()
{
    // The count is used twice below: as a number it picks the plural form of the translation, and
    // as text it fills %1 with the locale's digit grouping, so 1200 reads "1,200" in US English.
    const qsizetype n = Signatures::shared().items().size();
    m_signatures->setText(
        tr("%1 kayıtlı imza · yalnızca bu bilgisayarda", nullptr, int(n)).arg(QLocale().toString(qlonglong(n))));
}
