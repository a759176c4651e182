#pragma once

// Helpers shared by the tests of the PDF object layer: hand-made PDF files
// with exactly the objects a test needs, pictures from the reference
// renderers (mutool, pdftoppm) and picture comparison, and qpdf's JSON view
// of a written file.

#include "support/Tools.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>

#include <cmath>

namespace layer {

// A PDF file made of `objects` (object i + 1 is objects[i], without the
// "obj"/"endobj" frame; object 1 must be the catalogue) with a correct
// cross-reference table.
inline QByteArray rawPdf(const QList<QByteArray>& objects, const QByteArray& trailerExtra = {})
{
    QByteArray out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype off : offsets)
        out += QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R " + trailerExtra +
           " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

// A stream object body for rawPdf().
inline QByteArray stream(const QByteArray& data, const QByteArray& dictExtra = {})
{
    return "<< /Length " + QByteArray::number(data.size()) + ' ' + dictExtra + " >>\nstream\n" + data + "\nendstream";
}

inline QByteArray num(double v)
{
    QByteArray s = QByteArray::number(v, 'f', 3);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s == "-0" ? QByteArray("0") : s;
}

inline QByteArray rect(const QRectF& r)
{
    return '[' + num(r.left()) + ' ' + num(r.top()) + ' ' + num(r.right()) + ' ' + num(r.bottom()) + ']';
}

inline QString save(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

inline QByteArray load(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// `mutool draw` of one page (1-based) at `dpi`: the crop box, turned by
// /Rotate, on white.
inline QImage mutoolRender(const QTemporaryDir& dir, const QString& pdf, int page, double dpi,
                           const QString& password = {})
{
    static int serial = 0;
    const QString out = dir.filePath(QStringLiteral("mutool-%1.png").arg(++serial));
    QStringList args{"draw", "-q", "-r", QString::number(dpi), "-c", "rgb", "-o", out};
    if (!password.isEmpty())
        args << "-p" << password;
    args << pdf << QString::number(page);
    const tools::Result r = tools::run("mutool", args);
    if (r.exitCode != 0)
        return {};
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// `pdftoppm` of one page (1-based) at `dpi`, of the crop box when `cropBox`.
inline QImage popplerRender(const QTemporaryDir& dir, const QString& pdf, int page, double dpi, bool cropBox)
{
    static int serial = 0;
    const QString base = dir.filePath(QStringLiteral("poppler-%1").arg(++serial));
    QStringList args{"-r", QString::number(dpi),  "-f",   QString::number(page),
                     "-l", QString::number(page), "-png", "-singlefile"};
    if (cropBox)
        args << "-cropbox";
    args << pdf << base;
    const tools::Result r = tools::run("pdftoppm", args);
    if (r.exitCode != 0)
        return {};
    return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
}

// Mean absolute difference per channel (0..255) over the area both pictures
// cover, the pictures laid over each other at their top-left corners; 255
// when a picture is missing or their sizes differ by more than `slack`
// pixels.
inline double meanDifference(const QImage& a, const QImage& b, int slack = 1)
{
    if (a.isNull() || b.isNull() || std::abs(a.width() - b.width()) > slack ||
        std::abs(a.height() - b.height()) > slack)
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(x.width(), y.width()), h = std::min(x.height(), y.height());
    double sum = 0;
    for (int row = 0; row < h; ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < w; ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return w && h ? sum / (3.0 * w * h) : 255;
}

// A picture on white: the share of pixels that are not near-white.
inline double inkShare(const QImage& image)
{
    if (image.isNull())
        return 0;
    const QImage x = image.convertToFormat(QImage::Format_RGB32);
    qint64 ink = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (qRed(p[col]) < 230 || qGreen(p[col]) < 230 || qBlue(p[col]) < 230)
                ++ink;
    }
    return double(ink) / (double(x.width()) * x.height());
}

// The centre of the pixels for which `match` holds; (-1, -1) when none do.
template <class F>
QPointF centroid(const QImage& image, F&& match)
{
    const QImage x = image.convertToFormat(QImage::Format_RGB32);
    double sx = 0, sy = 0;
    qint64 n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (match(QColor(p[col]))) {
                sx += col + 0.5;
                sy += row + 0.5;
                ++n;
            }
    }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

inline bool isRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
inline bool isBlue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }
inline bool isGreen(const QColor& c) { return c.green() > 150 && c.red() < 60 && c.blue() < 60; }
inline bool isYellowish(const QColor& c) { return c.red() > 180 && c.green() > 180 && c.blue() < 150; }

// `qpdf --json=2` of a file.
struct QpdfJson {
    QJsonObject root;
    QJsonObject objects;

    static QpdfJson load(const QString& pdf, const QString& password = {})
    {
        QStringList args{"--json=2"};
        if (!password.isEmpty())
            args << "--password=" + password;
        args << pdf;
        const tools::Result r = tools::run("qpdf", args);
        QpdfJson j;
        if (r.exitCode != 0 && r.exitCode != 3)
            return j;
        j.root = QJsonDocument::fromJson(r.out).object();
        j.objects = j.root["qpdf"].toArray().at(1).toObject();
        return j;
    }
    bool isValid() const { return !root.isEmpty(); }
    QJsonObject dict(const QString& ref) const
    {
        const QJsonObject o = objects["obj:" + ref].toObject();
        return o.contains("stream") ? o["stream"].toObject()["dict"].toObject() : o["value"].toObject();
    }
    QJsonArray pages() const { return root["pages"].toArray(); }
    QString pageRef(int index) const { return pages().at(index).toObject()["object"].toString(); }
    QJsonArray outlines() const { return root["outlines"].toArray(); }
    QJsonObject acroform() const { return root["acroform"].toObject(); }
};

} // namespace layer
