// The symbol registry: every name the application shows resolves, every
// name written in the sources resolves, and glyphs paint where and how they
// are asked to.

#include "UiKit/IconBadge.h"
#include "UiKit/Symbol.h"
#include "UiKit/SymbolView.h"
#include "UiKit/Theme.h"

#include "support/Isolation.h"
#include "support/Screens.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Every symbol the windows name: document window (top bar, tool buttons,
// chips, page sidebar, tools menu), signature pad, language picker, settings,
// tool kinds, tool window options, job rows, start window, family registry,
// actions and panels, update banner and settings tab.
const QStringList& namesTheWindowsUse()
{
    // This list is kept by hand and checked apart from the source scan, so a name in it is tested
    // even if the sources write it in a form the scan doesn't recognise. Each entry becomes one
    // data row, with the name as its tag.
    static const QStringList n = {
        // document top bar and tools menu
        "sidebar.left",
        "minus.magnifyingglass",
        "plus.magnifyingglass",
        "wand.and.stars",
        "square.and.arrow.up",
        // canvas tools
        "cursorarrow",
        "highlighter",
        "note.text",
        "character.textbox",
        "signature",
        "eye.slash",
        // chips
        "hand.point.up.left",
        "minus",
        "plus",
        "trash",
        "eye.slash.fill",
        // page sidebar foot bar
        "rotate.left",
        "rotate.right",
        "doc.badge.plus",
        // language picker, settings window
        "globe",
        "gearshape",
        "arrow.triangle.2.circlepath",
        "contextualmenu.and.cursorarrow",
        "doc.richtext",
        "lock.shield",
        // tool kinds
        "rectangle.stack.badge.plus",
        "scissors",
        "arrow.down.right.and.arrow.up.left",
        "photo.on.rectangle.angled",
        "photo.stack",
        "text.viewfinder",
        "lock.doc",
        "lock.open",
        "drop.halffull",
        "square.stack.3d.down.right",
        // tool window options and sources
        "folder.fill",
        "textformat.abc",
        "largecircle.fill.circle",
        "circle",
        // job rows
        "clock",
        "checkmark.circle.fill",
        "exclamationmark.triangle.fill",
        "magnifyingglass",
        "folder",
        // start window
        "doc.viewfinder",
        "doc.text.fill",
        // family applications
        "doc.richtext.fill",
        "photo.fill",
        "photo.stack.fill",
        "chart.pie.fill",
        "record.circle.fill",
        "arrow.down.right.and.arrow.up.left.circle.fill",
        "wrench.and.screwdriver.fill",
        "capsule.fill",
        "display.2",
        // family actions
        "doc.on.doc",
        "eye",
        "square.on.square.dashed",
        "chart.pie",
        "record.circle",
        "stop.circle",
        // family panels, menu items, update banner
        "arrow.down.circle.fill",
        "arrow.down.circle",
    };
    return n;
}

// ---- the source scan -------------------------------------------------------

struct Token {
    // Word covers identifiers, keywords and digits alike. Punct is a single character except for
    // "::", which stays whole so that a qualified call has a fixed number of tokens.
    enum Kind { Word, Punct, String } kind;
    QString text;
};

