/*
 * Keeps the list of achievements and indexes it by id and by name; the two requests throw unless a
 * service overrides them.
 */
#include "framework/apis/AbstractAchievements.h"

#include "platform/core/Error.h"

namespace qel {

void AbstractAchievements::addAchievement(const std::string& name, const std::string& id) {
    // The address stays good because a deque does not move its elements when it grows at the end.
    AchievementData& achievement = achievementsList.emplace_back(AchievementData{.id = id, .name = name});
    // A repeated id or name leads to the latest entry.
    achievementsIDsLookup[id] = &achievement;
    achievementsNamesLookup[name] = &achievement;
}

AchievementData* AbstractAchievements::getByName(std::string_view name) const {
    const auto found = achievementsNamesLookup.find(name);
    return found == achievementsNamesLookup.end() ? nullptr : found->second;
}

Signal<bool>& AbstractAchievements::loadAchievements() {
    throw Error("[AbstractAchievements.loadAchievements] Abstract implementation");
}

Signal<const std::string&>& AbstractAchievements::submitAchievement(std::string_view, double) {
    throw Error("[AbstractAchievements.submitAchievement] Abstract implementation");
}

} // namespace qel
