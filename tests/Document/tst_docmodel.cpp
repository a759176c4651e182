// The document model's fields, derived values, toast, navigation and
// thumbnails; the tool modes.

#include "DocTestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace docsupport;

using Writer = std::function<void(DocModel&)>;
// Lets a Writer be stored in a test table column and taken out again with QFETCH, which both go
// through the meta-type system. It has to stand at namespace scope, before the first
// addColumn<Writer>.
Q_DECLARE_METATYPE(Writer)

class TestDocModel : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is not a
    // test itself: it fills the table for its namesake, which then runs once per row.
    void initialValues();
    void targetPages_data();
    void targetPages();
    void title_data();
    void title();
    void changeSignals_data();
    void changeSignals();
    void windowAndViewAreWeak();
    void markDirtyAlwaysSetsEditedMark();
    void go();
    void toasts();
    void thumbnails();
    void thumbnailsFollowPageIdentity();
    void redactionCountAndAllAnnotations();
    void tools();
    void toolFromRaw_data();
    void toolFromRaw();
};

// Pins the state of a fresh model, which later tests build on: the change-signal table, for
// example, expects no signal when a default is written again.
void TestDocModel::initialValues()
{
    auto doc = labelledDoc({"A", "B"});
    DocModel m(doc, QStringLiteral("/tmp/Rapor.pdf"), QStringLiteral("gizli"));
    QCOMPARE(m.doc(), doc);
    QCOMPARE(m.url(), QStringLiteral("/tmp/Rapor.pdf"));
    QCOMPARE(m.password(), std::optional<QString>(QStringLiteral("gizli")));
    QVERIFY(!m.isDirty());
    QVERIFY(m.selection().isEmpty());
    QCOMPARE(m.currentPage(), 0);
    QCOMPARE(m.tool(), Tool::select);
    QVERIFY(!m.selectedAnnotation());
    QVERIFY(m.showSidebar());
    QVERIFY(!m.message() && !m.busy() && !m.progress());
    QCOMPARE(m.version(), 0);
    // The "same colour" row of changeSignals_data repeats this default, so both have to change
    // together.
    QCOMPARE(m.highlightColor(), QColor::fromRgbF(1.0, 0.8, 0.0));
    QVERIFY(!m.window() && !m.pdfView());
    QCOMPARE(m.cachedThumbnailCount(), 0);
    DocModel plain(doc);
    // A password that was not given is none, which differs from an optional holding an empty
    // string.
    QVERIFY(!plain.password());
    QVERIFY(plain.url().isEmpty());
}

// The rule behind the rows: selected pages that exist, in ascending order; if none remain, the
// current page clamped into the document. With 5 pages, selection {7} and current page 2, page 7
// drops out and the result is {2}. With 3 pages and current page 4, the clamp gives {2}.
void TestDocModel::targetPages_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("selection without a page falls back") << 5 << QList<int>{7} << 2 << QList<int>{2};
    QTest::newRow("sorted, missing pages dropped") << 5 << QList<int>{3, 1, 9} << 0 << QList<int>{1, 3};
    QTest::newRow("current page clamped") << 3 << QList<int>{} << 4 << QList<int>{2};
    // The result is never empty, even here: it holds index 0 although the document has no such
    // page, so a caller still has to check the index before using it.
    QTest::newRow("no pages") << 0 << QList<int>{} << 0 << QList<int>{0};
    QTest::newRow("negative index dropped") << 3 << QList<int>{-1} << 1 << QList<int>{1};
    QTest::newRow("negative current page") << 3 << QList<int>{} << -2 << QList<int>{0};
}

void TestDocModel::targetPages()
{
    QFETCH(int, pages);
    QFETCH(QList<int>, selection);
    QFETCH(int, current);
    QFETCH(QList<int>, expected);
    QStringList labelsList;
    for (int i = 0; i < pages; ++i)
        labelsList << QString(QChar('A' + i));
    // The zero-page row takes an empty document from create() instead of calling labelledDoc with
    // an empty list.
    DocModel m(pages ? labelledDoc(labelsList) : PdfDocument::create());
    QCOMPARE(m.doc()->pageCount(), pages);
    // The set forgets the order written in the row, so the sorted result has to come from
    // targetPages() itself.
    m.setSelection(QSet<int>(selection.begin(), selection.end()));
    // The rows pass 4 and -2 for three pages. Only the outcome of targetPages() is checked, not
    // whether currentPage() keeps such a value.
    m.setCurrentPage(current);
    QCOMPARE(m.targetPages(), expected);
}

