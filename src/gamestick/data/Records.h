#pragma once

#include <cstdint>
#include <string>

// The records that answer the console extension's calls. The native side makes them and puts them, or
// vectors of them, into the result slot; the game's side makes only failure records of its own.

namespace qel {

struct AchievementItem {
    std::int32_t id = 0;
    std::string name;
    std::string description;
    std::string type;
    std::string fileName;
    std::string fileURL;
    bool completed = false;
    std::int32_t xpValue = 0;
};

struct LeaderboardItem {
    std::int32_t avatarID = 0;
    std::string name;
    std::int32_t score = 0;
    std::int32_t position = 0;
};

struct DownloadSuccess {
    std::string url;
    std::string destination;
};

struct DownloadProgress {
    std::string url;
    std::int32_t progress = 0;
};

struct DatabaseFailedRequest {
    std::string requestType;
    std::string message;
};

struct DownloadFailed {
    std::string url;
    std::string message;
};

/// A failure of which nothing more is known.
struct EmptyRecord {};

} // namespace qel
