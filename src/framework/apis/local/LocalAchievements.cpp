/*
 * Loading opens the store, sets it aside while faultIn finds something wrong, and only then copies
 * its numbers into the achievements. Submitting changes the achievement first, then the store,
 * then shows the popup if one is due. Both answer through answerLater, so a caller can still
 * listen to the returned signal before it is dispatched.
 */
#include "framework/apis/local/LocalAchievements.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/host/Timer.h"
#include "platform/storage/LocalStore.h"

#include <optional>

namespace qel {

namespace {

constexpr double ANSWER_DELAY_MS = 10;

bool isProgress(const amf::Value& value) {
    // Both bounds count as valid; NaN fails the comparisons.
    return value.number() && *value.number() >= 0 && *value.number() <= 1;
}

} // namespace

std::optional<std::string> LocalAchievements::faultIn(const LocalStore& store) const {
    for (const amf::Members* members : {&store.properties().sealed, &store.properties().dynamic}) {
        for (const auto& [id, progress] : *members) {
            // The lookup must already be full, or a good store would be refused for holding an
            // unknown id.
            if (!achievementsIDsLookup.contains(id))
                return concat("it holds ", id, ", which is not an achievement");
            if (!isProgress(progress))
                return concat("the progress of ", id, " is not a number from 0 to 1");
        }
    }
    return std::nullopt;
}

Signal<bool>& LocalAchievements::loadAchievements() {
    LocalStore& store = LocalStore::open(_name);
    // Each setting aside goes back a generation, until the store is empty.
    while (const auto fault = faultIn(store))
        store.setAside(*fault);

    // The check above makes number() certain to hold a value. An achievement with nothing stored
    // keeps the progress it had.
    for (AchievementData& achievement : achievementsList)
        if (const amf::Value* stored = store.find(achievement.id))
            achievement.progress = *stored->number();
    store.flush();

    answerLater([this] { onLoadAchievements.dispatch(true); });
    return onLoadAchievements;
}

Signal<const std::string&>& LocalAchievements::submitAchievement(std::string_view name, double progress) {
    AchievementData* achievement = getByName(name);
    if (!achievement)
        throw Error(concat("[LocalAchievements.submitAchievement] No achievement is named ", name));
    achievement->progress = progress;

    LocalStore& store = LocalStore::open(_name);
    store.set(achievement->id, progress);
    store.flush();

    if (!useAPIPopup && progress >= 1 && popup)
        popup->display(achievement->name);
    // The name is copied, since the caller's view may be gone when the timer fires.
    answerLater([this, name = achievement->name] { onSubmitAchievement.dispatch(name); });
    return onSubmitAchievement;
}

void LocalAchievements::answerLater(std::function<void()> answer) {
    // Several answers can be due at once, so there is no one timer to hold.
    Timer::detached(ANSWER_DELAY_MS, _lifetime.guard(std::move(answer)));
}

} // namespace qel
