/*
 * Builds Automator Quick Action bundles in memory and turns them into XML property lists; nothing
 * is written to disk here. info() and workflow() return nested QVariant maps and lists, and
 * plist() walks such a tree through the recursive writeValue(), which picks the XML element from
 * the run-time type of each value. The shell text from script() is placed unescaped in the tree by
 * workflow(), and XML escaping happens once, while serializing. The C++ type put into a map
 * therefore decides the output: an int 0, a bool false and the string "0" become three different
 * elements.
 */
#include "QuickActionBundle.h"

#include "Platform/Defaults/Defaults.h"

#include <QUuid>

#include <cmath>

namespace QuickActionBundle {

namespace {

// Escapes in a single pass over the input, so the ampersands it inserts are not escaped again:
// "a&<b" becomes "a&amp;&lt;b". Replacing character by character over the whole string would
// depend on doing "&" first.
QString escaped(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

// Appends one value to `out`, indented by `depth` tabs, and calls itself with depth + 1 for
// children. On false, `out` keeps whatever was already appended, so the caller has to discard it,
// as plist() does.
bool writeValue(const QVariant& v, QString& out, int depth)
{
    const QString indent(depth, QLatin1Char('\t'));
    switch (v.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap m = v.toMap();
        if (m.isEmpty()) {
            out += indent + QStringLiteral("<dict/>\n");
            return true;
        }
        out += indent + QStringLiteral("<dict>\n");
        // QVariantMap iterates in key order, so the output does not depend on the order of
        // insertion. The key line carries one extra tab to line up with its value, which is
        // written at depth + 1.
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            out += indent + QStringLiteral("\t<key>") + escaped(it.key()) + QStringLiteral("</key>\n");
            if (!writeValue(it.value(), out, depth + 1))
                return false;
        }
        out += indent + QStringLiteral("</dict>\n");
        return true;
    }
    // A QStringList converts to a QVariantList through toList(), so both kinds share this branch
    // and give the same array of strings.
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList l = v.toList();
        if (l.isEmpty()) {
            out += indent + QStringLiteral("<array/>\n");
            return true;
        }
        out += indent + QStringLiteral("<array>\n");
        for (const QVariant& x : l)
            if (!writeValue(x, out, depth + 1))
                return false;
        out += indent + QStringLiteral("</array>\n");
        return true;
    }
    case QMetaType::QString:
        // The text stays on one line with its tags, since added line breaks or tabs would become
        // part of the string.
        out += indent + QStringLiteral("<string>") + escaped(v.toString()) + QStringLiteral("</string>\n");
        return true;
    case QMetaType::Bool:
        out += indent + (v.toBool() ? QStringLiteral("<true/>\n") : QStringLiteral("<false/>\n"));
        return true;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        // Widening to 64 bits keeps the upper half of the unsigned range positive: 4294967295 is
        // written as such, not as -1.
        out += indent + QStringLiteral("<integer>") + QString::number(v.toLongLong()) + QStringLiteral("</integer>\n");
        return true;
    case QMetaType::Double: {
        const double d = v.toDouble();
        // NaN or an infinity makes the whole conversion fail instead of writing a number that
        // cannot be relied on to read back.
        if (!std::isfinite(d))
            return false;
        // Seventeen significant digits are enough for a double to read back as the same value; 0.1
        // comes out as 0.10000000000000001.
        out += indent + QStringLiteral("<real>") + QString::number(d, 'g', 17) + QStringLiteral("</real>\n");
        return true;
    }
    case QMetaType::QByteArray:
        out += indent + QStringLiteral("<data>") + QString::fromLatin1(v.toByteArray().toBase64()) +
               QStringLiteral("</data>\n");
        return true;
    // Types without a case, such as an invalid QVariant, a float or an unsigned 64-bit integer,
    // fail here, and the false travels up through each enclosing map and list. A new value type in
    // the trees below needs its own case first.
    default: return false;
    }
}

QString uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

// The description of one action parameter. `key` is the parameter's index as text and is repeated
// as its "uuid"; "required" and "type" are strings, not numbers, and stay <string> elements in the
// output.
QVariantMap argument(const QString& key, const QString& name, const QVariant& defaultValue)
{
    return {{QStringLiteral("default value"), defaultValue},
            {QStringLiteral("name"), name},
            {QStringLiteral("required"), QStringLiteral("0")},
            {QStringLiteral("type"), QStringLiteral("0")},
            {QStringLiteral("uuid"), key}};
}

QVariantList strings(const QStringList& l)
{
    QVariantList out;
    for (const QString& s : l)
        out.append(s);
    return out;
}

} // namespace

