/*
 * Shows the updater's state as a status row, a release panel and a switch, and passes clicks back
 * to the updater. The constructor builds the fixed widgets and ends in retranslate(), which sets
 * the fixed texts and then calls refresh(). From then on refresh() is the one place that reads the
 * updater: its state and last-check signals, showing the tab, and locale or direction changes all
 * lead there. Only the note labels are created and destroyed along the way, once per refresh.
 */
#include "UpdateSettings.h"

#include "Update/Core/Updater.h"

#include "Platform/Locale/LocaleFormat.h"
#include "UiKit/Brand.h"
#include "UiKit/IconBadge.h"
#include "UiKit/Theme.h"
#include "UiKit/ToggleSwitch.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A rounded panel filled with one colour.
class Panel : public QWidget {
public:
    // The fill is a function, not a colour, and is called at each paint with the panel itself, so
    // a colour taken from the widget's palette follows a palette change without being set again.
    Panel(std::function<QColor(const QWidget*)> fill, QWidget* parent) : QWidget(parent), m_fill(std::move(fill)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 12, 12);
        p.fillPath(path, m_fill(this));
    }

private:
    std::function<QColor(const QWidget*)> m_fill;
};

QLabel* plainLabel(QWidget* parent, double points, QFont::Weight weight = QFont::Normal, bool secondary = false)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Theme::font(points, weight));
    // The secondary colour is worked out once, from the palette the label has when it is created.
    if (secondary)
        Theme::setTextColor(l, Theme::secondary(l->palette()));
    return l;
}

// Colours the active and inactive groups only, so a disabled button keeps the style's own look.
void makeProminent(QPushButton* b)
{
    QPalette p = b->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Button, Theme::blue());
        p.setColor(g, QPalette::ButtonText, Qt::white);
    }
    b->setPalette(p);
}

} // namespace

