/*
 * Stands in for the device's services by appending lines to a shared ServiceRecord and answering
 * from that record's fields. recordingServices gives one record to all five objects, so their
 * calls land in a single list in the order they were made. The caller shares the record too, and
 * can change the answers between calls. Login and friend callbacks run before the call returns,
 * while the answer to the rating dialog waits in the record until it is called.
 */
#include "Platform/Services/RecordingServices.h"

#include <fmt/core.h>

namespace zorvanek {
namespace {

// Lets a service's recording version inherit this constructor and add only its overrides. The
// record must not be null, as it is dereferenced without a test.
template <class Service>
class Recording : public Service {
public:
    explicit Recording(std::shared_ptr<ServiceRecord> record) : _record(std::move(record)) {}

protected:
    // Const, yet the record it gives can be changed: only the pointer is const here, not what it
    // points to.
    ServiceRecord& record() const { return *_record; }
    void note(std::string call) const { _record->calls.push_back(std::move(call)); }

private:
    std::shared_ptr<ServiceRecord> _record;
};

class RecordingAnalytics : public Recording<Analytics> {
public:
    using Recording::Recording;

    bool isSupported() const override { return true; }
    // The key and the transport setting are left out of the line.
    void start(const Session& session) override { note("analytics.start " + session.appVersion); }
    void setUserId(const std::string& id) override { note("analytics.setUserId " + id); }

private:
    void report(Event event, const std::string& name, const Parameters& parameters) override
    {
        const char* operation = event == Event::Plain        ? "logEvent"
                                : event == Event::TimedStart ? "startTimedEvent"
                                                             : "endTimedEvent";
        std::string call = fmt::format("analytics.{} {}", operation, name);
        // A std::map yields its keys in sorted order, so the line does not depend on how the
        // caller listed them: difficulty=1 and Outcome=Win come out as " Outcome=Win
        // difficulty=1", capitals first.
        for (const auto& [key, value] : parameters)
            call += fmt::format(" {}={}", key, value);
        note(std::move(call));
    }
};

class RecordingSharing : public Recording<SocialSharing> {
public:
    using Recording::Recording;

    bool isSupported() const override { return true; }
    bool offersFacebook() const override { return true; }
    bool canTweet() const override { return true; }
    bool isLoggedInToFacebook() const override { return _loggedIn; }
    void setUpFacebook(const std::string&) override { note("sharing.setUpFacebook"); }
    void reportInstallToFacebook() override { note("sharing.reportInstallToFacebook"); }

    void logInToFacebook(const std::string& permissions, const Owner&, const Outcome& outcome) override
    {
        note("sharing.logInToFacebook " + permissions);
        // Set before the callback, which may ask isLoggedInToFacebook at once. A refused login
        // also ends an earlier accepted one.
        _loggedIn = record().acceptsLogins;
        outcome(_loggedIn);
    }
    void postPhotoToFacebook(const std::string& caption, const Bitmap& picture) override
    {
        record().sharedPicture = picture;
        note("sharing.postPhotoToFacebook " + caption);
    }
    void showTweetSheet(const std::string& text, const Bitmap& picture) override
    {
        record().sharedPicture = picture;
        note("sharing.showTweetSheet " + text);
    }

private:
    bool _loggedIn = false;
};

class RecordingRating : public Recording<StoreRating> {
public:
    using Recording::Recording;

    bool isSupported() const override { return true; }
    void resetConditions() override { note("rating.resetConditions"); }

    void show(const Dialog& dialog, const Owner& owner, const std::function<void(Choice)>& answered) override
    {
        note("rating.show " + dialog.title);
        // Stored, not called, so that the choice can be made later. A second dialog replaces the
        // answer of the first.
        record().answerRatingDialog = owner.guard(answered);
    }
};

class RecordingSilentSwitch : public Recording<SilentSwitch> {
public:
    using Recording::Recording;

    void obey() override { note("silentSwitch.obey"); }
};

class RecordingGamePlatform : public Recording<GamePlatform> {
public:
    using Recording::Recording;

    bool isSupported() const override { return true; }
    bool isAuthenticated() const override { return _authenticated; }
    PlatformPlayer localPlayer() const override { return named(record().player); }
    std::string localPlayerSecret() const override { return "the secret of " + record().player; }
    void showAchievements() override { note("gamePlatform.showAchievements"); }
    void reportAchievement(const std::string& identifier) override
    {
        note("gamePlatform.reportAchievement " + identifier);
    }

    void authenticate(const Owner&, const std::function<void(bool)>& done) override
    {
        note("gamePlatform.authenticate");
        _authenticated = record().acceptsLogins;
        done(_authenticated);
    }

    void loadFriends(const Owner&,
                     const std::function<void(const std::vector<PlatformPlayer>&)>& done) override
    {
        note("gamePlatform.loadFriends");
        std::vector<PlatformPlayer> friends;
        for (const std::string& name : record().friends)
            friends.push_back(named(name));
        done(friends);
    }

private:
    // The name "ana" gives the id "G:ana" and the alias "ana".
    static PlatformPlayer named(const std::string& name) { return {"G:" + name, name}; }

    bool _authenticated = false;
};

}  // namespace

DeviceServices recordingServices(const std::shared_ptr<ServiceRecord>& record)
{
    // The initialisers go by position, so they must follow the order of the fields in
    // DeviceServices.
    return {std::make_shared<RecordingAnalytics>(record), std::make_shared<RecordingSharing>(record),
            std::make_shared<RecordingRating>(record), std::make_shared<RecordingSilentSwitch>(record),
            std::make_shared<RecordingGamePlatform>(record)};
}

}  // namespace zorvanek
