#include "Game/UI/SignIn/SignIn.h"

#include "BuildSettings.h"
#include "Game/BackendConnect/EntityManager.h"
#include "Game/UI/SignIn/UsernameCreationScreen.h"
#include "Game/UI/SignIn/WelcomeBackScreen.h"
#include "Platform/SaveStore.h"
#include "Platform/SecureRandom.h"

namespace zorvanek {
namespace {

constexpr const char* ID_KEY = "sOnlineID";
constexpr const char* NICKNAME_KEY = "sOnlineNickname";
constexpr const char* SECRET_KEY = "sOnlineSecret";

std::string storedOrNewRandom(SaveStore& save, const char* key)
{
    std::string value = save.getText(key).value_or("");
    if (value.empty()) {
        value = secureRandomHex();
        save.set(key, value);
    }
    return value;
}

/// The whole identity that the save held when this copy last read it, if it held one.
std::optional<OnlineConnection::Login> heldIdentity(const SaveStore& save)
{
    const std::string id = save.getText(ID_KEY).value_or("");
    const std::string nickname = save.getText(NICKNAME_KEY).value_or("");
    const std::string secret = save.getText(SECRET_KEY).value_or("");
    if (id.empty() || nickname.empty() || secret.empty())
        return std::nullopt;
    return OnlineConnection::Login{.identity = {id, nickname}, .secret = secret};
}

/// The identity of this installation: the one that the save holds now, or else a new one, written under the
/// save's lock only where the save holds none, so that two copies that sign in at once become one player.
/// Where the save cannot be written now, the one that it held when this copy read it, which no copy
/// replaces, so that a lock kept for ever or a broken save keeps no returning player out; else nothing.
std::optional<OnlineConnection::Login> claimIdentity(SaveStore& save, const std::string& nickname)
{
    std::optional<OnlineConnection::Login> login;
    const bool written = save.update([&](SaveStore& now) {
        const bool held = !now.getText(ID_KEY).value_or("").empty();
        const std::string name = held ? now.getText(NICKNAME_KEY).value_or(nickname) : nickname;
        now.set(NICKNAME_KEY, name);
        login = OnlineConnection::Login{.identity = {storedOrNewRandom(now, ID_KEY), name},
                                        .secret = storedOrNewRandom(now, SECRET_KEY)};
    });
    return written ? login : heldIdentity(save);
}

std::string onlineIdOf(const PlatformPlayer& player)
{
    constexpr std::size_t PLATFORM_PREFIX = 2;
    return player.id.substr(std::min(PLATFORM_PREFIX, player.id.size()));
}

OnlineConnection::Login testLogin(const char* name, const char* secret)
{
    return {.identity = {name, name}, .secret = secret};
}

}  // namespace

SignIn::SignIn(Node& screens, Environment& environment, OnlineHooks hooks)
    : _screens(screens),
      _environment(environment),
      _platform(*environment.services.gamePlatform),
      _hooks(std::move(hooks))
{
    // Two copies that each made an identity must not save a mix of the two.
    _environment.save.keepTogether({ID_KEY, NICKNAME_KEY, SECRET_KEY});
    connectOnceFound();
}

SignIn::~SignIn()
{
    entityManager = nullptr;
}

void SignIn::connectOnceFound()
{
    const std::optional<std::string>& url = _environment.backend.url();
    if (!url)
        return;
    _connection = std::make_unique<OnlineConnection>(_environment.http, *url, _environment.save, _hooks,
                                                     [this](const std::string& message) {
                                                         if (!_environment.inFront)
                                                             _notifier.show(message);
                                                     });
    if (_waitingLogin)
        backendLogin(*std::exchange(_waitingLogin, std::nullopt));
    else
        becomeKnown();
}

void SignIn::becomeKnown()
{
    if (std::exchange(_backendKnown, true))
        return;
    const std::string url = _environment.backend.url().value();
    for (const auto& then : std::exchange(_waitingForBackend, {}))
        then(url);
}

void SignIn::whenBackendKnown(const Owner& owner, std::function<void(const std::string& url)> then)
{
    auto guarded = owner.guard(std::move(then));
    if (_backendKnown)
        guarded(_environment.backend.url().value());
    else
        _waitingForBackend.emplace_back(std::move(guarded));
}

void SignIn::update(std::chrono::milliseconds elapsed)
{
    if (_unclaimedNickname)
        loginAsThisInstallation(*_unclaimedNickname);
    if (!_connection)
        connectOnceFound();
    if (_connection)
        _connection->update(elapsed);
}

bool SignIn::finish(std::chrono::milliseconds limit)
{
    return !_connection || _connection->finish(limit);
}

void SignIn::start()
{
    if (isIOS()) {
        setupGameCenter();
    } else if (isKindle()) {
        backendLogin(testLogin(settings::KINDLE_PLAYER, settings::KINDLE_SECRET));
    } else if (StageMetrics::device == StageMetrics::PC) {
        OnlineConnection::Login login = testLogin(settings::DESKTOP_PLAYER, settings::DESKTOP_SECRET);
        for (const char* name : settings::DESKTOP_FRIENDS)
            login.friends.push_back({name, name, /*hasZorvanek=*/true});
        backendLogin(std::move(login));
    } else {
        greetOrAskForNickname();
    }
}

bool SignIn::readyForOnlinePlay()
{
    if (isIOS() && !_platform.isAuthenticated()) {
        setupGameCenter();
        return false;
    }
    return entityManager && entityManager->currentPlayer();
}

void SignIn::greetOrAskForNickname()
{
    const Action close = [this] { _window.dispose(); };
    if (const std::optional<std::string> nickname = _environment.save.getText(NICKNAME_KEY)) {
        _window = _screens.add<WelcomeBackScreen>(*nickname, close);
        loginAsThisInstallation(*nickname);
    } else {
        _window = _screens.add<UsernameCreationScreen>(std::bind_front(&SignIn::saveOnlineInfo, this), close);
    }
}

void SignIn::saveOnlineInfo(const std::string& nickname)
{
    loginAsThisInstallation(nickname);
}

void SignIn::loginAsThisInstallation(const std::string& nickname)
{
    std::optional<OnlineConnection::Login> login = claimIdentity(_environment.save, nickname);
    // An identity that is not in the save could be replaced by another copy's: it waits for the save.
    _unclaimedNickname = login ? std::nullopt : std::optional(nickname);
    if (login)
        backendLogin(std::move(*login));
}

void SignIn::backendLogin(OnlineConnection::Login login)
{
    if (!_connection) {
        _waitingLogin = std::move(login);  // the latest, as a login replaces the one before
        return;
    }
    if (isIOS() || isAndroid())
        _environment.services.analytics->setUserId(login.identity.nickname);
    // The address can come long after the player asked for online play, and the answer to that must wait
    // for this login, or the player would be turned away while it is under way. A later login that
    // replaces this one answers in its place.
    std::function<void()> answered;
    if (!_backendKnown)
        answered = [this] { becomeKnown(); };
    _connection->backendLogin(std::move(login), std::move(answered));
    entityManager = _connection->entityManager();
}

void SignIn::setupGameCenter()
{
    if (!_platform.isSupported())
        return;
    _platform.authenticate(*this, [this](bool authenticated) {
        if (!authenticated)
            return;
        loadFriendsThen([this] {
            const PlatformPlayer player = _platform.localPlayer();
            backendLogin(
                {{onlineIdOf(player), player.alias}, _platform.localPlayerSecret(), _platformFriends});
        });
    });
}

void SignIn::reloadGameCenterFriends()
{
    if (!_platform.isSupported())
        return;
    loadFriendsThen([this] {
        if (entityManager)
            entityManager->reloadPlayerFriends(_platformFriends);
    });
}

void SignIn::loadFriendsThen(const std::function<void()>& next)
{
    _platform.loadFriends(*this, [this, next](const std::vector<PlatformPlayer>& friends) {
        if (!friends.empty())
            _platformFriends.clear();
        for (const PlatformPlayer& player : friends)
            _platformFriends.push_back({onlineIdOf(player), player.alias});
        next();
    });
}

void SignIn::openGameCenter()
{
    if (StageMetrics::device == StageMetrics::PC || !_platform.isSupported())
        return;
    if (_platform.isAuthenticated())
        _platform.showAchievements();
    else
        setupGameCenter();
}

}  // namespace zorvanek
