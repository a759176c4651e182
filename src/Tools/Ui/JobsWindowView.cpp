/*
 * Shows the rows of a job list in a scroll area whose height follows its contents, with stop and
 * close buttons below. Changes of the rows' height arrive by two paths, the contentChanged signal
 * and the layout requests seen by the event filter; both end in scheduleFit, which runs fit on a
 * later turn of the event loop. The running state takes its own path through refresh to the
 * spinner and the stop button. makeJobsWindow wraps the view in a dialog and starts the work once
 * the view is connected to the list.
 */
#include "JobsWindowView.h"

#include "AppMark.h"
#include "JobRows.h"

#include "UiKit/Spinner.h"
#include "UiKit/Theme.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

// The rows are built from m_jobs, not from `jobs`, which has been moved from by then. This relies
// on m_jobs being declared before m_rows, since members are initialised in the order of their
// declaration.
JobsWindowView::JobsWindowView(const QString& title, std::shared_ptr<JobList> jobs, std::function<void()> close,
                               QWidget* parent)
    : QWidget(parent), m_title(title), m_jobs(std::move(jobs)), m_closeAction(std::move(close)),
      m_spinner(new Spinner(Spinner::Look::Ticks, 16, this)), m_rows(new JobRows(*m_jobs)),
      m_scroll(new QScrollArea(this)), m_stop(new QPushButton(tr("Durdur"), this)),
      m_close(new QPushButton(tr("Kapat"), this))
{
    setObjectName(QStringLiteral("jobsWindowView"));
    setFixedWidth(viewWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new AppMark(28, this));
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("jobsTitle"));
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(Theme::font(15, QFont::Bold));
    header->addWidget(heading);
    header->addStretch(1);
    header->addWidget(m_spinner);
    layout->addLayout(header);

    m_scroll->setFrameShape(QFrame::NoFrame);
    // The area gives the rows its own width, so their texts wrap to it and no horizontal bar is
    // needed.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(m_rows);
    m_rows->setAutoFillBackground(false);
    m_scroll->setFixedHeight(minRowsHeight);
    layout->addWidget(m_scroll);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_stop->setAutoDefault(false);
    m_close->setAutoDefault(true);
    m_close->setDefault(true);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);

    connect(m_stop, &QPushButton::clicked, this, [this] { m_jobs->setCancelled(true); });
    connect(m_close, &QPushButton::clicked, this, [this] {
        if (m_closeAction)
            m_closeAction();
    });
    connect(m_jobs.get(), &JobList::runningChanged, this, &JobsWindowView::refresh);
    connect(m_rows, &JobRows::contentChanged, this, &JobsWindowView::scheduleFit);
    // The rows' layout asks for a new layout whenever a line changes its
    // size (also when the style first sizes the buttons).
    m_rows->installEventFilter(this);
    // The list may already be running when the view is made, so its state is read once here and
    // not only on runningChanged.
    refresh();
    fit();
}

bool JobsWindowView::eventFilter(QObject* watched, QEvent* event)
{
    // The request is only noted; the event still goes on to the rows, whose own layout depends on
    // it.
    if (watched == m_rows && event->type() == QEvent::LayoutRequest)
        scheduleFit();
    return QWidget::eventFilter(watched, event);
}

void JobsWindowView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fit();
}

void JobsWindowView::scheduleFit()
{
    // One fitting per turn of the event loop, however many rows changed.
    if (m_fitPending)
        return;
    // Cleared before fit runs, so that a change caused by the fitting itself can schedule another
    // one.
    m_fitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_fitPending = false;
        fit();
    });
}

void JobsWindowView::refresh()
{
    const bool running = m_jobs->running();
    m_spinner->setVisible(running);
    m_stop->setVisible(running);
}

void JobsWindowView::fit()
{
    // The width left between the layout's side margins: 480 - 2 * 20 = 440.
    const int inner = viewWidth - 40;
    int h = m_rows->heightForWidth(inner);
    // Rows too high for the area get a scroll bar, which narrows them and may wrap more text, so
    // they are measured again at the narrower width.
    if (h > maxRowsHeight)
        h = m_rows->heightForWidth(inner - m_scroll->verticalScrollBar()->sizeHint().width());
    // Rows 30 high give 60, rows 150 high give 150, and rows 400 high give 260 and scroll.
    const int fitted = std::clamp(h, int(minRowsHeight), int(maxRowsHeight));
    // A scroll bar only when the rows do not fit: the area would otherwise
    // keep a bar it needed while it was smaller.
    m_scroll->setVerticalScrollBarPolicy(h > maxRowsHeight ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The minimum is compared too, because an area can happen to have the right height without
    // being fixed at it. When both match nothing is set or emitted, which lets a chain of fittings
    // come to rest.
    if (fitted != m_scroll->height() || m_scroll->minimumHeight() != fitted) {
        m_scroll->setFixedHeight(fitted);
        emit this->fitted();
    }
}

QDialog* makeJobsWindow(const QString& title, const QStringList& items, JobWork work, std::function<void()> close)
{
    // The dialog has no parent, so the caller owns it.
    auto* dialog = new QDialog;
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    // Keeps the dialog at its layout's size hint, so it grows and shrinks as the view's fixed
    // height changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto jobs = std::make_shared<JobList>();
    // An empty `close` is replaced by rejecting the dialog, so the close button has an effect
    // either way.
    auto* view = new JobsWindowView(
        title, jobs, close ? std::move(close) : std::function<void()>([dialog] { dialog->reject(); }), dialog);
    layout->addWidget(view);
    jobs->run(items, std::move(work));
    return dialog;
}
