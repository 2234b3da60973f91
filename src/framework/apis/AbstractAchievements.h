#pragma once

#include "framework/apis/data/AchievementData.h"
#include "platform/core/Signal.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace qel {

/// The base of a service that keeps the progress of achievements. Its requests answer a signal, which is
/// dispatched later, never inside the call.
class AbstractAchievements {
public:
    using Lookup = std::map<std::string, AchievementData*, std::less<>>;

    virtual ~AbstractAchievements() = default;

    /// Whether the service has a collection screen of its own, and a notice of its own for an unlock.
    bool useAPICollection = false;
    bool useAPIPopup = false;

    /// In the order added. The lookups point into it.
    std::deque<AchievementData> achievementsList;
    Lookup achievementsIDsLookup;
    Lookup achievementsNamesLookup;

    Signal<bool> onLoadAchievements;
    Signal<const std::string&> onSubmitAchievement;
    Signal<> onOpenCollection;
    Signal<> onCloseCollection;

    void addAchievement(const std::string& name, const std::string& id = {});

    /// Null for an unknown name.
    AchievementData* getByName(std::string_view name) const;

    virtual Signal<bool>& loadAchievements();
    virtual Signal<const std::string&>& submitAchievement(std::string_view name = "", double progress = 1);
    virtual void showCollection() {}
};

} // namespace qel
