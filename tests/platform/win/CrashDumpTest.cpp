// A fatal signal writes the named dump file and ends the program with 1.
#include "TestEnv.h"
#include "WinCrashDump.h"

#include <csignal>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace
{
void CrashWith(int Signal)
{
    appSetCrashDumpFile(TEXT("minidump-test.dmp"));
    std::raise(Signal);
}

// An unmapped address other than null, so the undefined-behaviour checks of
// the sanitizer build leave the fault to the signal.
volatile uintptr_t BadAddress = 16;
void CrashOnABadPointer()
{
    appSetCrashDumpFile(TEXT("minidump-test.dmp"));
    *reinterpret_cast<volatile int*>(BadAddress) = 1;
}
} // namespace

// The dying child is forked (gtest's "fast" style), so it writes the dump
// into this program's working folder, where the parent reads it.
using CrashDumpTest = ::testing::Test;

TEST_F(CrashDumpTest, EachFatalSignalWritesTheDumpAndEndsWithOne)
{
    const std::pair<int, const char*> Signals[] = {
        {SIGABRT, "(SIGABRT)"}, {SIGFPE, "(SIGFPE)"}, {SIGILL, "(SIGILL)"}, {SIGBUS, "(SIGBUS)"}};
    for (auto [Signal, Name] : Signals)
    {
        std::remove("minidump-test.dmp");
        EXPECT_EXIT(CrashWith(Signal), ::testing::ExitedWithCode(1), "") << Name;
        std::string Dump = ZkTest::ReadFile("minidump-test.dmp");
        EXPECT_NE(Dump.find(Name), std::string::npos) << Dump;
        EXPECT_NE(Dump.find("Backtrace:\n"), std::string::npos) << Name;
    }
}

TEST_F(CrashDumpTest, ASegmentationFaultNamesTheFaultingAddress)
{
    std::remove("minidump-test.dmp");
    EXPECT_EXIT(CrashOnABadPointer(), ::testing::ExitedWithCode(1), "");
    std::string Dump = ZkTest::ReadFile("minidump-test.dmp");
    EXPECT_NE(Dump.find("Signal: 11 (SIGSEGV)\nAddress: 0x10\n"), std::string::npos) << Dump;
    // The frames name their modules, the handler's own first.
    EXPECT_NE(Dump.find("libCore.so("), std::string::npos) << Dump;
}

// A pipe nobody reads stands for whatever the handler may wait on (a lock the
// interrupted thread holds): the crash still ends the program with 1.
TEST_F(CrashDumpTest, AHandlerThatCannotFinishTheDumpStillEndsWithOne)
{
    std::remove("minidump-test.dmp");
    ASSERT_EQ(mkfifo("minidump-test.dmp", 0600), 0);
    EXPECT_EXIT(CrashWith(SIGSEGV), ::testing::ExitedWithCode(1), "");
    std::remove("minidump-test.dmp");
}

TEST_F(CrashDumpTest, AnErrorTheProgramCaughtCanBeDumpedToo)
{
    appSetCrashDumpFile(nullptr);
    EXPECT_FALSE(appWriteCrashDump(TEXT("nothing named")));
    appSetCrashDumpFile(TEXT("minidump-caught.dmp"));
    ASSERT_TRUE(appWriteCrashDump(TEXT("Unknown exception")));
    std::string Dump = ZkTest::ReadFile("minidump-caught.dmp");
    EXPECT_NE(Dump.find("Reason: Unknown exception\nBacktrace:\n"), std::string::npos);
    appSetCrashDumpFile(nullptr);
}
