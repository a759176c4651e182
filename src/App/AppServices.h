#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A request from a sibling application of the family, as parsed from a URL
// of our scheme.
struct FamilyRequest {
    QString yol;                   // the action (the URL's host, lower-cased)
    std::optional<QString> kaynak; // the sender's slug
    QStringList dosyalar;          // absolute paths of existing regular files
};

// The services the launch sequence and routing call in other parts of the
// application: the file-manager actions, the family module, the update
// schedule and the automation hook. Behind one replaceable interface so
// that the shell can be tested with a recording fake.
class AppServices {
public:
    virtual ~AppServices() = default;

    static AppServices& instance();
    static void setInstance(AppServices* services); // not owned; nullptr: the real ones

    // Family: the running application's slug, sent with outgoing requests.
    virtual void setFamilySlug(const QString& slug) = 0;
    // Family test mode: true when it consumed the URL.
    virtual bool familyTestHook(const QString& rawUrl) = 0;
    // A family request parsed from `rawUrl` for `scheme`; none when it is not one.
    virtual std::optional<FamilyRequest> parseFamilyRequest(const QString& rawUrl, const QString& scheme) = 0;

    // The file-manager actions (merge, compress, recognise text).
    virtual bool installQuickActions() = 0;
    // A job request URL ("kivora://islem?tur=…&dosya=…").
    virtual void handleJobUrl(const QString& rawUrl) = 0;

    // The update schedule, started once per launch.
    virtual void scheduleUpdateChecks() = 0;
    // A check the user asked for; returns at once.
    virtual void checkForUpdates() = 0;
    // The automation hook, when switched on.
    virtual void installTestHook() = 0;

    // The settings window; false when there is none to show.
    virtual bool hasSettings() { return false; }
    virtual void showSettings() {}
    // The family's "show in the sibling file manager" action: its title
    // (empty: not offered) and running it on a file.
    virtual QString familyRevealTitle() { return {}; }
    virtual void familyReveal(const QString& path) { (void)path; }
};

// The application's own services.
class DefaultAppServices : public AppServices {
public:
    void setFamilySlug(const QString& slug) override;
    bool familyTestHook(const QString& rawUrl) override;
    std::optional<FamilyRequest> parseFamilyRequest(const QString& rawUrl, const QString& scheme) override;
    bool installQuickActions() override;
    void handleJobUrl(const QString& rawUrl) override;
    void scheduleUpdateChecks() override;
    void checkForUpdates() override;
    void installTestHook() override;
    bool hasSettings() override { return true; }
    void showSettings() override;
    QString familyRevealTitle() override;
    void familyReveal(const QString& path) override;
};

// A family request as the family module reads it (scheme compared
// case-insensitively, action = host lower-cased, "kaynak" the first such
// item), with its files narrowed to absolute paths of existing regular
// files (at most 1000).
std::optional<FamilyRequest> parseFamilyUrl(const QString& rawUrl, const QString& scheme);
