/*
 * Drives an update from the first check to the swap as one state machine. A check ends in
 * Available, UpToDate, Idle or Failed; install() starts only from Available and goes through
 * Downloading and Installing. One shared Install record passes from download() to verifyAndSwap()
 * to swap(), and errors in those three end in fail(), which clears the work folder. State changes
 * on the GUI thread, while the digest, the unpacking and the seal check run on a worker that posts
 * its answer back. After a successful swap() the state stays Installing, because the replacement
 * itself happens once the process has ended.
 */
#include "Updater.h"

#include "Platform/Bundle/MainBundle.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Executor/Executor.h"
#include "Platform/Defaults/Defaults.h"
#include "Platform/Workspace/Workspace.h"
#include "UiKit/Brand.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Updater::Options& sharedOptions()
{
    static Updater::Options o;
    return o;
}

// The pointer turns null by itself when the updater is deleted, whoever deletes it, so
// destroyShared() never deletes twice and shared() can tell that it needs a new one.
QPointer<Updater>& sharedInstance()
{
    static QPointer<Updater> u;
    return u;
}

// The shared updater goes while the application object is still whole: its
// network connections, closed as it goes, look for the TLS backend through
// the application (later they find none and leave their state behind).
void destroyShared() { delete sharedInstance().data(); }

const QString kLastCheckKey = QStringLiteral("guncellemeSonDenetim");

// Reads errno at once, so it has to be called directly after the failing system call, before
// another call can overwrite the value.
UpdateFeed::Error errnoError() { return UpdateFeed::FileError{QString::fromLocal8Bit(std::strerror(errno))}; }