UpdateSettings::UpdateSettings(Updater& updater, QWidget* parent) : QWidget(parent), m_updater(&updater)
{
    setObjectName(QStringLiteral("updateSettings"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(14);

    // The status row.
    m_statusRow = new Panel([](const QWidget* w) { return Theme::primary(0.05, w->palette()); }, this);
    m_statusRow->setObjectName(QStringLiteral("updateStatusRow"));
    auto* row = new QHBoxLayout(m_statusRow);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);
    row->addWidget(new IconBadge(QStringLiteral("arrow.triangle.2.circlepath"), Theme::turquoise(), 30, m_statusRow));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_version = plainLabel(m_statusRow, 13, QFont::DemiBold);
    m_status = plainLabel(m_statusRow, 11.5, QFont::Normal, true);
    m_status->setWordWrap(true);
    texts->addWidget(m_version);
    texts->addWidget(m_status);
    row->addLayout(texts, 1);
    m_check = new QPushButton(m_statusRow);
    m_check->setObjectName(QStringLiteral("checkNow"));
    m_check->setAutoDefault(false);
    row->addWidget(m_check);
    root->addWidget(m_statusRow);

    // The release panel.
    m_panel = new Panel([](const QWidget*) { return Theme::withAlpha(Theme::turquoise(), 0.08); }, this);
    m_panel->setObjectName(QStringLiteral("releasePanel"));
    auto* panel = new QVBoxLayout(m_panel);
    panel->setContentsMargins(10, 10, 10, 10);
    panel->setSpacing(6);
    m_releaseTitle = plainLabel(m_panel, 13, QFont::DemiBold);
    panel->addWidget(m_releaseTitle);
    // Holds the note labels alone, between the title and the button, so refresh() can replace them
    // without disturbing the rest of the panel.
    m_notesLayout = new QVBoxLayout;
    m_notesLayout->setSpacing(6);
    panel->addLayout(m_notesLayout);
    panel->addSpacing(4);
    m_install = new QPushButton(m_panel);
    m_install->setObjectName(QStringLiteral("installNow"));
    m_install->setAutoDefault(false);
    makeProminent(m_install);
    auto* installRow = new QHBoxLayout;
    installRow->addWidget(m_install);
    installRow->addStretch(1);
    panel->addLayout(installRow);
    root->addWidget(m_panel);

    // The switch.
    auto* switchRow = new QHBoxLayout;
    switchRow->setSpacing(8);
    m_switch = new ToggleSwitch(this);
    m_switch->setObjectName(QStringLiteral("autoCheck"));
    m_switchLabel = plainLabel(this, 13);
    switchRow->addWidget(m_switch);
    switchRow->addWidget(m_switchLabel, 1);
    root->addLayout(switchRow);

    m_explanation = plainLabel(this, 11.5, QFont::Normal, true);
    m_explanation->setWordWrap(true);
    root->addWidget(m_explanation);
    root->addStretch(1);

    connect(m_check, &QPushButton::clicked, this, [this] {
        // Runs on the next pass of the event loop, after the click has been handled, and is
        // dropped if the updater is destroyed first. Passing true marks the check as asked for by
        // the user.
        QPointer<Updater> u = m_updater;
        QTimer::singleShot(0, u, [u] {
            if (u)
                u->check(true);
        });
    });
    connect(m_install, &QPushButton::clicked, this, [this] {
        QPointer<Updater> u = m_updater;
        QTimer::singleShot(0, u, [u] {
            if (u)
                u->install();
        });
    });
    // A click writes the setting; turning it on starts the schedule anew.
    connect(m_switch, &QAbstractButton::clicked, this, [this](bool on) {
        if (!m_updater)
            return;
        // The setting has to be stored before scheduling, because scheduleChecks() acts only when
        // automatic checks are on.
        m_updater->setAutoCheck(on);
        if (on)
            m_updater->scheduleChecks();
    });
    // Dismissing the banner is not listened to: it changes nothing here, and the release panel
    // stays while the state is Available.
    connect(&updater, &Updater::stateChanged, this, &UpdateSettings::refresh);
    connect(&updater, &Updater::lastCheckChanged, this, &UpdateSettings::refresh);
    // Must come after every widget exists, since it sets their texts and its closing refresh()
    // uses the panel, the switch and the notes layout.
    retranslate();
}

// The state holds exactly one alternative, so the order of the tests does not affect the result.
// Idle is the one not tested for: it falls through to the time of the last check, or to the
// sentence for no check yet.
QString UpdateSettings::statusText(const Updater& updater, const QString& locale)
{
    const Updater::State& s = updater.state();
    if (const auto* a = std::get_if<Updater::Available>(&s))
        return tr("Yeni sürüm var: %1").arg(a->release.surum);
    if (const auto* d = std::get_if<Updater::Downloading>(&s))
        return tr("İndiriliyor… %1").arg(LocaleFormat::percent(qBound(0.0, d->fraction, 1.0), locale));
    if (const auto* f = std::get_if<Updater::Failed>(&s))
        return f->message;
    if (std::holds_alternative<Updater::Checking>(s))
        return tr("Denetleniyor…");
    if (std::holds_alternative<Updater::UpToDate>(s))
        return tr("En güncel sürümü kullanıyorsun.");
    if (std::holds_alternative<Updater::Installing>(s))
        return tr("Kuruluyor…");
    if (const auto last = updater.lastCheck())
        return tr("Son denetim: %1").arg(LocaleFormat::dateTime(*last, locale));
    return tr("Henüz denetlenmedi.");
}

void UpdateSettings::retranslate()
{
    m_check->setText(tr("Şimdi Denetle"));
    m_install->setText(tr("Şimdi Güncelle"));
    m_switchLabel->setText(tr("Güncellemeleri kendiliğinden denetle"));
    // The host is taken from Brand and inserted into the sentence, so translations carry the %1
    // placeholder and not a fixed address.
    const QString host = Brand::page().host();
    m_explanation->setText(
        tr("Açılışta ve 6 saatte bir %1'deki imzalı sürüm bilgisine bakılır. Yeni sürüm yalnızca sen "
           "“Güncelle” dediğinde indirilir; imzası ve özeti doğrulanmadan kurulmaz.")
            .arg(host));
    refresh();
}

void UpdateSettings::alignTexts()
{
    // A Latin-led text keeps its paragraph left to right, so its side is
    // set outright: the leading edge of the window's direction.
    const Qt::Alignment side = Qt::AlignAbsolute | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
    // The search is recursive, so it also reaches labels inside the two panels and the notes made
    // by the latest refresh.
    for (QLabel* l : findChildren<QLabel*>())
        l->setAlignment(side | Qt::AlignVCenter);
}

// Safe to repeat in any state, since each value is set outright and not adjusted from the last
// one. If the updater is gone it returns early and the tab keeps the texts it had.
void UpdateSettings::refresh()
{
    if (!m_updater)
        return;
    m_version->setText(QStringLiteral("Kivora ") + UpdateFeed::currentVersion());
    m_status->setText(statusText(*m_updater, locale().name()));
    const Updater::State& s = m_updater->state();
    // A check cannot be asked for while one is running or while an install is under way; the
    // button comes back with the state change that ends either.
    m_check->setEnabled(!std::holds_alternative<Updater::Checking>(s) &&
                        !std::holds_alternative<Updater::Installing>(s));
    const auto* a = std::get_if<Updater::Available>(&s);
    // The title below is only updated for an available release; in other states the old one may
    // remain, but the panel around it is hidden.
    m_panel->setVisible(a != nullptr);
    // Deleting a label also takes it out of its layout and parent, so only the list needs
    // clearing. This must happen before new notes are added, or each refresh would append another
    // copy: three notes would become six.
    qDeleteAll(m_notes);
    m_notes.clear();
    if (a) {
        m_releaseTitle->setText(tr("Yeni sürüm: %1").arg(a->release.surum));
        for (const QString& note : a->release.notlar) {
            QLabel* l = plainLabel(m_panel, 12);
            l->setWordWrap(true);
            l->setText(QStringLiteral("• ") + note);
            m_notesLayout->addWidget(l);
            // A child created after its parent became visible starts out hidden, so it is shown
            // explicitly.
            l->show();
            m_notes.append(l);
        }
    }
    // Setting the switch from the stored value is not a user action, so its signals are held back
    // until the function returns. The handler that writes the setting listens to clicked, which
    // setChecked() does not emit; the blocker silences toggled as well.
    const QSignalBlocker block(m_switch);
    m_switch->setChecked(m_updater->autoCheck());
    // Last, because the note labels created above need their side set too.
    alignTexts();
}

void UpdateSettings::showEvent(QShowEvent* event)
{
    // The updater has no signal for the automatic-check setting, so a change made elsewhere while
    // the tab was hidden is picked up here, before it appears.
    refresh();
    QWidget::showEvent(event);
}

void UpdateSettings::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LayoutDirectionChange)
        refresh();
    QWidget::changeEvent(event);
}