void TestDocModel::title_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    QTest::newRow("none") << QString() << QStringLiteral("Adsız");
    // Only ".pdf" is cut; the "2024" before it looks like an extension too but stays in the title.
    QTest::newRow("only the last extension") << QStringLiteral("/tmp/Plan.2024.pdf") << QStringLiteral("Plan.2024");
    QTest::newRow("plain") << QStringLiteral("/belgeler/Rapor.pdf") << QStringLiteral("Rapor");
    QTest::newRow("no extension") << QStringLiteral("/belgeler/OKUBENI") << QStringLiteral("OKUBENI");
    // The extension is in capitals and still goes, while the non-ASCII letters and the blank come
    // through unchanged.
    QTest::newRow("Turkish") << QStringLiteral("/b/Şükrü İğdır.PDF") << QStringLiteral("Şükrü İğdır");
}

void TestDocModel::title()
{
    QFETCH(QString, url);
    QFETCH(QString, title);
    DocModel m(PdfDocument::create(), url);
    QCOMPARE(m.title(), title);
    // The spy is attached after construction, so the url passed to the constructor is not counted,
    // only the one setUrl() below.
    QSignalSpy spy(&m, &DocModel::urlChanged);
    m.setUrl(QStringLiteral("/x/Yeni.pdf"));
    QCOMPARE(m.title(), QStringLiteral("Yeni"));
    QCOMPARE(spy.count(), 1);
}

