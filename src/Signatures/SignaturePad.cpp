/*
 * Builds the pad on which a signature is drawn, imported from a picture or picked from the saved
 * ones. Mouse events in the drawing area feed beginStroke(), extendStroke() and endStroke(), which
 * keep only points; ink and width are applied when the strokes are painted or rendered. A drawn or
 * imported image goes through saveImage() into the store, a saved one through use(), and both end
 * in finish(), which arms the signing tool and closes the pad. Changes in the store come back as
 * signals that rebuild the row of tiles.
 */
#include "SignaturePad.h"

#include "Document/DocModel.h"
#include "Document/Prompts.h"
#include "Platform/Image/ImageReader.h"
#include "UiKit/Divider.h"
#include "UiKit/IconBadge.h"
#include "UiKit/Labels.h"
#include "UiKit/Refresh.h"
#include "UiKit/Theme.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include <cmath>

namespace SignaturePadParts {

// --- drawing area ---

DrawingArea::DrawingArea(SignaturePad& pad) : QWidget(&pad), m_pad(pad)
{
    setObjectName(QStringLiteral("drawingArea"));
    setFixedSize(SignaturePad::areaSize());
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setCursor(Qt::CrossCursor);
}

// The stroke in progress counts too, so the hint vanishes at the press and comes back if that
// press leaves no stroke.
bool DrawingArea::showsPlaceholder() const { return m_pad.m_strokes.isEmpty() && m_pad.m_current.isEmpty(); }

void DrawingArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    // The half-pixel inset puts the centre of the 1-wide outline in the middle of the edge pixels,
    // so the line is neither cut off nor smeared over two rows.
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.fillPath(frame, Qt::white);
    p.setPen(QPen(Theme::withAlpha(Theme::secondary(palette()), 0.35), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);

    // The line to sign on: 5 drawn, 4 left out (Qt counts dashes in pen
    // widths, so width 1 makes them points). Unsmoothed, so it is one
    // crisp pixel row.
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen guide(Theme::withAlpha(QColor(128, 128, 128), 0.35), 1);
        guide.setDashPattern({5, 4});
        p.setPen(guide);
        const int y = height() - 46;
        p.drawLine(QPoint(30, y), QPoint(width() - 30, y));
        p.restore();
    }

    p.save();
    // Strokes can run past the edge, because points outside the area are recorded as well; the
    // clip keeps them inside the rounded frame.
    p.setClipPath(frame);
    p.setPen(SignatureRendering::pen(m_pad.m_ink, m_pad.m_width));
    for (const auto& s : m_pad.m_strokes)
        p.drawPath(SignatureRendering::path(s));
    // The unfinished stroke is not in m_strokes until endStroke(), so it is drawn separately.
    p.drawPath(SignatureRendering::path(m_pad.m_current));
    p.restore();

    if (showsPlaceholder()) {
        p.setPen(Theme::withAlpha(QColor(128, 128, 128), 0.6));
        p.setFont(Theme::font(15));
        p.drawText(rect(), Qt::AlignCenter, QCoreApplication::translate("SignaturePad", "Buraya imzanı at"));
    }
}

void DrawingArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drawing = true;
    m_pad.beginStroke(event->position());
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event)
{
    // The press grabs the mouse, so points outside the area arrive too.
    if (m_drawing && (event->buttons() & Qt::LeftButton))
        m_pad.extendStroke(event->position());
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button while the left one is held must not end the stroke.
    if (event->button() != Qt::LeftButton || !m_drawing)
        return;
    m_drawing = false;
    m_pad.endStroke();
}

// --- swatch ---

InkSwatch::InkSwatch(const QColor& color, QWidget* parent) : QAbstractButton(parent), m_color(color)
{
    setFixedSize(24, 24);
    setFocusPolicy(Qt::NoFocus);
}

void InkSwatch::setRinged(bool ringed)
{
    // refreshControls() calls this for each swatch on every change; only those whose ring changes
    // are redrawn.
    if (ringed == m_ringed)
        return;
    m_ringed = ringed;
    update();
}

void InkSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    if (m_ringed) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Theme::primary(0.8, palette()), 2));
        // The 2-wide pen is centred on a circle from 1 to 23, so the ring covers 0 to 2 at the
        // left edge. The dot starts at 3, which leaves a gap of 1 between them.
        p.drawEllipse(QRectF(1, 1, 22, 22));
    }
}

// --- tile ---

