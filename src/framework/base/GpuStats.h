#pragma once

#include "platform/core/Signal.h"
#include "platform/display/TextField.h"

namespace qel {

/// A line of text that tells how many frames ran in the last second.
class GpuStats : public TextField {
public:
    GpuStats();

private:
    void countFrame();

    double _countStart;
    int _frames = 0;
    Connection _frame;
};

} // namespace qel