// C++ text as words, punctuation and string literals (their contents,
// unescaped), comments and character literals dropped.
QList<Token> tokenize(const QString& src)
{
    // The order of the branches matters: comments are tried before punctuation, because a slash
    // would otherwise become a token, and the raw string is tried before words, because its R is a
    // letter.
    QList<Token> out;
    const int n = int(src.size());
    int i = 0;
    while (i < n) {
        const QChar ch = src[i];
        if (ch.isSpace()) {
            ++i;
        } else if (src.mid(i, 2) == QLatin1String("//")) {
            while (i < n && src[i] != QLatin1Char('\n'))
                ++i;
        } else if (src.mid(i, 2) == QLatin1String("/*")) {
            // The search starts two characters on, so the star of the opening mark can't also
            // serve as the closing one. An unclosed comment swallows the rest of the text.
            const int end = int(src.indexOf(QLatin1String("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else if (ch == QLatin1Char('R') && src.mid(i, 2) == QLatin1String("R\"")) {
            // raw string R"delim( ... )delim"
            const int open = int(src.indexOf(QLatin1Char('('), i));
            // For R"x(ab)x" the delimiter is x, the closing mark is )x" and the token is ab.
            // Quotes inside the body don't end the literal, which is what lets code quoted in a
            // raw string stay one token.
            const QString delim = src.mid(i + 2, open - i - 2);
            const QString close = QLatin1Char(')') + delim + QLatin1Char('"');
            const int end = int(src.indexOf(close, open));
            out.append({Token::String, src.mid(open + 1, end - open - 1)});
            i = end < 0 ? n : end + int(close.size());
        } else if (ch == QLatin1Char('"')) {
            QString s;
            ++i;
            while (i < n && src[i] != QLatin1Char('"')) {
                if (src[i] == QLatin1Char('\\') && i + 1 < n) {
                    // The backslash goes and the character after it stays, so an escaped quote
                    // doesn't end the literal. Escapes aren't translated: \n becomes the letter n.
                    s += src[i + 1];
                    i += 2;
                } else {
                    s += src[i++];
                }
            }
            ++i;
            out.append({Token::String, s});
        } else if (ch == QLatin1Char('\'')) {
            // Character literals have to be stepped over as a unit, because a quoted double quote
            // would otherwise open a string and put the rest of the text out of step. The
            // backslash check does the same for an escaped apostrophe.
            ++i;
            while (i < n && src[i] != QLatin1Char('\'')) {
                if (src[i] == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
            ++i;
        } else if (ch.isLetterOrNumber() || ch == QLatin1Char('_')) {
            int j = i;
            while (j < n && (src[j].isLetterOrNumber() || src[j] == QLatin1Char('_')))
                ++j;
            // No distinction is made between names and numbers: 18.5 comes out as the word 18, a
            // dot and the word 5.
            out.append({Token::Word, src.mid(i, j - i)});
            i = j;
        } else {
            if (src.mid(i, 2) == QLatin1String("::")) {
                out.append({Token::Punct, QStringLiteral("::")});
                i += 2;
            } else {
                // Other operators are split into single characters, so an arrow arrives as "-" and
                // ">". symbolLiterals() relies on this when it looks for a ">" before symbol( to
                // recognise a member call.
                out.append({Token::Punct, QString(ch)});
                ++i;
            }
        }
    }
    return out;
}

bool isPunct(const QList<Token>& t, int i, const char* p)
{
    // The range check comes first, so callers may ask about the token before the first or past the
    // last one and simply get false.
    return i >= 0 && i < t.size() && t[i].kind == Token::Punct && t[i].text == QLatin1String(p);
}

bool isWord(const QList<Token>& t, int i, const char* w)
{
    return i >= 0 && i < t.size() && t[i].kind == Token::Word && t[i].text == QLatin1String(w);
}

// The string literals of argument `index` of the call whose "(" is at
// `open`, or of every argument when index is -1.
QStringList argumentLiterals(const QList<Token>& t, int open, int index)
{
    // Depth counts round, curly and square brackets together, starting with the one at `open`. A
    // comma moves to the next argument only at depth 1, so the commas inside QRectF(0, 0, 24, 24)
    // don't count.
    QStringList found;
    int depth = 0, arg = 0;
    for (int i = open; i < t.size(); ++i) {
        if (t[i].kind == Token::Punct) {
            const QString& p = t[i].text;
            if (p == QLatin1String("(") || p == QLatin1String("{") || p == QLatin1String("["))
                ++depth;
            else if (p == QLatin1String(")") || p == QLatin1String("}") || p == QLatin1String("]")) {
                // Reaching 0 means the bracket at `open` has been closed, which ends the scan. If
                // it never closes, the loop runs to the last token.
                if (--depth == 0)
                    break;
            } else if (p == QLatin1String(",") && depth == 1)
                ++arg;
        } else if (t[i].kind == Token::String && depth >= 1 && (index < 0 || arg == index)) {
            // A literal in a nested call belongs to the outer argument it stands in, which is how
            // QStringLiteral("doc.text") is found. With index 1, paint(p, on ? "eye" :
            // "eye.slash", box, QColor("#ff0000")) gives both eye names but not the colour, which
            // is argument 3.
            found << t[i].text;
        }
    }
    return found;
}

// Every string literal in `source` that the sources hand to the registry as
// a symbol name: the name argument of Symbol::paint/pixmap/icon/exists, of an
// IconBadge or a SymbolView (made, painted or changed) and whatever a
// symbol() function returns.
QStringList symbolLiterals(const QString& source)
{
    // Names come out in the order of the calls in the source, which the scanner test compares
    // exactly. Nothing here removes duplicates; the caller does that for its report.
    const QList<Token> t = tokenize(source);
    QStringList names;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Word)
            continue;
        const QString& w = t[i].text;
        // The pattern spans four tokens: Symbol at i, "::" at i + 1, the function at i + 2 and "("
        // at i + 3. The size test keeps the read of t[i + 2] in range.
        if (isWord(t, i, "Symbol") && isPunct(t, i + 1, "::") && i + 3 < t.size() && isPunct(t, i + 3, "(")) {
            const QString fn = t[i + 2].text;
            if (fn == QLatin1String("paint"))
                names << argumentLiterals(t, i + 3, 1);
            else if (fn == QLatin1String("pixmap") || fn == QLatin1String("icon") || fn == QLatin1String("exists"))
                names << argumentLiterals(t, i + 3, 0);
        } else if (w == QLatin1String("IconBadge") || w == QLatin1String("SymbolView")) {
            // The static paint takes painter, rectangle and then name, hence index 2. The test for
            // a preceding "::" or "~" must come before the plain "(" test, so that constructor and
            // destructor definitions aren't read as the making of a badge. The remaining branches
            // find the opening bracket after the class name, after a template's ">" or after a
            // variable name, and take argument 0.
            if (isPunct(t, i + 1, "::") && isWord(t, i + 2, "paint") && isPunct(t, i + 3, "("))
                names << argumentLiterals(t, i + 3, 2);
            else if (isPunct(t, i - 1, "::") || isPunct(t, i - 1, "~"))
                continue;
            else if (isPunct(t, i + 1, "(") || isPunct(t, i + 1, "{"))
                names << argumentLiterals(t, i + 1, 0); // new IconBadge(...), IconBadge{...}
            else if (isPunct(t, i + 1, ">") && (isPunct(t, i + 2, "(") || isPunct(t, i + 2, "{")))
                names << argumentLiterals(t, i + 2, 0); // make_unique<IconBadge>(...)
            else if (i + 2 < t.size() && t[i + 1].kind == Token::Word &&
                     (isPunct(t, i + 2, "(") || isPunct(t, i + 2, "{")))
                names << argumentLiterals(t, i + 2, 0); // IconBadge badge(...)
        } else if (w == QLatin1String("setSymbol") && isPunct(t, i + 1, "(")) {
            // The object isn't looked at, so the first argument of a setSymbol( call on anything
            // counts as a symbol name.
            names << argumentLiterals(t, i + 1, 0);
        } else if ((w == QLatin1String("symbol") || w == QLatin1String("simge")) && isPunct(t, i + 1, "(") &&
                   !isPunct(t, i - 1, ".") && !isPunct(t, i - 1, ">")) {
            // A definition: symbol(...) [const] { ... } — every literal of its
            // body is a symbol name.
            int depth = 0, j = i + 1;
            // Finds the ")" that matches the parameter list's "(", counting nested parentheses in
            // default arguments or parameter types. j is left on it.
            for (; j < t.size(); ++j) {
                if (isPunct(t, j, "("))
                    ++depth;
                else if (isPunct(t, j, ")") && --depth == 0)
                    break;
            }
            int k = j + 1;
            // The qualifiers may come in any order and number. What follows them tells a
            // definition from the rest.
            while (isWord(t, k, "const") || isWord(t, k, "noexcept") || isWord(t, k, "override"))
                ++k;
            // Only a body adds names: after a declaration or a plain call the next token is
            // something like ";" and nothing is taken. Index -1 makes argumentLiterals() ignore
            // commas, so the literals of all the return statements are collected up to the closing
            // brace.
            if (isPunct(t, k, "{"))
                names << argumentLiterals(t, k, -1);
        }
    }
    return names;
}

// Literals shaped like a symbol name of one of the registry's families
// ("doc.…", "arrow.…", …): a misspelt or undrawn name anywhere in the
// sources, such as a table of application badges, shows up here.
QStringList dottedSymbolLiterals(const QString& source, const QSet<QString>& families)
{
    // At least one dot is required, and digits are allowed after the first part.
    // "arrow.triangle.2.circlepath" and "display.2" match, while "plus" doesn't and is left to
    // symbolLiterals().
    static const QRegularExpression shape(QStringLiteral("^[a-z]+(\\.[a-z0-9]+)+$"));
    // File names have the same shape as symbol names. "photo.png" would pass as a member of the
    // photo family, so a last part listed here rules it out. A new symbol that ends in one of
    // these words would go unnoticed by this scan.
    static const QSet<QString> fileTypes = {"pdf",     "png",   "jpg",   "jpeg", "heic", "heif", "tif",
                                            "tiff",    "txt",   "json",  "sh",   "tmp",  "qm",   "ts",
                                            "desktop", "wflow", "plist", "xml",  "svg",  "zip",  "gz",
                                            "sig",     "html",  "cpp",   "h",    "lock", "ini",  "conf"};
    QStringList found;
    for (const Token& tk : tokenize(source)) {
        if (tk.kind != Token::String || !shape.match(tk.text).hasMatch())
            continue;
        const QStringList parts = tk.text.split(QLatin1Char('.'));
        // The first part must be a family the registry already has, so a misspelling is noticed in
        // the later parts of a name but not in its first.
        if (families.contains(parts.first()) && !fileTypes.contains(parts.last()))
            found << tk.text;
    }
    return found;
}

// The macro must expand to a string literal, because it is joined to "/src" by the compiler. The
// scan opens the files when the test runs, so the source tree has to be present then.
QString sourceDir() { return QStringLiteral(KIVORA_SOURCE_DIR "/src"); }

// ---- pixels ----------------------------------------------------------------

struct Ink {
    // Counts are in device pixels. A picture with no ink leaves the counts at 0 and `bounds` null.
    int painted = 0; // pixels with any alpha
    int maxAlpha = 0;
    int offColour = 0; // painted pixels whose colour differs from the ink's
    QRect bounds;
};

// A null `area` means the whole picture; any other area must lie inside it, since the pixels are
// read without clipping.
Ink inkOf(const QImage& img, const QColor& colour, const QRect& area = {})
{
    Ink ink;
    // Most pictures here are premultiplied, where a half-transparent red is stored as a darker
    // red. Converting to plain ARGB32 brings the colour channels back to full strength, so they
    // can be compared with the ink's.
    const QImage im = img.convertToFormat(QImage::Format_ARGB32);
    const QRect r = area.isNull() ? im.rect() : area;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb px = im.pixel(x, y);
            const int a = qAlpha(px);
            if (a == 0)
                continue;
            ++ink.painted;
            ink.maxAlpha = std::max(ink.maxAlpha, a);
            ink.bounds = ink.bounds.united(QRect(x, y, 1, 1));
            // The colour of faint edge pixels, stored premultiplied, comes
            // back coarse: one step of alpha a is 255 / a steps of colour.
            const int tol = 2 + 2 * 255 / a;
            // The tolerance is 4 at alpha 255, 5 at 128 and 53 at 10. At alpha 1 it is 512, so
            // such a pixel can't count as off colour at all.
            if (std::abs(qRed(px) - colour.red()) > tol || std::abs(qGreen(px) - colour.green()) > tol ||
                std::abs(qBlue(px) - colour.blue()) > tol)
                ++ink.offColour;
        }
    return ink;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the one it is named after. The order has an effect:
// namesAreSortedAndAddedGlyphsResolve() leaves an extra glyph in the registry, which the tests
// after it will see.
class TestSymbols : public QObject {
    Q_OBJECT

private slots:
    void everyNameTheWindowsUseResolves_data();
    void everyNameTheWindowsUseResolves();
    void scannerFindsSymbolArguments_data();
    void scannerFindsSymbolArguments();
    void everyNameInTheSourcesResolves();
    void glyphPaintsInItsColourInsideTheBox_data();
    void glyphPaintsInItsColourInsideTheBox();
    void unknownNamePaintsPlaceholder();
    void translucentColourIsAppliedOnce();
    void knockedOutMarksShowWhatIsUnder();
    void followsThePainterAndTheScreen();
    void iconIsDrawnForEverySizeAndState();
    void namesAreSortedAndAddedGlyphsResolve();
    void symbolViewShowsOneSymbol();
    void symbolsInsideOtherWidgetsStayInPlace();
    void contactSheet();
};

void TestSymbols::everyNameTheWindowsUseResolves_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& n : namesTheWindowsUse())
        QTest::newRow(qPrintable(n)) << n;
}

