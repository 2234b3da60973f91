#include "framework/apis/local/LocalAchievements.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/host/Timer.h"
#include "platform/storage/LocalStore.h"

#include <cmath>

namespace qel {

namespace {

constexpr double ANSWER_DELAY_MS = 10;

bool isProgress(const amf::Value& value) {
    return value.number() && std::isfinite(*value.number());
}

} // namespace

Signal<bool>& LocalAchievements::loadAchievements() {
    LocalStore& store = LocalStore::open(_name);
    for (const AchievementData& achievement : achievementsList)
        if (const amf::Value* stored = store.find(achievement.id); stored && !isProgress(*stored))
            store.setAside(concat("the progress of ", achievement.id, " is not a number"));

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
    answerLater([this, name = achievement->name] { onSubmitAchievement.dispatch(name); });
    return onSubmitAchievement;
}

void LocalAchievements::answerLater(std::function<void()> answer) {
    // Several answers can be due at once, so there is no one timer to hold.
    Timer::detached(ANSWER_DELAY_MS, _lifetime.guard(std::move(answer)));
}

} // namespace qel
