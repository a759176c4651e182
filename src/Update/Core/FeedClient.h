#pragma once

#include "Release.h"
#include "UpdateError.h"

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <functional>
#include <optional>
#include <variant>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches and verifies the release feed. Requests go through one network
// manager, which the download of the archive shares; `extraCa` adds trusted
// certificates to the system's (the tests' own server; never set in the
// shipped application).
class FeedClient : public QObject {
    Q_OBJECT
public:
    using Result = std::variant<UpdateFeed::Release, UpdateFeed::Error>;

    explicit FeedClient(const QList<QSslCertificate>& extraCa = {}, QObject* parent = nullptr);
    ~FeedClient() override;

    // GET `url`, then status (exactly 200), decoding and verify(); `done`
    // is called once, on this object's thread.
    virtual void fetch(const QUrl& url, std::function<void(Result)> done);

    // A request carrying the TLS trust and the User-Agent.
    QNetworkRequest request(const QUrl& url) const;
    QNetworkAccessManager* network() const { return m_network; }

    // What ends a finished reply, none when it succeeded: the status first
    // (exactly 200; 203 and 204 come without a reply error, 404 with one),
    // then the transport; a reply with no status and no error failed at the
    // server too.
    static std::optional<UpdateFeed::Error> failure(const QNetworkReply& reply);

    // The feed's transfer time-out (20 s).
    void setTimeout(int ms) { m_timeoutMs = ms; }

private:
    QNetworkAccessManager* m_network;
    QSslConfiguration m_ssl;
    int m_timeoutMs = 20000;
};