std::optional<QByteArray> plist(const QVariant& value)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                 "<plist version=\"1.0\">\n");
    // One unsupported value anywhere in the tree drops the entire document, so a caller gets a
    // complete list or nothing.
    if (!writeValue(value, out, 0))
        return std::nullopt;
    out += QStringLiteral("</plist>\n");
    // The encoding must match the UTF-8 named in the XML declaration above.
    return out.toUtf8();
}

QVariantMap info(const QString& title)
{
    // The required context limits the menu item to Finder, and the send types limit it to PDF
    // files. The title goes in raw, because writeValue() escapes it.
    const QVariantMap service{
        {QStringLiteral("NSBackgroundColorName"), QStringLiteral("background")},
        {QStringLiteral("NSIconName"), QStringLiteral("NSActionTemplate")},
        {QStringLiteral("NSMenuItem"), QVariantMap{{QStringLiteral("default"), title}}},
        {QStringLiteral("NSMessage"), QStringLiteral("runWorkflowAsService")},
        {QStringLiteral("NSRequiredContext"),
         QVariantMap{{QStringLiteral("NSApplicationIdentifier"), QStringLiteral("com.apple.finder")}}},
        {QStringLiteral("NSSendFileTypes"), strings({QStringLiteral("com.adobe.pdf")})},
    };
    return {{QStringLiteral("NSServices"), QVariantList{service}}};
}

QString script(QuickActions::Action action)
{
    // The path reaches JavaScript through the environment variable V, not as source text, so
    // quotes in a file name cannot break the code. encodeURIComponent turns "/a&b.pdf" into
    // "%2Fa%26b.pdf", which keeps "&" from splitting the query. Each file appends one more
    // "&dosya=" pair to q, and q starts empty, so it can follow "tur=" directly. The application
    // id is inserted without quotes and must be a plain shell word.
    return QStringLiteral("q=\"\"; for f in \"$@\"; do q=\"$q&dosya=$(V=\"$f\" /usr/bin/osascript -l JavaScript -e "
                          "'ObjC.import(\"stdlib\"); function run(){return encodeURIComponent($.getenv(\"V\"))}')\"; "
                          "done; /usr/bin/open -b ") +
           Defaults::appId() + QStringLiteral(" \"kivora://islem?tur=") + QuickActions::rawValue(action) +
           QStringLiteral("$q\"");
}

