// The look of the tool panel: building its sections and showing the state.
#include "ToolPanel.h"
#include "ToolPanelUi.h"

#include "Tools/Core/CompressSettings.h"
#include "Tools/Core/JobList.h"
#include "Tools/Core/Sources.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "UiKit/Labels.h"
#include "JobRows.h"
#include "Units/ToolUnit.h"

#include "UiKit/IconBadge.h"
#include "UiKit/Refresh.h"
#include "UiKit/Symbol.h"
#include "UiKit/SymbolView.h"
#include "UiKit/Theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace ToolControls;

// --- building ---

void ToolPanel::build()
{
    setObjectName(QStringLiteral("toolPanel"));
    setFixedWidth(panelWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(16);
    // The calls set the order from top to bottom. The unit adds its options straight to the
    // column, so its call has to stay between the sources and the error line.
    column->addWidget(buildHeader());
    column->addWidget(buildSources());
    m_unit->buildOptions(*this, column);

    Ui& ui = *m_ui;
    // Starts out empty; refresh fills it and hides it while there is no error.
    ui.error = wrapping(QString(), 12, this);
    ui.error->setObjectName(QStringLiteral("error"));
    Theme::setTextColor(ui.error, Theme::red());
    column->addWidget(ui.error);

    ui.jobsArea = new QScrollArea(this);
    ui.jobsArea->setObjectName(QStringLiteral("jobs"));
    ui.jobsArea->setFrameShape(QFrame::NoFrame);
    ui.jobsArea->setWidgetResizable(true);
    ui.jobsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.jobsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui.jobsArea->viewport()->setAutoFillBackground(false);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    ui.jobRows = new JobRows(*m_jobs);
    ui.jobRows->setAutoFillBackground(false);
    ui.jobsArea->setWidget(ui.jobRows);
    column->addWidget(ui.jobsArea);
    // 1 is the value of JobsBit, whose enum is local to ToolPanel.cpp. Marking the coalescer, not
    // calling refresh, keeps the resizing out of the rows' own update.
    connect(ui.jobRows, &JobRows::contentChanged, this, [this] { m_coalescer->mark(1); });
    // The rows ask for a new layout whenever a line changes its size.
    ui.jobRows->installEventFilter(this);

    column->addWidget(buildBottomBar());
}

QWidget* ToolPanel::buildHeader()
{
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    auto* badge = new IconBadge(ToolKinds::symbol(m_kind), m_unit->color(), 38, header);
    badge->setObjectName(QStringLiteral("badge"));
    h->addWidget(badge, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new Text(ToolKinds::title(m_kind), 17, header);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(Theme::font(17, QFont::Bold));
    texts->addWidget(title);
    auto* detail = note(ToolKinds::detail(m_kind), header, 12);
    detail->setObjectName(QStringLiteral("detail"));
    texts->addWidget(detail);
    // The texts take all the width the badge leaves, so a long description wraps beside it.
    h->addLayout(texts, 1);
    return header;
}

// Builds one of three forms and sets only that form's pointers in Ui. The others stay null, and
// refreshSources uses them to tell which form it has. An open document is tested first, so a
// folder tool bound to a document shows the document.
QWidget* ToolPanel::buildSources()
{
    Ui& ui = *m_ui;
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("sources"));
    auto* v = new QVBoxLayout(section);
    v->setContentsMargins(0, 0, 0, 0);

    if (m_model) {
        // The open document: its title and page count.
        section->setProperty("form", QStringLiteral("document"));
        auto* h = new QHBoxLayout;
        h->setSpacing(8);
        h->addWidget(new SymbolView(QStringLiteral("doc.richtext"), 18, Theme::blue(), section));
        // Texts that depend on the state are made empty here and filled by refreshSources, so they
        // are set in one place.
        ui.docTitle = new Text(QString(), 13, section);
        ui.docTitle->setObjectName(QStringLiteral("docTitle"));
        ui.docTitle->setFont(Theme::font(13, QFont::DemiBold));
        h->addWidget(ui.docTitle);
        h->addStretch(1);
        ui.docPages = new Text(QString(), 12, section);
        ui.docPages->setObjectName(QStringLiteral("docPages"));
        Theme::setTextColor(ui.docPages, Theme::secondary());
        h->addWidget(ui.docPages);
        v->addLayout(h);
        return section;
    }

    if (m_unit->worksOnFolder()) {
        // The folder, whether its sub-folders count, and how many PDFs it holds.
        section->setProperty("form", QStringLiteral("folder"));
        v->setSpacing(16);
        auto* h = new QHBoxLayout;
        h->setSpacing(8);
        h->addWidget(new SymbolView(QStringLiteral("folder.fill"), 18, Theme::blue(), section));
        ui.folderPath = new ElidedLabel(QString(), section);
        ui.folderPath->setFont(Theme::font(13));
        ui.folderPath->setObjectName(QStringLiteral("folderPath"));
        h->addWidget(ui.folderPath, 1);
        ui.folderButton = smallButton(tr("Klasör Seç…"), section);
        ui.folderButton->setObjectName(QStringLiteral("folderButton"));
        h->addWidget(ui.folderButton);
        v->addLayout(h);
        connect(ui.folderButton, &QAbstractButton::clicked, this, &ToolPanel::pickFolder);
        ui.subfolders = toggle(tr("Alt klasörleri de dahil et"), section);
        ui.subfolders->setObjectName(QStringLiteral("subfolders"));
        v->addWidget(ui.subfolders);
        // The switch differs from the state at this point, so edit counts the folder again and the
        // number below follows.
        connect(ui.subfolders, &QCheckBox::toggled, this,
                [this](bool on) { edit([&](ToolState& s) { s.subfolders = on; }); });
        ui.folderCount = note(QString(), section, 11.5);
        ui.folderCount->setObjectName(QStringLiteral("folderCount"));
        v->addWidget(ui.folderCount);
        return section;
    }

    // The file list.
    section->setProperty("form", QStringLiteral("files"));
    v->setSpacing(6);
    ui.fileList = new FileList(section);
    ui.fileList->setObjectName(QStringLiteral("fileList"));
    ui.fileList->setPlaceholder(m_unit->emptyListText());
    v->addWidget(ui.fileList);
    // The list sends its complete new order, which replaces the state's; the refresh then writes
    // the same order back to the list.
    connect(ui.fileList, &FileList::reordered, this,
            [this](const QStringList& files) { edit([&](ToolState& s) { s.files = files; }); });
    connect(ui.fileList, &FileList::removeRequested, this, [this](const QList<int>& rows) {
        edit([&](ToolState& s) {
            // Goes from the last row to the first, so a removal does not shift the rows still to
            // come. Rows 1 and 3 of a, b, c, d remove d, then b, and leave a, c; from the front,
            // row 3 would be out of range after b had gone. This relies on `rows` being in
            // ascending order. The range check skips rows that the state no longer has.
            for (auto it = rows.crbegin(); it != rows.crend(); ++it)
                if (*it >= 0 && *it < s.files.size())
                    s.files.removeAt(*it);
        });
    });
    auto* h = new QHBoxLayout;
    h->setSpacing(8);
    ui.addButton = smallButton(tr("Ekle…"), section);
    ui.addButton->setObjectName(QStringLiteral("addButton"));
    h->addWidget(ui.addButton, 0, Qt::AlignTop);
    connect(ui.addButton, &QAbstractButton::clicked, this, &ToolPanel::pickFiles);
    ui.clearButton = smallButton(tr("Temizle"), section);
    ui.clearButton->setObjectName(QStringLiteral("clearButton"));
    h->addWidget(ui.clearButton, 0, Qt::AlignTop);
    // Empties only the files; jobs already started keep the items they were given.
    connect(ui.clearButton, &QAbstractButton::clicked, this, [this] { edit([](ToolState& s) { s.files.clear(); }); });
    // Where the order has no effect on the result, the hint and the sort button are left out and
    // ui.sortButton stays null.
    if (m_unit->ordersFiles()) {
        h->addSpacing(8);
        auto* hint = note(tr("Sıra için sürükle; ⌫ ile çıkar"), section);
        hint->setObjectName(QStringLiteral("orderHint"));
        h->addWidget(hint, 1);
        ui.sortButton = new QToolButton(section);
        ui.sortButton->setObjectName(QStringLiteral("sortButton"));
        ui.sortButton->setIcon(
            Symbol::icon(QStringLiteral("textformat.abc"), 16, palette().color(QPalette::ButtonText)));
        ui.sortButton->setIconSize(QSize(16, 16));
        ui.sortButton->setToolTip(tr("Ada göre sırala"));
        ui.sortButton->setAccessibleName(tr("Ada göre sırala"));
        h->addWidget(ui.sortButton, 0, Qt::AlignTop);
        connect(ui.sortButton, &QToolButton::clicked, this, &ToolPanel::sortFiles);
    } else {
        h->addStretch(1);
    }
    v->addLayout(h);
    return section;
}

QWidget* ToolPanel::buildBottomBar()
{
    Ui& ui = *m_ui;
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("bottomBar"));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    h->addStretch(1);
    ui.secondary = new QPushButton(bar);
    ui.secondary->setObjectName(QStringLiteral("secondary"));
    // An auto-default button becomes the dialog's default when it gets the focus. With this off
    // for both buttons, Return stays with the run button, made the default below.
    ui.secondary->setAutoDefault(false);
    ui.secondary->setMinimumWidth(84);
    h->addWidget(ui.secondary);
    connect(ui.secondary, &QPushButton::clicked, this, &ToolPanel::secondary);
    ui.run = new QPushButton(bar);
    ui.run->setObjectName(QStringLiteral("run"));
    ui.run->setAutoDefault(false);
    ui.run->setDefault(true);
    // At least as wide as the secondary button, or the title plus 32: a title of 40 gives 84, one
    // of 100 gives 132. The width is measured once, with the title the tool has while building.
    ui.run->setMinimumWidth(std::max(84, QFontMetrics(ui.run->font()).horizontalAdvance(runTitle()) + 32));
    // The prominent button: white on the accent colour.
    QPalette p = ui.run->palette();
    // The disabled group is left as it is, so a run button that cannot be pressed does not keep
    // the accent colour.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Button, Theme::blue());
        p.setColor(g, QPalette::ButtonText, Qt::white);
    }
    ui.run->setPalette(p);
    h->addWidget(ui.run);
    connect(ui.run, &QPushButton::clicked, this, &ToolPanel::run);
    return bar;
}

