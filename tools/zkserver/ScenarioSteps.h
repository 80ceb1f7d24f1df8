// What the step groups share: a log line when the server keeps a log, a
// request's number values, and steps timed for one connection (most of them
// counted from its map-load report).
#pragma once

#include "ZkServer.h"

#include <string>
#include <vector>

// Writes a line to the server's log, if it has one.
void ScenarioLog(FZkServer& Server, const std::string& Line);

// The number at that place of a request's values, or 0 past their end.
DWORD ValueAt(const std::vector<FSendValue>& Values, size_t At);

// A step for one connection, due some seconds after a moment.
struct FClientStep
{
    double After;
    void (*Run)(FZkServer& Server, int Client);
};

// Runs each step for Client, its seconds from now, in the order given.
void ScheduleSteps(FZkServer& Server, int Client, const std::vector<FClientStep>& Steps);

// Runs the steps for every connection that reports its map with a role,
// counted from that report; one without a role gets nothing.
void ScheduleAfterMapLoad(FZkServer& Server, std::vector<FClientStep> Steps);