void TestSymbols::everyNameTheWindowsUseResolves()
{
    QFETCH(QString, name);
    QVERIFY2(Symbol::exists(name), qPrintable(QStringLiteral("no glyph for \"%1\"").arg(name)));
}

void TestSymbols::scannerFindsSymbolArguments_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");
    // The name sits inside QStringLiteral( ), one bracket deeper than the call's own arguments.
    QTest::newRow("paint") << R"(Symbol::paint(p, QStringLiteral("doc.text"), QRectF(0, 0, 24, 24), Qt::red);)"
                           << QStringList{"doc.text"};
    QTest::newRow("pixmap, icon, exists")
        << R"(auto a = Symbol::pixmap(u"trash"_s, 16, c); b->setIcon(Symbol::icon("plus", 18, c));
              if (Symbol::exists(QString::fromLatin1("minus"))) {})"
        << QStringList{"trash", "plus", "minus"};
    // Both branches of the conditional are names, while the colour string in a later argument is
    // not.
    QTest::newRow("paint: only the name argument")
        << R"(Symbol::paint(p, on ? "eye" : "eye.slash", box, QColor("#ff0000"));)" << QStringList{"eye", "eye.slash"};
    QTest::newRow("badges")
        << R"(auto* b = new IconBadge(QStringLiteral("globe"), Theme::teal(), 28, this);
                                  IconBadge pad("signature", Theme::blue(), 30);
                                  auto u = std::make_unique<IconBadge>("gearshape", c, 28);
                                  IconBadge::paint(p, r, QStringLiteral("folder"), c);
                                  badge->setSymbol(QStringLiteral("clock"));
                                  row->addWidget(new SymbolView(QStringLiteral("folder.fill"), 16, Theme::blue()));
                                  SymbolView status{"checkmark.circle.fill", 16};)"
        << QStringList{"globe", "signature", "gearshape", "folder", "clock", "folder.fill", "checkmark.circle.fill"};
    // Covers a body with several levels of braces, a member definition with const before its body,
    // and kind.symbol(), which is a call because of the dot before it.
    QTest::newRow("symbol() definitions") << R"(QString symbol(ToolKind kind)
              {
                  switch (kind) {
                  case ToolKind::merge: return QStringLiteral("scissors");
                  }
                  return {};
              }
              QString Row::simge() const { return "capsule.fill"; }
              QString t = kind.symbol(); // "not.a.name" in a comment)"
                                          << QStringList{"scissors", "capsule.fill"};
    // The constructor's own definition must give nothing, and neither must calls inside comments,
    // which tokenize() drops before any pattern is tried.
    QTest::newRow("declarations and comments name nothing")
        << R"(IconBadge::IconBadge(const QString& symbol, const QColor& color, double size);
              // Symbol::paint(p, "in.a.comment", box, c);
              /* new IconBadge("in.a.block.comment", c, 2); */)"
        << QStringList{};
}

