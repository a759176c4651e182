// Real-world files from many producers: each opens (or is refused cleanly),
// draws as mutool draws it, reads the text poppler reads, and writes back
// out whole: qpdf finds nothing wrong, and pages, text, annotations,
// bookmarks and attachments are all still there.
//
// One file is refused on purpose: 017-unreadable-meta-data is cut off
// (no cross-reference table, no reachable page tree). qpdf recovers no page
// from it, poppler no text and mutool reports a malformed page tree, so the
// layer gives nullptr rather than a document it cannot show.

#include "LayerSupport.h"
#include "Platform/Pdf/Pdf.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

const char* const kDamaged = "017-unreadable-meta-data/unreadablemetadata.pdf";
const char* const kEncrypted = "005-libreoffice-writer-password/libreoffice-writer-password.pdf";

QStringList wordsOf(const QString& text)
{
    // Ligatures and presentation forms compare as their letters.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList out;
    auto it = word.globalMatch(text.normalized(QString::NormalizationForm_KC).toLower());
    while (it.hasNext())
        out << it.next().captured();
    return out;
}

// Length of the longest common subsequence.
int lcs(const QStringList& a, const QStringList& b)
{
    std::vector<int> prev(size_t(b.size()) + 1, 0), cur(size_t(b.size()) + 1, 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        for (qsizetype j = 1; j <= b.size(); ++j)
            cur[size_t(j)] =
                a[i - 1] == b[j - 1] ? prev[size_t(j - 1)] + 1 : std::max(prev[size_t(j)], cur[size_t(j - 1)]);
        std::swap(prev, cur);
    }
    return prev[size_t(b.size())];
}

QString reversed(const QString& s)
{
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}

// Words of `reference` also found in `text`, as a share of `reference`. For
// right-to-left text poppler gives the letters in visual order: a word
// spelt backwards counts too.
double sharedWords(const QStringList& reference, const QStringList& text, bool rightToLeft)
{
    QHash<QString, int> bag;
    for (const QString& w : text)
        ++bag[w];
    int found = 0;
    for (const QString& w : reference) {
        const QString key = bag.value(w) > 0 || !rightToLeft ? w : reversed(w);
        if (bag.value(key) > 0) {
            --bag[key];
            ++found;
        }
    }
    return reference.isEmpty() ? 1.0 : double(found) / reference.size();
}

QMap<QString, int> annotationCounts(const layer::QpdfJson& j)
{
    QMap<QString, int> counts;
    for (const auto& p : j.pages())
        for (const auto& r : j.dict(p.toObject()["object"].toString())["/Annots"].toArray()) {
            const QJsonObject a = r.isString() ? j.dict(r.toString()) : r.toObject();
            ++counts[a["/Subtype"].toString().mid(1)];
        }
    return counts;
}

int outlineCount(const QJsonArray& items)
{
    int n = 0;
    for (const auto& i : items)
        n += 1 + outlineCount(i.toObject()["kids"].toArray());
    return n;
}

// qpdf's list of embedded files, without the file's own name.
QString attachments(const QString& pdf, const QString& password)
{
    QStringList args{"--list-attachments", "--verbose"};
    if (!password.isEmpty())
        args << "--password=" + password;
    const tools::Result r = tools::run("qpdf", args << pdf);
    return QString::fromUtf8(r.out).replace(pdf, "FILE");
}

} // namespace

