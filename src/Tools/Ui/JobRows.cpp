/*
 * Shows a JobList as a panel of rows, each with a state symbol or spinner, a name, a progress bar
 * or message, and buttons for its output. A reset of the list deletes all lines and makes them
 * again, while a change of one row only refreshes its line through setRow. The panel finds out
 * whether a sibling file manager is installed and hands the answer to the lines. Both kinds of
 * update end in contentChanged, so that an owner can react to a new height.
 */
#include "JobRows.h"

#include "SiblingFileManager.h"
#include "WindowToast.h"

#include "Operations/Convert.h"
#include "Platform/Workspace/Workspace.h"
#include "UiKit/Divider.h"
#include "UiKit/Labels.h"
#include "UiKit/Spinner.h"
#include "UiKit/Symbol.h"
#include "UiKit/SymbolView.h"
#include "UiKit/Theme.h"
#include "Workbench/WindowRegistry.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The tint comes from the parent's palette. TabFocus lets the keyboard reach the button, while a
// click leaves the focus where it was.
QToolButton* symbolButton(const QString& symbol, const QString& tip, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setIcon(Symbol::icon(symbol, 14, Theme::secondary(parent->palette())));
    b->setIconSize(QSize(14, 14));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::TabFocus);
    b->setFixedSize(26, 22);
    return b;
}

} // namespace

// --- JobRowLine ---

