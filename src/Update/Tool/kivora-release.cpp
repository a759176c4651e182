// Release tooling on the updater's own code:
//   kivora-release seal <Kivora.app> <private key>
//       writes Contents/SEAL and Contents/SEAL.sig into the bundle
//   kivora-release feed <Kivora.zip> <version> <address> <private key> [note…]
//       writes surum.json beside the archive: version, address, digest,
//       size, date, notes and the signature over the first three
// The private key is an Ed25519 PEM file (openssl genpkey -algorithm ed25519).

#include "Platform/Bundle/MainBundle.h"
#include "Platform/Crypto/Crypto.h"
#include "Update/Core/Release.h"
#include "Update/Core/Seal.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

namespace {

// Ends with status 2, so a calling script can tell a wrong command line from a step that failed,
// which ends with 1.
int usage()
{
    std::fputs("usage: kivora-release seal <Kivora.app> <key.pem>\n"
               "       kivora-release feed <Kivora.zip> <version> <address> <key.pem> [note...]\n",
               stderr);
    return 2;
}

// Returns the exit status so that a failed step can report and leave the command in one return
// statement.
int failure(const QString& text)
{
    std::fprintf(stderr, "kivora-release: %s\n", qPrintable(text));
    return 1;
}

int seal(const QString& bundle, const QString& key)
{
    // Tested first, so a wrong path ends here before Seal::seal is given it to write into.
    if (!MainBundle::isBundle(bundle))
        return failure(QStringLiteral("%1 is not a Kivora.app bundle").arg(bundle));
    QString error;
    if (!Seal::seal(bundle, key, &error))
        return failure(error);
    return 0;
}

// Expects the mode word already removed and at least four entries, because 0 to 3 are indexed
// without a check; main sees to both. The output is written last, so a refused address, a failed
// digest or a failed signature leaves no new surum.json.
int feed(const QStringList& args)
{
    const QString zip = args[0], version = args[1], address = args[2], key = args[3];
    if (!UpdateFeed::allowed(address))
        return failure(QStringLiteral("the address is not allowed: %1").arg(address));
    QString error;
    const auto digest = Crypto::sha256File(zip, &error);
    if (!digest)
        return failure(error);
    UpdateFeed::Release r;
    r.surum = version;
    r.adres = address;
    r.sha256 = QString::fromLatin1(*digest);
    // The signed message is built from r, so the version, address and digest must be filled in
    // before this call.
    const auto sig = Crypto::signEd25519(key, UpdateFeed::signedMessage(r), &error);
    if (!sig)
        return failure(error);
    QJsonArray notes;
    // Each argument after the key becomes one note; with none, "notlar" is an empty array, not a
    // missing key.
    for (const QString& n : args.mid(4))
        notes.append(n);
    const QJsonObject o{{QStringLiteral("surum"), r.surum},
                        {QStringLiteral("adres"), r.adres},
                        {QStringLiteral("sha256"), r.sha256},
                        {QStringLiteral("boyut"), QFileInfo(zip).size()},
                        {QStringLiteral("tarih"), QDate::currentDate().toString(Qt::ISODate)},
                        {QStringLiteral("notlar"), notes},
                        {QStringLiteral("imza"), QString::fromLatin1(sig->toBase64())}};
    QSaveFile out(QFileInfo(zip).absolutePath() + QStringLiteral("/surum.json"));
    const QByteArray text = QJsonDocument(o).toJson(QJsonDocument::Indented);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // open or short write leaves an earlier surum.json as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return failure(out.errorString());
    std::printf("%s\n", qPrintable(out.fileName()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("seal"))
        return seal(args[1], args[2]);
    // The count includes the mode word: "feed" and its four required arguments make 5, and
    // anything from the sixth on is a note.
    if (args.size() >= 5 && args[0] == QLatin1String("feed"))
        return feed(args.mid(1));
    return usage();
}
