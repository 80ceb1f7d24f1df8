/*
 * Writes a crash report from a signal handler or on request, both through OpenDump, WriteText and
 * WriteBacktrace. appSetCrashDumpFile must run first: it converts the path ahead of time, because
 * the handler should not allocate, and installs the handlers with the first usable name. On a
 * fatal signal the handler arms a timer, writes the signal and address, then attempts the riskier
 * backtrace and ends the process.
 */
#include "WinCrashDump.h"
#include "CoreString.h"

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <ucontext.h>
#include <unistd.h>

namespace
{
const int FatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// Filled before any signal can use it; the handler only reads it.
char DumpPath[4096] = {};
// The handler's own stack, so that a crash by stack overflow still has room to write its dump.
alignas(16) char AltStack[64 * 1024];
bool Installed = false;

// Writing without allocation, so the signal handler may use it.
void WriteText(int Fd, const char* Text)
{
    size_t Len = std::strlen(Text);
    while (Len > 0)
    {
        ssize_t Done = write(Fd, Text, Len);
        if (Done <= 0)
            return;
        Text += Done;
        Len -= static_cast<size_t>(Done);
    }
}

void WriteHex(int Fd, uintptr_t Value)
{
    // Room for "0x", two digits a byte and the end zero: 19 bytes for an 8-byte value. Digits are
    // filled in from the end backwards.
    char Buffer[2 + 2 * sizeof(Value) + 1];
    char* P = Buffer + sizeof(Buffer) - 1;
    *P = 0;
    // Testing after the first digit makes 0 come out as "0x0" and not as a bare "0x".
    do
    {
        *--P = "0123456789abcdef"[Value & 15];
        Value >>= 4;
    } while (Value);
    *--P = 'x';
    *--P = '0';
    WriteText(Fd, P);
}

void WriteDecimal(int Fd, int Value)
{
    char Buffer[16];
    char* P = Buffer + sizeof(Buffer) - 1;
    *P = 0;
    // Negated as unsigned, because the smallest int has no positive counterpart: -2147483648 gives
    // 2147483648 here, where a signed negation would overflow.
    unsigned U = Value < 0 ? 0u - static_cast<unsigned>(Value) : static_cast<unsigned>(Value);
    do
    {
        *--P = static_cast<char>('0' + U % 10);
        U /= 10;
    } while (U);
    if (Value < 0)
        *--P = '-';
    WriteText(Fd, P);
}

const char* SignalName(int Signal)
{
    switch (Signal)
    {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGBUS:
        return "SIGBUS";
    default:
        return "signal";
    }
}

int OpenDump()
{
    // An empty path is how dumps are switched off: the handlers stay installed but get -1 and
    // write nothing. O_TRUNC makes each dump replace the one before.
    return DumpPath[0] ? open(DumpPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
}

void WriteBacktrace(int Fd)
{
    WriteText(Fd, "Backtrace:\n");
    void* Frames[64];
    int Count = backtrace(Frames, 64);
    backtrace_symbols_fd(Frames, Count, Fd);
}

// The backtrace can wait forever on a lock the interrupted thread holds (the
// sanitizer's allocator, the loader's); the dump's first lines are written by
// then, so a few seconds on the program ends as a crash should.
constexpr unsigned BacktraceSeconds = 5;

void OnWatchdog(int)
{
    _exit(1);
}

void ArmWatchdog()
{
    struct sigaction Action
    {
    };
    Action.sa_handler = &OnWatchdog;
    sigemptyset(&Action.sa_mask);
    sigaction(SIGALRM, &Action, nullptr);
    alarm(BacktraceSeconds);
}

void OnFatalSignal(int Signal, siginfo_t* Info, void* Context)
{
    ArmWatchdog();
    int Fd = OpenDump();
    if (Fd >= 0)
    {
        WriteText(Fd, "Crash dump\nSignal: ");
        WriteDecimal(Fd, Signal);
        WriteText(Fd, " (");
        WriteText(Fd, SignalName(Signal));
        WriteText(Fd, ")\nAddress: ");
        WriteHex(Fd, reinterpret_cast<uintptr_t>(Info ? Info->si_addr : nullptr));
#if defined(__x86_64__)
        if (Context)
        {
            WriteText(Fd, "\nInstruction: ");
            WriteHex(Fd,
                     static_cast<uintptr_t>(static_cast<ucontext_t*>(Context)->uc_mcontext.gregs[REG_RIP]));
        }
#else
        (void)Context;
#endif
        WriteText(Fd, "\n");
        WriteBacktrace(Fd);
        close(Fd);
    }
    // _exit skips exit handlers and static destructors, which could hang or fault again in a
    // broken process.
    _exit(1);
}

void InstallHandlers()
{
    if (Installed)
        return;
    // Handlers are installed once; naming another file later only changes DumpPath.
    Installed = true;
    // The first backtrace loads what it needs; done here, not in a handler.
    void* Warm[1];
    backtrace(Warm, 1);
    stack_t Stack{};
    Stack.ss_sp = AltStack;
    Stack.ss_size = sizeof(AltStack);
    sigaltstack(&Stack, nullptr);
    struct sigaction Action
    {
    };
    Action.sa_sigaction = &OnFatalSignal;
    // SA_SIGINFO supplies the address and context, and SA_ONSTACK selects AltStack. SA_RESETHAND
    // restores the default action on entry, so the same signal raised again does not re-enter the
    // handler.
    Action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&Action.sa_mask);
    for (int Signal : FatalSignals)
        sigaction(Signal, &Action, nullptr);
}
} // namespace

void appSetCrashDumpFile(const TCHAR* Filename)
{
    std::string Path = appToUtf8(Filename ? Filename : TEXT(""));
    // A path that leaves no room for its end zero counts as no name, so the longest one kept is
    // 4095 bytes.
    if (Path.size() >= sizeof(DumpPath))
        Path.clear();
    std::memcpy(DumpPath, Path.c_str(), Path.size() + 1);
    if (!Path.empty())
        InstallHandlers();
}

UBOOL appWriteCrashDump(const TCHAR* Reason)
{
    int Fd = OpenDump();
    if (Fd < 0)
        return 0;
    WriteText(Fd, "Crash dump\nReason: ");
    // This conversion builds a string, so the function is for ordinary code, not for a signal
    // handler.
    WriteText(Fd, appToUtf8(Reason ? Reason : TEXT("")).c_str());
    WriteText(Fd, "\n");
    WriteBacktrace(Fd);
    close(Fd);
    return 1;
}
