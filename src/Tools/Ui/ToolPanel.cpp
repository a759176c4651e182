#include "ToolPanel.h"
#include "ToolPanelUi.h"
#include "LoadUrls.h"

#include "Tools/Core/CompressSettings.h"
#include "Tools/Core/JobList.h"
#include "Tools/Core/Sources.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Operations/Convert.h"
#include "Platform/Defaults/Defaults.h"
#include "UiKit/Refresh.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

// --- state ---

QColor ToolState::systemRed() { return QColor::fromRgbF(1.0f, 0.23f, 0.19f); }

ToolState ToolState::initial()
{
    ToolState s;
    s.wmText = QCoreApplication::translate("ToolPanel", "ASLI GİBİDİR");
    s.wmColor = systemRed();
    return s;
}

namespace {

enum Bits : quint32 { JobsBit = 1, SettingsBit = 2 };

} // namespace

ToolPanel::ToolPanel(ToolKind kind, DocModel* model, const QStringList& files, std::function<void()> close,
                     QWidget* parent, Defaults* defaults)
    : QWidget(parent),
      m_kind(kind),
      m_model(model),
      m_close(std::move(close)),
      m_defaults(defaults ? defaults : &Defaults::shared()),
      m_jobs(new JobList(this)),
      m_state(ToolState::initial()),
      m_ui(std::make_unique<Ui>()),
      m_coalescer(new Coalescer([this](quint32) { refresh(); }, this))
{
    m_state.files = files;
    setAcceptDrops(true);
    build();
    m_coalescer->watch(m_jobs, &JobList::rowsReset, JobsBit);
    m_coalescer->watch(m_jobs, &JobList::rowChanged, JobsBit);
    m_coalescer->watch(m_jobs, &JobList::runningChanged, JobsBit);
    m_coalescer->watch(m_jobs, &JobList::finishedChanged, JobsBit);
    connect(m_defaults, &Defaults::changed, this, [this](const QString& key) {
        if (key == CompressSettings::levelKey || key == CompressSettings::grayKey)
            refresh();
    });
    if (m_model) {
        m_coalescer->watch(m_model.data(), &DocModel::versionChanged, SettingsBit);
        m_coalescer->watch(m_model.data(), &DocModel::docChanged, SettingsBit);
        m_coalescer->watch(m_model.data(), &DocModel::urlChanged, SettingsBit);
    }
    recountBatch();
    refresh();
}

ToolPanel::~ToolPanel()
{
    // A run under way goes on and writes its results; nothing reports back.
    m_jobs->setCancelled(true);
}

DocModel* ToolPanel::model() const { return m_model; }

void ToolPanel::edit(const std::function<void(ToolState&)>& change)
{
    const std::optional<QString> folder = m_state.batchFolder;
    const bool subfolders = m_state.subfolders;
    change(m_state);
    if (folder != m_state.batchFolder || subfolders != m_state.subfolders)
        recountBatch();
    refresh();
}

QString ToolPanel::levelRaw() const { return CompressSettings::levelRaw(*m_defaults); }

void ToolPanel::setLevelRaw(const QString& raw) { CompressSettings::setLevelRaw(*m_defaults, raw); }

bool ToolPanel::gray() const { return CompressSettings::gray(*m_defaults); }

void ToolPanel::setGray(bool gray) { CompressSettings::setGray(*m_defaults, gray); }

// --- running: title and whether it can run ---

QString ToolPanel::runTitle() const
{
    switch (m_kind) {
    case ToolKind::merge: return tr("Birleştir");
    case ToolKind::split: return tr("Böl");
    case ToolKind::compress: return tr("Sıkıştır");
    case ToolKind::imagesToPDF: return tr("PDF Yap");
    case ToolKind::pdfToImages: return tr("Dışa Aktar");
    case ToolKind::ocr: return tr("Metni Tanı");
    case ToolKind::protect: return tr("Parola Koy");
    case ToolKind::unlock: return tr("Parolayı Kaldır");
    case ToolKind::watermark: return tr("Filigranı Ekle");
    case ToolKind::redactFind: return tr("Bul ve İşaretle");
    case ToolKind::batch: return tr("Başlat");
    }
    return {};
}

