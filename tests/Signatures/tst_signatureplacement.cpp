// A saved signature placed on a document and saved: burnt into a page with
// its transparency kept as a soft mask; on a page that is also blacked out
// it stays an annotation over the redrawn page. Through the engine's page
// operations and through the document's own save; checked with pdfimages,
// qpdf and pdftotext.

#include "SignatureTestSupport.h"

#include "Document/DocTestSupport.h"
#include "Operations/PDFOps.h"
#include "Platform/QpdfJson.h"
#include "Signatures/SignaturePad.h"
#include "support/Tools.h"

using namespace sigtest;

namespace {

struct ImageRow {
    int page;
    QString type; // "image", "smask", ...
    int width, height;
};

// `pdfimages -list`: page num type width height ...
QList<ImageRow> images(const QString& pdf)
{
    QList<ImageRow> out;
    const auto r = tools::run("pdfimages", {"-list", pdf});
    const QStringList lines = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts).mid(2);
    for (const QString& line : lines) {
        const QStringList f = line.simplified().split(' ');
        if (f.size() > 4)
            out.append({f[0].toInt(), f[2], f[3].toInt(), f[4].toInt()});
    }
    return out;
}

QStringList annotationSubtypes(const QpdfJson& json, int page)
{
    const QJsonValue v = json.page(page)["/Annots"];
    const QJsonArray annots =
        v.isArray() ? v.toArray() : json.objects["obj:" + v.toString()].toObject()["value"].toArray();
    QStringList out;
    for (const QJsonValue& a : annots)
        out << json.dict(a)["/Subtype"].toString();
    return out;
}

// The page burnt in the way a save bakes it: black-out marks make the
// page a picture and leave the stamps as annotations; without marks the
// stamps go into the page's content.
void bake(PdfDocument& doc, int index)
{
    const PdfPagePtr page = doc.page(index);
    QList<QRectF> marks;
    for (const auto& a : page->annotations())
        if (std::dynamic_pointer_cast<RedactionMark>(a))
            marks << a->bounds();
    PdfPagePtr result;
    if (!marks.isEmpty())
        result = PDFOps::redact(page, marks, 200);
    else
        result = PDFOps::flatten(
            page, [](const PdfAnnotation& a) { return dynamic_cast<const StampAnnotation*>(&a) != nullptr; });
    QVERIFY(result);
    QVERIFY(doc.replacePage(index, result));
}

} // namespace

