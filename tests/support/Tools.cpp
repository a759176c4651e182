/*
 * Runs command-line PDF tools as child processes and turns what they print into values that tests
 * can compare. The wrappers around qpdf and the other PDF tools go through run(), which folds
 * start failures, crashes and timeouts into an exit code and error text, so they judge success by
 * that code. Other helpers find test folders and read or write whole files. Nothing is kept
 * between calls.
 */
#include "Tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace tools {

// Blocks until the tool ends. The exit code is the tool's own, -1 when it could not start or
// crashed, and -2 on a timeout. timeoutMs applies to starting and to finishing separately, so a
// call can take longer than that in total.
Result run(const QString& program, const QStringList& args, const QByteArray& stdinData, int timeoutMs,
           const QString& workingDir)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    // Tool messages are matched as text: keep them untranslated.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start();
    if (!p.waitForStarted(timeoutMs))
        return {-1, {}, (program + QStringLiteral(": ") + p.errorString()).toUtf8()};
    if (!stdinData.isEmpty())
        p.write(stdinData);
    // Ends the tool's input once the data is written; a tool that reads until end of input would
    // otherwise wait for the timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        // Whatever was printed before the kill is kept, with the reason appended to the error
        // text.
        Result r{-2, p.readAllStandardOutput(), p.readAllStandardError()};
        r.err += (program + QStringLiteral(": timed out after %1 ms").arg(timeoutMs)).toUtf8();
        return r;
    }
    Result r{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    if (p.exitStatus() == QProcess::CrashExit) {
        r.exitCode = -1;
        r.err += (program + QStringLiteral(": crashed")).toUtf8();
    }
    return r;
}

// Exit code 3, warnings only, counts as a failure here, while grepCount() accepts it.
bool qpdfCheck(const QString& pdf, QString* message)
{
    const Result r = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    if (message)
        *message = QString::fromUtf8(r.out + r.err);
    return r.exitCode == 0;
}

QString pdftotext(const QString& pdf, int firstPage, int lastPage)
{
    QStringList args;
    // A bound of zero or less leaves its option out, so that end of the range is open.
    if (firstPage > 0)
        args << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0)
        args << QStringLiteral("-l") << QString::number(lastPage);
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
    const Result r = run(QStringLiteral("pdftotext"), args);
    if (r.exitCode != 0) {
        qWarning("pdftotext %s failed: %s", qPrintable(pdf), r.err.constData());
        return {};
    }
    return QString::fromUtf8(r.out);
}

QStringList pageTexts(const QString& pdf)
{
    QStringList pages = pdftotext(pdf).split(QLatin1Char('\f'));
    // Each page ends with a form feed, so "A\fB\f" splits into "A", "B" and an empty rest, which
    // is dropped. Only one entry goes: a blank last page, as in "A\f\f", still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& p : pages)
        p = p.trimmed();
    return pages;
}

QList<ListedImage> listImages(const QString& pdf)
{
    QList<ListedImage> out;
    const Result r = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (r.exitCode != 0)
        return out;
    const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'));
    // The first two lines are the column titles and a rule.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Skips the empty rest after the last newline, and keeps the indexes up to f[13] in range.
        if (f.size() < 14)
            continue;
        ListedImage im;
        im.page = f[0].toInt();
        im.type = f[2];
        im.width = f[3].toInt();
        im.height = f[4].toInt();
        im.color = f[5];
        im.components = f[6].toInt();
        im.bpc = f[7].toInt();
        im.enc = f[8];
        im.interpolate = f[9] == QLatin1String("yes");
        im.object = f[10].toInt();
        im.xppi = f[12].toInt();
        im.yppi = f[13].toInt();
        out << im;
    }
    return out;
}

QString pdfinfo(const QString& pdf, const QStringList& extraArgs)
{
    const Result r = run(QStringLiteral("pdfinfo"), QStringList(extraArgs) << pdf);
    if (r.exitCode != 0)
        qWarning("pdfinfo %s failed: %s", qPrintable(pdf), r.err.constData());
    return QString::fromUtf8(r.out);
}

// Counts lines that contain the needle, not occurrences: two on one line count once. The QDF form
// unpacks streams and object streams so their contents can be searched. -1 means failure, 0 no
// match.
int grepCount(const QString& pdf, const QByteArray& needle)
{
    const Result r = run(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"),
                                                  pdf, QStringLiteral("-")});
    // 3 = written with warnings; the output is still complete.
    if (r.exitCode != 0 && r.exitCode != 3) {
        qWarning("qpdf --qdf %s failed: %s", qPrintable(pdf), r.err.constData());
        return -1;
    }
    int count = 0;
    qsizetype start = 0;
    while (start < r.out.size()) {
        qsizetype end = r.out.indexOf('\n', start);
        if (end < 0)
            end = r.out.size();
        if (QByteArrayView(r.out).sliced(start, end - start).contains(needle))
            ++count;
        start = end + 1;
    }
    return count;
}

QString corpusDir()
{
    // A variable that names no folder is ignored. With the source in /w/src, the fallback is
    // /w/shared/corpus.
    const QString env = qEnvironmentVariable("KIVORA_CORPUS");
    if (!env.isEmpty() && QFileInfo(env).isDir())
        return QDir(env).absolutePath();
    // This file lives in <source>/tests/support.
    const QString fallback =
        QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../../shared/corpus"));
    if (QFileInfo(fallback).isDir())
        return fallback;
    return {};
}

QString fuzzRegressionsDir()
{
    QStringList candidates;
    if (const QString corpus = corpusDir(); !corpus.isEmpty())
        candidates << QDir::cleanPath(corpus + QStringLiteral("/../fuzz-regressions"));
    candidates << QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                                  QStringLiteral("/../../../shared/fuzz-regressions"));
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir())
            return c;
    return {};
}

QList<QSizeF> pageSizes(const QString& pdf)
{
    // Giving a range makes pdfinfo print one numbered line per page; "Page    1 size: 595 x 842
    // pts" becomes 595 by 842.
    const QString info = pdfinfo(pdf, {"-f", "1", "-l", "99999"});
    QList<QSizeF> out;
    const QRegularExpression re("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts", QRegularExpression::MultilineOption);
    for (auto it = re.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        out << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return out;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An unreadable file and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace tools