Tile::Tile(const Signatures::Item& item, bool selected, QWidget* parent)
    : QAbstractButton(parent), m_item(item), m_selected(selected)
{
    setObjectName(QStringLiteral("tile-") + item.id);
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::NoFocus);
    setToolTip(item.id);
    // A photographed signature keeps the photo's pixels: scale it once, for
    // screens of up to twice the density.
    if (!m_item.image.isNull()) {
        // The box is twice the 130 by 48 area used in paintEvent(). A picture of 1000 by 400
        // becomes 240 by 96, as the height is the tighter limit; one that already fits is left as
        // it is.
        const QSize box(130 * 2, 48 * 2);
        if (m_item.image.width() > box.width() || m_item.image.height() > box.height())
            m_item.image = m_item.image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
}

void Tile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double line = m_selected ? 2 : 1;
    QPainterPath shape;
    // Insetting by half the line width keeps the whole outline inside the widget, for the 1-wide
    // line as for the 2-wide one of the selected tile.
    shape.addRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), 8, 8);
    p.fillPath(shape, Qt::white);
    if (!m_item.image.isNull()) {
        const QRectF box(6, 6, 130, 48);
        // Fits the picture into the box and centres it. An image of 240 by 96 is drawn at 120 by
        // 48 with its corner at (11, 6). QSizeF::scaled() also enlarges, so a small picture fills
        // the box as far as its proportions allow.
        QSizeF size = QSizeF(m_item.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                            size.height());
        p.drawImage(target, m_item.image, QRectF(m_item.image.rect()));
    }
    p.setPen(QPen(m_selected ? Theme::blue() : Theme::withAlpha(Theme::secondary(palette()), 0.3), line));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

} // namespace SignaturePadParts

using namespace SignaturePadParts;

namespace {

enum RefreshBits : quint32 { SavedBit = 1 };

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Return must never press a button of the pad.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// The footnote's catalogue key names the other platform; this system's
// Turkish says "on this computer".
QString footnote()
{
    static const char* key =
        QT_TRANSLATE_NOOP("SignaturePad", "İmzaların yalnızca bu Mac'te saklanır; hiçbir yere gönderilmez.");
    // translate() returns the source text when no installed catalogue has an entry for it. Getting
    // the key back therefore means there is no translation, and the wording below is used.
    const QString t = QCoreApplication::translate("SignaturePad", key);
    if (t != QString::fromUtf8(key))
        return t;
    return QStringLiteral("İmzaların yalnızca bu bilgisayarda saklanır; hiçbir yere gönderilmez.");
}

} // namespace

