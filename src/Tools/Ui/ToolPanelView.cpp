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

namespace {

QLabel* note(const QString& text, QWidget* parent, double points = 11)
{
    QLabel* t = wrapping(text, points, parent);
    Theme::setTextColor(t, Theme::secondary());
    return t;
}

QLineEdit* field(const QString& placeholder, QWidget* parent, bool secure = false)
{
    auto* f = new QLineEdit(parent);
    f->setPlaceholderText(placeholder);
    f->setFont(Theme::font(13));
    f->setMinimumHeight(26);
    // Files dropped anywhere on the window join its sources, also over a field.
    f->setAcceptDrops(false);
    if (secure) {
        // A password field offers neither copying nor cutting.
        f->setEchoMode(QLineEdit::Password);
        f->setContextMenuPolicy(Qt::NoContextMenu);
    }
    return f;
}

QCheckBox* toggle(const QString& title, QWidget* parent)
{
    auto* c = new QCheckBox(title, parent);
    c->setFont(Theme::font(13));
    return c;
}

// A titled row: the title, then the control.
QWidget* labelled(const QString& title, QWidget* control, QWidget* parent, bool stretch = false)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    auto* label = new Text(title, 13, row);
    label->setObjectName(QStringLiteral("label"));
    h->addWidget(label);
    control->setParent(row);
    h->addWidget(control, stretch ? 1 : 0);
    if (!stretch)
        h->addStretch(1);
    return row;
}

void setChecked(QAbstractButton* b, bool on)
{
    if (b && b->isChecked() != on) {
        const QSignalBlocker block(b);
        b->setChecked(on);
    }
}

void setText(QLineEdit* f, const QString& text)
{
    if (f && f->text() != text) {
        const QSignalBlocker block(f);
        f->setText(text);
    }
}

} // namespace

// --- building ---

