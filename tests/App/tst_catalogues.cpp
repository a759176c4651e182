// The interface's catalogues against the sources: lupdate over src/ into a
// copy of each catalogue finds no new, no unfinished and no vanished
// message, and every translation keeps the placeholders of its source (each
// plural form too, with the count where the source shows it as %n).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a catalogue; `type` is the translation's "type" attribute and stays empty when
// the file gives none.
struct Message {
    QString context, source, type;
    bool numerus = false;
    QStringList forms; // the translation, or its numerus forms
};

// Walks the file as a stream and adds a message when its end tag arrives. A file that cannot be
// opened gives an empty list and leaves `language` untouched; broken XML gives a warning and the
// messages completed before the error.
QList<Message> readCatalogue(const QString& path, QString* language)
{
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    bool inMessage = false, inTranslation = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                *language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name") && !inMessage) {
                // Kept until the next context's name, so that each message that follows takes a
                // copy of it.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                m = Message{
                    context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
                inMessage = true;
            } else if (name == QLatin1String("source") && inMessage) {
                m.source = xml.readElementText();
            } else if (name == QLatin1String("translation") && inMessage) {
                m.type = xml.attributes().value(QLatin1String("type")).toString();
                // A plural translation holds child elements, and readElementText() would raise an
                // error on them, so its forms are gathered one by one as they arrive. The plain
                // case reads up to its own end tag, so the end branch below sees "translation"
                // only for plurals.
                if (m.numerus) {
                    inTranslation = true;
                } else {
                    m.forms << xml.readElementText();
                }
            } else if (name == QLatin1String("numerusform") && inTranslation) {
                m.forms << xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("translation"))
                inTranslation = false;
            else if (xml.name() == QLatin1String("message")) {
                out << m;
                inMessage = false;
            }
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return out;
}

// The "%1" … "%99" placeholders of a text, as a set.
QSet<QString> placeholders(const QString& text)
{
    // The "L" stays outside the capture, so "%L1" and "%1" count as the same placeholder. As the
    // result is a set, order and repetition do not matter: "%2: %1, %1" matches "%1 %2".
    static const QRegularExpression re(QStringLiteral("%L?(\\d{1,2})"));
    QSet<QString> out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << QLatin1Char('%') + it.next().captured(1);
    return out;
}

// True for "%n" and its localised form "%Ln"; placeholders() needs digits and sees neither.
bool hasCount(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("%L?n"));
    return re.match(text).hasMatch();
}

} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void catalogues_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        const QStringList expected{"ar", "de", "en", "ja", "ko", "ru", "zh_CN"};
        const QDir dir(QStringLiteral(KIVORA_SOURCE_DIR "/translations"));
        // Comparing the number of files makes a catalogue that is missing from the list above fail
        // here, where it would otherwise go unchecked.
        QCOMPARE(dir.entryList({QStringLiteral("kivora_*.ts")}, QDir::Files, QDir::Name).size(), expected.size());
        for (const QString& code : expected)
            QTest::newRow(qPrintable(code)) << dir.filePath(QStringLiteral("kivora_%1.ts").arg(code)) << code;
    }

    // Runs once per language. lupdate writes into the catalogue it is given, so it works on a
    // temporary copy and the source tree stays as it was.
    void catalogues()
    {
        QFETCH(QString, file);
        QFETCH(QString, language);
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QTemporaryDir tmp;
        const QString copy = tmp.filePath(QFileInfo(file).fileName());
        QVERIFY(QFile::copy(file, copy));
        // The copy takes over the source's permissions; from a read-only tree lupdate could not
        // write to it.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // By default lupdate keeps messages that the sources no longer contain and marks them, and
        // adds new ones as unfinished. The loop below relies on both marks.
        lupdate.start(QStringLiteral(KIVORA_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("-recursive"), QStringLiteral(KIVORA_SOURCE_DIR "/src"), QStringLiteral("-ts"),
                       copy});
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

        QString lang;
        const QList<Message> messages = readCatalogue(copy, &lang);
        QCOMPARE(lang, language == QLatin1String("zh_CN") ? QStringLiteral("zh_CN") : language);
        // Without a lower bound, a catalogue that read as empty would have no faults and pass.
        QVERIFY(messages.size() > 300);
        QStringList faults;
        // Faults are collected, not raised at once, so one run reports the total and quotes up to
        // 25. The first three checks skip the rest for that message, as comparing placeholders
        // would add nothing.
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": “") + m.source + QStringLiteral("”");
            if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
                faults << QStringLiteral("vanished from the sources: ") + where;
                continue;
            }
            if (m.type == QLatin1String("unfinished")) {
                faults << QStringLiteral("new or unfinished: ") + where;
                continue;
            }
            // A translation of spaces alone counts as empty, and one empty plural form is enough
            // to fault the message.
            if (m.forms.isEmpty() ||
                std::any_of(m.forms.begin(), m.forms.end(), [](const QString& t) { return t.trimmed().isEmpty(); })) {
                faults << QStringLiteral("empty translation: ") + where;
                continue;
            }
            for (const QString& t : m.forms) {
                // Each plural form has to carry the full set by itself: for a source with "%1" and
                // "%n", a form that drops "%1" is a fault even if the other forms have it.
                if (placeholders(t) != placeholders(m.source))
                    faults << QStringLiteral("placeholders differ: ") + where + QStringLiteral(" → ") + t;
                // One-way: a form may show the count where the source does not.
                if (m.numerus && hasCount(m.source) && !hasCount(t))
                    faults << QStringLiteral("count missing: ") + where + QStringLiteral(" → ") + t;
            }
        }
        if (!faults.isEmpty())
            QFAIL(qPrintable(QString::number(faults.size()) + QStringLiteral(" faults, the first ones:\n") +
                             faults.mid(0, 25).join(QLatin1Char('\n'))));
    }
};

// The test needs no window, so it runs without a display.
QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
