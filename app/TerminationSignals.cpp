#include "app/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

// What the handler may touch: plain flags and the pipe's writing end.
volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t pipeToWaiter = -1;

struct sigaction previous[std::size(kSignals)];


// Only async-signal-safe work: a flag and a write that never blocks (the pipe does not).
void OnTerminationSignal(int)
{
    const int savedErrno = errno;
    requested = 1;
    if (pipeToWaiter >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = write(pipeToWaiter, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> wake) : wake_(std::move(wake))
{
    requested = 0;
    if (pipe2(pipe_, O_CLOEXEC) != 0) return;
    fcntl(pipe_[1], F_SETFL, O_NONBLOCK);
    pipeToWaiter = pipe_[1];
    waiter_ = std::thread([this] { Wait(); });
    struct sigaction action{};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (pipe_[1] < 0) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
    pipeToWaiter = -1;
    close(pipe_[1]);  // the waiter reads the end of the pipe and returns
    waiter_.join();
    close(pipe_[0]);
}

bool TerminationSignals::Requested()
{
    return requested != 0;
}

void TerminationSignals::Wait()
{
    for (;;) {
        char byte = 0;
        const ssize_t count = read(pipe_[0], &byte, 1);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        if (wake_) wake_();
    }
}