void ToolPanel::build()
{
    setObjectName(QStringLiteral("toolPanel"));
    setFixedWidth(panelWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(16);
    column->addWidget(buildHeader());
    column->addWidget(buildSources());
    buildOptions(column);

    Ui& ui = *m_ui;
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
    ui.jobRows = new JobRows(*m_jobs);
    ui.jobRows->setAutoFillBackground(false);
    ui.jobsArea->setWidget(ui.jobRows);
    column->addWidget(ui.jobsArea);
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
    auto* badge = new IconBadge(ToolKinds::symbol(m_kind), ToolKinds::color(m_kind), 38, header);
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
    h->addLayout(texts, 1);
    return header;
}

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

    if (m_kind == ToolKind::batch) {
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
    ui.fileList->setPlaceholder(emptyListText(m_kind));
    v->addWidget(ui.fileList);
    connect(ui.fileList, &FileList::reordered, this,
            [this](const QStringList& files) { edit([&](ToolState& s) { s.files = files; }); });
    connect(ui.fileList, &FileList::removeRequested, this, [this](const QList<int>& rows) {
        edit([&](ToolState& s) {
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
    connect(ui.clearButton, &QAbstractButton::clicked, this,
            [this] { edit([](ToolState& s) { s.files.clear(); }); });
    if (m_kind == ToolKind::merge || m_kind == ToolKind::imagesToPDF) {
        h->addSpacing(8);
        auto* hint = note(tr("Sıra için sürükle; ⌫ ile çıkar"), section);
        hint->setObjectName(QStringLiteral("orderHint"));
        h->addWidget(hint, 1);
        ui.sortButton = new QToolButton(section);
        ui.sortButton->setObjectName(QStringLiteral("sortButton"));
        ui.sortButton->setIcon(Symbol::icon(QStringLiteral("textformat.abc"), 16, palette().color(QPalette::ButtonText)));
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

void ToolPanel::buildOptions(QVBoxLayout* column)
{
    Ui& ui = *m_ui;
    auto add = [&](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        column->addWidget(w);
        return w;
    };

    switch (m_kind) {
    case ToolKind::merge: break;

    case ToolKind::split: {
        ui.splitMode = new Segmented({tr("Sayfa aralıkları"), tr("Her N sayfada bir")}, this);
        add(ui.splitMode, "splitMode");
        connect(ui.splitMode, &Segmented::changed, this, [this](int v) { edit([&](ToolState& s) { s.splitMode = v; }); });
        ui.ranges = field(tr("Örnek: 1-3, 5, 8-"), this);
        add(ui.ranges, "ranges");
        connect(ui.ranges, &QLineEdit::textEdited, this,
                [this](const QString& t) { edit([&](ToolState& s) { s.ranges = t; }); });
        ui.rangesNote = note(tr("Virgülle ayrılan her parça ayrı bir PDF olur. “8-” sekizinci sayfadan sona kadar demek."),
                             this);
        add(ui.rangesNote, "rangesNote");
        ui.everyN = new QSpinBox(this);
        ui.everyN->setObjectName(QStringLiteral("everyN"));
        ui.everyN->setRange(1, 500);
        ui.everyN->setFont(Theme::font(13));
        // "Her %1 sayfada yeni dosya": the number stands inside the text.
        const QStringList around = tr("Her %1 sayfada yeni dosya").split(QStringLiteral("%1"));
        ui.everyN->setPrefix(around.value(0));
        ui.everyN->setSuffix(around.value(1));
        ui.everyN->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* stepper = new QWidget(this);
        auto* h = new QHBoxLayout(stepper);
        h->setContentsMargins(0, 0, 0, 0);
        ui.everyN->setParent(stepper);
        h->addWidget(ui.everyN);
        h->addStretch(1);
        add(stepper, "everyNRow");
        connect(ui.everyN, &QSpinBox::valueChanged, this, [this](int v) { edit([&](ToolState& s) { s.everyN = v; }); });
        break;
    }

    case ToolKind::compress: {
        auto* rows = new QWidget(this);
        auto* v = new QVBoxLayout(rows);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(6);
        for (PDFOps::CompressLevel level : PDFOps::allCompressLevels()) {
            auto* row = new LevelRow(PDFOps::title(level), PDFOps::detail(level), rows);
            row->setObjectName(QStringLiteral("level.") + PDFOps::rawValue(level));
            ui.levels.insert(level, row);
            v->addWidget(row);
            connect(row, &QAbstractButton::clicked, this, [this, level] { setLevelRaw(PDFOps::rawValue(level)); });
        }
        add(rows, "levels");
        ui.gray = toggle(tr("Gri tonlamaya çevir (daha küçük)"), this);
        add(ui.gray, "gray");
        connect(ui.gray, &QCheckBox::toggled, this, [this](bool on) { setGray(on); });
        add(note(tr("Metin ve çizimler vektör kalır, yalnız resimler küçülür. Sonuç büyük çıkarsa özgün dosya aynen "
                    "korunur. Çıktı “-kucuk” ekiyle yanına yazılır."),
                 this),
            "note");
        break;
    }

    case ToolKind::imagesToPDF:
        ui.a4 = toggle(tr("A4 sayfaya yerleştir (yatay resimler yatay sayfa)"), this);
        add(ui.a4, "a4");
        connect(ui.a4, &QCheckBox::toggled, this, [this](bool on) { edit([&](ToolState& s) { s.a4 = on; }); });
        add(note(tr("Kapalıysa her sayfa resmin kendi boyutunda olur."), this), "note");
        break;

    case ToolKind::pdfToImages: {
        ui.imgFormat = new Segmented({tr("PNG"), tr("JPEG")}, this);
        ui.imgFormat->setObjectName(QStringLiteral("imgFormat"));
        add(labelled(tr("Biçim"), ui.imgFormat, this), "imgFormatRow");
        connect(ui.imgFormat, &Segmented::changed, this, [this](int v) {
            edit([&](ToolState& s) { s.imgFormat = v == 1 ? PDFOps::ImageFormat::jpeg : PDFOps::ImageFormat::png; });
        });
        ui.dpi = new QComboBox(this);
        ui.dpi->setObjectName(QStringLiteral("dpi"));
        ui.dpi->setFont(Theme::font(13));
        ui.dpi->addItem(tr("72 dpi · ekran"), 72.0);
        ui.dpi->addItem(tr("150 dpi · genel"), 150.0);
        ui.dpi->addItem(tr("300 dpi · baskı"), 300.0);
        add(labelled(tr("Çözünürlük"), ui.dpi, this), "dpiRow");
        connect(ui.dpi, &QComboBox::activated, this,
                [this](int i) { edit([&](ToolState& s) { s.dpi = m_ui->dpi->itemData(i).toDouble(); }); });
        break;
    }

    case ToolKind::ocr:
        add(note(tr("Türkçe ve İngilizce metin tanınır. Sayfanın görünüşü değişmez; üstüne görünmez bir metin katmanı "
                    "eklenir. Çıktı “-ocr” ekiyle yanına yazılır."),
                 this, 11.5),
            "note");
        break;

    case ToolKind::protect:
        ui.pw1 = field(tr("Açılış parolası"), this, true);
        add(ui.pw1, "pw1");
        connect(ui.pw1, &QLineEdit::textEdited, this, [this](const QString& t) { edit([&](ToolState& s) { s.pw1 = t; }); });
        ui.pw2 = field(tr("Parola (yeniden)"), this, true);
        add(ui.pw2, "pw2");
        connect(ui.pw2, &QLineEdit::textEdited, this, [this](const QString& t) { edit([&](ToolState& s) { s.pw2 = t; }); });
        ui.mismatch = new Text(tr("Parolalar aynı değil."), 11, this);
        Theme::setTextColor(ui.mismatch, Theme::red());
        add(ui.mismatch, "mismatch");
        ui.ownerPw = field(tr("Sahip parolası (isteğe bağlı; izinleri değiştirmek için)"), this, true);
        add(ui.ownerPw, "ownerPw");
        connect(ui.ownerPw, &QLineEdit::textEdited, this,
                [this](const QString& t) { edit([&](ToolState& s) { s.ownerPw = t; }); });
        ui.allowPrint = toggle(tr("Yazdırmaya izin ver"), this);
        add(ui.allowPrint, "allowPrint");
        connect(ui.allowPrint, &QCheckBox::toggled, this,
                [this](bool on) { edit([&](ToolState& s) { s.allowPrint = on; }); });
        ui.allowCopy = toggle(tr("Metin kopyalamaya izin ver"), this);
        add(ui.allowCopy, "allowCopy");
        connect(ui.allowCopy, &QCheckBox::toggled, this,
                [this](bool on) { edit([&](ToolState& s) { s.allowCopy = on; }); });
        add(note(tr("AES şifreleme. Parolayı unutursan belge açılamaz; Kivora parolayı hiçbir yerde saklamaz."), this),
            "note");
        break;

    case ToolKind::unlock:
        ui.pw1 = field(tr("Belgenin parolası"), this, true);
        add(ui.pw1, "pw1");
        connect(ui.pw1, &QLineEdit::textEdited, this, [this](const QString& t) { edit([&](ToolState& s) { s.pw1 = t; }); });
        add(note(tr("Yalnızca parolasını bildiğin belgeler için. Parolasız kopya “-sifresiz” ekiyle yanına yazılır."),
                 this),
            "note");
        break;

    case ToolKind::watermark: {
        ui.wmText = field(tr("Yazı"), this);
        add(ui.wmText, "wmText");
        connect(ui.wmText, &QLineEdit::textEdited, this,
                [this](const QString& t) { edit([&](ToolState& s) { s.wmText = t; }); });
        auto* presets = new QWidget(this);
        auto* ph = new QHBoxLayout(presets);
        ph->setContentsMargins(0, 0, 0, 0);
        ph->setSpacing(6);
        const QStringList texts{tr("ASLI GİBİDİR"), tr("TASLAK"), tr("GİZLİDİR"), tr("ÖRNEKTİR")};
        for (int i = 0; i < texts.size(); ++i) {
            QAbstractButton* b = smallButton(texts[i], presets);
            b->setObjectName(QStringLiteral("preset.%1").arg(i));
            ui.presets << b;
            ph->addWidget(b);
            const QString text = texts[i];
            connect(b, &QAbstractButton::clicked, this, [this, text] { edit([&](ToolState& s) { s.wmText = text; }); });
        }
        ph->addStretch(1);
        add(presets, "presets");
        ui.wmOpacity = new Slider(0.05, 0.6, this);
        add(labelled(tr("Saydamlık"), ui.wmOpacity, this, true), "wmOpacityRow");
        connect(ui.wmOpacity, &Slider::moved, this, [this](double v) { edit([&](ToolState& s) { s.wmOpacity = v; }); });
        ui.wmSize = new Slider(24, 140, this);
        add(labelled(tr("Boyut"), ui.wmSize, this, true), "wmSizeRow");
        connect(ui.wmSize, &Slider::moved, this, [this](double v) { edit([&](ToolState& s) { s.wmSize = v; }); });
        // The two sliders start at the same place.
        QList<QLabel*> labels;
        for (const char* row : {"wmOpacityRow", "wmSizeRow"})
            if (QWidget* w = findChild<QWidget*>(QLatin1String(row)))
                labels << w->findChild<QLabel*>(QStringLiteral("label"));
        int widest = 0;
        for (QLabel* l : std::as_const(labels))
            widest = std::max(widest, l->sizeHint().width());
        for (QLabel* l : std::as_const(labels))
            l->setMinimumWidth(widest);
        auto* colorRow = new QWidget(this);
        auto* ch = new QHBoxLayout(colorRow);
        ch->setContentsMargins(0, 0, 0, 0);
        ch->setSpacing(10);
        ch->addWidget(new Text(tr("Renk"), 13, colorRow));
        ui.wmColor = new ColorWell(colorRow);
        ui.wmColor->setObjectName(QStringLiteral("wmColor"));
        ui.wmColor->setAccessibleName(tr("Renk"));
        ch->addWidget(ui.wmColor);
        ch->addSpacing(18);
        ui.wmDiagonal = toggle(tr("Çapraz"), colorRow);
        ui.wmDiagonal->setObjectName(QStringLiteral("wmDiagonal"));
        ch->addWidget(ui.wmDiagonal);
        ch->addStretch(1);
        add(colorRow, "wmColorRow");
        connect(ui.wmColor, &QAbstractButton::clicked, this, [this] {
            if (std::optional<QColor> c = Prompts::instance().color(m_state.wmColor, window()))
                edit([&](ToolState& s) { s.wmColor = *c; });
        });
        connect(ui.wmDiagonal, &QCheckBox::toggled, this,
                [this](bool on) { edit([&](ToolState& s) { s.wmDiagonal = on; }); });
        ui.preview = new WatermarkPreview(this);
        add(ui.preview, "preview");
        break;
    }

    case ToolKind::redactFind: {
        auto* switches = new QWidget(this);
        auto* v = new QVBoxLayout(switches);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(8);
        for (PDFOps::Pattern pattern : PDFOps::allPatterns()) {
            QCheckBox* c = toggle(PDFOps::title(pattern), switches);
            c->setObjectName(QStringLiteral("pattern.") + PDFOps::rawValue(pattern));
            ui.patterns.insert(pattern, c);
            v->addWidget(c);
            connect(c, &QCheckBox::toggled, this, [this, pattern](bool on) {
                edit([&](ToolState& s) {
                    if (on)
                        s.patterns.insert(pattern);
                    else
                        s.patterns.remove(pattern);
                });
            });
        }
        add(switches, "patterns");
        ui.findText = field(tr("Ayrıca şu metni bul (ad, adres…)"), this);
        add(ui.findText, "findText");
        connect(ui.findText, &QLineEdit::textEdited, this,
                [this](const QString& t) { edit([&](ToolState& s) { s.findText = t; }); });
        ui.foundLine = wrapping(QString(), 12, this);
        add(ui.foundLine, "foundLine");
        add(note(tr("Bulunanlar kırmızı kesik çizgiyle işaretlenir; istemediğini seçip ⌫ ile çıkarabilir, elle de alan "
                    "çizebilirsin. Kaydedince o sayfalar resme dönüşür ve alttaki bilgi kalıcı olarak silinir."),
                 this),
            "note");
        break;
    }

    case ToolKind::batch: {
        ui.batchOp = new Segmented({tr("Sıkıştır"), tr("Metni tanı (OCR)")}, this);
        ui.batchOp->setObjectName(QStringLiteral("batchOp"));
        add(labelled(tr("İşlem"), ui.batchOp, this), "batchOpRow");
        connect(ui.batchOp, &Segmented::changed, this, [this](int v) { edit([&](ToolState& s) { s.batchOp = v; }); });
        ui.batchLevel = new QComboBox(this);
        ui.batchLevel->setObjectName(QStringLiteral("batchLevel"));
        ui.batchLevel->setFont(Theme::font(13));
        for (PDFOps::CompressLevel level : PDFOps::allCompressLevels())
            ui.batchLevel->addItem(PDFOps::title(level), PDFOps::rawValue(level));
        ui.batchLevelRow = labelled(tr("Seviye"), ui.batchLevel, this);
        add(ui.batchLevelRow, "batchLevelRow");
        connect(ui.batchLevel, &QComboBox::activated, this,
                [this](int i) { setLevelRaw(m_ui->batchLevel->itemData(i).toString()); });
        break;
    }
    }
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
    ui.secondary->setAutoDefault(false);
    ui.secondary->setMinimumWidth(84);
    h->addWidget(ui.secondary);
    connect(ui.secondary, &QPushButton::clicked, this, &ToolPanel::secondary);
    ui.run = new QPushButton(bar);
    ui.run->setObjectName(QStringLiteral("run"));
    ui.run->setAutoDefault(false);
    ui.run->setDefault(true);
    ui.run->setMinimumWidth(std::max(84, QFontMetrics(ui.run->font()).horizontalAdvance(runTitle()) + 32));
    // The prominent button: white on the accent colour.
    QPalette p = ui.run->palette();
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
    refreshSources();
    refreshOptions();
    refreshJobs();
    Ui& ui = *m_ui;
    ui.error->setText(m_state.error.value_or(QString()));
    ui.error->setVisible(m_state.error.has_value());
    ui.secondary->setText(m_jobs->finished() ? tr("Kapat") : tr("Vazgeç"));
    ui.run->setText(runTitle());
    ui.run->setEnabled(canRun() && !m_jobs->running());
    emit changed();
}

void ToolPanel::refreshSources()
{
    Ui& ui = *m_ui;
    if (ui.docTitle && m_model) {
        ui.docTitle->setText(m_model->title());
        const int pages = m_model->doc() ? m_model->doc()->pageCount() : 0;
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
        ui.fileList->setFiles(m_state.files);
        ui.clearButton->setVisible(!m_state.files.isEmpty());
    }
}

void ToolPanel::refreshOptions()
{
    Ui& ui = *m_ui;
    const ToolState& s = m_state;
    if (ui.splitMode) {
        ui.splitMode->setValue(s.splitMode);
        setText(ui.ranges, s.ranges);
        ui.ranges->setVisible(s.splitMode == 0);
        ui.rangesNote->setVisible(s.splitMode == 0);
        ui.everyN->parentWidget()->setVisible(s.splitMode != 0);
        if (ui.everyN->value() != s.everyN) {
            const QSignalBlocker block(ui.everyN);
            ui.everyN->setValue(s.everyN);
        }
    }
    if (!ui.levels.isEmpty()) {
        const PDFOps::CompressLevel current = PDFOps::compressLevelOrDefault(levelRaw());
        for (auto it = ui.levels.cbegin(); it != ui.levels.cend(); ++it)
            it.value()->setCurrent(it.key() == current);
        setChecked(ui.gray, gray());
    }
    if (ui.a4)
        setChecked(ui.a4, s.a4);
    if (ui.imgFormat) {
        ui.imgFormat->setValue(s.imgFormat == PDFOps::ImageFormat::jpeg ? 1 : 0);
        const int i = ui.dpi->findData(s.dpi);
        if (i >= 0 && ui.dpi->currentIndex() != i) {
            const QSignalBlocker block(ui.dpi);
            ui.dpi->setCurrentIndex(i);
        }
    }
    if (ui.pw1)
        setText(ui.pw1, s.pw1);
    if (ui.pw2) {
        setText(ui.pw2, s.pw2);
        setText(ui.ownerPw, s.ownerPw);
        ui.mismatch->setVisible(!s.pw2.isEmpty() && !samePassword(s.pw1, s.pw2));
        setChecked(ui.allowPrint, s.allowPrint);
        setChecked(ui.allowCopy, s.allowCopy);
    }
    if (ui.wmText) {
        setText(ui.wmText, s.wmText);
        ui.wmOpacity->setNumber(s.wmOpacity);
        ui.wmSize->setNumber(s.wmSize);
        ui.wmColor->setColor(s.wmColor);
        setChecked(ui.wmDiagonal, s.wmDiagonal);
        ui.preview->setLook({s.wmText, s.wmOpacity, s.wmSize, s.wmColor, s.wmDiagonal});
    }
    if (!ui.patterns.isEmpty()) {
        for (auto it = ui.patterns.cbegin(); it != ui.patterns.cend(); ++it)
            setChecked(it.value(), s.patterns.contains(it.key()));
        setText(ui.findText, s.findText);
        ui.foundLine->setVisible(s.found.has_value());
        if (s.found) {
            if (*s.found != 0) {
                ui.foundLine->setText(tr("%1 yer işaretlendi. Sayfada kontrol et, sonra Kaydet.", nullptr, int(*s.found))
                                          .arg(*s.found));
                Theme::setTextColor(ui.foundLine, Theme::green());
            } else {
                ui.foundLine->setText(tr("Hiçbir şey bulunamadı. Taranmış belgede önce OCR yap."));
                Theme::setTextColor(ui.foundLine, Theme::orange());
            }
        }
    }
    if (ui.batchOp) {
        ui.batchOp->setValue(s.batchOp);
        ui.batchLevelRow->setVisible(s.batchOp == 0);
        const int i = ui.batchLevel->findData(PDFOps::rawValue(PDFOps::compressLevelOrDefault(levelRaw())));
        if (i >= 0 && ui.batchLevel->currentIndex() != i) {
            const QSignalBlocker block(ui.batchLevel);
            ui.batchLevel->setCurrentIndex(i);
        }
    }
}

void ToolPanel::refreshJobs()
{
    Ui& ui = *m_ui;
    const bool any = !m_jobs->rows().isEmpty();
    ui.jobsArea->setVisible(any);
    if (!any)
        return;
    // As high as the rows, up to the limit; beyond it the rows scroll.
    const int inner = panelWidth - 2 * padding;
    int h = ui.jobRows->heightForWidth(inner);
    if (h > m_jobsCap)
        h = ui.jobRows->heightForWidth(inner - ui.jobsArea->verticalScrollBar()->sizeHint().width());
    ui.jobsArea->setVerticalScrollBarPolicy(h > m_jobsCap ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int fitted = std::min(h, m_jobsCap);
    if (ui.jobsArea->height() != fitted || ui.jobsArea->minimumHeight() != fitted)
        ui.jobsArea->setFixedHeight(fitted);
    if (!m_limiting)
        applyHeightLimit();
}

void ToolPanel::setHeightLimit(int limit)
{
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
    m_jobsCap = jobsMaxHeight;
    if (ui.fileList)
        ui.fileList->setHeightCap(0);
    refreshJobs();
    if (m_heightLimit > 0) {
        layout()->activate();
        const int natural = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(panelWidth)
                                                          : layout()->totalSizeHint().height();
        int excess = natural - m_heightLimit;
        if (excess > 0 && !m_jobs->rows().isEmpty()) {
            const int before = ui.jobsArea->height();
            m_jobsCap = std::max(minimumRows, before - excess);
            refreshJobs();
            excess -= before - ui.jobsArea->height();
        }
        if (excess > 0 && ui.fileList) {
            const int before = ui.fileList->height();
            ui.fileList->setHeightCap(std::max(FileList::heightFor(0), before - excess));
        }
    }
    m_limiting = false;
}

bool ToolPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->jobRows && event->type() == QEvent::LayoutRequest)
        m_coalescer->mark(1);
    return QWidget::eventFilter(watched, event);
}