class TestSignaturePlacement : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        isolate(m_root);
    }

    void placedAndSaved_data()
    {
        QTest::addColumn<bool>("blackOut");
        QTest::newRow("signature only: burnt in") << false;
        QTest::newRow("signature and black-out mark: stays an annotation") << true;
    }

    void placedAndSaved()
    {
        QFETCH(bool, blackOut);
        const QString tag = blackOut ? "karartma" : "imza";
        // A signature drawn on the pad and saved, as the sign tool finds it.
        Store store(m_root.path(), tag);
        int closes = 0;
        SignaturePad pad(*store, nullptr, [&] { ++closes; });
        for (const auto& s : scribble())
            drag(pad.findChild<QWidget*>("drawingArea"), s);
        pad.saveAndUse();
        QCOMPARE(closes, 1);
        const auto current = store->current();
        QVERIFY(current);
        const QImage picture = current->image;
        QVERIFY(picture.hasAlphaChannel());

        // Placed 150 wide at its aspect ratio on the second page.
        docsupport::Setup s({"A", "B", "C"});
        const double h = picture.height() * 150.0 / std::max(picture.width(), 1);
        const QRectF where(200, 300, 150, h);
        const PdfPagePtr page = s.doc().page(1);
        s.model->add(StampAnnotation::create(picture, where), page);
        if (blackOut)
            s.model->add(RedactionMark::create(QRectF(60, 700, 120, 40)), page);
        QCOMPARE(s.doc().page(1)->annotations().size(), blackOut ? 2 : 1);

        bake(s.doc(), 1);
        const QString out = m_root.path() + "/imzali-" + tag + ".pdf";
        PDFOps::write(s.doc(), out);

        QString message;
        QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
        const QList<ImageRow> rows = images(out);
        const QpdfJson json = QpdfJson::load(out);
        QCOMPARE(json.pageCount(), 3);
        if (!blackOut) {
            // One picture on page 2 with its soft mask, at the picture's
            // own pixel size; nothing left to annotate.
            QCOMPARE(rows.size(), 2);
            QCOMPARE(rows[0].page, 2);
            QCOMPARE(rows[0].type, QString("image"));
            QCOMPARE(rows[1].page, 2);
            QCOMPARE(rows[1].type, QString("smask"));
            QCOMPARE(QSize(rows[0].width, rows[0].height), picture.size());
            QCOMPARE(QSize(rows[1].width, rows[1].height), picture.size());
            QVERIFY(annotationSubtypes(json, 1).isEmpty());
            QCOMPARE(tools::pdftotext(out, 2, 2).trimmed(), QString("B"));
        } else {
            // The page is a picture now; the signature is still an
            // annotation over it, with its picture and soft mask.
            QCOMPARE(annotationSubtypes(json, 1), QStringList{"/Stamp"});
            bool pagePicture = false, stampMask = false;
            for (const ImageRow& r : rows) {
                QCOMPARE(r.page, 2);
                pagePicture = pagePicture || (r.type == "image" && r.width > 1000);
                stampMask = stampMask || (r.type == "smask" && QSize(r.width, r.height) == picture.size());
            }
            QVERIFY(pagePicture);
            QVERIFY(stampMask);
        }
        // The other pages are as they were.
        QCOMPARE(tools::pdftotext(out, 1, 1).trimmed(), QString("A"));
        QCOMPARE(tools::pdftotext(out, 3, 3).trimmed(), QString("C"));
        QVERIFY(annotationSubtypes(json, 0).isEmpty());
    }

    // The same through the document's own save, black-out confirmed.
    void savedByTheDocument_data()
    {
        QTest::addColumn<bool>("blackOut");
        QTest::newRow("signature only: burnt in") << false;
        QTest::newRow("signature and black-out mark: stays an annotation") << true;
    }

    void savedByTheDocument()
    {
        QFETCH(bool, blackOut);
        const QString tag = blackOut ? "belge-karartma" : "belge-imza";
        Store store(m_root.path(), tag);
        QVERIFY(store->save(SignatureRendering::render(scribble(), QColor(13, 38, 115), 2.6)));
        const QImage picture = store->current()->image;

        docsupport::Setup s({"A", "B"});
        const PdfPagePtr page = s.doc().page(0);
        const double h = picture.height() * 150.0 / std::max(picture.width(), 1);
        s.model->add(StampAnnotation::create(picture, QRectF(300, 200, 150, h)), page);
        if (blackOut)
            s.model->add(RedactionMark::create(QRectF(60, 700, 120, 40)), page);

        docsupport::ScriptedPrompts prompts;
        prompts.answers = {0}; // "Karart ve Kaydet"
        ScopedPrompts scoped(&prompts);
        const QString out = m_root.path() + "/" + tag + ".pdf";
        std::optional<bool> saved;
        s.model->write(out, [&](bool ok) { saved = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(saved.has_value(), 300000);
        QVERIFY(*saved);
        QCOMPARE(prompts.questions.size(), blackOut ? 1 : 0);
        QVERIFY(prompts.alerts.isEmpty());

        QString message;
        QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
        const QpdfJson json = QpdfJson::load(out);
        bool stampImage = false, stampMask = false;
        for (const ImageRow& r : images(out)) {
            QCOMPARE(r.page, 1);
            stampImage = stampImage || (r.type == "image" && QSize(r.width, r.height) == picture.size());
            stampMask = stampMask || (r.type == "smask" && QSize(r.width, r.height) == picture.size());
        }
        QVERIFY(stampImage);
        QVERIFY(stampMask);
        QCOMPARE(annotationSubtypes(json, 0), blackOut ? QStringList{"/Stamp"} : QStringList{});
        QCOMPARE(tools::pdftotext(out, 2, 2).trimmed(), QString("B"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestSignaturePlacement t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_signatureplacement.moc"