// The order of construction matters: refreshControls() and refreshSaved() reach into nearly all
// the widgets made here, so both are called at the end, as is the width selection that can trigger
// the former. The model may be null; the store must outlive the pad, which keeps a reference to
// it.
SignaturePad::SignaturePad(Signatures& store, DocModel* model, std::function<void()> close, QWidget* parent)
    : QWidget(parent), m_store(store), m_model(model), m_close(std::move(close)), m_ink(inkChoices().first())
{
    setObjectName(QStringLiteral("signaturePad"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    // The height follows the content (the saved signatures come and go);
    // a window or sheet holding the pad follows it when its own layout is
    // of fixed size too.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Header.
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new IconBadge(QStringLiteral("signature"), Theme::blue(), 30, this));
    auto* title = new QLabel(tr("İmza"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(Theme::font(17, QFont::Bold));
    header->addWidget(title);
    header->addStretch(1);
    const QList<QColor> inks = inkChoices();
    for (int i = 0; i < inks.size(); ++i) {
        auto* swatch = new InkSwatch(inks[i], this);
        swatch->setObjectName(QStringLiteral("swatch-%1").arg(i));
        // The colour is captured by value, since `inks` is gone when the constructor returns.
        connect(swatch, &QAbstractButton::clicked, this, [this, c = inks[i]] { setInk(c); });
        header->addWidget(swatch);
        m_swatches.append(swatch);
    }
    m_widthPicker = new QComboBox(this);
    m_widthPicker->setObjectName(QStringLiteral("width"));
    m_widthPicker->setFixedWidth(90);
    for (const auto& [label, w] : widthChoices())
        m_widthPicker->addItem(label, w);
    // Connected after the items are added: the first item added to an empty combo box becomes
    // current and would be reported as a choice of the thinnest width.
    connect(m_widthPicker, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when the box has no current item, and then there is no width to read.
        if (index >= 0)
            setInkWidth(m_widthPicker->itemData(index).toDouble());
    });
    header->addWidget(m_widthPicker);
    column->addLayout(header);

    // Drawing area.
    m_area = new DrawingArea(*this);
    column->addWidget(m_area);

    // Buttons.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_clear = button(tr("Temizle"), QStringLiteral("clear"), this);
    m_import = button(tr("Resimden Al…"), QStringLiteral("import"), this);
    m_cancel = button(tr("Vazgeç"), QStringLiteral("cancel"), this);
    m_save = button(tr("Kaydet ve Kullan"), QStringLiteral("saveAndUse"), this);
    for (QPushButton* b : {m_clear, m_import, m_cancel, m_save}) {
        b->setMinimumHeight(26);
        // A style sheet or a longer translation must not cut the label, so the minimum is the
        // text's own width plus 14 on each side.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 28);
    }
    // The prominent one: white on the accent.
    const auto rgba = [](const QColor& c) {
        return QStringLiteral("rgba(%1, %2, %3, %4)")
            .arg(QString::number(c.red()), QString::number(c.green()), QString::number(c.blue()),
                 QString::number(c.alphaF(), 'f', 2));
    };
    m_save->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border: none;"
                                         " border-radius: 5px; padding: 3px 14px; }"
                                         " QPushButton:pressed { background-color: %2; }"
                                         " QPushButton:disabled { background-color: %3; color: %4; }")
                              .arg(rgba(Theme::blue()), rgba(Theme::blue().darker(120)),
                                   rgba(Theme::withAlpha(Theme::blue(), 0.35)),
                                   rgba(Theme::withAlpha(Qt::white, 0.85))));
    connect(m_clear, &QPushButton::clicked, this, &SignaturePad::clear);
    connect(m_import, &QPushButton::clicked, this, &SignaturePad::importImage);
    connect(m_cancel, &QPushButton::clicked, this, &SignaturePad::cancel);
    connect(m_save, &QPushButton::clicked, this, &SignaturePad::saveAndUse);
    buttons->addWidget(m_clear);
    buttons->addWidget(m_import);
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the pad only while the focus is in the pad or one of its children; elsewhere
    // in the window the key keeps its own meaning.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &SignaturePad::cancel);

    // Why the last save failed.
    m_error = new LeadingLabel({}, this);
    m_error->setObjectName(QStringLiteral("error"));
    m_error->setFixedWidth(areaSize().width());
    m_error->setFont(Theme::font(11));
    Theme::setTextColor(m_error, Theme::red());
    // A hidden widget takes no room in the layout, so the pad grows by this line only while there
    // is an error to show.
    m_error->hide();
    column->addWidget(m_error);

    // Saved signatures.
    m_saved = new QWidget(this);
    m_saved->setObjectName(QStringLiteral("saved"));
    auto* saved = new QVBoxLayout(m_saved);
    saved->setContentsMargins(0, 0, 0, 0);
    saved->setSpacing(spacing);
    auto* divider = new Divider(Qt::Horizontal, m_saved, 0.12);
    divider->setObjectName(QStringLiteral("divider"));
    saved->addWidget(divider);
    auto* heading = new LeadingLabel(tr("Kayıtlı imzalar"), m_saved, false);
    heading->setObjectName(QStringLiteral("savedHeading"));
    heading->setFont(Theme::font(12, QFont::DemiBold));
    saved->addWidget(heading);
    m_scroll = new QScrollArea(m_saved);
    m_scroll->setObjectName(QStringLiteral("savedScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFixedWidth(areaSize().width());
    m_scroll->viewport()->setAutoFillBackground(false);
    // Made without a parent because setWidget() below takes ownership. The layout has to be in
    // place before that call, otherwise the strip would not show up in the scroll area.
    auto* strip = new QWidget;
    strip->setObjectName(QStringLiteral("savedStrip"));
    strip->setAutoFillBackground(false);
    m_tiles = new QHBoxLayout(strip);
    m_tiles->setContentsMargins(0, 0, 0, 0);
    m_tiles->setSpacing(10);
    m_tiles->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_scroll->setWidget(strip);
    saved->addWidget(m_scroll);
    column->addWidget(m_saved);

    auto* note = new LeadingLabel(footnote(), this);
    note->setObjectName(QStringLiteral("footnote"));
    note->setFixedWidth(areaSize().width());
    note->setFont(Theme::font(11));
    Theme::setTextColor(note, Theme::secondary(palette()));
    column->addWidget(note);

    m_refresh = new Coalescer([this](quint32) { refreshSaved(); }, this);
    // Tiles depend on the list of items and on which one is current, so both signals lead to the
    // same rebuild.
    m_refresh->watch(&m_store, &Signatures::itemsChanged, SavedBit);
    m_refresh->watch(&m_store, &Signatures::currentIDChanged, SavedBit);

    // Index 1 is the middle width, 2.6. The change arrives in setInkWidth(), which returns early
    // if m_width already has that value; hence the explicit refreshControls() next.
    m_widthPicker->setCurrentIndex(1);
    refreshControls();
    refreshSaved();
}

SignaturePad::~SignaturePad() = default;

QList<QColor> SignaturePad::inkChoices()
{
    return {QColor::fromRgbF(0.05f, 0.15f, 0.45f), QColor::fromRgbF(0, 0, 0), QColor::fromRgbF(0.1f, 0.35f, 0.85f)};
}

// The numbers double as item data of the picker, and refreshControls() finds the current entry by
// comparing them with m_width.
QList<std::pair<QString, double>> SignaturePad::widthChoices()
{
    return {{tr("İnce"), 1.8}, {tr("Orta"), 2.6}, {tr("Kalın"), 3.6}};
}

// Strokes hold points and no colour, so a new ink also recolours what is already drawn. The same
// goes for setInkWidth() and thickness.
void SignaturePad::setInk(const QColor& ink)
{
    if (ink == m_ink)
        return;
    m_ink = ink;
    refreshControls();
}

void SignaturePad::setInkWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    refreshControls();
}

// Covers finished strokes only; one still being drawn is left out until endStroke().
QImage SignaturePad::render() const { return SignatureRendering::render(m_strokes, m_ink, m_width); }

void SignaturePad::beginStroke(const QPointF& p)
{
    // Starts over with a single point, discarding whatever an earlier stroke left unfinished.
    m_current = {p};
    m_area->update();
}

void SignaturePad::extendStroke(const QPointF& p)
{
    m_current.append(p);
    m_area->update();
}

void SignaturePad::endStroke()
{
    // A press and release without a move gives one point and is dropped, so a stray click neither
    // enables saving nor clears an error. A press and two moves give three points and are kept.
    if (m_current.size() >= 2) {
        m_strokes.append(m_current);
        showError(QString());
    }
    m_current.clear();
    refreshControls();
    emit strokesChanged();
}

void SignaturePad::clear()
{
    m_strokes.clear();
    refreshControls();
    emit strokesChanged();
}

void SignaturePad::saveAndUse()
{
    const QImage image = render();
    if (image.isNull()) {
        // A null image means there is nothing to store: the pad closes, and neither the tool nor
        // the current signature changes. The callback is copied first because closing may delete
        // the pad, and with it m_close, while the function is still running.
        if (auto close = m_close)
            close();
        return;
    }
    saveImage(image);
}

void SignaturePad::importImage()
{
    // The panel's answer may come after the pad is gone, so the callback holds a weak pointer and
    // gives up when it is null.
    const QPointer<SignaturePad> self(this);
    OpenPanel::file(
        tr("İmzanın fotoğrafını ya da taramasını seç (beyaz kâğıt üzerinde koyu mürekkep en iyisi)"), tr("Aç"),
        {QStringLiteral("image/png"), QStringLiteral("image/jpeg"), QStringLiteral("image/heic"),
         QStringLiteral("image/tiff")},
        window(), [self](const QString& path) {
            if (!self)
                return;
            QImage picture;
            ImageReader::readFrames(path, [&](const QImage& frame) {
                picture = frame;
                return false;
            });
            if (picture.isNull()) {
                self->showError(tr("Bu dosya resim olarak açılamadı."));
                return;
            }
            // Taking out the white leaves the ink alone. A null result is reported as a picture
            // without a signature, apart from the earlier case of a file that could not be read as
            // an image.
            const QImage ink = SignatureRendering::removeWhite(picture);
            if (ink.isNull()) {
                self->showError(tr("Resimde imza bulunamadı. Beyaz kâğıt üzerinde koyu mürekkeple atılmış bir "
                                   "imzanın fotoğrafını seç."));
                return;
            }
            self->saveImage(ink);
        });
}

// Nothing is saved again: the chosen item becomes the current one and the pad ends as it does
// after a successful save.
void SignaturePad::use(const Signatures::Item& item)
{
    m_store.setCurrentID(item.id);
    finish();
}

void SignaturePad::cancel()
{
    // Runs a local copy, as the call may destroy the member. The drawing is not stored and the
    // tool stays as it was.
    if (auto close = m_close)
        close();
}

// Asks isHidden() and not isVisible(), which would also be false while the pad itself is not on
// screen.
QString SignaturePad::errorText() const { return m_error->isHidden() ? QString() : m_error->text(); }

// The common end of drawing and importing. Only a successful save reaches finish(); after a
// failure the strokes are still there, so saving can be tried again.
void SignaturePad::saveImage(const QImage& image)
{
    if (!m_store.save(image)) {
        // The pad stays open and the document keeps its tool: the toast
        // says why instead of asking for a click that would place an older
        // signature.
        const QString reason = m_store.errorString();
        showError(reason);
        if (m_model)
            m_model->flash(reason);
        return;
    }
    finish();
}

void SignaturePad::finish()
{
    // The model is used before closing, since the pad and its members may not exist afterwards.
    if (m_model) {
        m_model->setTool(Tool::sign);
        m_model->flash(tr("İmzanın duracağı yere tıkla"));
    }
    // `close` may delete the pad: nothing after it.
    if (auto close = m_close)
        close();
}

void SignaturePad::showError(const QString& text)
{
    // An empty text hides the line, which is how endStroke() takes back an old error once a new
    // stroke is drawn.
    m_error->setText(text);
    m_error->setVisible(!text.isEmpty());
}

// Brings the buttons, rings, width picker and drawing into line with the strokes, ink and width.
// Whatever changes one of these calls it afterwards; it changes none of them itself.
void SignaturePad::refreshControls()
{
    const bool any = !m_strokes.isEmpty();
    m_clear->setEnabled(any);
    m_save->setEnabled(any);
    for (InkSwatch* s : m_swatches)
        s->setRinged(s->color() == m_ink);
    // Exact comparison of doubles works here because the picker's values and m_width normally come
    // from the same list. A width that is not in the list leaves the selection alone.
    for (int i = 0; i < m_widthPicker->count(); ++i)
        if (m_widthPicker->itemData(i).toDouble() == m_width && m_widthPicker->currentIndex() != i) {
            // Without the blocker, moving the selection would call setInkWidth() from inside the
            // refresh.
            const QSignalBlocker block(m_widthPicker);
            m_widthPicker->setCurrentIndex(i);
        }
    m_area->update();
}

// Rebuilds the whole row from the store instead of updating single tiles, then fits the height.
// With no saved signatures the section is hidden, heading and divider included.
void SignaturePad::refreshSaved()
{
    const QList<Signatures::Item> items = m_store.items();
    const std::optional<Signatures::Item> current = m_store.current();
    // Old tiles go later: one of them may be the button whose click got us
    // here.
    while (QLayoutItem* old = m_tiles->takeAt(0)) {
        if (QWidget* w = old->widget()) {
            // Deletion waits for the event loop, so the widget is hidden now to keep it from
            // showing beside the new tiles.
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands over the layout item, which is separate from its widget and has to be
        // deleted here.
        delete old;
    }
    for (const Signatures::Item& item : items) {
        auto* cell = new QWidget(m_scroll->widget());
        cell->setObjectName(QStringLiteral("cell-") + item.id);
        auto* stack = new QVBoxLayout(cell);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(4);
        auto* tile = new Tile(item, current && current->id == item.id, cell);
        // The handlers keep their own copy of the item, because `items` is local to this call and
        // the click comes later.
        connect(tile, &QAbstractButton::clicked, this, [this, item] { use(item); });
        stack->addWidget(tile, 0, Qt::AlignHCenter);
        auto* remove = button(tr("Sil"), QStringLiteral("delete-") + item.id, cell);
        remove->setFlat(true);
        remove->setFocusPolicy(Qt::NoFocus);
        remove->setFont(Theme::font(10));
        {
            QPalette red = remove->palette();
            red.setColor(QPalette::ButtonText, Theme::red());
            remove->setPalette(red);
        }
        connect(remove, &QPushButton::clicked, this, [this, item] { m_store.remove(item); });
        stack->addWidget(remove, 0, Qt::AlignHCenter);
        m_tiles->addWidget(cell);
        // A layout leaves hidden widgets out of its size hint, and a new child starts hidden.
        // Showing the cell here makes it count in the measurement below.
        cell->show();
    }
    m_saved->setVisible(!items.isEmpty());
    // As tall as a tile with its button, plus the scroll bar when the row
    // is wider than the pad.
    m_scroll->widget()->adjustSize();
    const QSize strip = m_tiles->sizeHint();
    // Vertical scrolling is off, so a scroll bar without room of its own would cover the bottom of
    // the row. If the row were 80 high and the bar 14, the height would be 94 for a row that is
    // too wide and 80 otherwise.
    const int bar = strip.width() > m_scroll->width() ? m_scroll->horizontalScrollBar()->sizeHint().height() : 0;
    m_scroll->setFixedHeight(strip.height() + bar);
}
