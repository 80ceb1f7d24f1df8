// Two forms of one piece of work timed in turn in every iteration of one
// run, so that the load of the shared machine weighs on both alike. The
// iteration's time (manual time) is the first form's; Report gives both
// means in milliseconds (real time, and the first's processor time), their
// ratio (first / second) and the ratio aimed at. A benchmark with an aim of its own in place of a second form
// reports its mean against that aim.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <time.h>

namespace ZkBench
{
// Real seconds of the monotonic clock, or of the thread's processor time.
inline double Seconds(clockid_t Clock = CLOCK_MONOTONIC)
{
    timespec Now;
    clock_gettime(Clock, &Now);
    return double(Now.tv_sec) + double(Now.tv_nsec) * 1e-9;
}

class FBenchPair
{
public:
    explicit FBenchPair(benchmark::State& InState) : State(InState) {}

    template <class TFirst, class TSecond> void Run(TFirst&& First, TSecond&& Second)
    {
        const double C0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
        const double T0 = Seconds();
        First();
        const double T1 = Seconds();
        const double C1 = Seconds(CLOCK_THREAD_CPUTIME_ID);
        Second();
        const double T2 = Seconds();
        FirstTotal += T1 - T0;
        FirstProcessor += C1 - C0;
        SecondTotal += T2 - T1;
        State.SetIterationTime(T1 - T0);
    }
    // Aim: the largest ratio first / second that meets the task (none when
    // 0).
    void Report(const std::string& FirstName, const std::string& SecondName, double Aim = 0)
    {
        const double Runs = static_cast<double>(State.iterations());
        if (Runs <= 0 || SecondTotal <= 0)
            return;
        State.counters[FirstName + "_ms"] = FirstTotal / Runs * 1e3;
        // The first form's processor time: what the machine's load adds to
        // the real time is not in it.
        State.counters[FirstName + "_cpu_ms"] = FirstProcessor / Runs * 1e3;
        State.counters[SecondName + "_ms"] = SecondTotal / Runs * 1e3;
        State.counters["ratio"] = FirstTotal / SecondTotal;
        if (Aim > 0)
            State.counters["aim"] = Aim;
    }

    // The same with an aim of the first form's own, in milliseconds (the
    // second is what it replaced).
    void ReportAimMs(const std::string& FirstName, const std::string& SecondName, double AimMs)
    {
        Report(FirstName, SecondName);
        State.counters["aim_ms"] = AimMs;
    }

private:
    benchmark::State& State;
    double FirstTotal = 0, FirstProcessor = 0, SecondTotal = 0;
};

// A 32-bit FNV-1a hash of a picture's bytes (exact as a counter), so that
// two builds' runs can be seen to draw the same picture.
template <class TBytes> double PictureHash(const TBytes& Bytes)
{
    unsigned Hash = 2166136261u;
    for (const unsigned char B : Bytes)
        Hash = (Hash ^ B) * 16777619u;
    return static_cast<double>(Hash);
}

// A mean time against an aim in milliseconds, as a pair's counters.
inline void ReportAgainstAim(benchmark::State& State, double TotalSeconds, double AimMs)
{
    const double Runs = static_cast<double>(State.iterations());
    if (Runs <= 0)
        return;
    State.counters["ms"] = TotalSeconds / Runs * 1e3;
    State.counters["aim_ms"] = AimMs;
    State.counters["ratio"] = TotalSeconds / Runs * 1e3 / AimMs;
}
} // namespace ZkBench
