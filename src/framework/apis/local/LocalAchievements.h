#pragma once

#include "framework/apis/AbstractAchievements.h"
#include "framework/apis/achievements/AchievementPopupClassic.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>

namespace qel {

class LocalStore;

/// Keeps progress in a local object store, one number under each achievement's id. Progress changes within
/// the call; the signal follows a moment later, as a remote service's would.
class LocalAchievements : public AbstractAchievements {
public:
    explicit LocalAchievements(std::string name = "achievementsData") : _name(std::move(name)) {}

    std::unique_ptr<AchievementPopupClassic> popup;

    /// A store that holds anything but a progress from 0 to 1 for each of some of the achievements is set
    /// aside. Add every achievement first.
    Signal<bool>& loadAchievements() override;

    /// Throws for a name that was not added.
    Signal<const std::string&>& submitAchievement(std::string_view name = "", double progress = 1) override;

private:
    /// What keeps the store from being this service's, if anything.
    std::optional<std::string> faultIn(const LocalStore& store) const;
    void answerLater(std::function<void()> answer);

    std::string _name;
    Lifetime _lifetime;
};

} // namespace qel
