// The signature pad: its first look, the drawing gesture, ink and width,
// save and use with and without a document (also when the save fails),
// the saved signatures' tiles, the keys, and importing a photographed
// signature in the four accepted formats.

#include "SignatureTestSupport.h"

#include "Document/DocTestSupport.h"
#include "Signatures/SignaturePad.h"
#include "UiKit/Theme.h"
#include "support/Tools.h"

#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace sigtest;
using SignaturePadParts::DrawingArea;
using SignaturePadParts::InkSwatch;
using SignaturePadParts::Tile;

// Lets a whole point list travel through QTest's data tables, from addColumn to QFETCH. The macro
// has to sit at global scope, hence before the unnamed namespace.
Q_DECLARE_METATYPE(QList<QPointF>)

namespace {

// The hint the document must carry once a signature is ready to be placed; compared after a save,
// a tile click and an import.
const QString kPlace = QStringLiteral("İmzanın duracağı yere tıkla");

// A pad with its store, an optional document and a count of closes.
struct Pad {
    // Members are destroyed in reverse order, so the pad goes first, while the store, the model
    // and the counter it was given still exist. Keep `pad` last.
    Store store;
    std::unique_ptr<DocModel> model;
    int closes = 0;
    std::unique_ptr<SignaturePad> pad;

    // `name` ends up in the store's folder and settings file, so two pads with the same name under
    // one root would share signatures. The close callback keeps `this`; a Pad must therefore stay
    // where it was built and not be moved.
    Pad(const QString& root, const QString& name, bool withModel) : store(root, name)
    {
        if (withModel)
            model = std::make_unique<DocModel>(docsupport::labelledDoc({"A"}));
        pad = std::make_unique<SignaturePad>(*store, model.get(), [this] { ++closes; });
    }
    DrawingArea* area() const { return pad->findChild<DrawingArea*>("drawingArea"); }
    QPushButton* button(const QString& name) const { return pad->findChild<QPushButton*>(name); }
    // The tiles in use, sorted by id. isVisibleTo() asks whether a tile would show if the pad did,
    // so this also works on a pad that was never shown.
    QList<Tile*> tiles() const
    {
        QCoreApplication::processEvents();
        QList<Tile*> out;
        // Tiles of an earlier refresh are hidden and wait for deletion.
        for (Tile* t : pad->findChildren<Tile*>())
            if (t->isVisibleTo(pad.get()))
                out << t;
        // findChildren() promises no display order, so sort by id to give the tests fixed indices.
        // The order is textual: "imza-10.png" would come before "imza-2.png".
        std::sort(out.begin(), out.end(), [](Tile* a, Tile* b) { return a->id() < b->id(); });
        return out;
    }
    // Each inner list becomes one press, move and release of its own; an empty list sends nothing.
    void draw(const QList<QList<QPointF>>& strokes)
    {
        for (const auto& s : strokes)
            drag(area(), s);
    }
};

// The ink across a column of the drawing area, in pixels: the summed
// darkness of the red channel against the ink's.
double coverage(QWidget* area, int x, int fromY, int toY, const QColor& ink)
{
    const QImage img = area->grab().toImage();
    // White adds 0 and full ink adds 1, so soft edges count by their share. With black ink, rows
    // of red 255, 51, 0, 51 add 0 + 0.8 + 1 + 0.8 = 2.6 pixels. The ink's red must be below 255,
    // or the divisor is zero.
    double sum = 0;
    for (int y = fromY; y <= toY; ++y)
        sum += (255.0 - img.pixelColor(x, y).red()) / (255.0 - ink.red());
    return sum;
}

} // namespace

// QTest runs the private slots in the order they are declared, and a slot with a `_data` partner
// once per row of that table. The cases share only the temporary folder and the counter; each
// builds its own store, so none depends on what another one saved.
class TestSignaturePad : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    int m_case = 0;
    // A new number on every call, "1", "2" and so on. Data rows call it too, so each row gets a
    // folder and settings file of its own and starts without signatures.
    QString next() { return QString::number(++m_case); }

