// Guard frames, assertions and the fatal-error device.
#include "TestEnv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace GuardTestLocal
{
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Raises the error in the innermost frame. guard and unguard bracket the body, and the frame's
// name joins the history while the exception passes through.
void Inner()
{
    guard(Inner);
    appErrorf(TEXT("Boom %i"), 7);
    unguard;
}

void Outer()
{
    guard(Outer);
    Inner();
    unguard;
}

void ThrowsRuntimeError()
{
    guard(ThrowsRuntimeError);
    throw std::runtime_error("bad state");
    unguard;
}

// Opens Depth + 1 nested frames and fails in the innermost. A negative depth returns without an
// error.
void Recurse(INT Depth)
{
    guard(Recurse);
    if (Depth > 0)
        Recurse(Depth - 1);
    else if (Depth == 0)
        appErrorf(TEXT("Deep"));
    unguard;
}

std::string History()
{
    return appToUtf8(GErrorHist);
}

// Every test starts as a fresh process would: no error recorded.
class GuardTest : public ::testing::Test
{
protected:
    // The flag and the history are globals that a failed check in one test leaves behind, so both
    // are cleared before the next one looks at them.
    void SetUp() override
    {
        GIsCriticalError = 0;
        GErrorHist[0] = 0;
    }
};

TEST_F(GuardTest, HistoryNamesEachFrameFromInnerToOuter)
{
    EXPECT_THROW(Outer(), FFatalError);
    // The message comes first, then one name for each frame as the exception unwinds, so the text
    // reads from the place of failure outwards.
    EXPECT_EQ(History(), "Boom 7 <- Inner <- Outer");
    EXPECT_TRUE(GIsCriticalError);
}

TEST_F(GuardTest, FatalErrorCarriesItsMessageAsUtf8)
{
    try
    {
        appErrorf(TEXT("Failed to load '%s'"), u"\u904a\u6232");
        FAIL() << "appErrorf returned";
    }
    catch (const FFatalError& E)
    {
        EXPECT_STREQ(E.what(), "Failed to load '\xe9\x81\x8a\xe6\x88\xb2'");
    }
}

TEST_F(GuardTest, FailedCheckNamesExpressionFileAndLine)
{
    // The check must stay on the line directly below this one. Anything put between them, even a
    // comment, makes the expected number wrong.
    const int Line = __LINE__ + 1;
    EXPECT_THROW(check(1 + 1 == 3), FFatalError);
    EXPECT_EQ(History(), std::string("Assertion failed: 1 + 1 == 3 [File:") + __FILE__ +
                             "] [Line: " + std::to_string(Line) + "]");
}

// verify is the form whose expression is the work itself (a call whose
// result is checked): it must run once, whether the check holds or not.
TEST_F(GuardTest, ChecksEvaluateTheirExpressionOnce)
{
    // Each form increments the counter as its own condition, so one skipped or evaluated twice
    // breaks the next comparison. The total of 3 needs checkSlow to be active in this build too.
    int Calls = 0;
    check(++Calls == 1);
    verify(++Calls == 2);
    checkSlow(++Calls == 3);
    EXPECT_EQ(Calls, 3);
    EXPECT_FALSE(GIsCriticalError);
    EXPECT_THROW(verify(++Calls == 0), FFatalError);
    EXPECT_EQ(Calls, 4);
}

TEST_F(GuardTest, ErrorWhileHandlingAnotherKeepsTheFirst)
{
    try
    {
        appErrorf(TEXT("First"));
    }
    catch (const FFatalError&)
    {
        // Raised inside the handler, while the first error is still being handled. It throws as
        // usual but doesn't touch the history, so the root cause stays readable.
        EXPECT_THROW(appErrorf(TEXT("Second")), FFatalError);
    }
    EXPECT_EQ(History(), "First");

    // Once nothing is being handled, a new error starts a new history.
    EXPECT_THROW(appErrorf(TEXT("Third")), FFatalError);
    EXPECT_EQ(History(), "Third");
}

TEST_F(GuardTest, RuntimeErrorPassingAFrameStartsTheHistory)
{
    // The exception keeps its own type on the way through the frame. With no error recorded yet,
    // its what() text opens the history.
    EXPECT_THROW(ThrowsRuntimeError(), std::runtime_error);
    EXPECT_EQ(History(), "bad state <- ThrowsRuntimeError");
}

TEST_F(GuardTest, HistoryStaysWithinItsBuffer)
{
    EXPECT_THROW(Recurse(1500), FFatalError);
    // 1501 frames at 11 characters each need over 16,000 characters, more than fits. The text is
    // cut one short of the array size, leaving room for the terminator.
    EXPECT_EQ(appStrlen(GErrorHist), static_cast<INT>(ARRAY_COUNT(GErrorHist)) - 1);
    EXPECT_THAT(History(), StartsWith("Deep <- Recurse <- Recurse"));
}

TEST_F(GuardTest, HandleErrorLogsMessageAndHistory)
{
    try
    {
        Outer();
    }
    catch (...)
    {
        // Called inside the handler, while the exception is still current.
        GError->HandleError();
    }
    // The log is shared by the whole program, so the test looks for the two lines within it
    // instead of comparing the file.
    const std::string Log = ZkTest::ReadFile(ZkTest::InstallRoot() + "/System/main.log");
    EXPECT_THAT(Log, HasSubstr("Critical: Boom 7\n"));
    EXPECT_THAT(Log, HasSubstr("Critical: History: Boom 7 <- Inner <- Outer\n"));
}
} // namespace GuardTestLocal
