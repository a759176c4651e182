/*
 * Shows a painted row with a drop-down of languages, stores a new choice through AppLanguage and
 * asks whether to restart. The constructor fills the list and selects the current language before
 * it connects the signal; after that chosen() compares each pick with m_lang and acts only on a
 * difference.
 */
#include "LanguagePicker.h"

#include "AppLanguage.h"

#include "Document/Prompts.h"
#include "UiKit/IconBadge.h"
#include "UiKit/Theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

LanguagePicker::LanguagePicker(QWidget* parent) : QWidget(parent), m_combo(new QComboBox(this))
{
    setObjectName(QStringLiteral("languagePicker"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    row->addWidget(new IconBadge(QStringLiteral("globe"), Theme::teal(), 28, this));
    // Shown as written in every language, so that anyone can find it.
    auto* title = new QLabel(QStringLiteral("Dil / Language"), this);
    title->setFont(Theme::font(13, QFont::DemiBold));
    row->addWidget(title);
    row->addStretch(1);

    m_combo->setFixedWidth(170);
    m_combo->addItem(tr("Sistem dili"), QString());
    for (const AppLanguage::Entry& e : AppLanguage::all())
        m_combo->addItem(e.name, e.code);
    m_lang = AppLanguage::current();
    const int initial = m_combo->findData(m_lang);
    // findData() gives -1 for a code that is not in the list; the system language at index 0 is
    // shown then.
    m_combo->setCurrentIndex(initial >= 0 ? initial : 0);
    row->addWidget(m_combo);
    // Connected after the initial choice is set, so only the user's changes
    // count (activated() would also fire for the entry already chosen).
    connect(m_combo, &QComboBox::currentIndexChanged, this, &LanguagePicker::chosen);
}

void LanguagePicker::chosen(int index)
{
    const QString code = m_combo->itemData(index).toString();
    if (code == m_lang)
        return;
    m_lang = code;
    AppLanguage::set(code);
    ConfirmSpec spec;
    spec.message = tr("Yeni dil, Kivora yeniden açılınca geçerli olur.");
    spec.buttons = {{tr("Şimdi Yeniden Aç"), ConfirmSpec::Default}, {tr("Sonra"), ConfirmSpec::Escape}};
    // Answer 0 is the first button, restart now; after another answer the stored choice waits for
    // the next start.
    Prompts::instance().confirm(spec, window(), [](int answer) {
        if (answer == 0)
            AppLanguage::relaunch();
    });
}

void LanguagePicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Without this the shape would get an outline as well.
    p.setPen(Qt::NoPen);
    p.setBrush(Theme::primary(0.05, palette()));
    p.drawRoundedRect(QRectF(rect()), 12, 12);
}