// --- showing the state ---

void ToolPanel::refresh()
{
    // Writes the complete state to the widgets, whatever changed, so callers need not say what
    // they touched. The changed signal comes last, when listeners can already read the new texts
    // and heights.
    refreshSources();
    m_unit->refreshOptions(*this);
    refreshJobs();
    Ui& ui = *m_ui;
    ui.error->setText(m_state.error.value_or(QString()));
    ui.error->setVisible(m_state.error.has_value());
    // Once the jobs have finished there is nothing left to cancel, so the same button offers to
    // close.
    ui.secondary->setText(m_jobs->finished() ? tr("Kapat") : tr("Vazgeç"));
    ui.run->setText(runTitle());
    // run tests the same two conditions again; keep both places in step.
    ui.run->setEnabled(canRun() && !m_jobs->running());
    emit changed();
}

void ToolPanel::refreshSources()
{
    Ui& ui = *m_ui;
    // The document can be closed while the panel lives, and m_model then turns null; the last
    // title and page count stay on show.
    if (ui.docTitle && m_model) {
        ui.docTitle->setText(m_model->title());
        // A model may have no document at the moment, which counts as 0 pages.
        const int pages = m_model->doc() ? m_model->doc()->pageCount() : 0;
        // The number is passed twice: to tr for the choice of the plural form, and to arg for the
        // text itself.
        ui.docPages->setText(tr("%1 sayfa", nullptr, int(pages)).arg(pages));
    }
    if (ui.folderPath) {
        ui.folderPath->setText(m_state.batchFolder ? homeShortened(*m_state.batchFolder) : tr("Klasör seçilmedi"));
        setChecked(ui.subfolders, m_state.subfolders);
        ui.folderCount->setVisible(m_state.batchFolder.has_value());
        ui.folderCount->setText(tr("%1 PDF bulundu. Sonuçlar klasördeki “Kivora” alt klasörüne yazılır; özgün "
                                   "dosyalara dokunulmaz.",
                                   nullptr, int(m_batchCount))
                                    .arg(m_batchCount));
    }
    if (ui.fileList) {
        // The list shows the state's files and is written from it on each refresh, so an edit made
        // elsewhere, such as sorting, appears here.
        ui.fileList->setFiles(m_state.files);
        ui.clearButton->setVisible(!m_state.files.isEmpty());
    }
}

