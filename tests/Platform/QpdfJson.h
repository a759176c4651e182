#pragma once

// `qpdf --json=2` of a file, with the lookups tests judge written files by.

#include "support/Tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

struct QpdfJson {
    QJsonObject root;
    QJsonObject objects;

    // Empty when qpdf cannot read the file (warnings are fine).
    static QpdfJson load(const QString& pdf)
    {
        const tools::Result r = tools::run("qpdf", {"--json=2", pdf});
        QpdfJson j;
        if (r.exitCode != 0 && r.exitCode != 3) {
            qWarning("qpdf --json failed: %s", r.err.constData());
            return j;
        }
        j.root = QJsonDocument::fromJson(r.out).object();
        j.objects = j.root["qpdf"].toArray().at(1).toObject();
        return j;
    }
    // The dictionary of an object (a stream's dictionary for streams),
    // given by reference ("12 0 R") or inline.
    QJsonObject dict(const QJsonValue& v) const
    {
        if (v.isObject())
            return v.toObject();
        const QJsonObject o = objects["obj:" + v.toString()].toObject();
        return o.contains("stream") ? o["stream"].toObject()["dict"].toObject() : o["value"].toObject();
    }
    int pageCount() const { return int(root["pages"].toArray().size()); }
    QString pageRef(int index) const { return root["pages"].toArray().at(index).toObject()["object"].toString(); }
    QJsonObject page(int index) const { return dict(pageRef(index)); }
    // How many objects of the file have `key` equal to `value`.
    int count(const QString& key, const QString& value) const
    {
        int n = 0;
        for (auto it = objects.begin(); it != objects.end(); ++it)
            if (it.key().startsWith("obj:") && dict(it.key().mid(4))[key].toString() == value)
                ++n;
        return n;
    }
};
