/*
 * Sends named operations to a native extension and routes its status events to the callbacks of
 * the one call in flight. The public operations pack their arguments for `request` or `download`,
 * which differ in the failure record they make when `send` returns false. Later `onStatus` sorts
 * the answer by its code, and `makeCallback` runs the matching callback. An event carries only the
 * code, while the payload waits in the context's result slot until `finishCall` clears it.
 */
#include "gamestick/GameStickNE.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace qel {

namespace {

// The name of one of these operations is also the status code of its success.
constexpr const char* ACHIEVEMENTS_GET_ALL = "achievementsGetAll";
constexpr const char* ACHIEVEMENTS_SET_COMPLETE = "achievementsSetComplete";
constexpr const char* ANALYTICS_GAME_EVENT = "analyticsGameEvent";
constexpr const char* GAME_STATE_LOAD = "gameStateLoad";
constexpr const char* GAME_STATE_SAVE = "gameStateSave";
constexpr const char* LEADERBOARD_GET_NEAREST = "leaderboardGetNearest";
constexpr const char* LEADERBOARD_GET_RANGE = "leaderboardGetRange";
constexpr const char* LEADERBOARD_GET_TOP_50 = "leaderboardGetTop50";
constexpr const char* LEADERBOARD_SAVE_SCORE = "leaderboardSaveScore";
constexpr const char* DATABASE_REQUEST_FAILED = "databaseRequestFailed";

// Both downloads are answered by the shared codes that follow, not by their own names.
constexpr const char* DOWNLOAD_PACKAGE = "downloadPackage";
constexpr const char* DOWNLOAD_RESOURCE = "downloadResource";
constexpr const char* DOWNLOAD_FAILED = "downloadFailed";
constexpr const char* DOWNLOAD_PROGRESS = "downloadProgress";
constexpr const char* DOWNLOAD_SUCCESS = "downloadSuccess";

constexpr const char* ERROR_DATABASE = "errorDatabase";
constexpr const char* ERROR_DOWNLOAD = "errorDownload";
constexpr const char* ERROR_OTHER = "errorOther";

constexpr const char* NOT_SENT = "Call failed to send";
constexpr const char* NATIVE_ERROR = "Call failed due to error";

// `code` is a `std::string`, so each comparison is by text and not by pointer.
bool isOneOf(const std::string& code, auto... codes) {
    return ((code == codes) || ...);
}

} // namespace

GameStickNE::GameStickNE() : _context(ExtensionContext::create(CONTEXT_ID)) {
    // The object stays usable without a context: `send` then returns false and the call ends in
    // its failure callback.
    if (!_context)
        return;
    // Connected before `init`, so that a status raised during it is not lost. The listener holds
    // `this`, so the object must keep its address.
    _onStatus = _context->status.add([this](const std::string& code) { onStatus(code); });
    _context->call("init");
}

void GameStickNE::achievementsGetAll(Callback success, Callback failed) {
    request(ACHIEVEMENTS_GET_ALL, {}, {std::move(success), std::move(failed)});
}

void GameStickNE::achievementsSetComplete(const std::string& achievementID, Callback success,
                                          Callback failed) {
    request(ACHIEVEMENTS_SET_COMPLETE, {achievementID}, {std::move(success), std::move(failed)});
}

void GameStickNE::analyticsGameEvent(EventData& data, Callback success, Callback failed) {
    std::vector<std::string> keys;
    // Walks the map in key order, so `keys` is sorted. By the time the map is passed on it holds
    // only texts: an int 5 has become "5".
    for (auto& [key, value] : data) {
        keys.push_back(key);
        value = std::visit([](const auto& held) { return concat(held); }, value);
    }
    request(ANALYTICS_GAME_EVENT, {keys, data}, {std::move(success), std::move(failed)});
}

void GameStickNE::gameStateLoad(Callback success, Callback failed) {
    request(GAME_STATE_LOAD, {}, {std::move(success), std::move(failed)});
}

void GameStickNE::gameStateSave(const Bytes& state, Callback success, Callback failed) {
    request(GAME_STATE_SAVE, {state}, {std::move(success), std::move(failed)});
}

void GameStickNE::leaderboardGetNearest(std::int32_t range, bool sortAscending, Callback success,
                                        Callback failed) {
    // `std::any` keeps the exact type, so the receiver has to ask for `std::int32_t` and `bool`. A
    // cast to some other integer type would fail.
    request(LEADERBOARD_GET_NEAREST, {range, sortAscending}, {std::move(success), std::move(failed)});
}