QVariantMap workflow(QuickActions::Action action)
{
    // Has to be a map, not a default QVariant: it is written as <dict/>, whereas an invalid value
    // would make plist() fail.
    const QVariantMap empty;
    const QVariantList stringType = strings({QStringLiteral("com.apple.cocoa.string")});
    QVariantMap a;
    a.insert(QStringLiteral("AMAccepts"), QVariantMap{{QStringLiteral("Container"), QStringLiteral("List")},
                                                      {QStringLiteral("Optional"), true},
                                                      {QStringLiteral("Types"), stringType}});
    a.insert(QStringLiteral("AMActionVersion"), QStringLiteral("2.0.3"));
    a.insert(QStringLiteral("AMApplication"), strings({QStringLiteral("Automator")}));
    a.insert(QStringLiteral("AMParameterProperties"), QVariantMap{{QStringLiteral("COMMAND_STRING"), empty},
                                                                  {QStringLiteral("CheckedForUserDefaultShell"), empty},
                                                                  {QStringLiteral("inputMethod"), empty},
                                                                  {QStringLiteral("shell"), empty},
                                                                  {QStringLiteral("source"), empty}});
    a.insert(QStringLiteral("AMProvides"),
             QVariantMap{{QStringLiteral("Container"), QStringLiteral("List")}, {QStringLiteral("Types"), stringType}});
    a.insert(QStringLiteral("ActionBundlePath"), QStringLiteral("/System/Library/Automator/Run Shell Script.action"));
    a.insert(QStringLiteral("ActionName"), QStringLiteral("Run Shell Script"));
    // The script holds "&" and quotes as the shell needs them; they become entities when plist()
    // writes the string. It loops over "$@", so the input method set here must hand the files over
    // as arguments. The shell named here is the one chosen; "/bin/sh" further down is just that
    // parameter's default.
    a.insert(QStringLiteral("ActionParameters"), QVariantMap{{QStringLiteral("COMMAND_STRING"), script(action)},
                                                             {QStringLiteral("CheckedForUserDefaultShell"), true},
                                                             {QStringLiteral("inputMethod"), 1},
                                                             {QStringLiteral("shell"), QStringLiteral("/bin/zsh")},
                                                             {QStringLiteral("source"), QString()}});
    a.insert(QStringLiteral("BundleIdentifier"), QStringLiteral("com.apple.RunShellScript"));
    a.insert(QStringLiteral("CFBundleVersion"), QStringLiteral("2.0.3"));
    a.insert(QStringLiteral("CanShowSelectedItemsWhenRun"), false);
    a.insert(QStringLiteral("CanShowWhenRun"), true);
    a.insert(QStringLiteral("Category"), strings({QStringLiteral("AMCategoryUtilities")}));
    a.insert(QStringLiteral("Class Name"), QStringLiteral("RunShellScriptAction"));
    // The three identifiers come from separate uuid() calls and differ from one another, so two
    // results of workflow() for the same action do not compare equal.
    a.insert(QStringLiteral("InputUUID"), uuid());
    a.insert(QStringLiteral("Keywords"),
             strings({QStringLiteral("Shell"), QStringLiteral("Script"), QStringLiteral("Command"),
                      QStringLiteral("Run"), QStringLiteral("Unix")}));
    a.insert(QStringLiteral("OutputUUID"), uuid());
    a.insert(QStringLiteral("UUID"), uuid());
    a.insert(QStringLiteral("UnlocalizedApplications"), strings({QStringLiteral("Automator")}));
    // Each map key equals the index passed to argument(), so a new entry needs the same number in
    // both places.
    a.insert(
        QStringLiteral("arguments"),
        QVariantMap{
            {QStringLiteral("0"), argument(QStringLiteral("0"), QStringLiteral("inputMethod"), 0)},
            {QStringLiteral("1"), argument(QStringLiteral("1"), QStringLiteral("CheckedForUserDefaultShell"), false)},
            {QStringLiteral("2"), argument(QStringLiteral("2"), QStringLiteral("source"), QString())},
            {QStringLiteral("3"), argument(QStringLiteral("3"), QStringLiteral("COMMAND_STRING"), QString())},
            {QStringLiteral("4"), argument(QStringLiteral("4"), QStringLiteral("shell"), QStringLiteral("/bin/sh"))}});
    a.insert(QStringLiteral("conversionLabel"), 0);
    a.insert(QStringLiteral("isViewVisible"), 1);
    a.insert(QStringLiteral("location"), QStringLiteral("309.000000:305.000000"));
    a.insert(QStringLiteral("nibPath"), QStringLiteral("/System/Library/Automator/Run Shell Script.action/Contents/"
                                                       "Resources/Base.lproj/main.nib"));

    // The Finder bundle id and the icon name also appear in info(), so a change to either belongs
    // in both functions.
    const QVariantMap meta{
        {QStringLiteral("applicationBundleIDsByPath"), empty},
        {QStringLiteral("applicationPaths"), QVariantList()},
        {QStringLiteral("inputTypeIdentifier"), QStringLiteral("com.apple.Automator.fileSystemObject")},
        {QStringLiteral("outputTypeIdentifier"), QStringLiteral("com.apple.Automator.nothing")},
        {QStringLiteral("presentationMode"), 15},
        {QStringLiteral("processesInput"), false},
        {QStringLiteral("serviceApplicationBundleID"), QStringLiteral("com.apple.finder")},
        {QStringLiteral("serviceApplicationPath"), QStringLiteral("/System/Library/CoreServices/Finder.app")},
        {QStringLiteral("serviceInputTypeIdentifier"), QStringLiteral("com.apple.Automator.fileSystemObject")},
        {QStringLiteral("serviceOutputTypeIdentifier"), QStringLiteral("com.apple.Automator.nothing")},
        {QStringLiteral("serviceProcessesInput"), false},
        {QStringLiteral("systemImageName"), QStringLiteral("NSActionTemplate")},
        {QStringLiteral("useAutomaticInputType"), false},
        {QStringLiteral("workflowTypeIdentifier"), QStringLiteral("com.apple.Automator.servicesMenu")},
    };
    // The action map sits inside a wrapper map in a one-element list; with a single action there
    // is nothing to link, and the connectors stay empty.
    return {{QStringLiteral("AMApplicationBuild"), QStringLiteral("534")},
            {QStringLiteral("AMApplicationVersion"), QStringLiteral("2.10")},
            {QStringLiteral("AMDocumentVersion"), QStringLiteral("2")},
            {QStringLiteral("actions"),
             QVariantList{QVariantMap{{QStringLiteral("action"), a}, {QStringLiteral("isViewVisible"), 1}}}},
            {QStringLiteral("connectors"), empty},
            {QStringLiteral("workflowMetaData"), meta}};
}

} // namespace QuickActionBundle