// Each row names a signal, a write to run on a fresh model and how often that signal must fire.
// Signals are given as SIGNAL() strings so that one test body can watch a different one per row.
void TestDocModel::changeSignals_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<Writer>("write");
    QTest::addColumn<int>("published");

    auto row = [](const char* name, const char* sig, Writer w, int n) {
        QTest::newRow(name) << QByteArray(sig) << w << n;
    };
    // Must equal the url that changeSignals() gives its model; otherwise the "same url" row would
    // see a real change and count 1.
    const QString url = QStringLiteral("/tmp/a.pdf");
    row(
        "same url", SIGNAL(urlChanged()), [url](DocModel& m) { m.setUrl(url); }, 0);
    row(
        "new url", SIGNAL(urlChanged()), [](DocModel& m) { m.setUrl(QStringLiteral("/tmp/b.pdf")); }, 1);
    row(
        "url to none", SIGNAL(urlChanged()), [](DocModel& m) { m.setUrl({}); }, 1);
    // The first write changes the empty selection and publishes. The second holds the same pages
    // in another order, and as sets they are equal, so the total stays 1.
    row(
        "same selection", SIGNAL(selectionChanged()),
        [](DocModel& m) {
            m.setSelection({1, 2});
            m.setSelection({2, 1});
        },
        1);
    row(
        "same current page", SIGNAL(currentPageChanged()), [](DocModel& m) { m.setCurrentPage(0); }, 0);
    row(
        "new current page", SIGNAL(currentPageChanged()), [](DocModel& m) { m.setCurrentPage(1); }, 1);
    row(
        "same dirty flag", SIGNAL(isDirtyChanged()), [](DocModel& m) { m.setDirty(false); }, 0);
    row(
        "same sidebar", SIGNAL(showSidebarChanged()), [](DocModel& m) { m.setShowSidebar(true); }, 0);
    row(
        "sidebar off", SIGNAL(showSidebarChanged()), [](DocModel& m) { m.setShowSidebar(false); }, 1);
    row(
        "none over none message", SIGNAL(messageChanged()), [](DocModel& m) { m.setMessage(std::nullopt); }, 0);
    // An optional holding an empty string is not equal to an empty optional, so this counts as a
    // change even though there is no text.
    row(
        "empty message is not none", SIGNAL(messageChanged()), [](DocModel& m) { m.setMessage(QString()); }, 1);
    row(
        "same busy text", SIGNAL(busyChanged()),
        [](DocModel& m) {
            m.setBusy(QStringLiteral("x"));
            m.setBusy(QStringLiteral("x"));
        },
        1);
    row(
        "same progress", SIGNAL(progressChanged()),
        [](DocModel& m) {
            m.setProgress(0.5);
            m.setProgress(0.5);
        },
        1);
    // NaN is not equal even to itself, so the second write is seen as a change as well: two
    // writes, two signals.
    row(
        "NaN progress always changes", SIGNAL(progressChanged()),
        [](DocModel& m) {
            m.setProgress(std::nan(""));
            m.setProgress(std::nan(""));
        },
        2);
    row(
        "same password", SIGNAL(passwordChanged()), [](DocModel& m) { m.setPassword(std::nullopt); }, 0);
    row(
        "same colour", SIGNAL(highlightColorChanged()),
        [](DocModel& m) { m.setHighlightColor(QColor::fromRgbF(1.0, 0.8, 0.0)); }, 0);
    row(
        "new colour", SIGNAL(highlightColorChanged()), [](DocModel& m) { m.setHighlightColor(Qt::green); }, 1);
    row(
        "none over none window", SIGNAL(windowChanged()), [](DocModel& m) { m.setWindow(nullptr); }, 0);
    row(
        "none over none view", SIGNAL(pdfViewChanged()), [](DocModel& m) { m.setPdfView(nullptr); }, 0);
    row(
        "same doc", SIGNAL(docChanged()), [](DocModel& m) { m.setDoc(m.doc()); }, 0);
    row(
        "same tool", SIGNAL(toolChanged()), [](DocModel& m) { m.setTool(Tool::select); }, 0);
    row(
        "none over none annotation", SIGNAL(selectedAnnotationChanged()),
        [](DocModel& m) { m.setSelectedAnnotation(nullptr); }, 0);
    // The version has no "same value" case: each bump is a change, so two bumps give two signals.
    row(
        "version always publishes", SIGNAL(versionChanged()),
        [](DocModel& m) {
            m.bumpVersion();
            m.bumpVersion();
        },
        2);
    // No thumbnail has been made in the fresh model, yet refreshing the page still publishes once.
    row(
        "thumbnail drop always publishes", SIGNAL(thumbsChanged()), [](DocModel& m) { m.refresh(m.doc()->page(0)); },
        1);
}

void TestDocModel::changeSignals()
{
    QFETCH(QByteArray, signal);
    QFETCH(Writer, write);
    QFETCH(int, published);
    DocModel m(labelledDoc({"A", "B"}), QStringLiteral("/tmp/a.pdf"));
    QSignalSpy spy(&m, signal.constData());
    // A misspelled signal name would leave the spy at zero, and the rows that expect 0 would pass
    // without testing anything. This check rules that out.
    QVERIFY(spy.isValid());
    write(m);
    QCOMPARE(spy.count(), published);
}

// The model neither owns the window and the view nor keeps them alive, and its pointers turn null
// once they are destroyed. Setting the same window twice publishes once.
void TestDocModel::windowAndViewAreWeak()
{
    DocModel m(labelledDoc({"A"}));
    QSignalSpy spy(&m, &DocModel::windowChanged);
    {
        FakeWindow w;
        m.setWindow(&w);
        QCOMPARE(m.window(), &w);
        QCOMPARE(spy.count(), 1);
        m.setWindow(&w);
        QCOMPARE(spy.count(), 1);
        // Created on the heap so that it can be destroyed while the model and the window are still
        // there.
        auto* v = new FakeView;
        m.setPdfView(v);
        QCOMPARE(m.pdfView(), v);
        delete v;
        QVERIFY(!m.pdfView());
    }
    // The window went out of scope at the brace above, without anyone calling setWindow(nullptr).
    QVERIFY(!m.window());
    // Nothing that needs the window or the view breaks without them.
    m.markDirty();
    m.rotate({0}, 90);
    m.go(0);
    m.setSelectedAnnotation(nullptr);
    QVERIFY(m.isDirty());
}

