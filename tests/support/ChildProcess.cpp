/*
 * Forks a child that runs one function and turns its ending into a number. The constructor returns
 * in the parent alone, since the child leaves by `_exit`. Later questions go through `collect`,
 * which keeps the first status it reaps, so they can be repeated in any order.
 */
#include "support/ChildProcess.h"

#include "platform/core/Require.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qel::test {

ChildProcess::ChildProcess(const std::function<void()>& work) {
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    _id = fork();
    require(_id >= 0, "Cannot start a process");
    if (_id > 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    // Without the destructors: the test's temporary folders are the parent's to remove.
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

ChildProcess::~ChildProcess() {
    stop(SIGKILL);
}

bool ChildProcess::isRunning() {
    collect(WNOHANG);
    return !_status;
}

int ChildProcess::wait() {
    collect(0);
    return _status.value();
}

int ChildProcess::stop(int signal) {
    // A child already reaped gets no signal, as its number may belong to another process by then.
    if (isRunning())
        kill(_id, signal);
    return wait();
}

// An exit code of 1 is kept as 1, an end by SIGKILL as -9.
void ChildProcess::collect(int options) {
    if (int status = 0; !_status && TEMP_FAILURE_RETRY(waitpid(_id, &status, options)) == _id)
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void inAnEarlierRun(const std::function<void()>& run) {
    const int status = ChildProcess(run).wait();
    require(status == EXIT_SUCCESS, "The earlier run ended with status ", status);
}

} // namespace qel::test
