#pragma once

// A PDF written object by object, for tests that need structures no
// higher-level builder makes (field hierarchies, pop-ups, named
// destinations, odd references). The file gets a correct cross-reference
// table, so every reader takes it as written.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <stdexcept>

namespace rawpdf {

inline QByteArray ref(int num) { return QByteArray::number(num) + " 0 R"; }

class Builder {
public:
    // A number for an object whose body is set later.
    int reserve()
    {
        m_objects.append(QByteArray());
        return int(m_objects.size());
    }
    void set(int num, const QByteArray& body) { m_objects[num - 1] = body; }
    int add(const QByteArray& body)
    {
        m_objects.append(body);
        return int(m_objects.size());
    }
    // A stream object; `dict` is the dictionary's inside without /Length.
    int stream(const QByteArray& dict, const QByteArray& data)
    {
        return add("<< " + dict + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
                   "\nendstream");
    }

    QByteArray build(int root, const QByteArray& trailerExtra = {}) const
    {
        QByteArray out("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
        QList<qsizetype> offsets;
        for (int i = 0; i < m_objects.size(); ++i) {
            offsets.append(out.size());
            out += QByteArray::number(i + 1) + " 0 obj\n" + (m_objects[i].isEmpty() ? "null" : m_objects[i]) +
                   "\nendobj\n";
        }
        const qsizetype xref = out.size();
        out += "xref\n0 " + QByteArray::number(m_objects.size() + 1) + "\n0000000000 65535 f \n";
        for (qsizetype o : offsets)
            out += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
        out += "trailer\n<< /Size " + QByteArray::number(m_objects.size() + 1) + " /Root " + ref(root) + " " +
               trailerExtra + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        return out;
    }

private:
    QList<QByteArray> m_objects;
};

inline QString save(const QByteArray& bytes, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

// A page content stream that shows `text` in 24 pt Helvetica (/F1) and,
// when `image` is set, draws the XObject /Im over the lower half.
inline QByteArray pageContent(const QByteArray& text, bool image = false)
{
    QByteArray c = "BT /F1 24 Tf 72 760 Td (" + text + ") Tj ET\n";
    if (image)
        c += "q 451 0 0 380 72 72 cm /Im Do Q\n";
    return c;
}

} // namespace rawpdf