// The dirty flag and the window's edited mark are guarded differently. A second markDirty()
// publishes no isDirtyChanged, as the flag is already set, but it still sets the mark on the
// window again, which restores a lost one.
void TestDocModel::markDirtyAlwaysSetsEditedMark()
{
    Setup s({"A"});
    QSignalSpy spy(s.model.get(), &DocModel::isDirtyChanged);
    s.model->markDirty();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(s.window.editedCalls, 1);
    s.window.edited = false; // the window lost its mark somehow
    s.model->markDirty();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(s.window.editedCalls, 2);
    QVERIFY(s.window.edited);
    QVERIFY(s.model->isDirty());
    // Clearing the flag clears the mark as well.
    s.model->setDirty(false);
    QVERIFY(!s.window.edited);
    // One signal for becoming dirty and one for becoming clean; the repeated markDirty() added
    // none.
    QCOMPARE(spy.count(), 2);
}

void TestDocModel::go()
{
    Setup s({"A", "B", "C"});
    QSignalSpy spy(s.model.get(), &DocModel::currentPageChanged);
    // With three pages the valid indices are 0 to 2. Unlike targetPages(), go() does not clamp: a
    // bad index leaves the current page, the view and the signal untouched.
    s.model->go(3);
    s.model->go(-1);
    QCOMPARE(s.model->currentPage(), 0);
    QVERIFY(s.view.wentTo.isEmpty());
    QCOMPARE(spy.count(), 0);
    s.model->go(2);
    QCOMPARE(s.model->currentPage(), 2);
    QCOMPARE(s.view.wentTo, QList<int>{2});
    QCOMPARE(spy.count(), 1);
}

void TestDocModel::toasts()
{
    // A, then B one second later: B stays until 2.6 s after its own call.
    // The same text twice one second apart goes 2.6 s after the first call.
    QCOMPARE(DocModel::toastMilliseconds, 2600);
    // Two models run side by side so that both cases share one stretch of waiting.
    DocModel ab(PdfDocument::create());
    DocModel aa(PdfDocument::create());
    QElapsedTimer clock;
    // -1 means not cleared yet; the wait below polls for both values to become non-negative.
    qint64 abCleared = -1, aaCleared = -1;
    QStringList abSeen, aaSeen;
    connect(&ab, &DocModel::messageChanged, this, [&] {
        // A cleared message is recorded as "-", so each list shows the full sequence of published
        // states.
        abSeen << ab.message().value_or(QStringLiteral("-"));
        if (!ab.message())
            abCleared = clock.elapsed();
    });
    connect(&aa, &DocModel::messageChanged, this, [&] {
        aaSeen << aa.message().value_or(QStringLiteral("-"));
        if (!aa.message())
            aaCleared = clock.elapsed();
    });
    clock.start();
    ab.flash(QStringLiteral("A"));
    aa.flash(QStringLiteral("A"));
    QTest::qWait(1000);
    // Read before the second flash, so that flash happens at or after this time and the lower
    // bound checked for B holds.
    const qint64 second = clock.elapsed();
    ab.flash(QStringLiteral("B"));
    aa.flash(QStringLiteral("A"));
    QTRY_VERIFY_WITH_TIMEOUT(abCleared >= 0 && aaCleared >= 0, 10000);
    // Let the second timers run as well.
    QTest::qWait(int(std::max<qint64>(0, second + DocModel::toastMilliseconds + 200 - clock.elapsed())));

    // A's timer comes due at about 2600 ms while B is showing and must leave it alone; otherwise
    // "-" would appear too early. B goes at about 3600 ms.
    QCOMPARE(abSeen, (QStringList{"A", "B", "-"}));
    QVERIFY2(abCleared >= second + DocModel::toastMilliseconds - 2, qPrintable(QString::number(abCleared)));
    // Repeating the same text publishes nothing, hence a single "A", and it does not extend the
    // time either.
    QCOMPARE(aaSeen, (QStringList{"A", "-"}));
    QVERIFY2(aaCleared >= DocModel::toastMilliseconds - 2, qPrintable(QString::number(aaCleared)));
    // Well before the second call's timer would have fired.
    QVERIFY2(aaCleared < second + DocModel::toastMilliseconds, qPrintable(QString::number(aaCleared)));
}

