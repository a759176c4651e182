#pragma once

// Helpers that run the external PDF tools (qpdf, poppler-utils) tests use as
// independent judges of what the application wrote.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTest>

namespace tools {

struct Result {
    int exitCode; // -1: did not start or crashed, -2: timed out (err says which)
    QByteArray out;
    QByteArray err;
};

// Runs program with args (in workingDir when given), feeding stdinData, and
// waits for it to finish.
Result run(const QString& program, const QStringList& args, const QByteArray& stdinData = {}, int timeoutMs = 120000,
           const QString& workingDir = {});

// `qpdf --check`: true only on exit 0. Warnings (exit 3) count as a failure;
// message, when given, receives qpdf's output either way.
bool qpdfCheck(const QString& pdf, QString* message = nullptr);

// `pdftotext` (plain, not -layout) to stdout; pages are 1-based, 0 = open end.
// Pages are separated by form feeds. Empty when pdftotext fails.
QString pdftotext(const QString& pdf, int firstPage = 0, int lastPage = 0);

// The text of each page as pdftotext reads it, trimmed; the empty part after
// the last form feed is not a page.
QStringList pageTexts(const QString& pdf);

// `pdfinfo [extraArgs] pdf` stdout, e.g. extraArgs {"-box", "-f", "1", "-l", "3"}.
QString pdfinfo(const QString& pdf, const QStringList& extraArgs = {});

// Lines of `qpdf --qdf --object-streams=disable pdf -` containing needle, as
// `grep -ac` counts them: what a "no trace left" check needs. -1 when qpdf
// fails (so a broken file never passes as "0 occurrences").
int grepCount(const QString& pdf, const QByteArray& needle);

// One row of `pdfimages -list`.
struct ListedImage {
    int page = 0;
    QString type; // image, smask, stencil, ...
    int width = 0, height = 0;
    QString color; // gray, rgb, cmyk, index, ...
    int components = 0, bpc = 0;
    QString enc; // image, jpeg, ccitt, jbig2, jpx, ...
    bool interpolate = false;
    int object = 0;
    int xppi = 0, yppi = 0;
};
// Every row of `pdfimages -list`; empty when it fails.
QList<ListedImage> listImages(const QString& pdf);

// Page sizes in points, as pdfinfo reports them (rotation applied).
QList<QSizeF> pageSizes(const QString& pdf);

// A whole file's bytes (empty when it cannot be read), and writing bytes to a
// file (true when all were written).
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

// $KIVORA_CORPUS when set and existing, else <source>/../shared/corpus when it
// exists, else empty.
QString corpusDir();

// The shared folder of inputs on which fuzzing found faults (next to the
// corpus: <corpus>/../fuzz-regressions), or empty when it is not there.
QString fuzzRegressionsDir();

} // namespace tools

#define KIVORA_REQUIRE_CORPUS()                                                                                        \
    do {                                                                                                               \
        if (tools::corpusDir().isEmpty())                                                                              \
            QSKIP("corpus folder not found (set KIVORA_CORPUS to the shared/corpus path)");                            \
    } while (false)

// Declares `var` as the path of `relative` in the corpus; skips the test when
// the corpus or that file is not there.
#define KIVORA_CORPUS_FILE(var, relative)                                                                              \
    KIVORA_REQUIRE_CORPUS();                                                                                           \
    const QString var = QDir(tools::corpusDir()).filePath(relative);                                                   \
    if (!QFileInfo::exists(var))                                                                                       \
    QSKIP(qPrintable(QString(relative) + " is not in the corpus"))