class TestCorpus : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QMap<QString, QJsonObject> m_info; // files.json by relative path

    void rows()
    {
        KIVORA_REQUIRE_CORPUS();
        QTest::addColumn<QString>("relative");
        QDirIterator it(tools::corpusDir(), {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << QDir(tools::corpusDir()).relativeFilePath(it.next());
        files.sort();
        for (const QString& f : files)
            QTest::newRow(qPrintable(f)) << f;
    }

    // The file opened (and unlocked); nullptr for the damaged one.
    PdfDocumentPtr open(const QString& relative) const
    {
        auto doc = PdfDocument::open(QDir(tools::corpusDir()).filePath(relative));
        if (doc && doc->isLocked())
            doc->unlock("openpassword");
        return doc;
    }
    static QString passwordFor(const QString& relative) { return relative == kEncrypted ? "openpassword" : QString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (tools::corpusDir().isEmpty())
            return;
        QFile f(QDir(tools::corpusDir()).filePath("files.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        for (const auto& e : QJsonDocument::fromJson(f.readAll()).object()["data"].toArray())
            m_info.insert(e.toObject()["path"].toString(), e.toObject());
    }

    void opens_data() { rows(); }
    void opens()
    {
        QFETCH(QString, relative);
        const QString file = QDir(tools::corpusDir()).filePath(relative);
        auto doc = PdfDocument::open(file);
        if (relative == kDamaged) {
            QVERIFY(!doc);
            QVERIFY(!PdfDocument::open(layer::load(file)));
            return;
        }
        QVERIFY(doc);
        const QJsonObject info = m_info.value(relative);
        QCOMPARE(doc->isEncrypted(), info["encrypted"].toBool());
        if (relative == kEncrypted) {
            QVERIFY(doc->isLocked());
            QCOMPARE(doc->pageCount(), 0);
            QVERIFY(!doc->unlock("yanlis"));
            QVERIFY(doc->unlock("openpassword"));
            auto byOwner = PdfDocument::open(file);
            QVERIFY(byOwner->unlock("permissionpassword"));
            QCOMPARE(byOwner->pageCount(), info["pages"].toInt());
            QVERIFY(byOwner->checkPassword("permissionpassword"));
        } else {
            QVERIFY(!doc->isLocked());
        }
        if (!info.isEmpty())
            QCOMPARE(doc->pageCount(), info["pages"].toInt());
        else
            QCOMPARE(doc->pageCount(), layer::QpdfJson::load(file).pages().size());
        // The annotations files.json counts are the ones the layer sees.
        QMap<QString, int> counts;
        for (const auto& p : doc->pages())
            for (const auto& a : p->annotations())
                ++counts[a->subtype()];
        const QJsonObject expected = info["annotations"].toObject();
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(counts.value(it.key()), it.value().toInt());
    }

    // Page 1 draws as mutool draws it (same crop box, rotation and size).
    void rendersFirstPage_data() { rows(); }
    void rendersFirstPage()
    {
        QFETCH(QString, relative);
        auto doc = open(relative);
        if (!doc)
            QSKIP("refused on purpose");
        PdfRenderOptions o;
        o.scale = 0.75;
        o.box = PdfRenderOptions::Crop;
        const QImage ours = doc->page(0)->render(o);
        QVERIFY(!ours.isNull());
        QVERIFY2(layer::inkShare(ours) > 0.0005, qPrintable(QString::number(layer::inkShare(ours))));
        const QImage theirs =
            layer::mutoolRender(m_dir, QDir(tools::corpusDir()).filePath(relative), 1, 54, passwordFor(relative));
        const double diff = layer::meanDifference(ours, theirs);
        QVERIFY2(diff < 1.5, qPrintable(QStringLiteral("mean difference %1").arg(diff)));
    }

    // Where poppler finds text, so does the layer: the same words, by and
    // large in the same order.
    void text_data() { rows(); }
    void text()
    {
        QFETCH(QString, relative);
        auto doc = open(relative);
        if (!doc)
            QSKIP("refused on purpose");
        const QString file = QDir(tools::corpusDir()).filePath(relative);
        QStringList args{"-enc", "UTF-8"};
        if (!passwordFor(relative).isEmpty())
            args << "-upw" << passwordFor(relative);
        const tools::Result r = tools::run("pdftotext", args << file << "-");
        QCOMPARE(r.exitCode, 0);
        const QStringList popplerPages = QString::fromUtf8(r.out).split('\f');
        const bool rightToLeft = relative.startsWith("015-");
        // Per page loosely, over the whole document closely: poppler also
        // reads the text of form field appearances, which is not page
        // content (012 has 10 % of its words there), and splits formulas
        // differently ("P n (R)" for "Pn(R)": 009); it reads tables column
        // by column and overlays in visual order, MuPDF row by row and in
        // content order (026 page 3: half the words in the same order; 013:
        // three overlaid lines in reverse).
        double sharedSum = 0, orderedSum = 0, total = 0;
        for (int i = 0; i < doc->pageCount(); ++i) {
            const QStringList reference = wordsOf(popplerPages.value(i));
            const QStringList ours = wordsOf(doc->page(i)->text());
            if (reference.isEmpty())
                continue;
            QVERIFY2(!ours.isEmpty(), qPrintable(QStringLiteral("page %1 has no text").arg(i + 1)));
            const double shared = sharedWords(reference, ours, rightToLeft);
            QVERIFY2(shared > 0.6, qPrintable(QStringLiteral("page %1: %2 of poppler's words").arg(i + 1).arg(shared)));
            sharedSum += shared * reference.size();
            total += reference.size();
            if (!rightToLeft) {
                const double ordered = double(lcs(reference, ours)) / reference.size();
                QVERIFY2(ordered > 0.45, qPrintable(QStringLiteral("page %1: %2 in order").arg(i + 1).arg(ordered)));
                orderedSum += ordered * reference.size();
            }
        }
        if (total > 0) {
            QVERIFY2(sharedSum / total > 0.85, qPrintable(QString::number(sharedSum / total)));
            if (!rightToLeft)
                QVERIFY2(orderedSum / total > 0.5, qPrintable(QString::number(orderedSum / total)));
        }
    }

    // Written back out: valid for qpdf, and nothing lost.
    void roundTrip_data() { rows(); }
    void roundTrip()
    {
        QFETCH(QString, relative);
        auto doc = open(relative);
        if (!doc)
            QSKIP("refused on purpose");
        const QString source = QDir(tools::corpusDir()).filePath(relative);
        const QString out = m_dir.filePath(QString(relative).replace('/', '_'));
        QString error;
        QVERIFY2(doc->write(out, {}, &error), qPrintable(error));
        QString message;
        QVERIFY2(tools::qpdfCheck(out, &message), qPrintable(message));
        QVERIFY(showsNotEncrypted(out));

        auto back = PdfDocument::open(out);
        QVERIFY(back);
        QCOMPARE(back->pageCount(), doc->pageCount());
        for (int i = 0; i < doc->pageCount(); ++i) {
            QCOMPARE(back->page(i)->text(), doc->page(i)->text());
            QCOMPARE(back->page(i)->annotations().size(), doc->page(i)->annotations().size());
            QCOMPARE(back->page(i)->rotation(), doc->page(i)->rotation());
            QCOMPARE(back->page(i)->mediaBox(), doc->page(i)->mediaBox());
        }

        const layer::QpdfJson before = layer::QpdfJson::load(source, passwordFor(relative));
        const layer::QpdfJson after = layer::QpdfJson::load(out);
        QVERIFY(before.isValid() && after.isValid());
        QCOMPARE(after.pages().size(), doc->pageCount());
        const QMap<QString, int> counts = annotationCounts(after);
        QCOMPARE(counts, annotationCounts(before));
        const QJsonObject expected = m_info.value(relative)["annotations"].toObject();
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(counts.value(it.key()), it.value().toInt());
        QCOMPARE(outlineCount(after.outlines()), outlineCount(before.outlines()));
        QCOMPARE(after.acroform()["fields"].toArray().size(), before.acroform()["fields"].toArray().size());
        QCOMPARE(attachments(out, {}), attachments(source, passwordFor(relative)));
        QCOMPARE(back->attributes().entries, doc->attributes().entries);
        if (relative.startsWith("025-")) {
            const tools::Result list = tools::run("pdfdetach", {"-list", out});
            QVERIFY2(QString::fromUtf8(list.out).contains("1 embedded files"), list.out.constData());
            const QString saved = m_dir.filePath("detached");
            QCOMPARE(tools::run("pdfdetach", {"-save", "1", "-o", saved, out}).exitCode, 0);
            const QString original = m_dir.filePath("detached-original");
            QCOMPARE(tools::run("pdfdetach", {"-save", "1", "-o", original, source}).exitCode, 0);
            QCOMPARE(layer::load(saved), layer::load(original));
            QVERIFY(!layer::load(saved).isEmpty());
        }
    }

private:
    static bool showsNotEncrypted(const QString& pdf)
    {
        return tools::run("qpdf", {"--show-encryption", pdf}).out.contains("File is not encrypted");
    }
};

QTEST_MAIN(TestCorpus)
#include "tst_corpus.moc"