void TestDocModel::thumbnails()
{
    Setup s({"A", "B"});
    DocModel& m = *s.model;
    QSignalSpy thumbs(&m, &DocModel::thumbsChanged);
    // An index outside the document gives a null image and publishes nothing: the count of 1
    // further down comes from the first real thumbnail alone.
    QVERIFY(m.thumbnail(2).isNull());
    QVERIFY(m.thumbnail(-1).isNull());
    const QImage first = m.thumbnail(0);
    QVERIFY(!first.isNull());
    // A4 fitted into 240 x 320.
    QCOMPARE(first.height(), 320);
    // A4 is about 595 x 842 points, so the height is the limit: 595 * 320 / 842 is about 226. One
    // pixel is left for rounding.
    QVERIFY(qAbs(first.width() - 226) <= 1);
    QCOMPARE(thumbs.count(), 1);
    const QImage again = m.thumbnail(0);
    // Equal cache keys mean the very same image data, not merely a second rendering that looks
    // alike.
    QCOMPARE(again.cacheKey(), first.cacheKey());
    QCOMPARE(thumbs.count(), 1); // a hit publishes nothing
    m.thumbnail(1);
    QCOMPARE(m.cachedThumbnailCount(), 2);

    const int v = m.version();
    // A null page stands for all pages: the whole cache is dropped, with a single step of the
    // version.
    m.refresh(nullptr);
    QCOMPARE(m.version(), v + 1);
    QCOMPARE(m.cachedThumbnailCount(), 0);
    QVERIFY(m.thumbnail(0).cacheKey() != first.cacheKey());

    m.thumbnail(1);
    // Given a page, only that page's thumbnail goes. Both were cached again just before, so the
    // check on page 1 means something.
    m.refresh(m.doc()->page(0));
    QVERIFY(!m.hasCachedThumbnail(m.doc()->page(0)));
    QVERIFY(m.hasCachedThumbnail(m.doc()->page(1)));
    QCOMPARE(m.version(), v + 2);

    // A turned page gets a turned thumbnail.
    m.rotate({1}, 90);
    QVERIFY(!m.hasCachedThumbnail(m.doc()->page(1)));
    const QImage turned = m.thumbnail(1);
    // The turned page is about 842 x 595, so now the width is the limit: 240 wide and about 170
    // high.
    QCOMPARE(turned.width(), 240);
    QVERIFY(turned.height() < 240);
}

// Thumbnails belong to the page object, not to its index, so moving, deleting and undoing must not
// cause a page that survives to be rendered again.
void TestDocModel::thumbnailsFollowPageIdentity()
{
    Setup s({"A", "B", "C"});
    DocModel& m = *s.model;
    const qint64 keyA = m.thumbnail(0).cacheKey();
    const qint64 keyC = m.thumbnail(2).cacheKey();
    // The target 3 is a gap counted before the page is taken out, here the one after the last
    // page, so A ends up last.
    m.move({0}, 3); // B C A
    QCOMPARE(joined(*m.doc()), QStringLiteral("BCA"));
    QCOMPARE(m.thumbnail(2).cacheKey(), keyA);
    QCOMPARE(m.thumbnail(1).cacheKey(), keyC);
    m.deletePages({0}); // C A
    QCOMPARE(m.thumbnail(1).cacheKey(), keyA);
    // Only the deletion is undone. Had the move been undone too, A would be back at index 0, not
    // 2.
    s.undo().undo(); // B C A again, the same page objects
    QCOMPARE(m.thumbnail(2).cacheKey(), keyA);
}