// Removes a work folder whole, also where the unpacked bundle holds
// read-only folders. Links are removed, never followed.
void removeTree(const QString& path)
{
    // An empty path means the current folder to QDir, and that would be deleted instead.
    if (path.isEmpty())
        return;
    QDirIterator it(path, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString d = it.next();
        struct stat st {};
        // Entries can be deleted only from a folder its owner may write and enter, so 0555 becomes
        // 0755 here. The iterator also returns links to folders, and chmod() follows links; the
        // lstat() test keeps it off their targets.
        if (::lstat(QFile::encodeName(d).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            ::chmod(QFile::encodeName(d).constData(), (st.st_mode & 07777) | S_IRWXU);
    }
    QDir(path).removeRecursively();
}

} // namespace

// What one install carries from step to step. The network handlers and the worker's closure hold
// it by shared_ptr, so it lives until the last of them is gone.
struct Updater::Install {
    Release release;
    QString bundle; // the running bundle
    QString work;   // the work folder
    std::unique_ptr<QFile> file;
    qint64 received = 0;
    // The most bytes the download may bring: the announced size when there is one, else the limit
    // from the options.
    qint64 limit = 0;
    bool tooLarge = false;
    QString writeError;
    // Once set, the work folder belongs to the running script, and fail() must not remove it.
    bool swapStarted = false;

    QString zip() const { return work + QStringLiteral("/Kivora.zip"); }
    QString unpacked() const { return work + QStringLiteral("/acilan"); }
    QString newBundle() const { return unpacked() + QStringLiteral("/Kivora.app"); }
};

Updater::Updater(QObject* parent) : Updater(Options(), parent) {}

// m_feed and m_steps are initialised from m_options, not from the moved-from argument, so
// m_options has to be declared before them.
Updater::Updater(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_feed(m_options.feed), m_steps(m_options.steps)
{
    // A feed client passed in through the options becomes a child of this updater and is deleted
    // with it.
    if (m_feed)
        m_feed->setParent(this);
    else
        m_feed = new FeedClient({}, this);
    if (!m_steps)
        m_steps = std::make_shared<SystemInstallSteps>();
    // A stored value that is not a date counts as none.
    const QVariant stored = defaults().value(kLastCheckKey);
    if (stored.typeId() == QMetaType::QDateTime && stored.toDateTime().isValid())
        m_lastCheck = stored.toDateTime();
}

Updater::~Updater() = default;

Updater& Updater::shared()
{
    QPointer<Updater>& u = sharedInstance();
    if (!u) {
        u = new Updater(sharedOptions(), QCoreApplication::instance());
        // The post routine is registered once, even if the updater is created again later. Qt runs
        // it while the application object is being destroyed.
        static bool routine = false;
        if (!routine && QCoreApplication::instance()) {
            routine = true;
            qAddPostRoutine(destroyShared);
        }
    }
    return *u;
}

// Takes effect when shared() next creates an updater; one that already exists keeps the options it
// was built with.
void Updater::setSharedOptions(Options options) { sharedOptions() = std::move(options); }

Defaults& Updater::defaults() const { return m_options.defaults ? *m_options.defaults : Defaults::shared(); }

Workspace& Updater::workspace() const { return m_options.workspace ? *m_options.workspace : Workspace::instance(); }

void Updater::setState(State state)
{
    if (state == m_state)
        return;
    // The new state is in place before the signal, so slots that read it see the new value.
    // Pointers and references into the old state are invalid from here on.
    m_state = std::move(state);
    emit stateChanged();
}

void Updater::setBannerDismissed(bool dismissed)
{
    if (dismissed == m_bannerDismissed)
        return;
    m_bannerDismissed = dismissed;
    emit bannerDismissedChanged();
}

bool Updater::autoCheck() const
{
    const QVariant v = defaults().value(QStringLiteral("guncellemeOtomatik"));
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Read back from the settings file a Boolean is the text "true"/"false".
    if (v.typeId() == QMetaType::QString) {
        if (v.toString() == QLatin1String("false"))
            return false;
        if (v.toString() == QLatin1String("true"))
            return true;
    }
    // A missing setting, or one that reads as neither Boolean, counts as on.
    return true;
}

void Updater::setAutoCheck(bool on) { defaults().setValue(QStringLiteral("guncellemeOtomatik"), on); }

void Updater::check(bool userInitiated)
{
    // A check would replace the state with Checking and hide the progress of a running install.
    if (std::holds_alternative<Downloading>(m_state) || std::holds_alternative<Installing>(m_state))
        return;
    setState(Checking{});
    // The answer may arrive after this updater is gone; the guarded pointer then drops it.
    QPointer<Updater> self(this);
    m_feed->fetch(UpdateFeed::feedURL(defaults()), [self, userInitiated](FeedClient::Result result) {
        if (self)
            self->finishCheck(userInitiated, result);
    });
}

void Updater::finishCheck(bool userInitiated, const FeedClient::Result& result)
{
    // A check that began before an install leaves the install's state alone.
    const bool installRunning =
        std::holds_alternative<Downloading>(m_state) || std::holds_alternative<Installing>(m_state);
    if (const auto* error = std::get_if<Error>(&result)) {
        // Only a check the user asked for reports its failure. A background check falls back to
        // Idle without a message.
        if (!installRunning)
            setState(userInitiated ? State(Failed{message(*error)}) : State(Idle{}));
        return;
    }
    const Release& release = std::get<Release>(result);
    // Reached only with a release in hand, so a failed fetch leaves the date of the last check as
    // it was.
    const QDateTime now = QDateTime::currentDateTime();
    defaults().setValue(kLastCheckKey, now);
    if (m_lastCheck != now) {
        m_lastCheck = now;
        emit lastCheckChanged();
    }
    if (installRunning)
        return;
    // Only a strictly newer version is offered. With "2.4.1" running, a feed naming "2.4.1" or
    // "2.4.0" gives UpToDate.
    if (UpdateFeed::compare(release.surum, UpdateFeed::currentVersion()) == 1) {
        setState(Available{release});
        // A background check leaves a dismissed banner dismissed; asking by hand brings it back.
        if (userInitiated)
            setBannerDismissed(false);
    } else {
        setState(UpToDate{});
    }
}

void Updater::scheduleChecks()
{
    if (!autoCheck())
        return;
    // Calling this again replaces the repeating timer, so two never run side by side.
    delete m_timer;
    m_timer = new QTimer(this);
    m_timer->setInterval(m_options.checkIntervalMs);
    connect(m_timer, &QTimer::timeout, this, [this] { check(false); });
    m_timer->start();
    // The repeating timer first fires after a full interval, so the early check needs a shot of
    // its own.
    QTimer::singleShot(m_options.firstCheckDelayMs, this, [this] { check(false); });
}

void Updater::install()
{
    const auto* available = std::get_if<Available>(&m_state);
    if (!available)
        return;
    auto job = std::make_shared<Install>();
    // Copied now because `available` points into m_state, and the next setState() destroys what it
    // points to.
    job->release = available->release;

    // Only a recognised bundle in a folder we can write is ever replaced.
    const auto root = MainBundle::root();
    // The script renames the bundle to a sibling and copies the new one beside it, so the folder
    // around the bundle has to be writable. Without a recognised bundle this path serves only the
    // message.
    const QString folder = root ? QFileInfo(*root).absolutePath() : QCoreApplication::applicationDirPath();
    if (!root || ::access(QFile::encodeName(folder).constData(), W_OK) != 0) {
        workspace().openUrl(Brand::page());
        setState(Failed{tr("Bu hesapla %1 klasörüne yazılamıyor; yeni sürüm indirme sayfasında.")
                            .arg(QDir::toNativeSeparators(folder))});
        return;
    }
    job->bundle = *root;

    const QUrl url(job->release.adres, QUrl::StrictMode);
    if (!url.isValid() || !UpdateFeed::allowed(job->release.adres)) {
        setState(Failed{tr("Geçersiz indirme adresi.")});
        return;
    }
    setState(Downloading{0});

    // An exclusive, private leaf: nobody else may have made it first.
    const QString work = QDir::tempPath() + QLatin1Char('/') + workFolderPrefix() +
                         QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // mkdir() fails if the name exists in any form, even as a link. No folder is ours at that
    // point, so the state is set directly and fail() is not used.
    if (::mkdir(QFile::encodeName(work).constData(), 0700) != 0) {
        setState(Failed{message(errnoError())});
        return;
    }
    job->work = work;
    download(job);
}

void Updater::download(std::shared_ptr<Install> job)
{
    // Straight to its name: the work folder is new and ours alone, and a
    // failed download goes with it.
    job->file = std::make_unique<QFile>(job->zip());
    // NewOnly refuses a file that is already there instead of writing over it.
    if (!job->file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fail(job, message(UpdateFeed::FileError{job->file->errorString()}));
        return;
    }
    job->limit = job->release.boyut ? *job->release.boyut : m_options.downloadLimit;
    QNetworkRequest req = m_feed->request(QUrl(job->release.adres, QUrl::StrictMode));
    // Counts time without data, not the whole transfer, so a slow download that keeps moving is
    // not cut off.
    req.setTransferTimeout(m_options.downloadTimeoutMs);
    QNetworkReply* reply = m_feed->network()->get(req);
    QPointer<Updater> self(this);

    // Written as it comes, never held whole; stopped once past the limit.
    const auto drain = [job, reply] {
        // After either failure nothing more is written; the finished handler reports the cause.
        if (job->tooLarge || !job->writeError.isEmpty())
            return;
        const QByteArray data = reply->readAll();
        job->received += data.size();
        // With a limit of 100, 90 bytes received and 20 more arriving, the total is 110 and the
        // transfer stops before those 20 are written. Exactly 100 passes.
        if (job->received > job->limit) {
            // Set before abort(), because abort() makes the reply finish and the finished handler
            // looks at this flag.
            job->tooLarge = true;
            reply->abort();
            return;
        }
        if (job->file->write(data) != data.size()) {
            job->writeError = job->file->errorString();
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::readyRead, this, drain);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // A late progress signal must not turn Installing or Failed back into Downloading.
        if (!std::holds_alternative<Downloading>(m_state))
            return;
        // The total is -1 while the server has not told the size; progress then stays at 0. 25 of
        // 100 bytes gives 0.25.
        const double f = total > 0 ? qBound(0.0, double(received) / double(total), 1.0) : 0.0;
        setState(Downloading{f});
    });
    connect(reply, &QNetworkReply::finished, this, [this, job, reply, drain] {
        reply->deleteLater();
        // Picks up bytes that arrived after the last readyRead. After an error the rest is of no
        // use.
        if (reply->error() == QNetworkReply::NoError)
            drain();
        // QFile buffers its writes, so a full disk may show only here.
        const bool flushed = job->file->flush();
        job->file->close();
        // Our own reasons come before the reply's error. An aborted reply also carries an error,
        // and testing that first would report a network problem for an oversized file or a failed
        // write.
        if (job->tooLarge)
            return fail(job, message(UpdateFeed::UpdateError{UpdateFeed::UpdateError::checksum, {}}));
        if (!job->writeError.isEmpty() || !flushed)
            return fail(job, message(UpdateFeed::FileError{job->writeError.isEmpty() ? job->file->errorString()
                                                                                     : job->writeError}));
        if (const std::optional<Error> error = FeedClient::failure(*reply))
            return fail(job, message(*error));
        setState(Installing{});
        verifyAndSwap(job);
    });
}

// Builds the check as a closure over copies, runs it on the worker and returns to the GUI thread
// for swap() or fail(). The worker only carries `job` along and does not read it. The shared
// pointer keeps the steps alive even if the updater goes meanwhile.
void Updater::verifyAndSwap(std::shared_ptr<Install> job)
{
    const std::shared_ptr<InstallSteps> steps = m_steps;
    const QString identifier = MainBundle::identifier();
    // The digest, the unpacking and the seal off the GUI thread; the job's
    // paths and release are plain values here.
    const QString zip = job->zip();
    const QString unpacked = job->unpacked();
    const QString bundle = job->newBundle();
    const Release release = job->release;
    const QPointer<Updater> self(this);
    auto check = [steps, identifier, zip, unpacked, bundle, release]() -> std::optional<Error> {
        QString why;
        const auto digest = Crypto::sha256File(zip, &why);
        if (!digest)
            return Error(UpdateFeed::FileError{why});
        // The digest comes before the unpacking, so an archive that does not match is never
        // opened. The feed's hex digits may be in upper case.
        if (QString::fromLatin1(*digest) != release.sha256.toLower())
            return Error(UpdateFeed::UpdateError{UpdateFeed::UpdateError::checksum, {}});
        if (::mkdir(QFile::encodeName(unpacked).constData(), 0700) != 0)
            return errnoError();
        if (auto e = steps->extract(zip, unpacked))
            return e;
        const Error wrongBundle = UpdateFeed::UpdateError{UpdateFeed::UpdateError::bundle, {}};
        struct stat st {};
        // lstat() makes a link named Kivora.app fail, even one that points to a real bundle.
        if (::lstat(QFile::encodeName(bundle).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return wrongBundle;
        const auto info = MainBundle::readInfo(bundle);
        if (!info)
            return wrongBundle;
        const QVariant id = info->value(QStringLiteral("CFBundleIdentifier"));
        const QVariant version = info->value(QStringLiteral("CFBundleShortVersionString"));
        // The version has to match as text, more strictly than in compare(): a bundle saying
        // "2.4.0" is refused for a release "2.4", though compare() calls the two equal.
        if (id.typeId() != QMetaType::QString || id.toString() != identifier ||
            version.typeId() != QMetaType::QString || version.toString() != release.surum)
            return wrongBundle;
        // Last, on the files exactly as unpacked. A step that changes a file, a mode or a name in
        // the bundle before this point makes the seal fail.
        if (auto e = steps->verifySeal(bundle))
            return e;
        return std::nullopt;
    };
    Executor::shared().post(Executor::Lane::Jobs, [self, job, check = std::move(check)] {
        const std::optional<Error> error = check();
        // fail(), message() and swap() belong to the GUI thread, so the worker only hands over the
        // result.
        postToGui(self, [job, error](Updater& u) {
            if (error)
                return u.fail(job, u.message(*error));
            u.swap(job);
        });
    });
}

void Updater::swap(std::shared_ptr<Install> job)
{
    // No quarantine mark on Linux; whatever this step answers, go on.
    m_steps->clearQuarantine(job->newBundle());
    const QString script = job->work + QStringLiteral("/degistir.sh");
    QSaveFile f(script);
    const QByteArray text = swapScript();
    // The script has its final name only after commit(), so this has to succeed before
    // startSwap(). It needs no execute bit, as /bin/sh reads it.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
        return fail(job, message(UpdateFeed::FileError{f.errorString()}));
    if (auto e =
            m_steps->startSwap(script, QCoreApplication::applicationPid(), job->newBundle(), job->bundle, job->work))
        return fail(job, message(*e));
    // Set only after a successful start, and before the quit request, which may already begin
    // closing the application.
    job->swapStarted = true;
    // The script waits for us; a cancelled quit leaves the state installing
    // and the swap for whenever the application ends.
    m_steps->requestQuit();
}

// The common end of a failed install. Until the script has started, the work folder is removed
// with the archive and all that was unpacked; the running bundle has not been touched by then.
void Updater::fail(std::shared_ptr<Install> job, const QString& text)
{
    if (!job->swapStarted)
        removeTree(job->work);
    setState(Failed{text});
}

QString Updater::message(const Error& error)
{
    if (const auto* e = std::get_if<UpdateFeed::UpdateError>(&error)) {
        switch (e->kind) {
        case UpdateFeed::UpdateError::server: return tr("Güncelleme sunucusuna ulaşılamadı.");
        case UpdateFeed::UpdateError::signature: return tr("Sürüm bilgisi doğrulanamadı; güncelleme yapılmadı.");
        case UpdateFeed::UpdateError::checksum: return tr("İndirilen dosya bozuk; güncelleme yapılmadı.");
        case UpdateFeed::UpdateError::bundle: return tr("İndirilen paket beklenen Kivora sürümü değil.");
        // `step` is filled only for this kind; it is the translated name the failing install step
        // put in.
        case UpdateFeed::UpdateError::tool: return tr("Kurulum adımı başarısız (%1).").arg(e->step);
        }
    }
    if (std::holds_alternative<UpdateFeed::NetworkError>(error))
        return tr("İnternet bağlantısı yok ya da sunucu yanıt vermedi.");
    if (std::holds_alternative<UpdateFeed::DecodeError>(error))
        return tr("Sürüm bilgisi okunamadı.");
    // FileError is the one alternative left, and its text is shown as the system gave it. Another
    // type added to Error needs a branch above, since std::get throws on a mismatch.
    return std::get<UpdateFeed::FileError>(error).text;
}

// Gives fixed, untranslated words for a state, with the version or the message added where there
// is one, such as "available 2.4.1". The download fraction is left out, so the text stays the same
// while progress moves.
QString describe(const Updater::State& state)
{
    return std::visit(
        [](const auto& s) -> QString {
            using T = std::decay_t<decltype(s)>;
            // The branch is picked at compile time for each state type. The last one takes
            // whatever is left, so a new state needs its own branch: without a `message` member it
            // does not compile, and with one it would read as "failed".
            if constexpr (std::is_same_v<T, Updater::Idle>)
                return QStringLiteral("idle");
            else if constexpr (std::is_same_v<T, Updater::Checking>)
                return QStringLiteral("checking");
            else if constexpr (std::is_same_v<T, Updater::UpToDate>)
                return QStringLiteral("upToDate");
            else if constexpr (std::is_same_v<T, Updater::Available>)
                return QStringLiteral("available ") + s.release.surum;
            else if constexpr (std::is_same_v<T, Updater::Downloading>)
                return QStringLiteral("downloading");
            else if constexpr (std::is_same_v<T, Updater::Installing>)
                return QStringLiteral("installing");
            else
                return QStringLiteral("failed ") + s.message;
        },
        state);
}
