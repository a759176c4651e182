#pragma once

// Stand-ins and small fixtures for the tests of the tool window.

#include "Tools/Ui/ToolPanel.h"
#include "Tools/Ui/ToolWindow.h"

#include "Document/DocTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace toolwin {

// The scripted prompts, also answering the folder panel and the colour
// prompt.
class ToolPrompts : public docsupport::ScriptedPrompts {
public:
    std::optional<QString> folderAnswer; // none: cancel
    QStringList folderMessages;
    std::optional<QColor> colorAnswer; // none: cancel
    int colorCalls = 0;

    void folder(const QString& message, QWidget*, std::function<void(const QString&)> done) override
    {
        folderMessages << message;
        if (folderAnswer && done)
            done(*folderAnswer);
    }
    std::optional<QColor> color(const QColor&, QWidget*) override
    {
        ++colorCalls;
        return colorAnswer;
    }
};

template <class T = QWidget>
T* part(const QWidget* panel, const char* name)
{
    return panel->findChild<T*>(QLatin1String(name));
}

// Whether the part would show with its window.
inline bool shows(const QWidget* panel, const char* name)
{
    const QWidget* w = part(panel, name);
    return w && w->isVisibleTo(panel);
}

// Types `text` into a field as a user would (the field keeps focus).
inline void type(QWidget* panel, const char* field, const QString& text)
{
    auto* f = part<QLineEdit>(panel, field);
    QVERIFY2(f, field);
    f->setFocus();
    f->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(f, Qt::Key_Backspace);
        return;
    }
    // One key per character, with its text (QTest's own typing knows only
    // Latin-1).
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(f, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(f, &release);
    }
}

inline void click(QWidget* panel, const char* name)
{
    auto* b = part<QAbstractButton>(panel, name);
    QVERIFY2(b, name);
    b->click();
}

// A PDF of `pages` labelled pages ("Sayfa 1", ...) in `dir`.
inline QString pagesPdf(const QDir& dir, const QString& name, int pages, const QString& password = {})
{
    QStringList labels;
    for (int i = 1; i <= pages; ++i)
        labels << QStringLiteral("Sayfa %1").arg(i);
    return docsupport::writeLabelled(dir, name, labels, password);
}

// An empty file, for lists that only look at names.
inline QString touch(const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("x");
    return path;
}

} // namespace toolwin
