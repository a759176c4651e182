// The stored compression choice: what a stored value gives, and writes that
// reach every reader of the settings.
#include "Tools/Core/CompressSettings.h"
#include "Platform/Defaults/Defaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

std::unique_ptr<Defaults> open(const QString& file)
{
    // The INI file is named outright, so the tests never touch the user's own settings.
    auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    // With fallbacks off, a key missing from this file is looked for nowhere else, so "nothing
    // stored" holds on every machine.
    settings->setFallbacksEnabled(false);
    return std::make_unique<Defaults>(std::move(settings));
}

} // namespace

class TestCompressSettings : public QObject {
    Q_OBJECT

private slots:
    void storedValues_data();
    void storedValues();
    void writesReachOtherReaders();
};

void TestCompressSettings::storedValues_data()
{
    QTest::addColumn<QVariant>("level"); // invalid: nothing stored
    QTest::addColumn<QVariant>("gray");
    // raw is the text levelRaw gives, expected the level read from it. They part when the text
    // names no level: "Small" stays "Small" but counts as balanced.
    QTest::addColumn<QString>("raw");
    QTest::addColumn<PDFOps::CompressLevel>("expected");
    QTest::addColumn<bool>("expectedGray");
    using L = PDFOps::CompressLevel;
    QTest::newRow("nothing stored") << QVariant() << QVariant() << "balanced" << L::balanced << false;
    QTest::newRow("a level") << QVariant("smallest") << QVariant(true) << "smallest" << L::smallest << true;
    QTest::newRow("capitalised name is no level")
        << QVariant("Small") << QVariant("true") << "Small" << L::balanced << true;
    // Empty text is still a stored value: raw gives it back as "", not as "balanced".
    QTest::newRow("empty text") << QVariant("") << QVariant("0") << "" << L::balanced << false;
    // A list is not one text, so raw falls back to "balanced" although the first entry names a
    // level. "evet" does not read as true.
    QTest::newRow("a list") << QVariant(QStringList{"high", "small"}) << QVariant("evet") << "balanced" << L::balanced
                            << false;
}

void TestCompressSettings::storedValues()
{
    QFETCH(QVariant, level);
    QFETCH(QVariant, gray);
    QFETCH(QString, raw);
    QFETCH(PDFOps::CompressLevel, expected);
    QFETCH(bool, expectedGray);
    QTemporaryDir dir;
    auto defaults = open(dir.filePath("ayarlar.ini"));
    // An invalid value leaves the key unwritten, which is a different case from storing empty
    // text.
    if (level.isValid())
        defaults->setValue(CompressSettings::levelKey, level);
    if (gray.isValid())
        defaults->setValue(CompressSettings::grayKey, gray);
    QCOMPARE(CompressSettings::levelRaw(*defaults), raw);
    QCOMPARE(CompressSettings::level(*defaults), expected);
    QCOMPARE(CompressSettings::gray(*defaults), expectedGray);
}

void TestCompressSettings::writesReachOtherReaders()
{
    QTemporaryDir dir;
    auto a = open(dir.filePath("ayarlar.ini"));
    QSignalSpy changed(a.get(), &Defaults::changed);
    CompressSettings::setLevelRaw(*a, QStringLiteral("high"));
    CompressSettings::setGray(*a, true);
    CompressSettings::setLevelRaw(*a, QStringLiteral("high")); // unchanged: no second notice
    QCOMPARE(changed.size(), 2);
    // The keys are spelled out here instead of taken from the constants: renaming one would lose
    // choices already stored, and this fails first.
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("sikistirmaSeviyesi"));
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("sikistirmaGri"));
    // Synced before b opens the file, so b does not depend on when a would write by itself.
    a->sync();
    auto b = open(dir.filePath("ayarlar.ini"));
    QCOMPARE(CompressSettings::level(*b), PDFOps::CompressLevel::high);
    QVERIFY(CompressSettings::gray(*b));
}

QTEST_GUILESS_MAIN(TestCompressSettings)
#include "tst_compresssettings.moc"
