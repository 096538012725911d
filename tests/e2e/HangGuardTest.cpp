// The driver's guard against code that hangs: a test waiting for the code to take an event
// ends, after the wait limit, with a message that names the event and what the user did.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kit/Keys.h"
#include "tests/support/DrivenSession.h"

namespace {

using namespace std::chrono_literals;

// Takes the first event it is given, then loops for ever without asking for another.
int HangsAfterTheFirstEvent(kit::HeadlessBackend& backend)
{
    backend.WaitInput();
    for (;;) std::this_thread::sleep_for(10ms);
}

TEST(HangGuard, AWaitThatOutlastsItsLimitEndsTheTestSayingWhatItWaitedFor)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            DrivenSession session(HangsAfterTheFirstEvent);
            session.SetWaitLimit(300ms);
            session.Type("q");
        },
        testing::ExitedWithCode(1),
        "waited 0.3 s for the driven code to take the key 0x1071 while typing \"q\"; it neither asked for input "
        "again nor ended");
}

TEST(HangGuard, CodeThatTakesItsEventsInTimeIsLeftAlone)
{
    DrivenSession session([](kit::HeadlessBackend& backend) {
        for (int i = 0; i < 3; ++i) {
            backend.WaitInput();
            std::this_thread::sleep_for(100ms);
        }
        return 7;
    });
    session.SetWaitLimit(2s);
    session.Type("abc");
    EXPECT_EQ(session.Finish(), 7);
}

}  // namespace