void TestSymbols::scannerFindsSymbolArguments()
{
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    QCOMPARE(symbolLiterals(code), expected);
}

void TestSymbols::everyNameInTheSourcesResolves()
{
    // A family is the part before the first dot: "doc.text.fill" gives doc, and a name without a
    // dot gives itself. Taking the families from the registry means a newly drawn family is
    // scanned for without a change here.
    QSet<QString> families;
    for (const QString& n : Symbol::names())
        families.insert(n.section(QLatin1Char('.'), 0, 0));

    QStringList missing;
    QSet<QString> seen;
    int files = 0;
    QDirIterator it(sourceDir(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        const QString text = QString::fromUtf8(f.readAll());
        ++files;
        // Cuts the source directory and the slash after it off the path, so messages show a path
        // relative to src.
        const QString rel = path.mid(sourceDir().size() + 1);
        // A dotted name passed straight to the registry is found by both scans, so it can be
        // reported twice for one file. removeDuplicates() below tidies that up.
        for (const QString& n : symbolLiterals(text) + dottedSymbolLiterals(text, families)) {
            seen.insert(n);
            if (!Symbol::exists(n))
                missing << QStringLiteral("%1: \"%2\"").arg(rel, n);
        }
    }
    // Without this check a wrong directory would yield no files, hence no missing names, and the
    // test would pass for nothing.
    QVERIFY2(files > 20, qPrintable(QStringLiteral("only %1 source files under %2").arg(files).arg(sourceDir())));
    // The scan must see the tool kinds' table, or it is looking at nothing.
    for (const char* n : {"rectangle.stack.badge.plus", "scissors", "square.stack.3d.down.right"})
        QVERIFY2(seen.contains(QLatin1String(n)), n);
    // Failures are gathered over all the files and reported together. The file is part of the
    // text, so the same name missing in two files keeps two lines.
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("symbol names without a glyph (draw them in src/UiKit/SymbolGlyphs*.cpp):\n  ") +
                        missing.join(QStringLiteral("\n  "))));
}