void ToolPanel::refreshJobs()
{
    Ui& ui = *m_ui;
    const bool any = !m_jobs->rows().isEmpty();
    // An empty area is hidden so that it takes no height in the column; the measuring below is
    // needed only for rows that show.
    ui.jobsArea->setVisible(any);
    if (!any)
        return;
    // As high as the rows, up to the limit; beyond it the rows scroll.
    const int inner = panelWidth - 2 * padding;
    // The rows are measured at 540 - 2 * 22 = 496. If they exceed the cap, a scroll bar will take
    // some of that width and texts may wrap further, so they are measured again without it.
    int h = ui.jobRows->heightForWidth(inner);
    if (h > m_jobsCap)
        h = ui.jobRows->heightForWidth(inner - ui.jobsArea->verticalScrollBar()->sizeHint().width());
    ui.jobsArea->setVerticalScrollBarPolicy(h > m_jobsCap ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // With the usual cap of 220, rows 150 high get 150, and rows 300 high get 220 and a scroll
    // bar.
    const int fitted = std::min(h, m_jobsCap);
    if (ui.jobsArea->height() != fitted || ui.jobsArea->minimumHeight() != fitted)
        ui.jobsArea->setFixedHeight(fitted);
    // applyHeightLimit calls this method in turn; m_limiting keeps the two from calling each other
    // without end.
    if (!m_limiting)
        applyHeightLimit();
}

void ToolPanel::setHeightLimit(int limit)
{
    // An unchanged limit returns at once, so a host may pass it repeatedly without causing a new
    // layout.
    if (limit == m_heightLimit)
        return;
    m_heightLimit = limit;
    applyHeightLimit();
}

void ToolPanel::applyHeightLimit()
{
    Ui& ui = *m_ui;
    m_limiting = true;
    // From the usual heights, then as much off the rows and the list as the
    // limit asks (each keeps room for a few rows).
    const int minimumRows = 60;
    // Earlier cuts are undone first. Otherwise a raised limit, or rows that have gone, would never
    // give the space back.
    m_jobsCap = jobsMaxHeight;
    if (ui.fileList)
        ui.fileList->setHeightCap(0);
    refreshJobs();
    if (m_heightLimit > 0) {
        // Brings pending size changes into the layout, so the height measured next includes the
        // rows and the list as just set.
        layout()->activate();
        // Wrapped texts make the height depend on the width, so where the layout supports it the
        // height is asked for at the panel's fixed width.
        const int natural = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(panelWidth)
                                                          : layout()->totalSizeHint().height();
        // The rows pay first and the file list pays the rest. With a limit of 600, a natural
        // height of 800 and rows 220 high, the excess is 200: the cap is max(60, 220 - 200) = 60,
        // the rows give 160, and the list is asked for the remaining 40.
        int excess = natural - m_heightLimit;
        if (excess > 0 && !m_jobs->rows().isEmpty()) {
            const int before = ui.jobsArea->height();
            m_jobsCap = std::max(minimumRows, before - excess);
            refreshJobs();
            // Subtracts what the rows really gave up, which is less than was asked when the
            // minimum stopped them.
            excess -= before - ui.jobsArea->height();
        }
        if (excess > 0 && ui.fileList) {
            const int before = ui.fileList->height();
            // The list does not go below its height for no files, so a very small limit can still
            // be exceeded.
            ui.fileList->setHeightCap(std::max(FileList::heightFor(0), before - excess));
        }
    }
    // Reset only after the last refreshJobs above; from here on a refresh of the jobs applies the
    // limit again.
    m_limiting = false;
}

bool ToolPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only the job rows are watched. The request is marked for a later refresh and the event
    // passed on, so the rows still carry out their own layout first.
    if (watched == m_ui->jobRows && event->type() == QEvent::LayoutRequest)
        m_coalescer->mark(1);
    return QWidget::eventFilter(watched, event);
}
