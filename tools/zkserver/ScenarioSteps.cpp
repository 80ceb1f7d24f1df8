/*
 * Hands timed steps to the server's After queue, bound to one connection number.
 */
#include "ScenarioSteps.h"

#include <utility>

void ScenarioLog(FZkServer& Server, const std::string& Line)
{
    if (Server.Log)
        Server.Log(Line);
}

DWORD ValueAt(const std::vector<FSendValue>& Values, size_t At)
{
    return At < Values.size() ? Values[At].Number : 0;
}

void ScheduleSteps(FZkServer& Server, int Client, const std::vector<FClientStep>& Steps)
{
    // Copies the function pointer and client number, because the step list may be gone when the
    // timer fires.
    for (const FClientStep& Step : Steps)
        Server.After(Step.After, [Client, Run = Step.Run](FZkServer& S) { Run(S, Client); });
}

void ScheduleAfterMapLoad(FZkServer& Server, std::vector<FClientStep> Steps)
{
    Server.OnRequest(ESendSlot::MapLoadDone,
                     [Steps = std::move(Steps)](FZkServer& S, int Client, const std::vector<FSendValue>&)
                     {
                         // The role is checked when the report arrives, not again before each step
                         // runs.
                         if (S.RoleOf(Client))
                             ScheduleSteps(S, Client, Steps);
                     });
}