void TestSymbols::glyphPaintsInItsColourInsideTheBox_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& n : Symbol::names())
        QTest::newRow(qPrintable(n)) << n;
}

void TestSymbols::glyphPaintsInItsColourInsideTheBox()
{
    QFETCH(QString, name);
    // The three channels differ clearly from one another, so a swap of red and blue would show as
    // off-colour pixels.
    const QColor colour(200, 40, 90);
    // A 48-point box at (20, 20) of a 88 × 88 picture.
    QImage img(88, 88, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it first is what lets inkOf() take any alpha
    // as ink.
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is read; the same pattern is used
        // throughout these tests.
        QPainter p(&img);
        QVERIFY(Symbol::paint(p, name, QRectF(20, 20, 48, 48), colour));
    }
    const Ink inside = inkOf(img, colour, QRect(20, 20, 48, 48));
    const Ink all = inkOf(img, colour);
    // The box has 48 × 48 = 2304 pixels, so 40 is a low bar that a thin minus can pass but a blank
    // glyph can't.
    QVERIFY2(inside.painted > 40, qPrintable(QString::number(inside.painted)));
    QCOMPARE(all.painted, inside.painted); // nothing outside the box
    QCOMPARE(inside.maxAlpha, 255);        // solid ink somewhere
    QCOMPARE(inside.offColour, 0);         // all of it in the colour asked for
    // The ink keeps off the box's outer 1/48, so no glyph looks cut off.
    QVERIFY2(QRect(21, 21, 46, 46).contains(inside.bounds), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                                                           .arg(inside.bounds.x())
                                                                           .arg(inside.bounds.y())
                                                                           .arg(inside.bounds.width())
                                                                           .arg(inside.bounds.height())));
    // Roughly centred: the ink's middle within 3 of the box's middle (of 48).
    QVERIFY2(
        std::abs(inside.bounds.center().x() - 44) <= 3 && std::abs(inside.bounds.center().y() - 44) <= 3,
        qPrintable(QStringLiteral("centre %1,%2").arg(inside.bounds.center().x()).arg(inside.bounds.center().y())));

    // A box that is not square: the glyph is centred in it, square.
    QImage wide(100, 40, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::transparent);
    {
        QPainter p(&wide);
        Symbol::paint(p, name, QRectF(0, 0, 100, 40), colour);
    }
    // The largest square in 100 × 40 has a side of 40 and starts at (100 - 40) / 2 = 30. Equal
    // counts mean that no ink fell in the strips to its left and right.
    QCOMPARE(inkOf(wide, colour, QRect(30, 0, 40, 40)).painted, inkOf(wide, colour).painted);
}

void TestSymbols::unknownNamePaintsPlaceholder()
{
    const QString name = QStringLiteral("no.such.symbol");
    QVERIFY(!Symbol::exists(name));
    QVERIFY(!Symbol::names().contains(name));
    QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        // paint() answers false for an unknown name yet still draws something, so a wrong name is
        // visible on screen as well as in the return value.
        QVERIFY(!Symbol::paint(p, name, QRectF(8, 8, 24, 24), Qt::black));
    }
    const Ink ink = inkOf(img, Qt::black);
    QVERIFY(ink.painted > 20);
    QVERIFY(QRect(8, 8, 24, 24).contains(ink.bounds));
    // An empty box paints nothing and still answers.
    QPainter p(&img);
    // The answer says whether the name is known, whatever the size of the box.
    QVERIFY(Symbol::paint(p, QStringLiteral("trash"), QRectF(0, 0, 0, 10), Qt::black));
    QVERIFY(!Symbol::paint(p, name, QRectF(0, 0, 0, 10), Qt::black));
}

void TestSymbols::translucentColourIsAppliedOnce()
{
    // Crossing strokes (the plus, the eye and its slash) must not add up
    // where they overlap: half-transparent ink stays half transparent.
    for (const char* n : {"plus", "eye.slash", "wrench.and.screwdriver.fill", "progress.indicator"}) {
        const QPixmap pm = Symbol::pixmap(QLatin1String(n), 48, QColor(0, 0, 255, 128));
        const Ink ink = inkOf(pm.toImage(), QColor(0, 0, 255));
        // The highest alpha is what gives an overlap away: ink of 128 laid over itself would reach
        // 128 + 128 × 127 / 255, about 192. The margin around 128 allows for rounding, and the
        // lower limit makes sure the ink isn't fainter than asked.
        QVERIFY2(ink.maxAlpha >= 126 && ink.maxAlpha <= 129,
                 qPrintable(QStringLiteral("%1: %2").arg(n).arg(ink.maxAlpha)));
    }
    // A fully transparent colour paints nothing.
    QCOMPARE(inkOf(Symbol::pixmap(QStringLiteral("plus"), 24, Qt::transparent).toImage(), Qt::black).painted, 0);
}

