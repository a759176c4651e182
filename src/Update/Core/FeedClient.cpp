/*
 * Fetches the release feed and reports either a verified release or one error. fetch() builds on
 * request(), and when the reply finishes it runs failure(), decoding and the signature check in
 * that order, stopping at the first that fails.
 */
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

std::optional<UpdateFeed::Error> FeedClient::failure(const QNetworkReply& reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Tested before the transport error, since a 404 sets both and should count as a server error.
    if (status.isValid() && status.toInt() != 200)
        return UpdateFeed::UpdateError{UpdateFeed::UpdateError::server, {}};
    if (reply.error() != QNetworkReply::NoError)
        return UpdateFeed::NetworkError{int(reply.error())};
    if (!status.isValid())
        return UpdateFeed::UpdateError{UpdateFeed::UpdateError::server, {}};
    return std::nullopt;
}

void FeedClient::fetch(const QUrl& url, std::function<void(Result)> done)
{
    QNetworkRequest req = request(url);
    // Set here and not in request(), so other users of request() keep the default cache behaviour
    // and set their own time-out.
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    req.setTransferTimeout(m_timeoutMs);
    QNetworkReply* reply = m_network->get(req);
    // With this object as context, the connection ends when the client is destroyed, and `done` is
    // then not called.
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        // Deferred because the reply is still emitting its signal; scheduled first, it covers
        // every return below.
        reply->deleteLater();
        if (const std::optional<UpdateFeed::Error> error = failure(*reply))
            return done(*error);
        const auto release = UpdateFeed::decodeRelease(reply->readAll());
        if (!release)
            return done(UpdateFeed::Error(UpdateFeed::DecodeError{}));
        if (!UpdateFeed::verify(*release))
            return done(UpdateFeed::Error(UpdateFeed::UpdateError{UpdateFeed::UpdateError::signature, {}}));
        done(*release);
    });
}
