#include "FeedClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

FeedClient::FeedClient(const QList<QSslCertificate>& extraCa, QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_ssl(QSslConfiguration::defaultConfiguration())
{
    if (!extraCa.isEmpty())
        m_ssl.addCaCertificates(extraCa);
}

FeedClient::~FeedClient() = default;

QNetworkRequest FeedClient::request(const QUrl& url) const
{
    QNetworkRequest req(url);
    req.setSslConfiguration(m_ssl);
    req.setRawHeader("User-Agent", "Kivora/" + UpdateFeed::currentVersion().toUtf8());
    return req;
}

void FeedClient::fetch(const QUrl& url, std::function<void(Result)> done)
{
    QNetworkRequest req = request(url);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setTransferTimeout(m_timeoutMs);
    QNetworkReply* reply = m_network->get(req);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        // The status first: 203 and 204 come without a reply error, 404
        // with one; only a reply without any status failed in transport.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            if (status.toInt() != 200)
                return done(UpdateFeed::Error(UpdateFeed::UpdateError{UpdateFeed::UpdateError::server, {}}));
        } else if (reply->error() != QNetworkReply::NoError) {
            return done(UpdateFeed::Error(UpdateFeed::NetworkError{int(reply->error())}));
        } else {
            return done(UpdateFeed::Error(UpdateFeed::UpdateError{UpdateFeed::UpdateError::server, {}}));
        }
        if (reply->error() != QNetworkReply::NoError)
            return done(UpdateFeed::Error(UpdateFeed::NetworkError{int(reply->error())}));
        const auto release = UpdateFeed::decodeRelease(reply->readAll());
        if (!release)
            return done(UpdateFeed::Error(UpdateFeed::DecodeError{}));
        if (!UpdateFeed::verify(*release))
            return done(UpdateFeed::Error(UpdateFeed::UpdateError{UpdateFeed::UpdateError::signature, {}}));
        done(*release);
    });
}