private slots:
    void initTestCase()
    {
        // A failure here stops the whole program: QTest runs no test function after a failed
        // initTestCase(). Without the folder, the paths built from it would point elsewhere.
        QVERIFY(m_root.isValid());
        isolate(m_root);
        Theme::apply();
    }

    // A fresh pad: placeholder, first ink ringed, "Orta", nothing to save;
    // no saved-signature rows without saved signatures; the footnote says
    // where signatures stay.
    void freshPad()
    {
        Pad p(m_root.path(), next(), true);
        p.pad->show();
        // The checks below read sizes and positions, which are only settled once the pad is on
        // screen and its layout has run.
        QVERIFY(QTest::qWaitForWindowExposed(p.pad.get()));
        // 22 + 520 + 22: the drawing area with its margin on either side.
        QCOMPARE(p.pad->width(), 564);
        QCOMPARE(p.area()->size(), QSize(520, 200));
        QCOMPARE(p.area()->x(), 22);
        QVERIFY(p.area()->showsPlaceholder());
        const auto swatches = p.pad->findChildren<InkSwatch*>();
        QCOMPARE(swatches.size(), 3);
        // Compares both ways, so exactly the first swatch may be ringed; a second ring fails as
        // well as a missing one.
        for (InkSwatch* s : swatches)
            QCOMPARE(s->isRinged(), s->objectName() == "swatch-0");
        QCOMPARE(p.pad->ink(), QColor::fromRgbF(0.05f, 0.15f, 0.45f));
        QCOMPARE(p.pad->findChild<QComboBox*>("width")->currentText(), QString("Orta"));
        QCOMPARE(p.pad->inkWidth(), 2.6);
        QVERIFY(!p.button("clear")->isEnabled());
        QVERIFY(!p.button("saveAndUse")->isEnabled());
        QVERIFY(p.button("import")->isEnabled());
        // isHidden() reads the widget's own flag, so this says that the rows were hidden on
        // purpose and not merely covered by a hidden parent.
        QVERIFY(p.pad->findChild<QWidget*>("saved")->isHidden());
        auto* note = p.pad->findChild<QLabel*>("footnote");
        QCOMPARE(note->text(), QString("İmzaların yalnızca bu bilgisayarda saklanır; hiçbir yere gönderilmez."));
        QVERIFY(note->isVisible());
        // The whole footnote fits inside the pad.
        QVERIFY(note->geometry().bottom() <= p.pad->height() - 22 + 1);
        // The height the wrapped text needs at its actual width must not exceed the label's
        // height, or the last line would be cut off.
        QVERIFY(note->heightForWidth(note->width()) <= note->height());
        // Every button autoDefault off: Return never presses one.
        for (QPushButton* b : p.pad->findChildren<QPushButton*>())
            QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
        // The placeholder and the guide show: grey text in the middle, a
        // dashed line at y 154.
        const QImage img = p.area()->grab().toImage();
        bool text = false;
        // Walks along the middle row, y 100 of 200, around the centre at x 260, and stops at the
        // first pixel clearly darker than the background.
        for (int x = 200; x < 320 && !text; ++x)
            text = img.pixelColor(x, 100).lightness() < 220;
        QVERIFY(text);
        int dashes = 0;
        // Counts the dark pixels over 460 columns. The bounds work out as 204 - 10 and 255 + 10,
        // so 195 to 264 pass: roughly half the line is drawn. A solid line would give 460, a
        // missing one 0.
        for (int x = 30; x < 490; ++x)
            dashes += img.pixelColor(x, 154).lightness() < 250;
        QVERIFY2(dashes > 460 * 4 / 9 - 10 && dashes < 460 * 5 / 9 + 10, qPrintable(QString::number(dashes)));
        screen(p.pad.get(), "signature-pad-empty");
    }

    void gesture_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<int>("strokes");

        // A single point makes drag() send a press and a release with no move between them. Such a
        // click must leave no stroke.
        QTest::newRow("a click without movement") << QList<QPointF>{{100, 100}} << 0;
        QTest::newRow("two points") << QList<QPointF>{{100, 100}, {140, 120}} << 1;
        // The press grabs the mouse: points beyond the area are kept.
        QTest::newRow("leaving the area") << QList<QPointF>{{500, 100}, {560, 90}, {600, -20}, {-40, 250}} << 1;
    }

    void gesture()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(int, strokes);
        Pad p(m_root.path(), next(), false);
        QSignalSpy changed(p.pad.get(), &SignaturePad::strokesChanged);
        // The pad is not shown here; drag() sends its events straight to the widget, so points
        // outside the area arrive too.
        drag(p.area(), points);
        QCOMPARE(p.pad->strokes().size(), strokes);
        // An exact match: the press and every move are kept in order, and the release, which
        // repeats the last position, adds no second copy of it.
        if (strokes)
            QCOMPARE(p.pad->strokes().first(), points);
        QVERIFY(p.pad->currentStroke().isEmpty());
        QCOMPARE(p.area()->showsPlaceholder(), strokes == 0);
        QCOMPARE(p.button("clear")->isEnabled(), strokes > 0);
        QCOMPARE(p.button("saveAndUse")->isEnabled(), strokes > 0);
        // One signal for the whole gesture, whatever its outcome: not one per move, and also one
        // when the click is thrown away.
        QCOMPARE(changed.count(), 1);
    }

    // The placeholder goes while the button is held and comes back when a
    // click leaves no stroke; "Temizle" removes every stroke at once.
    void placeholderAndClear()
    {
        Pad p(m_root.path(), next(), false);
        // Only the press is sent, so the state in the middle of a gesture can be examined; drag()
        // would already have released the button.
        QTest::mousePress(p.area(), Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(!p.area()->showsPlaceholder());
        QCOMPARE(p.pad->currentStroke().size(), 1);
        // While held, the dot shows where the pen is.
        const QImage held = p.area()->grab().toImage();
        QVERIFY(held.pixelColor(50, 50).lightness() < 128);
        QTest::mouseRelease(p.area(), Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(p.area()->showsPlaceholder());
        QVERIFY(p.pad->strokes().isEmpty());

        p.draw(scribble());
        QCOMPARE(p.pad->strokes().size(), 3);
        QTest::mouseClick(p.button("clear"), Qt::LeftButton);
        QVERIFY(p.pad->strokes().isEmpty());
        QVERIFY(p.area()->showsPlaceholder());
        QVERIFY(!p.button("clear")->isEnabled());
        QVERIFY(!p.button("saveAndUse")->isEnabled());
        // Clearing is not a way of leaving the pad: the close callback must not have run.
        QCOMPARE(p.closes, 0);
    }

    // Ink and width restyle every stroke already drawn.
    void restyle()
    {
        Pad p(m_root.path(), next(), false);
        p.pad->show();
        // A level line, so a vertical column crosses it at a right angle and the ink summed there
        // equals the pen width. Column 250 lies between the points at 200 and 330, away from the
        // rounded ends.
        p.draw({{{60, 100}, {200, 100}, {330, 100}, {460, 100}}});
        const QColor blue = p.pad->ink();
        const double medium = coverage(p.area(), 250, 80, 120, blue);
        // The two widths differ by 1.0. A tolerance of 0.4 gives 2.2 to 3.0 here and 3.2 to 4.0
        // below, so one width can never pass for the other.
        QVERIFY2(std::abs(medium - 2.6) < 0.4, qPrintable(QString::number(medium)));

        auto* picker = p.pad->findChild<QComboBox*>("width");
        // Nothing is drawn again between the measurements: the same stroke must come out thicker.
        // If the text were not found, the index would be -1 and the next check would fail.
        picker->setCurrentIndex(picker->findText("Kalın"));
        QCOMPARE(p.pad->inkWidth(), 3.6);
        const double thick = coverage(p.area(), 250, 80, 120, blue);
        QVERIFY2(std::abs(thick - 3.6) < 0.4, qPrintable(QString::number(thick)));

        QTest::mouseClick(p.pad->findChild<InkSwatch*>("swatch-1"), Qt::LeftButton);
        QCOMPARE(p.pad->ink(), QColor(Qt::black));
        QVERIFY(p.pad->findChild<InkSwatch*>("swatch-1")->isRinged());
        QVERIFY(!p.pad->findChild<InkSwatch*>("swatch-0")->isRinged());
        const QColor centre = p.area()->grab().toImage().pixelColor(250, 100);
        QVERIFY2(centre.red() < 30 && centre.green() < 30 && centre.blue() < 30, qPrintable(centre.name()));

        // The saved picture has them too.
        const QImage saved = p.pad->render();
        // The line is level and the margins are equal, so the middle of the picture lies on the
        // ink.
        const QColor mid = saved.pixelColor(saved.width() / 2, saved.height() / 2);
        QVERIFY(mid.alpha() > 250 && mid.red() < 30 && mid.blue() < 30);
        // The stroke runs from x 60 to 460 and has no height, so its box is 400 × 0; the picture
        // adds 8 on every side. Device-independent units keep this true whatever scale the picture
        // is rendered at.
        QCOMPARE(saved.deviceIndependentSize(), QSizeF(400 + 16, 16));
    }

    void saveAndUse_data()
    {
        QTest::addColumn<bool>("withModel");
        QTest::newRow("with a document") << true;
        // Here the pad gets a null model and must still save, select and close.
        QTest::newRow("without a document") << false;
    }

    // Saved, selected, the document's sign tool with its hint, closed.
    void saveAndUse()
    {
        QFETCH(bool, withModel);
        Pad p(m_root.path(), next(), withModel);
        p.draw(scribble());
        // Taken before the click, while the strokes are certain to be there.
        const QImage expected = p.pad->render();
        QTest::mouseClick(p.button("saveAndUse"), Qt::LeftButton);
        QCOMPARE(p.closes, 1);
        QCOMPARE(p.store->items().size(), 1);
        QCOMPARE(p.store->current()->id, p.store->currentID().value_or(""));
        // Read back from disk, so the checks cover the file as written and not a picture held in
        // memory.
        const QImage stored(p.store->current()->path);
        QCOMPARE(stored.size(), expected.size());
        QVERIFY(stored.hasAlphaChannel());
        // The corner lies in the margin around the strokes and must be fully clear, not white.
        QCOMPARE(qAlpha(stored.pixel(0, 0)), 0);
        if (withModel) {
            QCOMPARE(p.model->tool(), Tool::sign);
            QCOMPARE(p.model->message().value_or(""), kPlace);
        }
        QVERIFY(p.pad->errorText().isEmpty());
    }

    // A save that cannot be written: the reason shows, the pad stays open
    // with its drawing and the document keeps its tool.
    void failedSave()
    {
        const QString blocker = m_root.path() + "/dosya";
        // A plain file where a parent folder is needed: no folder can be made beneath it, so the
        // save fails even for a user whose rights override folder permissions.
        QVERIFY(tools::writeFile(blocker, "klasör değil"));
        Defaults defaults(std::make_unique<QSettings>(m_root.path() + "/bozuk.ini", QSettings::IniFormat));
        Signatures store(blocker + "/Imzalar", &defaults);
        DocModel model(docsupport::labelledDoc({"A"}));
        int closes = 0;
        // The pad is declared after the store, the model and the counter, so it is destroyed
        // before them.
        SignaturePad pad(store, &model, [&] { ++closes; });
        pad.show();
        drag(pad.findChild<DrawingArea*>("drawingArea"), {{10, 10}, {200, 100}});
        QTest::mouseClick(pad.findChild<QPushButton*>("saveAndUse"), Qt::LeftButton);
        QCOMPARE(closes, 0);
        QCOMPARE(model.tool(), Tool::select);
        QVERIFY(store.items().isEmpty());
        QVERIFY(!store.currentID());
        const QString reason = pad.errorText();
        // The prefix is 20 characters long, so more than 22 means that an actual reason follows
        // it.
        QVERIFY2(reason.startsWith("İmza kaydedilemedi: ") && reason.size() > 22, qPrintable(reason));
        QCOMPARE(model.message().value_or(""), reason);
        // isVisible() also depends on the parents, which is why the pad is shown before the save
        // is tried.
        QVERIFY(pad.findChild<QLabel*>("error")->isVisible());
        QCOMPARE(pad.strokes().size(), 1);
        QCoreApplication::processEvents();
        screen(&pad, "signature-pad-failed");
        // A new stroke clears the old complaint.
        drag(pad.findChild<DrawingArea*>("drawingArea"), {{10, 150}, {200, 150}});
        QVERIFY(pad.errorText().isEmpty());
    }

    // Saved signatures as tiles, oldest first, the selected one outlined;
    // a click picks one (also the selected one) and closes.
    void tiles_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::newRow("another one") << "imza-3.png";
        // The selected id does not change in this row, yet the click must still switch the tool,
        // show the hint and close the pad.
        QTest::newRow("the selected one") << "imza-2.png";
    }

    void tiles()
    {
        QFETCH(QString, clicked);
        Pad p(m_root.path(), next(), true);
        // The files are written past the store, with ids known in advance. QImage::save() makes no
        // folders, so the store's folder has to exist by now.
        for (int i = 1; i <= 3; ++i)
            QVERIFY(SignatureRendering::render({{{0, 0}, {40.0 * i, 10}}}, Qt::black, 2)
                        .save(p.store.folder + QStringLiteral("/imza-%1.png").arg(i)));
        // The store has to read the folder again before one of the new files can be selected.
        p.store->reload();
        p.store->setCurrentID("imza-2.png");
        p.pad->show();
        const QList<Tile*> tiles = p.tiles();
        QCOMPARE(tiles.size(), 3);
        QVERIFY(!p.pad->findChild<QWidget*>("saved")->isHidden());
        QCOMPARE(tiles[0]->id(), QString("imza-1.png"));
        QVERIFY(!tiles[0]->isSelected() && tiles[1]->isSelected() && !tiles[2]->isSelected());
        auto x = [&](Tile* t) { return t->mapTo(p.pad.get(), QPoint()).x(); };
        // Tiles are 142 wide with gaps of 10, which puts them at 22, 174 and 326. The last one
        // ends at 468, so all three fit without scrolling.
        QVERIFY(x(tiles[0]) == 22 && x(tiles[1]) == 22 + 142 + 10 && x(tiles[2]) == 22 + 2 * (142 + 10));
        QCOMPARE(tiles[0]->size(), QSize(142, 60));

        // The result is used without a check, so every `clicked` in the table must be one of the
        // three ids made above.
        Tile* target = *std::find_if(tiles.begin(), tiles.end(), [&](Tile* t) { return t->id() == clicked; });
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(p.store->currentID().value_or(""), clicked);
        QCOMPARE(p.model->tool(), Tool::sign);
        QCOMPARE(p.model->message().value_or(""), kPlace);
        QCOMPARE(p.closes, 1);
    }

    // "Sil" deletes at once and keeps the pad open; the outline moves to
    // the first tile; the last one takes the rows with it.
    void deleteTiles()
    {
        Pad p(m_root.path(), next(), true);
        for (int i = 1; i <= 2; ++i)
            QVERIFY(SignatureRendering::render({{{0, 0}, {60, 20.0 * i}}}, Qt::black, 2)
                        .save(p.store.folder + QStringLiteral("/imza-%1.png").arg(i)));
        p.store->reload();
        // The second one is selected, so that deleting it forces the selection to move to the
        // first.
        p.store->setCurrentID("imza-2.png");
        p.pad->show();
        QCOMPARE(p.tiles().size(), 2);
        const int tallWithRows = p.pad->height();

        QTest::mouseClick(p.pad->findChild<QPushButton*>("delete-imza-2.png"), Qt::LeftButton);
        QCOMPARE(p.closes, 0);
        QList<Tile*> tiles = p.tiles();
        QCOMPARE(tiles.size(), 1);
        QCOMPARE(tiles[0]->id(), QString("imza-1.png"));
        QVERIFY(tiles[0]->isSelected());
        // The outline is blue.
        const QImage img = tiles[0]->grab().toImage();
        // x 71 is the middle of the 142 wide tile and y 0 its top row: a point on the outline,
        // away from the corners.
        QCOMPARE(img.pixelColor(71, 0).rgb(), Theme::blue().rgb());
        // Moving the selection after a deletion is not a choice by the user, so the document's
        // tool must stay as it was.
        QCOMPARE(p.model->tool(), Tool::select);

        QTest::mouseClick(p.pad->findChild<QPushButton*>("delete-imza-1.png"), Qt::LeftButton);
        QCOMPARE(p.closes, 0);
        QVERIFY(p.tiles().isEmpty());
        QVERIFY(p.pad->findChild<QWidget*>("saved")->isHidden());
        QVERIFY(p.store->items().isEmpty());
        // The pad shrinks back.
        QCoreApplication::processEvents();
        QVERIFY2(p.pad->height() < tallWithRows, qPrintable(QStringLiteral("%1 < %2").arg(
                                                     QString::number(p.pad->height()), QString::number(tallWithRows))));
    }

    // In a sheet: Return presses nothing, Escape cancels.
    void keys()
    {
        Store store(m_root.path(), next());
        // Declared after the store: the sheet owns the pad through its layout and deletes it while
        // the store still exists.
        QDialog sheet;
        int closes = 0;
        auto* layout = new QVBoxLayout(&sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        // Ties the sheet to the size its content asks for; the comparison with the pad's size
        // below depends on it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        // QDialog closes on Escape by itself, without this callback. Counting here shows that the
        // pad handled the key and asked to be closed.
        auto* pad = new SignaturePad(*store, nullptr, [&] {
            ++closes;
            sheet.reject();
        });
        layout->addWidget(pad);
        sheet.show();
        sheet.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        // A stroke is needed to enable the save button; a disabled button would ignore Return and
        // the test would prove nothing.
        drag(pad->findChild<DrawingArea*>("drawingArea"), {{10, 10}, {200, 100}});
        auto* save = pad->findChild<QPushButton*>("saveAndUse");
        save->setFocus();
        QTest::keyClick(save, Qt::Key_Return);
        // Sent to the sheet itself as well, because a QDialog answers Return by clicking its
        // default button, whichever widget has the focus.
        QTest::keyClick(&sheet, Qt::Key_Return);
        QCOMPARE(closes, 0);
        QVERIFY(store->items().isEmpty());
        QVERIFY(sheet.isVisible());
        QCOMPARE(sheet.size(), pad->size());

        QTest::keyClick(save, Qt::Key_Escape);
        QCOMPARE(closes, 1);
        QVERIFY(!sheet.isVisible());
        QVERIFY(store->items().isEmpty());
    }

    void import_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("tolerance"); // pixels the cut may differ by (lossy formats)

        QTest::newRow("PNG") << "png" << true << 1;
        QTest::newRow("JPEG") << "jpeg" << true << 3;
        QTest::newRow("JPEG taken sideways (EXIF orientation 6)") << "jpeg-turned" << true << 3;
        QTest::newRow("HEIC") << "heic" << true << 3;
        QTest::newRow("TIFF") << "tiff" << true << 1;
        QTest::newRow("exported signature with a clear background") << "clear" << true << 1;
        QTest::newRow("blank paper") << "blank" << false << 0;
        QTest::newRow("not a picture") << "text" << false << 0;
        QTest::newRow("panel cancelled") << "cancel" << false << 0;
    }

    // The paper goes, the ink stays, cut to its bounds; the result is saved
    // and used. What yields no signature leaves the pad open.
    void import()
    {
        QFETCH(QString, kind);
        QFETCH(bool, saved);
        QFETCH(int, tolerance);
        const QString dir = m_root.path() + "/kaynak-" + next();
        QDir().mkpath(dir);
        QRect inkBox;
        QString file;
        const QImage paper = signedPaper({900, 360}, &inkBox);
        if (kind == "png" || kind == "tiff" || kind == "jpeg") {
            file = dir + "/imza." + (kind == "jpeg" ? "jpg" : kind == "tiff" ? "tif" : "png");
            // With no format given, QImage chooses it from the file's suffix; 90 is the quality
            // for the JPEG.
            QVERIFY(paper.save(file, nullptr, 90));
        } else if (kind == "jpeg-turned") {
            // Stored as shot, to be shown turned a quarter clockwise.
            QByteArray jpeg;
            {
                // The inner block closes the buffer before the bytes are edited below.
                QBuffer b(&jpeg);
                b.open(QIODevice::WriteOnly);
                QVERIFY(paper.save(&b, "JPEG", 90));
            }
            // The length, 32 in all, is passed explicitly because the data contains zero bytes;
            // without it the array would end at the first one.
            const QByteArray exif = QByteArray("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
                                               "\0\0\0\0",
                                               6 + 8 + 2 + 12 + 4);
            // A JPEG segment's length includes its own two bytes: 32 + 2 = 34, written high byte
            // first.
            const int length = exif.size() + 2;
            // Position 2 is right behind the two-byte marker that opens every JPEG, so the
            // orientation comes ahead of the picture data.
            jpeg.insert(2, QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + exif);
            file = dir + "/yan.jpg";
            QVERIFY(tools::writeFile(file, jpeg));
            // A quarter turn swaps width and height. The position is not adjusted, as only the
            // size is compared later.
            inkBox = inkBox.transposed();
        } else if (kind == "heic") {
            const QString png = dir + "/kaynak.png";
            QVERIFY(paper.save(png));
            file = dir + "/imza.heic";
            const auto r = tools::run("heif-enc", {"-q", "85", png, "-o", file});
            // The converter is an external program; where it fails or writes no file, the row is
            // skipped rather than failed.
            if (r.exitCode != 0 || !QFileInfo::exists(file))
                QSKIP(qPrintable("heif-enc failed: " + QString::fromUtf8(r.err)));
        } else if (kind == "clear") {
            const QImage exported = SignatureRendering::render(scribble(), QColor(20, 30, 110), 2.6);
            file = dir + "/disari.png";
            QVERIFY(exported.save(file));
            QImage check(file);
            // The bounds start inside out, so the first inked pixel sets all four. The box is
            // measured from the alpha channel, since this picture has no paper to compare against.
            int minX = check.width(), minY = check.height(), maxX = -1, maxY = -1;
            for (int y = 0; y < check.height(); ++y)
                for (int x = 0; x < check.width(); ++x)
                    if (qAlpha(check.pixel(x, y)) > 64) {
                        minX = std::min(minX, x), maxX = std::max(maxX, x);
                        minY = std::min(minY, y), maxY = std::max(maxY, y);
                    }
            // Both corners belong to the rectangle: minX 8 and maxX 20 give a width of 13.
            inkBox = QRect(QPoint(minX, minY), QPoint(maxX, maxY));
        } else if (kind == "blank") {
            file = dir + "/bos.png";
            QImage blank = signedPaper({300, 200});
            // The painter is a temporary that ends with this statement, so it has let go of the
            // picture before the save. The fill covers the ink and leaves one even paper colour.
            QPainter(&blank).fillRect(blank.rect(), QColor(244, 242, 236));
            QVERIFY(blank.save(file));
        } else if (kind == "text") {
            // The suffix claims a picture, but the content is text, so it is the decoding that has
            // to fail.
            file = dir + "/yazi.png";
            QVERIFY(tools::writeFile(file, "PNG değil\n"));
        }

        docsupport::ScriptedPrompts prompts;
        // With no answer set, the file panel counts as cancelled.
        if (kind != "cancel")
            prompts.openAnswer = QStringList{file};
        ScopedPrompts scoped(&prompts);
        Pad p(m_root.path(), next(), true);
        p.pad->show();
        QTest::mouseClick(p.button("import"), Qt::LeftButton);
        QCOMPARE(prompts.openCalls, 1);
        QCOMPARE(prompts.openMessage, QString("İmzanın fotoğrafını ya da taramasını seç (beyaz kâğıt üzerinde koyu "
                                              "mürekkep en iyisi)"));
        QCOMPARE(prompts.openTypes, (QStringList{"image/png", "image/jpeg", "image/heic", "image/tiff"}));

        QCOMPARE(p.store->items().size(), saved ? 1 : 0);
        QCOMPARE(p.closes, saved ? 1 : 0);
        QCOMPARE(p.model->tool(), saved ? Tool::sign : Tool::select);
        if (!saved) {
            QVERIFY(!p.model->message());
            // A picture that gave nothing says so in the pad; a cancelled
            // panel says nothing.
            QCOMPARE(p.pad->errorText().isEmpty(), kind == "cancel");
            // Everything below reads the stored signature, and these rows have none.
            return;
        }
        QCOMPARE(p.model->message().value_or(""), kPlace);
        const QImage result(p.store->current()->path);
        QVERIFY2(std::abs(result.width() - inkBox.width()) <= tolerance &&
                     std::abs(result.height() - inkBox.height()) <= tolerance,
                 qPrintable(QStringLiteral("%1×%2 for ink %3×%4")
                                .arg(QString::number(result.width()), QString::number(result.height()),
                                     QString::number(inkBox.width()), QString::number(inkBox.height()))));
        // Paper clear, ink opaque and blue-ish: never a black box.
        int clear = 0, ink = 0;
        // Fully clear and fully opaque pixels are counted; the soft edge pixels in between belong
        // to neither count and their colour is not checked.
        for (int y = 0; y < result.height(); ++y)
            for (int x = 0; x < result.width(); ++x) {
                const QColor c = result.pixelColor(x, y);
                clear += c.alpha() == 0;
                if (c.alpha() == 255) {
                    ++ink;
                    QVERIFY2(c.blue() >= c.red(), qPrintable(c.name()));
                }
            }
        // The strokes are thin against their bounding box, so most of it must be clear. Paper left
        // behind as a faint veil would fail here, as its alpha is not 0.
        QVERIFY2(clear > result.width() * result.height() / 2, qPrintable(QString::number(clear)));
        QVERIFY(ink > 100);
        QCOMPARE(qAlpha(result.pixel(0, 0)), 0);

        if (kind == "png") {
            screen(paper, "signature-import-before");
            // On a checkerboard, so that clear shows as clear.
            QImage shown(result.size(), QImage::Format_ARGB32);
            QPainter painter(&shown);
            // A new QImage starts with undefined content, so the squares must cover all of it;
            // those running over the edge are clipped. The sum x + y picks the colour: (12, 0)
            // gives 1 and grey, (12, 12) gives 2 and white.
            for (int y = 0; y < shown.height(); y += 12)
                for (int x = 0; x < shown.width(); x += 12)
                    painter.fillRect(x, y, 12, 12, ((x + y) / 12) % 2 ? QColor(205, 205, 205) : Qt::white);
            painter.drawImage(0, 0, result);
            painter.end();
            screen(shown, "signature-import-after");
        }
    }

    // For review: a drawn signature, and the saved list with the one just
    // saved selected; the same mirrored for right-to-left languages.
    void screenshots()
    {
        Pad p(m_root.path(), next(), true);
        p.pad->show();
        p.draw(scribble());
        QCoreApplication::processEvents();
        screen(p.pad.get(), "signature-pad-drawn");
        // Fixes the time the file name is made from, so that the first signature's id can be named
        // below. The three later saves use the same second and must still get ids of their own, as
        // the four tiles confirm.
        p.store->setClock([] { return qint64(1700000000); });
        QTest::mouseClick(p.button("saveAndUse"), Qt::LeftButton);
        const QImage photo = SignatureRendering::removeWhite(signedPaper({900, 360}));
        QVERIFY(p.store->save(photo));
        QVERIFY(p.store->save(SignatureRendering::render({{{0, 0}, {50, 30}, {90, 0}, {140, 28}}}, Qt::black, 2.6)));
        QVERIFY(p.store->save(SignatureRendering::render({{{0, 10}, {200, 0}}}, QColor(26, 89, 217), 2.6)));
        // Selects the drawn signature again, whichever one the later saves left selected.
        p.store->setCurrentID("imza-1700000000.png");
        // A pad opened again over the same store.
        SignaturePad pad(*p.store, p.model.get(), [] {});
        pad.show();
        QCoreApplication::processEvents();
        // Searched in the second pad directly; p.tiles() would look in the first one.
        const auto tiles = pad.findChildren<Tile*>();
        QCOMPARE(tiles.size(), 4);
        auto* scroll = pad.findChild<QScrollArea*>("savedScroll");
        // Four tiles need 4 × 142 + 3 × 10 = 598 pixels, more than the whole pad's 564, so there
        // must be something to scroll.
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        // The tiles sit fully inside the scroll area's height.
        for (Tile* t : tiles)
            QVERIFY(t->mapTo(scroll, QPoint(0, t->height())).y() <= scroll->height());
        screen(&pad, "signature-pad-saved");

        pad.setLayoutDirection(Qt::RightToLeft);
        // The mirrored positions only apply once the layout has run again.
        QCoreApplication::processEvents();
        auto* badge = pad.findChild<QLabel*>("title");
        QVERIFY(badge->x() > pad.width() / 2);
        QVERIFY(pad.findChild<QPushButton*>("saveAndUse")->x() < pad.width() / 2);
        // Latin-led labels move to the leading (right) side too.
        auto* note = pad.findChild<QLabel*>("footnote");
        const QImage img = note->grab().toImage();
        int leftmost = img.width();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).lightness() < 180)
                    leftmost = std::min(leftmost, x);
        const int textWidth = note->fontMetrics().horizontalAdvance(note->text());
        // Text set against the right edge begins at the label's width less its own, with 4 pixels
        // of slack. In a label 520 wide, text of 400 must not begin before 116.
        QVERIFY2(leftmost >= img.width() - textWidth - 4, qPrintable(QString::number(leftmost)));
        screen(&pad, "signature-pad-saved-rtl");
    }
};

// Widgets need a QApplication, so it is made before the test object and outlives it. The temporary
// folder goes with the test object, and the exit code is 0 only when no test failed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestSignaturePad t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_signaturepad.moc"