void TestDocModel::redactionCountAndAllAnnotations()
{
    Setup s({"A", "B", "C"});
    DocModel& m = *s.model;
    QCOMPARE(m.redactionCount(), 0);
    QVERIFY(m.allAnnotations().isEmpty());
    auto r1 = RedactionMark::create(QRectF(10, 10, 50, 20));
    auto r2 = RedactionMark::create(QRectF(10, 40, 50, 20));
    auto r3 = RedactionMark::create(QRectF(10, 70, 50, 20));
    auto h = PdfAnnotation::create(PdfAnnotation::Kind::Highlight, QRectF(100, 100, 80, 12));
    // Added out of page order on purpose of the check below: the list must go by page, then by
    // order of adding within a page. That gives h and r2 from page 0, then r1 and r3 from page 2.
    // The highlight is listed but not counted as a redaction.
    m.add(r1, m.doc()->page(2));
    m.add(h, m.doc()->page(0));
    m.add(r2, m.doc()->page(0));
    m.add(r3, m.doc()->page(2));
    QCOMPARE(m.redactionCount(), 3);
    const auto all = m.allAnnotations();
    QCOMPARE(all, (QList<PdfAnnotationPtr>{h, r2, r1, r3}));
    m.remove(r2);
    QCOMPARE(m.redactionCount(), 2);
}

void TestDocModel::tools()
{
    const QList<Tool> all = allTools();
    QCOMPARE(all.size(), 6);
    QCOMPARE(all.first(), Tool::select);
    QCOMPARE(all.last(), Tool::redact);
    const QStringList raws{"select", "highlight", "note", "text", "sign", "redact"};
    const QStringList titles{"Seç", "Vurgula", "Not", "Metin", "İmza", "Karart"};
    // The lists above run parallel to allTools(), so a tool added or moved there needs the same
    // change in both of them and in the expected size.
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(rawValue(all[i]), raws[i]);
        // The leading :: is needed here and for toolFromRaw, because the test class has slots with
        // the same names that would hide the free functions.
        QCOMPARE(::title(all[i]), titles[i]);
        QCOMPARE(::toolFromRaw(raws[i]), std::optional<Tool>(all[i]));
        QVERIFY(!hint(all[i]).isEmpty());
        // A tool hashes exactly like its raw string.
        QCOMPARE(qHash(all[i]), qHash(raws[i]));
    }
    QCOMPARE(hint(Tool::select), QStringLiteral("Metni seç, formu doldur; eklentiyi sürükleyerek taşı, ") +
                                     QChar(0x232B) + QStringLiteral(" ile sil."));
    QCOMPARE(hint(Tool::redact), QStringLiteral("Karartılacak alanı sürükleyerek çiz. Kaydedince kalıcı olur."));
    QCOMPARE(hint(Tool::sign), QStringLiteral("İmzanın duracağı yere tıkla; sonra sürükleyerek taşı."));
    QCOMPARE(hint(Tool::text), QStringLiteral("Yazının başlayacağı yere tıkla."));
    QCOMPARE(hint(Tool::note), QStringLiteral("Notun duracağı yere tıkla."));
    QCOMPARE(hint(Tool::highlight), QStringLiteral("Vurgulamak istediğin metni seç."));
}

// The lookup is exact: letter case counts and blanks are not trimmed. Text that matches no tool
// gives none rather than a default tool.
void TestDocModel::toolFromRaw_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact") << QStringLiteral("redact") << true;
    QTest::newRow("capital") << QStringLiteral("Redact") << false;
    QTest::newRow("leading blank") << QStringLiteral(" redact") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestDocModel::toolFromRaw()
{
    QFETCH(QString, raw);
    QFETCH(bool, found);
    QCOMPARE(::toolFromRaw(raw).has_value(), found);
    // The optional may only be dereferenced when it holds a value, so the rows without a match
    // stop at the check above.
    if (found)
        QCOMPARE(*::toolFromRaw(raw), Tool::redact);
}

// Supplies main(). Since the Q_OBJECT class is defined in this .cpp file, its moc output has to be
// included after the class, or the build fails at linking.
QTEST_MAIN(TestDocModel)
#include "tst_docmodel.moc"