void TestSymbols::knockedOutMarksShowWhatIsUnder()
{
    // The tick is cut out of the disc: the background shows through it, it
    // is not erased.
    QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(255, 0, 0));
    {
        QPainter p(&img);
        Symbol::paint(p, QStringLiteral("checkmark.circle.fill"), QRectF(0, 0, 48, 48), Qt::white);
    }
    // Glyphs are laid out on a 24-unit square, so this 48-pixel picture has two pixels per unit.
    // (24, 8) is the point (12, 4), inside the disc and above the tick.
    QCOMPARE(QColor(img.pixel(24, 8)), QColor(Qt::white)); // the disc
    // Along the tick's stroke the red background shows.
    const QPointF tick(10.7 * 2, 15.6 * 2);
    // The tick point (21.4, 31.2) rounds to pixel (21, 31). An exact red is expected, so the point
    // has to lie fully within the stroke, away from its blended edge.
    QCOMPARE(QColor(img.pixel(tick.toPoint())), QColor(255, 0, 0));
    QCOMPARE(QColor(img.pixel(1, 1)), QColor(255, 0, 0)); // outside the disc
    // Cutting the tick by clearing pixels would leave alpha 0 there and punch through the opaque
    // background, which a colour check alone might miss.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QCOMPARE(qAlpha(img.pixel(x, y)), 255); // no hole anywhere

    // In a badge: the tick shows the badge's colour.
    QImage badge(60, 60, QImage::Format_ARGB32_Premultiplied);
    badge.fill(Qt::transparent);
    {
        QPainter p(&badge);
        IconBadge::paint(p, QRectF(0, 0, 60, 60), QStringLiteral("checkmark.circle.fill"), Theme::green());
    }
    // The glyph takes half of the badge, 30 of 60 pixels, and so starts at 15. The tick's point
    // lands at 15 + int(13.375) = 28 across and 15 + int(19.5) = 34 down.
    const QColor under = badge.pixel(15 + int(10.7 * 30 / 24), 15 + int(15.6 * 30 / 24));
    QCOMPARE(under.alpha(), 255);
    // White has equal channels, so a clear lead of green over red shows that this pixel is the
    // badge and not the glyph.
    QVERIFY2(under.green() > under.red() + 40, qPrintable(under.name()));
}

