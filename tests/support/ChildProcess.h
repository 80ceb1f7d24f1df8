// A program that a test starts as a process of its own (the client, the
// installation writer), with a time limit on its whole run: once the limit
// has passed it is killed, whatever the test waits for, and it never
// outlives the object, so a failed check leaves nothing running.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace ZkTest
{
// Real seconds: the test clock does not move by itself.
double RealSeconds();

class FChildProcess
{
public:
    // Starts Program (a path, taken from Folder when relative) with Args in
    // Folder (the test's own folder when empty). Its standard output and
    // error go to the file Output, or nowhere when it is empty.
    FChildProcess(const std::string& Folder, const std::string& Program, const std::vector<std::string>& Args,
                  double Seconds, const std::string& Output = "");
    ~FChildProcess();
    FChildProcess(const FChildProcess&) = delete;
    FChildProcess& operator=(const FChildProcess&) = delete;

    // Whether it started and has not ended yet.
    bool Running();
    // Waits for the end (or kills it when its time is up): the exit code as
    // the shell reports it (-1 is 255), or 1000 + the signal that ended it;
    // 127 when the program could not be started.
    int Wait();
    // Waits until the file holds Text; false when the process ended or its
    // time ran out first.
    bool WaitForText(const std::string& File, const std::string& Text);
    void Signal(int Number);

private:
    bool Reap(bool bBlock);

    pid_t Pid = -1;
    bool bEnded = false;
    int Result = 127;
    double Deadline = 0.0;
};

// Runs the program to its end within Seconds: FChildProcess::Wait's result.
int RunProcess(const std::string& Folder, const std::string& Program, const std::vector<std::string>& Args,
               double Seconds, const std::string& Output = "");
} // namespace ZkTest
