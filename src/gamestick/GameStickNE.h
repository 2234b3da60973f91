#pragma once

#include "gamestick/data/Records.h"
#include "platform/bridge/ExtensionContext.h"
#include "platform/core/Bytes.h"
#include "platform/core/Signal.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace qel {

/// The game's side of the console's services. Operations are called by name on the native side and
/// answered by status events; only one may be in flight, and a second throws `Error`. A call is closed
/// before its callback runs, so the callback may start the next. A call that cannot be sent, as when there
/// is no native side, fails at once.
class GameStickNE {
public:
    /// Takes one of the records of data/Records.h, a vector of them or bytes; empty if there is no result.
    using Callback = std::function<void(const std::any& result)>;
    using EventData = std::map<std::string, std::variant<std::string, int, double, bool>>;

    static constexpr const char* CONTEXT_ID = "com.kelvane.gamestickne";

    GameStickNE();
    GameStickNE(const GameStickNE&) = delete;
    GameStickNE& operator=(const GameStickNE&) = delete;

    bool contextCreated() const { return _context != nullptr; }
    bool isLiveExtension() const { return true; }

    void achievementsGetAll(Callback success, Callback failed);
    void achievementsSetComplete(const std::string& achievementID, Callback success, Callback failed);

    /// Replaces every value of `data` by its text form.
    void analyticsGameEvent(EventData& data, Callback success, Callback failed);

    void gameStateLoad(Callback success, Callback failed);
    void gameStateSave(const Bytes& state, Callback success, Callback failed);

    void leaderboardGetNearest(std::int32_t range, bool sortAscending, Callback success, Callback failed);
    void leaderboardGetRange(std::int32_t from, std::int32_t to, Callback success, Callback failed);
    void leaderboardGetTop50(Callback success, Callback failed);
    void leaderboardSaveScore(std::int32_t score, Callback success, Callback failed);

    void downloadPackage(const std::string& url, Callback success, Callback failed, Callback progress = {});
    void downloadResource(const std::string& url, Callback success, Callback failed, Callback progress = {});

    /// Is given the native side's own account of an error, before the call's failure callback runs.
    Callback errorHandler;

private:
    struct Callbacks {
        Callback success;
        Callback failed;
        Callback progress;
    };

    void request(const char* operation, const std::vector<std::any>& arguments, Callbacks callbacks);
    void download(const char* operation, const std::string& url, Callbacks callbacks);
    bool send(const char* operation, const std::vector<std::any>& arguments, Callbacks callbacks);
    void onStatus(const std::string& code);
    void onError(std::any failure);
    void makeCallback(Callback callback, std::any data = {}, bool resetNow = true);
    void finishCall();

    std::unique_ptr<ExtensionContext> _context;
    Connection _onStatus;
    Callbacks _callbacks;
    bool _isMakingCall = false;
};

} // namespace qel
