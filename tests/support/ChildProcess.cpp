/*
 * Runs a program through posix_spawn and follows it until its exit status has been collected.
 * Waiting, polling and destruction all go through Reap, which alone calls waitpid and then sets
 * bEnded and Result together. The deadline is fixed at construction, so successive waits share one
 * time budget instead of each getting a new one.
 */
#include "ChildProcess.h"

#include "TestEnv.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace ZkTest
{
namespace
{
// How often a wait looks again at the process and the file it waits for.
constexpr useconds_t PollMicroseconds = 10000;

// An exit code is at most 255, so the 1000 keeps signals apart from it: exit(3) gives 3, SIGKILL
// (9) gives 1009.
int ShellResult(int Status)
{
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : 1000 + WTERMSIG(Status);
}
} // namespace

double RealSeconds()
{
    timespec Now;
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return Now.tv_sec + Now.tv_nsec / 1e9;
}

// The file actions run in the child in the order they are added: the folder changes first, so a
// relative Output is created inside Folder. Standard error is then a duplicate of standard output,
// and both share one file position.
FChildProcess::FChildProcess(const std::string& Folder, const std::string& Program,
                             const std::vector<std::string>& Args, double Seconds, const std::string& Output)
    : Deadline(RealSeconds() + Seconds)
{
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    if (!Folder.empty())
        posix_spawn_file_actions_addchdir_np(&Actions, Folder.c_str());
    const char* OutputFile = Output.empty() ? "/dev/null" : Output.c_str();
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, OutputFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&Actions, STDOUT_FILENO, STDERR_FILENO);

    // The array holds pointers into the caller's strings, which outlive the spawn call, and must
    // end with a null pointer.
    std::vector<char*> Argv{const_cast<char*>(Program.c_str())};
    for (const std::string& Arg : Args)
        Argv.push_back(const_cast<char*>(Arg.c_str()));
    Argv.push_back(nullptr);
    if (posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv.data(), environ) != 0)
    {
        // Marked as ended, a failed start is never waited for or signalled, and Wait returns the
        // initial Result, 127.
        Pid = -1;
        bEnded = true;
    }
    posix_spawn_file_actions_destroy(&Actions);
}

FChildProcess::~FChildProcess()
{
    if (Running())
    {
        Signal(SIGKILL);
        Reap(true);
    }
}

// Returns true once the status is collected, and repeated calls keep the first result. With bBlock
// false it returns at once while the child still runs.
bool FChildProcess::Reap(bool bBlock)
{
    if (bEnded)
        return true;
    int Status = 0;
    if (waitpid(Pid, &Status, bBlock ? 0 : WNOHANG) != Pid)
        return false;
    bEnded = true;
    Result = ShellResult(Status);
    return true;
}

bool FChildProcess::Running()
{
    return !Reap(false);
}

int FChildProcess::Wait()
{
    while (Running() && RealSeconds() < Deadline)
        usleep(PollMicroseconds);
    if (Running())
        Signal(SIGKILL);
    Reap(true);
    return Result;
}

// Running out of time only returns false here; the kill is left to Wait or the destructor.
bool FChildProcess::WaitForText(const std::string& File, const std::string& Text)
{
    for (;;)
    {
        // Looked at once more after the end: the last lines come just before it.
        const bool bGoesOn = Running() && RealSeconds() < Deadline;
        if (ReadFile(File).find(Text) != std::string::npos)
            return true;
        if (!bGoesOn)
            return false;
        usleep(PollMicroseconds);
    }
}

void FChildProcess::Signal(int Number)
{
    // After the child is reaped its id may belong to another process, and after a failed start Pid
    // is -1, which kill takes as every process it may signal.
    if (!bEnded)
        kill(Pid, Number);
}

int RunProcess(const std::string& Folder, const std::string& Program, const std::vector<std::string>& Args,
               double Seconds, const std::string& Output)
{
    return FChildProcess(Folder, Program, Args, Seconds, Output).Wait();
}
} // namespace ZkTest
