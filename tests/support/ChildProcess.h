#pragma once

#include <functional>
#include <optional>
#include <sys/types.h>

namespace qel::test {

/// A copy of this process that runs one function. It never outlives this object, or the test.
class ChildProcess {
public:
    /// The child's status is 0 unless `work` throws or fails an expectation.
    explicit ChildProcess(const std::function<void()>& work);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool isRunning();

    /// Answers the exit status, or minus the number of the signal that ended the child.
    int wait();
    /// Sends the signal and waits.
    int stop(int signal);

private:
    void collect(int options);

    pid_t _id;
    std::optional<int> _status;
};

/// A process can run the game only once. This plays an earlier run, before the test starts its own, and
/// throws `Error` if that fails.
void inAnEarlierRun(const std::function<void()>& run);

} // namespace qel::test