bool ToolPanel::samePassword(const QString& a, const QString& b)
{
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool ToolPanel::canRun() const
{
    const bool doc = m_model != nullptr;
    const qsizetype n = m_state.files.size();
    switch (m_kind) {
    case ToolKind::merge: return n >= 2 || (n == 1 && doc);
    case ToolKind::split: return doc || n == 1;
    case ToolKind::compress:
    case ToolKind::imagesToPDF:
    case ToolKind::pdfToImages:
    case ToolKind::ocr: return doc || n >= 1;
    case ToolKind::protect:
        return !m_state.pw1.isEmpty() && samePassword(m_state.pw1, m_state.pw2) && (doc || n == 1);
    case ToolKind::unlock:
        // Only files are unlocked: the open document alone gives nothing to do.
        return !m_state.pw1.isEmpty() && n == 1;
    case ToolKind::watermark: return !m_state.wmText.trimmed().isEmpty() && (doc || n >= 1);
    case ToolKind::redactFind: return !m_state.patterns.isEmpty() || !m_state.findText.isEmpty();
    case ToolKind::batch: return m_state.batchFolder && m_batchCount > 0;
    }
    return false;
}

void ToolPanel::secondary()
{
    m_jobs->setCancelled(true);
    if (m_close)
        m_close();
}

void ToolPanel::setError(const QString& message)
{
    edit([&](ToolState& s) { s.error = message; });
}

// --- sources ---

bool ToolPanel::isMultiFile(ToolKind kind)
{
    switch (kind) {
    case ToolKind::merge:
    case ToolKind::compress:
    case ToolKind::imagesToPDF:
    case ToolKind::pdfToImages:
    case ToolKind::ocr: return true;
    default: return false;
    }
}

bool ToolPanel::takes(ToolKind kind, const QString& path)
{
    if (PDFOps::isPdfFile(path))
        return true;
    return (kind == ToolKind::merge || kind == ToolKind::imagesToPDF) && PDFOps::isImageFile(path);
}

QStringList ToolPanel::panelTypes(ToolKind kind)
{
    const QString pdf = QStringLiteral("application/pdf");
    switch (kind) {
    case ToolKind::merge: return QStringList{pdf} + PDFOps::imageTypes;
    case ToolKind::imagesToPDF: return PDFOps::imageTypes;
    default: return {pdf};
    }
}

QString ToolPanel::emptyListText(ToolKind kind)
{
    return kind == ToolKind::imagesToPDF ? tr("Resimleri buraya sürükle") : tr("PDF'leri buraya sürükle");
}

QString ToolPanel::homeShortened(const QString& path)
{
    return ToolControls::shortFolder(path);
}

void ToolPanel::addFiles(const QStringList& paths)
{
    QStringList kept;
    for (const QString& p : paths)
        if (takes(m_kind, p))
            kept << p;
    if (kept.isEmpty())
        return;
    if (isMultiFile(m_kind)) {
        edit([&](ToolState& s) {
            for (const QString& p : std::as_const(kept))
                if (!s.files.contains(p))
                    s.files << p;
        });
    } else {
        edit([&](ToolState& s) { s.files = {kept.first()}; });
    }
}

void ToolPanel::pickFiles()
{
    QPointer<ToolPanel> self(this);
    auto done = [self](const QStringList& chosen) {
        if (self)
            self->addFiles(chosen);
    };
    const QString title = ToolKinds::title(m_kind);
    const QString open = tr("Aç");
    if (isMultiFile(m_kind))
        OpenPanel::files(title, open, panelTypes(m_kind), nullptr, done);
    else
        OpenPanel::file(title, open, panelTypes(m_kind), nullptr, [done](const QString& one) { done({one}); });
}

void ToolPanel::pickFolder()
{
    QPointer<ToolPanel> self(this);
    SavePanel::folder(tr("İçindeki PDF'ler işlenecek klasörü seç"), nullptr, [self](const QString& folder) {
        if (self)
            self->edit([&](ToolState& s) { s.batchFolder = folder; });
    });
}

void ToolPanel::sortFiles()
{
    const QCollator collator = ToolSources::nameCollator();
    edit([&](ToolState& s) {
        std::stable_sort(s.files.begin(), s.files.end(), [&](const QString& a, const QString& b) {
            return collator.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
        });
    });
}

void ToolPanel::recountBatch()
{
    m_batchCount = m_state.batchFolder ? int(ToolSources::pdfs(*m_state.batchFolder, m_state.subfolders).size()) : 0;
}

QString ToolPanel::outputFolderHint() const { return ToolSources::outputFolderHint(m_model, m_state.files); }

// --- events ---

bool ToolPanel::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_kind == ToolKind::batch && m_state.batchFolder) {
        // Files may have come or gone while the window was in the background.
        recountBatch();
        refresh();
    }
    return QWidget::event(event);
}

void ToolPanel::dragEnterEvent(QDragEnterEvent* event)
{
    if (!carriesFiles(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (!m_state.dropping)
        edit([](ToolState& s) { s.dropping = true; });
}

void ToolPanel::dragMoveEvent(QDragMoveEvent* event)
{
    if (!carriesFiles(event->mimeData()))
        event->ignore();
    else
        event->acceptProposedAction();
}

void ToolPanel::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWidget::dragLeaveEvent(event);
    if (m_state.dropping)
        edit([](ToolState& s) { s.dropping = false; });
}

void ToolPanel::dropEvent(QDropEvent* event)
{
    if (m_state.dropping)
        edit([](ToolState& s) { s.dropping = false; });
    // The files join the sources either way; the drop counts as taken only
    // for a window without a document.
    QPointer<ToolPanel> self(this);
    loadURLs(event->mimeData(), this, [self](const QStringList& paths) {
        if (self)
            self->addFiles(paths);
    });
    if (!m_model)
        event->acceptProposedAction();
    else
        event->ignore();
}
