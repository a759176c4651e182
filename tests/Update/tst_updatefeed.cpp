// The release feed: version comparison, the address rule, strict decoding,
// Ed25519 verification (RFC 8032 vectors and feeds signed by the openssl
// tool with the test key), the feed address setting, and fetching over TLS
// from a loopback server with each kind of answer.

#include "UpdateTestSupport.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Defaults/Defaults.h"
#include "Update/Core/FeedClient.h"

#include "support/Isolation.h"

#include <QSettings>

using UpdateFeed::Release;

// Registers the optional release as a Qt meta type, which is what lets a QVariant carry it.
Q_DECLARE_METATYPE(std::optional<Release>)

namespace {

// Turns the callback-style fetch into a plain call: it starts the request, then waits until the
// callback has filled the local result. If no answer comes in the allowed time, it hands back a
// FileError, which kind() reports as "file". No data row expects that word, so a fetch that never
// answers fails its comparison instead of blocking the run.
FeedClient::Result fetchNow(FeedClient& client, const QString& url)
{
    std::optional<FeedClient::Result> result;
    client.fetch(QUrl(url), [&result](FeedClient::Result r) { result = std::move(r); });
    upd::waitFor([&result] { return result.has_value(); }, 30000);
    return result.value_or(FeedClient::Result(UpdateFeed::Error(UpdateFeed::FileError{"no answer"})));
}

// Reduces a result to one word so that data rows can state the expected outcome as text. It first
// separates a release from an error, then tests the alternatives of the error in turn.
QString kind(const FeedClient::Result& r)
{
    if (std::holds_alternative<Release>(r))
        return QStringLiteral("release");
    const auto& e = std::get<UpdateFeed::Error>(r);
    // An UpdateError splits in two here: the server kind is named as such, and every other kind
    // reads as "signature".
    if (const auto* u = std::get_if<UpdateFeed::UpdateError>(&e))
        return u->kind == UpdateFeed::UpdateError::server ? QStringLiteral("server") : QStringLiteral("signature");
    if (std::holds_alternative<UpdateFeed::NetworkError>(e))
        return QStringLiteral("network");
    if (std::holds_alternative<UpdateFeed::DecodeError>(e))
        return QStringLiteral("decode");
    return QStringLiteral("file");
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row.
class TestUpdateFeed : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. Installing the test key as the built-in one is what lets
    // verify() and FeedClient accept feeds signed by the test support code.
    void initTestCase() { UpdateFeed::setBuiltInKey(upd::testPublicKey()); }

    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        // Components compare as numbers: 10 is greater than 9, although the text "10" sorts before
        // "9".
        QTest::newRow("1.10 > 1.9") << "1.10"
                                    << "1.9" << 1;
        // A missing component counts as 0, so versions of different length can be equal.
        QTest::newRow("1.2 = 1.2.0") << "1.2"
                                     << "1.2.0" << 0;
        QTest::newRow("2 < 10") << "2"
                                << "10" << -1;
        // A component that is not wholly a number counts as 0; its leading digits are not used.
        // 1.2.1b therefore reads as 1.2.0, which equals 1.2.
        QTest::newRow("1.2.1b = 1.2") << "1.2.1b"
                                      << "1.2" << 0;
        QTest::newRow("empty = 0.0") << ""
                                     << "0.0" << 0;
        // An empty component is dropped, not counted as 0. Read as 1.0.3, the left side would be
        // lower than 1.3 and the result would be -1.
        QTest::newRow("1..3 = 1.3") << "1..3"
                                    << "1.3" << 0;
        QTest::newRow("-1 < 0") << "-1"
                                << "0" << -1;
        // The second component does not fit in 64 bits and becomes 0, so both sides read as 1.0.
        // It is neither clamped to the maximum nor wrapped.
        QTest::newRow("overflow counts 0") << "1.99999999999999999999"
                                           << "1.0" << 0;
        QTest::newRow("+3 = 3") << "+3"
                                << "3" << 0;
        QTest::newRow("sign alone is 0") << "+"
                                         << "0" << 0;
        QTest::newRow("blank is not a number") << " 3"
                                               << "0" << 0;
        // These neighbours differ only in the last digit. Converted to double they would round to
        // the same value and compare equal, so the row demands true integer comparison.
        QTest::newRow("int64 max") << "9223372036854775807"
                                   << "9223372036854775806" << 1;
    }
    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        QCOMPARE(UpdateFeed::compare(a, b), result);
        // Swapping the arguments must flip the sign. Together with the line above, this pins the
        // result to exactly -1, 0 or 1, not just to a negative or positive number.
        QCOMPARE(UpdateFeed::compare(b, a), -result);
    }

    void allowed_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        QTest::newRow("https") << "https://example.org/kivora/surum.json" << true;
        QTest::newRow("https port") << "https://example.org:8443/x?y=1" << true;
        QTest::newRow("http loopback port") << "http://127.0.0.1:8080/surum.json" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1/x" << true;
        // The part before the @ is user info, so the host here is still 127.0.0.1.
        QTest::newRow("http userinfo loopback") << "http://u:p@127.0.0.1:9/x" << true;
        QTest::newRow("http localhost") << "http://localhost/x" << false;
        QTest::newRow("http other") << "http://example.org/x" << false;
        // QUrl lowers the case of a scheme when it parses, so this row can only be refused by
        // looking at the text as given.
        QTest::newRow("HTTPS capitals") << "HTTPS://example.org/x" << false;
        QTest::newRow("Http loopback") << "Http://127.0.0.1/x" << false;
        QTest::newRow("ftp") << "ftp://example.org/x" << false;
        // This row and the next spell the loopback address in short and hexadecimal form. Both are
        // refused, because only the full dotted form counts.
        QTest::newRow("127.1") << "http://127.1/x" << false;
        QTest::newRow("0x7f") << "http://0x7f.0.0.1/x" << false;
        QTest::newRow("loopback as userinfo") << "http://127.0.0.1@example.org/x" << false;
        QTest::newRow("no scheme") << "example.org/x" << false;
        QTest::newRow("empty") << "" << false;
    }
    void allowed()
    {
        QFETCH(QString, url);
        QFETCH(bool, ok);
        QCOMPARE(UpdateFeed::allowed(url), ok);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        // The four required members without braces, so that a row can append further members
        // before closing the object. The short sha256 value shows that decoding does not check the
        // length of the digest.
        const QByteArray base = "\"surum\":\"2.4.0\",\"adres\":\"https://x/k.zip\",\"sha256\":\"ab\",\"imza\":\"QUJD\"";
        QTest::newRow("minimal") << "{" + base + "}" << true;
        // Unknown keys are ignored, and names are case-sensitive: "Surum" neither replaces "surum"
        // nor clashes with it.
        QTest::newRow("extra keys") << "{" + base + ",\"yeni\":1,\"Surum\":\"9\"}" << true;
        // For an optional member, null is accepted just as absence is. The "null surum" row shows
        // that a required member gets no such leniency.
        QTest::newRow("null notlar") << "{" + base + ",\"notlar\":null}" << true;
        QTest::newRow("null boyut") << "{" + base + ",\"boyut\":null,\"tarih\":null}" << true;
        QTest::newRow("boyut int") << "{" + base + ",\"boyut\":123456789012}" << true;
        QTest::newRow("boyut 1.5") << "{" + base + ",\"boyut\":1.5}" << false;
        QTest::newRow("boyut string") << "{" + base + ",\"boyut\":\"12\"}" << false;
        // One more than the largest qint64, 9223372036854775807. It must be refused, not wrapped
        // or clamped.
        QTest::newRow("boyut 2^63") << "{" + base + ",\"boyut\":9223372036854775808}" << false;
        QTest::newRow("boyut bool") << "{" + base + ",\"boyut\":true}" << false;
        // One element of the wrong type fails the whole document; the valid notes are not kept on
        // their own.
        QTest::newRow("note not a string") << "{" + base + ",\"notlar\":[\"a\",1]}" << false;
        QTest::newRow("notlar not a list") << "{" + base + ",\"notlar\":\"a\"}" << false;
        QTest::newRow("tarih number") << "{" + base + ",\"tarih\":2025}" << false;
        // The explicit QByteArray is needed because Qt Test stores a bare string literal as a
        // QString, which would not match the type of the column.
        QTest::newRow("missing imza") << QByteArray(
                                             "{\"surum\":\"2.4.0\",\"adres\":\"https://x/k.zip\",\"sha256\":\"ab\"}")
                                      << false;
        QTest::newRow("null surum") << QByteArray(
                                           "{\"surum\":null,\"adres\":\"a\",\"sha256\":\"ab\",\"imza\":\"QUJD\"}")
                                    << false;
        QTest::newRow("surum number") << QByteArray("{\"surum\":2,\"adres\":\"a\",\"sha256\":\"ab\",\"imza\":\"QUJD\"}")
                                      << false;
        QTest::newRow("key case") << QByteArray("{\"Surum\":\"2\",\"adres\":\"a\",\"sha256\":\"ab\",\"imza\":\"QUJD\"}")
                                  << false;
        // Well-formed JSON, but the top level has to be an object.
        QTest::newRow("array") << QByteArray("[]") << false;
        QTest::newRow("not json") << QByteArray("<html>") << false;
    }
    void decode()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        const auto r = UpdateFeed::decodeRelease(json);
        QCOMPARE(r.has_value(), ok);
    }

    void decodedFields()
    {
        const auto r = UpdateFeed::decodeRelease("{\"surum\":\"2.4.0\",\"adres\":\"https://x/"
                                                 "k.zip\",\"sha256\":\"AB\",\"imza\":\"QUJD\",\"boyut\":42,\"tarih\":"
                                                 "\"2025-12-31\",\"notlar\":[\"bir\",\"<b>iki</b>\"]}");
        QVERIFY(r);
        QCOMPARE(r->boyut, std::optional<qint64>(42));
        QCOMPARE(r->tarih, std::optional<QString>("2025-12-31"));
        // Markup in the notes comes through decoding unchanged, neither stripped nor escaped.
        QCOMPARE(r->notlar, QStringList({"bir", "<b>iki</b>"}));
        QCOMPARE(r->sha256, QStringLiteral("AB"));
        // The signed message is surum, adres and sha256 joined by line feeds, with none at the
        // end. The digest keeps its capitals, and boyut, tarih and notlar are left out.
        QCOMPARE(UpdateFeed::signedMessage(*r), QByteArray("2.4.0\nhttps://x/k.zip\nAB"));
    }

    // RFC 8032, section 7.1, tests 1 and 2.
    void rfc8032()
    {
        const QByteArray pk1 = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
        const QByteArray sig1 = QByteArray::fromHex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555f"
                                                    "b8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
        QVERIFY(Crypto::verifyEd25519(pk1, QByteArray(), sig1));
        // The explicit length makes this a message of one zero byte. Without it the array would be
        // empty and would match the message that was signed.
        QVERIFY(!Crypto::verifyEd25519(pk1, QByteArray("\x00", 1), sig1));
        const QByteArray pk2 = QByteArray::fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
        const QByteArray sig2 = QByteArray::fromHex("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da08"
                                                    "5ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
        QVERIFY(Crypto::verifyEd25519(pk2, QByteArray::fromHex("72"), sig2));
        QVERIFY(!Crypto::verifyEd25519(pk2, QByteArray::fromHex("73"), sig2));
        // An Ed25519 signature is 64 bytes, so one cut to 63 must be refused.
        QVERIFY(!Crypto::verifyEd25519(pk2, QByteArray::fromHex("72"), sig2.left(63)));
        QVERIFY(!Crypto::verifyEd25519(pk1, QByteArray::fromHex("72"), sig2));
    }

    void strictBase64_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("canonical") << QByteArray("QUJD") << true;
        QTest::newRow("padded") << QByteArray("QUI=") << true;
        QTest::newRow("missing padding") << QByteArray("QUI") << false;
        QTest::newRow("non-canonical tail") << QByteArray("QUJ=") << false;
        QTest::newRow("three =") << QByteArray("Q===") << false;
        QTest::newRow("inner =") << QByteArray("QU=D") << false;
        QTest::newRow("line feed") << QByteArray("QU\nJD") << false;
        QTest::newRow("space") << QByteArray("QUJD ") << false;
        // The characters - and _ belong to the URL-safe alphabet, and only the standard one is
        // accepted.
        QTest::newRow("url alphabet") << QByteArray("QU-_") << false;
    }
    void strictBase64()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QCOMPARE(Crypto::strictBase64(text).has_value(), ok);
    }

    // Feeds signed by the openssl tool: valid as signed; one changed
    // character in any signed field, or a damaged signature, fails.
    void verifySignedFeeds()
    {
        const QString sha = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
        const Release good = upd::signedRelease("2.4.0", "https://example.org/kivora/Kivora-2.4.0.zip", sha);
        QVERIFY(!good.imza.isEmpty());
        QVERIFY(UpdateFeed::verify(good));
        QVERIFY(UpdateFeed::verifyWithKey(good, upd::testPublicKey()));

        // Walks the three signed fields through pointers to members, damaging one field of a fresh
        // copy each time so that each failure has a single cause.
        for (QString Release::*field : {&Release::surum, &Release::adres, &Release::sha256}) {
            Release bad = good;
            QString& text = bad.*field;
            // Writes 1 over a final 0 and 0 over anything else, so the text always changes: 2.4.0
            // becomes 2.4.1, and an address ending in .zip ends in .zi0.
            text[text.size() - 1] = text.at(text.size() - 1) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
            QVERIFY(!UpdateFeed::verify(bad));
        }
        // Unsigned fields are not covered.
        Release notes = good;
        notes.notlar = {"x"};
        notes.boyut = 5;
        QVERIFY(UpdateFeed::verify(notes));

        // The digest is signed as received.
        const Release upper = upd::signedRelease("2.4.0", good.adres, sha.toUpper());
        QVERIFY(UpdateFeed::verify(upper));
        Release lowered = upper;
        // Same digest value, different letter case: the signed text no longer matches, so the
        // digest must not be normalised before verification.
        lowered.sha256 = sha;
        QVERIFY(!UpdateFeed::verify(lowered));

        Release broken = good;
        // Position 40 lies inside the 88 characters that encode 64 bytes. Decoders that skip line
        // feeds would still recover the signature, so this relies on strict Base64.
        broken.imza.insert(40, QLatin1Char('\n'));
        QVERIFY(!UpdateFeed::verify(broken));
        Release unpadded = good;
        unpadded.imza.remove(QLatin1Char('='));
        QVERIFY(!UpdateFeed::verify(unpadded));
        Release short63 = good;
        // Re-encoding the shortened bytes gives well-formed Base64 (63 bytes make 84 characters
        // without padding), so the refusal comes from the signature length and not from the text.
        short63.imza = QString::fromLatin1(QByteArray::fromBase64(good.imza.toLatin1()).left(63).toBase64());
        QVERIFY(!UpdateFeed::verify(short63));
        Release empty = good;
        empty.imza.clear();
        QVERIFY(!UpdateFeed::verify(empty));

        // A malformed or foreign key verifies nothing.
        QVERIFY(!UpdateFeed::verifyWithKey(good, upd::testPublicKey().chopped(1)));
        // Valid Base64 of the wrong size: 44 characters without padding decode to 33 bytes, while
        // an Ed25519 key has 32.
        QVERIFY(!UpdateFeed::verifyWithKey(good, QByteArray(44, 'A')));
        QVERIFY(!UpdateFeed::verifyWithKey(good, QByteArray()));
        QVERIFY(!UpdateFeed::verifyWithKey(good, QByteArray(32, 0).toBase64()));
    }

    void feedAddressSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        const QString fallback = UpdateFeed::defaultFeed().toString();
        // An invalid QVariant stands for "nothing stored"; feedAddressSetting() removes the key
        // for it instead of writing a value.
        QTest::newRow("absent") << QVariant() << fallback;
        QTest::newRow("loopback http") << QVariant("http://127.0.0.1:8080/surum.json")
                                       << "http://127.0.0.1:8080/surum.json";
        QTest::newRow("https") << QVariant("https://mirror.example/s.json") << "https://mirror.example/s.json";
        QTest::newRow("localhost") << QVariant("http://localhost:8080/s.json") << fallback;
        QTest::newRow("ftp") << QVariant("ftp://example.org/s.json") << fallback;
        QTest::newRow("not a url") << QVariant("https://exa mple.org/%zz") << fallback;
        QTest::newRow("not a string") << QVariant(42) << fallback;
    }
    void feedAddressSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        Defaults& d = Defaults::shared();
        // Each row either writes or removes the key before reading the address, so it does not
        // depend on what an earlier row left in the shared settings.
        if (stored.isValid())
            d.setValue("guncellemeAdresi", stored);
        else
            d.remove("guncellemeAdresi");
        QCOMPARE(UpdateFeed::feedURL().toString(), expected);
        d.remove("guncellemeAdresi");
        QVERIFY(UpdateFeed::defaultFeed().toString().endsWith("/kivora/surum.json"));
        QVERIFY(UpdateFeed::defaultFeed().scheme() == "https");
    }

    // Fetching from the loopback TLS server.
    void fetch_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("200") << "/surum.json"
                             << "release";
        // 203 and 204 are success codes too, yet they count as server errors: a status in the 2xx
        // range is not enough.
        QTest::newRow("203") << "/status/203"
                             << "server";
        QTest::newRow("204") << "/status/204"
                             << "server";
        QTest::newRow("404") << "/status/404"
                             << "server";
        QTest::newRow("500") << "/status/500"
                             << "server";
        QTest::newRow("bad body") << "/bozuk.json"
                                  << "decode";
        QTest::newRow("bad signature") << "/imzasiz.json"
                                       << "signature";
        QTest::newRow("slow") << "/slow"
                              << "network";
        // Not a path but a marker, which fetch() swaps for an address on port 1.
        QTest::newRow("refused") << "refused"
                                 << "network";
    }
    void fetch()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // Each row gets its own server, so the request log checked below holds only this row's
        // traffic.
        upd::Server server;
        QVERIFY(server.ok());
        Release r = upd::signedRelease("2.4.0", "https://example.org/k.zip", QString(64, QLatin1Char('a')));
        QVERIFY(server.put("/surum.json", upd::feedJson(r)));
        // Valid JSON that fails to decode, since surum is a number and the other required members
        // are absent.
        QVERIFY(server.put("/bozuk.json", "{\"surum\":1}"));
        // The order matters: the version changes after the good feed is stored and without signing
        // again. /imzasiz.json therefore still decodes, but its signature covers 2.4.0 and
        // verification fails.
        r.surum = "2.4.1";
        QVERIFY(server.put("/imzasiz.json", upd::feedJson(r)));
        FeedClient client(server.certificates());
        // Set before fetching so that the slow row ends in the client's own timeout, well before
        // fetchNow() gives up waiting.
        client.setTimeout(500);
        const QString url = path == "refused" ? QStringLiteral("https://127.0.0.1:1/") : server.url(path);
        const FeedClient::Result result = fetchNow(client, url);
        QCOMPARE(kind(result), expected);
        if (expected == "release") {
            QCOMPARE(std::get<Release>(result).surum, QStringLiteral("2.4.0"));
            const QStringList log = server.log();
            // Exactly one request may reach the server for a successful fetch, so a retry or an
            // extra probe would show up here.
            QCOMPARE(log.size(), 1);
            QCOMPARE(log.first(), QStringLiteral("GET /surum.json Kivora/") + UpdateFeed::currentVersion());
        }
    }

    // Without the server's certificate the TLS check fails: a transport error.
    void untrustedCertificate()
    {
        upd::Server server;
        QVERIFY(server.ok());
        // If the TLS check let this body through, it would lack every required member and give
        // "decode". Getting "network" shows that the fetch stopped earlier.
        QVERIFY(server.put("/surum.json", "{}"));
        // Built without the server's certificates, unlike the client in fetch(); that is the
        // difference under test.
        FeedClient client;
        QCOMPARE(kind(fetchNow(client, server.url("/surum.json"))), QStringLiteral("network"));
    }
};

KIVORA_TEST_MAIN(TestUpdateFeed)
#include "tst_updatefeed.moc"
