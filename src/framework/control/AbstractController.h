#pragma once

#include <vector>

namespace qel {

class AbstractControlFeature;

/// A set of control features. A game derives its control set from it and holds the features as members.
class AbstractController {
public:
    AbstractController(const AbstractController&) = delete;
    AbstractController& operator=(const AbstractController&) = delete;

    /// Ends the frame, after every reader: clears the change flags. Times are in seconds.
    void reset(double timeDiff, double time);

    /// While false, keys are not passed on and every reset puts the features back to rest.
    bool enabled = true;

protected:
    AbstractController() = default;
    ~AbstractController() = default;

    void setFeatures(std::vector<AbstractControlFeature*> features);

private:
    std::vector<AbstractControlFeature*> _features;
};

} // namespace qel