JobRowLine::JobRowLine(QWidget* parent)
    : QWidget(parent), m_status(new QWidget(this)), m_symbol(new SymbolView(QStringLiteral("clock"), 16, {}, m_status)),
      m_spinner(new Spinner(Spinner::Look::Ticks, 16, m_status)), m_name(new ElidedLabel({}, this)),
      m_bar(new QProgressBar(this)), m_message(new LeadingLabel({}, this)), m_open(new QPushButton(tr("Aç"), this)),
      m_reveal(symbolButton(QStringLiteral("magnifyingglass"), tr("Dosya yöneticisinde göster"), this)),
      m_sibling(symbolButton(QStringLiteral("folder"), QString(), this))
{
    setObjectName(QStringLiteral("jobRow"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 7, 10, 7);
    layout->setSpacing(10);

    // The symbol and the spinner share one place.
    m_status->setFixedSize(16, 16);
    // The slot has a fixed size and no layout, so both children stay at its origin. setRow shows
    // one of them at a time, and the texts beside it do not shift when the state changes.
    layout->addWidget(m_status, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->setContentsMargins(0, 0, 0, 0);
    m_name->setFont(Theme::font(12.5, QFont::Medium));
    m_name->setElideMode(Qt::ElideMiddle);
    texts->addWidget(m_name);
    m_bar->setRange(0, barSteps);
    m_bar->setTextVisible(false);
    m_bar->setMaximumWidth(200);
    m_bar->setFixedHeight(6);
    m_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    texts->addWidget(m_bar, 0, Qt::AlignLeading);
    m_message->setFont(Theme::font(11));
    // Lets the user select a message, an error for instance, and copy it.
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    texts->addWidget(m_message);
    layout->addLayout(texts, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_open->setFont(Theme::font(12));
    // Return in the window belongs to its own default button.
    m_open->setAutoDefault(false);
    m_open->setDefault(false);
    // A small button: as wide as its word, not the style's usual minimum.
    m_open->setFixedSize(std::max(44, m_open->fontMetrics().horizontalAdvance(m_open->text()) + 24), 22);
    m_open->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    buttons->addWidget(m_open);
    buttons->addWidget(m_reveal);
    buttons->addWidget(m_sibling);
    layout->addLayout(buttons);

    // The three handlers read m_row at the moment of the click, so they are connected once and
    // still act on the row last given to setRow.
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (m_row.output)
            openOutput(*m_row.output);
    });
    connect(m_reveal, &QToolButton::clicked, this, [this] {
        if (!m_row.output)
            return;
        // Neither a file manager nor a program for the folder answered.
        if (!Workspace::instance().reveal({*m_row.output}))
            WindowToast::show(this, tr("Dosya yöneticisi açılamadı. Dosya: %1").arg(*m_row.output));
    });
    connect(m_sibling, &QToolButton::clicked, this, [this] {
        if (m_row.output)
            SiblingFileManager::show(*m_row.output);
    });

    // Child widgets would otherwise appear along with the line; setRow decides later which of them
    // to show.
    m_bar->hide();
    m_message->hide();
    m_open->hide();
    m_reveal->hide();
    m_sibling->hide();
    m_spinner->hide();
}

void JobRowLine::openOutput(const QString& path)
{
    // PDFs open as documents in this program and stay out of openFile even when there is no
    // registry. Other results, a PNG for instance, go to the workspace.
    if (PDFOps::isPdfFile(path)) {
        if (WindowRegistry* r = WindowRegistry::instance())
            r->open({path});
        return;
    }
    Workspace::instance().openFile(path);
}

// Takes its own copy of the row and works out the whole look again from the status, so nothing of
// an earlier state is left behind. The values set before the branches are those of a waiting row.
void JobRowLine::setRow(const JobList::Row& row, bool sibling)
{
    ++m_updates;
    m_row = row;
    m_name->setText(row.name);

    bool spinning = false, bar = false, text = false;
    double progress = 0;
    QString message;
    QColor symbolColor;
    QColor messageColor = Theme::secondary(palette());
    QString symbol = QStringLiteral("clock");
    if (std::holds_alternative<JobList::Waiting>(row.status)) {
        symbolColor = Theme::secondary(palette());
    } else if (const auto* r = std::get_if<JobList::Running>(&row.status)) {
        spinning = true;
        progress = r->progress;
        // A job that has started without reporting progress shows the spinner alone; the bar joins
        // once the value is above 0.
        bar = progress > 0;
    } else if (const auto* d = std::get_if<JobList::Done>(&row.status)) {
        symbol = QStringLiteral("checkmark.circle.fill");
        symbolColor = Theme::green();
        message = d->message;
        text = true;
    } else if (const auto* f = std::get_if<JobList::Failed>(&row.status)) {
        symbol = QStringLiteral("exclamationmark.triangle.fill");
        symbolColor = Theme::orange();
        message = f->message;
        messageColor = Theme::orange();
        text = true;
    }

    m_symbol->setSymbol(symbol);
    m_symbol->setColor(symbolColor);
    m_symbol->setVisible(!spinning);
    m_spinner->setVisible(spinning);
    // Held within 0 and 1 before scaling: 0.5 fills half of barSteps, and 1.2 counts as full.
    if (bar)
        m_bar->setValue(int(std::lround(std::clamp(progress, 0.0, 1.0) * barSteps)));
    m_bar->setVisible(bar);
    // Set even when empty, which clears the message of an earlier state.
    m_message->setText(message);
    Theme::setTextColor(m_message, messageColor);
    m_message->setVisible(text);

    // The buttons depend on the output, not on the status: a finished job without a file shows
    // none.
    const bool output = row.output.has_value();
    m_open->setVisible(output);
    m_reveal->setVisible(output);
    if (output && sibling)
        m_sibling->setToolTip(SiblingFileManager::actionTitle());
    m_sibling->setVisible(output && sibling);
    update();
}

// --- JobRows ---

JobRows::JobRows(JobList& jobs, QWidget* parent) : Tray(10, 0.04, parent), m_jobs(&jobs)
{
    setObjectName(QStringLiteral("jobRows"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The stretch stays the last item for good; rebuild puts the rows in front of it.
    layout->addStretch(1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(&jobs, &JobList::rowsReset, this, &JobRows::rebuild);
    connect(&jobs, &JobList::rowChanged, this, &JobRows::changed);
    // The list may already hold rows, for which no signal will come.
    rebuild();
}

JobRowLine* JobRows::line(int index) const { return index >= 0 && index < m_lines.size() ? m_lines[index] : nullptr; }

int JobRows::heightForWidth(int width) const
{
    // Without a wrapping text in any row the layout has no height for a
    // width of its own: its natural height holds.
    const int h = layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : -1;
    return h >= 0 ? h : layout()->sizeHint().height();
}

QSize JobRows::minimumSizeHint() const
{
    const QSize min = layout()->minimumSize();
    // Once a text wraps, the height depends on the width, so no minimum is given here and
    // heightForWidth decides.
    return {min.width(), layout()->hasHeightForWidth() ? 0 : min.height()};
}

void JobRows::rebuild()
{
    // The cast relies on the constructor having installed a QVBoxLayout.
    auto* box = static_cast<QVBoxLayout*>(layout());
    // Deleting a widget also takes it out of the layout, so only the stretch is left. The lists
    // still hold the old pointers until they are cleared below.
    qDeleteAll(m_lines);
    qDeleteAll(m_dividers);
    m_lines.clear();
    m_dividers.clear();
    if (!m_jobs) {
        emit contentChanged();
        return;
    }
    const QList<JobList::Row>& rows = m_jobs->rows();
    // Asked here, when the rows are made, never while painting.
    m_sibling = !rows.isEmpty() && SiblingFileManager::installed();
    for (const JobList::Row& row : rows) {
        auto* line = new JobRowLine(this);
        line->setRow(row, m_sibling);
        // Inset like the rows' text, so that the last one keeps clear of
        // the rounded corners of the panel.
        auto* divider = new Divider(Qt::Horizontal, this, 0.1, 10);
        // count() - 1 is the place just before the stretch. Two rows end up as line, divider,
        // line, divider, stretch.
        box->insertWidget(box->count() - 1, line);
        box->insertWidget(box->count() - 1, divider);
        m_lines.append(line);
        m_dividers.append(divider);
    }
    updateGeometry();
    emit contentChanged();
}

void JobRows::changed(int index)
{
    // The index has to fit both the lines on show and the rows of the list, as the two could
    // differ in length.
    if (!m_jobs || index < 0 || index >= m_lines.size() || index >= m_jobs->rows().size())
        return;
    const JobList::Row& row = m_jobs->rows().at(index);
    // A row that has just got its result asks again: the file manager may
    // have been installed since the rows were made.
    if (row.output && !m_lines[index]->row().output)
        m_sibling = SiblingFileManager::installed();
    // Comes after the check above, because setRow replaces the old row it compares with. A fresh
    // answer reaches this line only; the others keep theirs until they change or are rebuilt.
    m_lines[index]->setRow(row, m_sibling);
    emit contentChanged();
}