void GameStickNE::leaderboardGetRange(std::int32_t from, std::int32_t to, Callback success, Callback failed) {
    request(LEADERBOARD_GET_RANGE, {from, to}, {std::move(success), std::move(failed)});
}

void GameStickNE::leaderboardGetTop50(Callback success, Callback failed) {
    request(LEADERBOARD_GET_TOP_50, {}, {std::move(success), std::move(failed)});
}

void GameStickNE::leaderboardSaveScore(std::int32_t score, Callback success, Callback failed) {
    request(LEADERBOARD_SAVE_SCORE, {score}, {std::move(success), std::move(failed)});
}

void GameStickNE::downloadPackage(const std::string& url, Callback success, Callback failed,
                                  Callback progress) {
    download(DOWNLOAD_PACKAGE, url, {std::move(success), std::move(failed), std::move(progress)});
}

void GameStickNE::downloadResource(const std::string& url, Callback success, Callback failed,
                                   Callback progress) {
    download(DOWNLOAD_RESOURCE, url, {std::move(success), std::move(failed), std::move(progress)});
}

void GameStickNE::request(const char* operation, const std::vector<std::any>& arguments,
                          Callbacks callbacks) {
    // `callbacks` has been moved from by now, so the failure callback is read from `_callbacks`.
    // It runs before the public method returns.
    if (!send(operation, arguments, std::move(callbacks)))
        makeCallback(_callbacks.failed, DatabaseFailedRequest{operation, NOT_SENT});
}

void GameStickNE::download(const char* operation, const std::string& url, Callbacks callbacks) {
    // The record names the URL, where that of `request` names the operation.
    if (!send(operation, {url}, std::move(callbacks)))
        makeCallback(_callbacks.failed, DownloadFailed{url, NOT_SENT});
}

bool GameStickNE::send(const char* operation, const std::vector<std::any>& arguments, Callbacks callbacks) {
    // Thrown before anything is stored, so the call in flight keeps its callbacks.
    if (_isMakingCall)
        throw Error("Can't make 2 or more calls to the GameStick API at once");
    _callbacks = std::move(callbacks);
    // Set before the native call, so that an answer raised inside it finds the call already
    // registered.
    _isMakingCall = true;
    return _context && _context->call(operation, arguments);
}

void GameStickNE::onStatus(const std::string& code) {
    // The codes fall into successes with a result, successes without one, failures with a record
    // from the native side, and progress, which keeps the call open so that more events can
    // follow. For the three error codes the failure record is made here. Any other code changes
    // nothing, and the call stays in flight.
    if (isOneOf(code, ACHIEVEMENTS_GET_ALL, GAME_STATE_LOAD, LEADERBOARD_GET_NEAREST, LEADERBOARD_GET_RANGE,
                LEADERBOARD_GET_TOP_50, DOWNLOAD_SUCCESS))
        makeCallback(_callbacks.success, _context->result);
    else if (isOneOf(code, ACHIEVEMENTS_SET_COMPLETE, ANALYTICS_GAME_EVENT, GAME_STATE_SAVE,
                     LEADERBOARD_SAVE_SCORE))
        makeCallback(_callbacks.success);
    else if (isOneOf(code, DATABASE_REQUEST_FAILED, DOWNLOAD_FAILED))
        makeCallback(_callbacks.failed, _context->result);
    else if (code == DOWNLOAD_PROGRESS)
        makeCallback(_callbacks.progress, _context->result, false);
    else if (code == ERROR_DATABASE)
        onError(DatabaseFailedRequest{"unknown", NATIVE_ERROR});
    else if (code == ERROR_DOWNLOAD)
        onError(DownloadFailed{"unknown", NATIVE_ERROR});
    else if (code == ERROR_OTHER)
        onError(EmptyRecord{});
}

void GameStickNE::onError(std::any failure) {
    // Leaves the call open, as closing it would drop the failure callback needed next. While a
    // call is in flight the handler therefore can't start another, because `send` would throw. The
    // handler belongs to no single call and is kept when one ends.
    makeCallback(errorHandler, _context->result, false);
    makeCallback(_callbacks.failed, std::move(failure));
}

// The callback and the data are copies, because closing the call drops the originals.
void GameStickNE::makeCallback(Callback callback, std::any data, bool resetNow) {
    // Done even when the callback is empty, since a call made without one would otherwise block
    // all later calls.
    if (resetNow)
        finishCall();
    if (callback)
        callback(data);
}

void GameStickNE::finishCall() {
    // An old result left in the slot could be handed on with a later answer that brings none of
    // its own.
    if (_context)
        _context->result.reset();
    // Also lets go of whatever the callbacks had captured.
    _callbacks = {};
    _isMakingCall = false;
}

} // namespace qel