void TestSymbols::followsThePainterAndTheScreen()
{
    const QColor c(20, 120, 60);
    // The reference picture: the four cases that follow, except the turned one, must match it
    // pixel for pixel. Pictures are brought to ARGB32 before comparing, because QImage treats
    // different formats as unequal.
    const QImage direct = Symbol::pixmap(QStringLiteral("folder.fill"), 48, c).toImage();

    // Twice the resolution: the same pixels as a 48-point picture.
    const QPixmap hi = Symbol::pixmap(QStringLiteral("folder.fill"), 24, c, 2.0);
    QCOMPARE(hi.devicePixelRatio(), 2.0);
    QCOMPARE(hi.size(), QSize(48, 48));
    QImage hiPixels = hi.toImage().convertToFormat(QImage::Format_ARGB32);
    // Takes away the ratio of 2, leaving a plain picture of 48 × 48 pixels like the reference.
    hiPixels.setDevicePixelRatio(1);
    QCOMPARE(hiPixels, direct.convertToFormat(QImage::Format_ARGB32));

    // A scaled painter: the glyph is drawn for the device pixels it covers.
    QImage scaled(48, 48, QImage::Format_ARGB32_Premultiplied);
    scaled.fill(Qt::transparent);
    {
        QPainter p(&scaled);
        // 12 units at a scale of 4 cover 48 device pixels. Drawing at 12 pixels and enlarging
        // would give blurred edges and fail the comparison.
        p.scale(4, 4);
        Symbol::paint(p, QStringLiteral("folder.fill"), QRectF(0, 0, 12, 12), c);
    }
    QCOMPARE(scaled.convertToFormat(QImage::Format_ARGB32), direct.convertToFormat(QImage::Format_ARGB32));

    // A painter with a window onto a viewport: the same.
    QImage viewed(48, 48, QImage::Format_ARGB32_Premultiplied);
    viewed.fill(Qt::transparent);
    {
        QPainter p(&viewed);
        // Window and viewport scale by 48 / 100 without touching the painter's own transform, so
        // the 100-unit box covers 48 pixels only if the combined transform is taken into account.
        p.setWindow(0, 0, 100, 100);
        p.setViewport(0, 0, 48, 48);
        Symbol::paint(p, QStringLiteral("folder.fill"), QRectF(0, 0, 100, 100), c);
    }
    QCOMPARE(viewed.convertToFormat(QImage::Format_ARGB32), direct.convertToFormat(QImage::Format_ARGB32));

    // A turned painter: the glyph turns with it.
    QImage turned(48, 48, QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    {
        QPainter p(&turned);
        // Moving the origin to the centre before turning, with a box centred on that origin, keeps
        // the box over the same 48 × 48 pixels after the quarter turn.
        p.translate(24, 24);
        p.rotate(90);
        Symbol::paint(p, QStringLiteral("minus"), QRectF(-24, -24, 48, 48), c);
    }
    const Ink ink = inkOf(turned, c);
    QVERIFY(ink.painted > 0);
    QVERIFY2(ink.bounds.height() > 3 * ink.bounds.width(), "the minus stands upright");
}

void TestSymbols::iconIsDrawnForEverySizeAndState()
{
    const QColor c(30, 30, 30);
    const QIcon icon = Symbol::icon(QStringLiteral("gearshape"), 18, c);
    QVERIFY(!icon.isNull());
    const QImage normal = icon.pixmap(18).toImage();
    QCOMPARE(normal.size(), QSize(18, 18));
    QCOMPARE(inkOf(normal, c).maxAlpha, 255);
    // The disabled form is faded.
    const Ink faded = inkOf(icon.pixmap(QSize(18, 18), QIcon::Disabled).toImage(), c);
    // The normal icon reaches alpha 255, so a limit of 120 asks for less than half of that, while
    // some ink must remain.
    QVERIFY(faded.painted > 0 && faded.maxAlpha < 120);
    // A larger request is drawn at that size, not blown up from 18.
    const QImage big = icon.pixmap(48).toImage();
    QCOMPARE(big.size(), QSize(48, 48));
    // An exact match with a pixmap made at 48 rules out a scaled copy of the 18-pixel picture.
    QCOMPARE(big.convertToFormat(QImage::Format_ARGB32),
             Symbol::pixmap(QStringLiteral("gearshape"), 48, c).toImage().convertToFormat(QImage::Format_ARGB32));
    // On a screen of twice the density.
    const QPixmap hi = icon.pixmap(QSize(18, 18), 2.0);
    QCOMPARE(hi.size(), QSize(36, 36));
    QCOMPARE(hi.devicePixelRatio(), 2.0);
}

void TestSymbols::namesAreSortedAndAddedGlyphsResolve()
{
    const QStringList n = Symbol::names();
    QVERIFY(std::is_sorted(n.begin(), n.end()));
    // A set drops repeats, so equal sizes mean that no name is listed twice.
    QCOMPARE(QSet<QString>(n.begin(), n.end()).size(), n.size());

    const QString extra = QStringLiteral("test.square.fill");
    // The glyph added next isn't removed again, so this test can pass just once in a process. The
    // "test." prefix lets contactSheet() leave it out.
    QVERIFY(!Symbol::exists(extra));
    Symbol::add(extra, [](QPainter& p, const QColor& c) { p.fillRect(QRectF(6, 6, 12, 12), c); });
    QVERIFY(Symbol::exists(extra));
    QVERIFY(Symbol::names().contains(extra));
    const Ink ink = inkOf(Symbol::pixmap(extra, 24, Qt::red).toImage(), Qt::red);
    // The glyph function draws in the 24-unit square, so at 24 pixels one unit is one pixel. The
    // rectangle falls on whole pixels without soft edges: 12 × 12 = 144 painted.
    QCOMPARE(ink.bounds, QRect(6, 6, 12, 12));
    QCOMPARE(ink.painted, 144);
}

void TestSymbols::symbolViewShowsOneSymbol()
{
    QWidget host;
    // Keeps the window's background out of the grabbed picture, so that inkOf() sees the glyph
    // alone.
    host.setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = host.palette();
    pal.setColor(QPalette::WindowText, QColor(10, 20, 30));
    host.setPalette(pal);
    // The empty colour is an invalid QColor, which makes the view fall back to the palette. The
    // view gets its palette and its lifetime from the host.
    auto* v = new SymbolView(QStringLiteral("capsule.fill"), 20, {}, &host);
    QCOMPARE(v->sizeHint(), QSize(20, 20));
    QCOMPARE(v->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    v->setGeometry(0, 0, 40, 30);
    // No colour given: the window text's; centred in a larger frame.
    QImage img = v->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    Ink ink = inkOf(img, QColor(10, 20, 30));
    QCOMPARE(ink.offColour, 0);
    QVERIFY(ink.painted > 0);
    // A 20-pixel glyph in a 40 × 30 frame leaves margins of 10 and 5. The expected centre is (19,
    // 14) because QRect rounds down: columns 10 to 29 give 19. These numbers assume one pixel per
    // point.
    QVERIFY(QRect(10, 5, 20, 20).contains(ink.bounds));
    QCOMPARE(ink.bounds.center(), QPoint(19, 14));

    v->setColor(Theme::red());
    v->setSymbol(QStringLiteral("minus"));
    v->setPixelSize(24);
    // The size hint must follow setPixelSize(), or a layout would keep giving the view its old 20
    // × 20.
    QCOMPARE(v->sizeHint(), QSize(24, 24));
    img = v->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ink = inkOf(img, Theme::red());
    QCOMPARE(ink.offColour, 0);
    QVERIFY(ink.bounds.width() > 3 * ink.bounds.height());
}

// A symbol widget two levels down, grabbed with its window: the glyph is
// where the widget is, not shifted by the widget's offset a second time.
void TestSymbols::symbolsInsideOtherWidgetsStayInPlace()
{
    QWidget window;
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.resize(200, 120);
    auto* panel = new QWidget(&window);
    panel->setGeometry(40, 30, 150, 80);
    auto* v = new SymbolView(QStringLiteral("capsule.fill"), 20, Theme::red(), panel);
    v->setGeometry(60, 25, 20, 20);
    auto* badge = new IconBadge(QStringLiteral("doc.text.fill"), Theme::blue(), 28, &window);
    badge->move(5, 80);
    window.show();
    // The panel's offset (40, 30) plus the view's (60, 25) gives (100, 55). A glyph shifted by an
    // offset twice would fall outside this rectangle.
    const QRect where(100, 55, 20, 20); // the view in the window
    // Both ways of grabbing are tried, the whole window and an explicit rectangle of the same
    // size.
    for (const QImage& img : {window.grab().toImage(), window.grab(QRect(0, 0, 200, 120)).toImage()}) {
        // The search stops above y = 78, because the badge starts at 80 and its blue would
        // otherwise count as ink.
        const Ink ink = inkOf(img, Theme::red(), QRect(0, 0, 200, 78));
        QVERIFY(ink.painted > 0);
        QVERIFY2(where.contains(ink.bounds),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(QString::number(ink.bounds.x()), QString::number(ink.bounds.y()),
                                     QString::number(ink.bounds.width()), QString::number(ink.bounds.height()))));
        // The badge's white glyph sits in the badge's middle.
        const QImage b = img.copy(badge->geometry()).convertToFormat(QImage::Format_ARGB32);
        int white = 0;
        // The glyph is 14 of the badge's 28 pixels, so it fills columns and rows 7 to 20. More
        // than 20 near-white pixels are asked for out of those 196.
        for (int y = 7; y < 21; ++y)
            for (int x = 7; x < 21; ++x)
                if (qRed(b.pixel(x, y)) > 230 && qGreen(b.pixel(x, y)) > 230 && qBlue(b.pixel(x, y)) > 230)
                    ++white;
        QVERIFY2(white > 20, qPrintable(QString::number(white)));
    }
}

void TestSymbols::contactSheet()
{
    // Drawing the sheets is opt-in; an ordinary run ends here as skipped.
    if (!screens::enabled())
        QSKIP("KIVORA_SCREENS=1 writes the contact sheet of every glyph");
    QStringList all = Symbol::names();
    all.removeIf([](const QString& n) { return n.startsWith(QLatin1String("test.")); });
    const int columns = 6, cellW = 250, cellH = 104;
    // Rounds up, so a last row that isn't full still gets its space: 13 names in 6 columns make 3
    // rows.
    const int rows = int((all.size() + columns - 1) / columns);
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QImage large(columns * 150, rows * 150, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::white);
    const QColor ink(34, 34, 38);
    const QList<QColor> badgeColours = {Theme::blue(),   Theme::teal(), Theme::navy(),     Theme::green(),
                                        Theme::orange(), Theme::red(),  Theme::turquoise()};
    QPainter p(&sheet);
    QPainter pl(&large);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(Theme::font(10.5));
    pl.setFont(Theme::font(10.5));
    for (int i = 0; i < all.size(); ++i) {
        const QString& name = all[i];
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        p.setPen(QColor(0, 0, 0, 20));
        p.drawRect(x, y, cellW - 1, cellH - 1);
        // Plain at 16, 24 and 38, their boxes faintly marked.
        double cx = x + 10;
        for (int px : {16, 24, 38}) {
            // The smaller boxes are lowered by half their difference from 38, 11 for the 16-pixel
            // one, so that all three share the middle line y + 31.
            const QRectF box(cx, y + 12 + (38 - px) / 2.0, px, px);
            p.fillRect(box, QColor(0, 120, 255, 18));
            Symbol::paint(p, name, box, ink);
            cx += px + 10;
        }
        // White on badges of 28 and 38 (glyphs of 14 and 19).
        const QColor bc = badgeColours[i % badgeColours.size()];
        // After the three sizes cx stands at x + 118, so the badges start at x + 122 and x + 160
        // and end at x + 198, inside the cell of 250. The extra 5 centres the 28-point badge on
        // the same middle line.
        IconBadge::paint(p, QRectF(cx + 4, y + 12 + 5, 28, 28), name, bc);
        IconBadge::paint(p, QRectF(cx + 42, y + 12, 38, 38), name, bc);
        p.setPen(ink);
        p.drawText(QRectF(x + 4, y + 60, cellW - 8, 40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, name);

        const int lx = (i % columns) * 150, ly = (i / columns) * 150;
        // The 96-point box is centred across its 150-point cell: (150 - 96) / 2 = 27.
        pl.fillRect(QRectF(lx + 27, ly + 8, 96, 96), QColor(0, 120, 255, 18));
        Symbol::paint(pl, name, QRectF(lx + 27, ly + 8, 96, 96), ink);
        pl.setPen(ink);
        pl.drawText(QRectF(lx + 2, ly + 110, 146, 38), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, name);
    }
    // Both painters are closed before their pictures are handed on for saving.
    p.end();
    pl.end();
    screens::save(sheet, QStringLiteral("symbols"));
    screens::save(large, QStringLiteral("symbols-large"));
    QVERIFY(QFile::exists(screens::folder() + QStringLiteral("/symbols.png")));
}

// The moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
KIVORA_TEST_MAIN(TestSymbols)
#include "tst_symbols.moc"
