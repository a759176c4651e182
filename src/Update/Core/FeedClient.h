#pragma once

#include "Release.h"
#include "UpdateError.h"

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <functional>
#include <variant>

class QNetworkAccessManager;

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

    // The feed's transfer time-out (20 s).
    void setTimeout(int ms) { m_timeoutMs = ms; }

private:
    QNetworkAccessManager* m_network;
    QSslConfiguration m_ssl;
    int m_timeoutMs = 20000;
};
