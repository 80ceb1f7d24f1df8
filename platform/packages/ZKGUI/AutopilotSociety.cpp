// The autopilot's "society" step group: after the friends' road the player
// uses the society pages, one call every second and a half: the trace
// teleport to a friend, to the enemy, to a role by name and to the
// destination block written into the trace area (each box answered like
// every other); the blacklist saved; the activity page's rule, an error
// text and a button; the achievement page's condition check and mission
// links; the guide's open lessons read back from their file; the twelve
// animals' page with the MQ words.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/SocietyPageRecords.h"

#include <cstring>
#include <string>

namespace
{
void Say(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("autopilot: ")) + Text);
}

constexpr DOUBLE CallSeconds = 1.5;
const TCHAR* const FriendName = TEXT("趙靈兒");
const TCHAR* const WalkerName = TEXT("柳青風");
constexpr INT ShootingGame = 9; // the sample activity
constexpr INT Achievement = 1;  // the sample achievement
constexpr INT GuideNode = 1;    // a node of the guide's mission links
const TCHAR* const AchievementPage = TEXT("ZKGUI.VORN_Achievement");
const TCHAR* const RuleBoxPage = TEXT("ZKGUI.XQ_ListBoxMsg");

enum ETraceKind
{
    TRACE_Friend = 1,
    TRACE_Enemy = 2,
    TRACE_Destination = 3,
    TRACE_ByName = 4,
};

void Trace(UZK_GUIController& GUI, INT Kind, const TCHAR* Name)
{
    FGUINativeTrace Trace;
    Trace.Kind = Kind;
    Trace.Name = Name;
    GUI.CallNative(TEXT("TraceTeleport"), Trace);
}

INT Call(UZK_GUIController& GUI, const TCHAR* Native, INT Value = 0)
{
    FGUINativeSocietyCall P;
    P.Value = Value;
    GUI.CallNative(Native, P);
    return P.ReturnValue;
}

// The society calls in the order they are made.
void SocietyCall(UZK_GUIController& GUI, INT Step)
{
    switch (Step)
    {
    case 0:
        Say(FString(TEXT("traces the friend ")) + FriendName);
        return Trace(GUI, TRACE_Friend, FriendName);
    case 1:
        Say(FString(TEXT("traces the enemy ")) + WalkerName);
        return Trace(GUI, TRACE_Enemy, WalkerName);
    case 2:
        Say(FString(TEXT("traces ")) + WalkerName + TEXT(" by name"));
        return Trace(GUI, TRACE_ByName, WalkerName);
    case 3:
        // The destination page writes the block it picked (the first
        // destination of its list) into the trace area.
        Say(TEXT("traces to the first destination of the list"));
        std::memset(GUI.TraceArea.Destination, 0, sizeof(GUI.TraceArea.Destination));
        GUI.TraceArea.Destination[0] = 1;
        return Trace(GUI, TRACE_Destination, TEXT(""));
    case 4:
        Say(TEXT("saves the blacklist"));
        Call(GUI, TEXT("SaveBlackList"));
        return;
    case 5:
    {
        Say(FString::Printf(TEXT("reads the rule of activity %d"), ShootingGame));
        Call(GUI, TEXT("ShowActivityRule"), ShootingGame);
        // The game hands the rule's Big5 bytes over one a character; the
        // list box reads them back as Big5.
        const INT Page = GUI.FindPage(RuleBoxPage);
        if (Page < 0)
            return;
        std::string Bytes;
        for (const TCHAR C : GUI.Pages(Page).Param2.GetCharArray())
            if (C)
                Bytes.push_back(static_cast<char>(C & 0xFF));
        FPlayLog::Get().Line(
            FString(TEXT("activity rule: ")) +
            FPlayLog::Quoted(appBig5ToString(Bytes.c_str(), static_cast<INT>(Bytes.size()))));
        return;
    }
    case 6:
        Say(TEXT("presses the activity page's first button"));
        Call(GUI, TEXT("ActivityAttack"), 1);
        Call(GUI, TEXT("ActivityErrorMessage"), 1);
        return;
    case 7:
        Say(FString::Printf(
            TEXT("checks achievement %d again: its conditions %s"), Achievement,
            Call(GUI, TEXT("DoubleCheckAchieveCond"), Achievement) ? TEXT("hold") : TEXT("do not hold yet")));
        return;
    case 8:
    {
        FGUINativeMissionLink Link;
        Link.NodeID = GuideNode;
        Link.SFlag = 1;
        GUI.CallNative(TEXT("FindMissionIdxBySFlag"), Link);
        Say(FString::Printf(TEXT("looks up the mission of guide node %d: %d"), GuideNode, Link.ReturnValue));
        Link.Destination = 1;
        Link.CallerPage = AchievementPage;
        GUI.CallNative(TEXT("MissionLinkTransfer"), Link);
        return;
    }
    case 9:
    {
        Call(GUI, TEXT("TriggerNotClosedLessons"));
        FGUINativeOfferedLessons Offered;
        GUI.CallNative(TEXT("GetOfferedLessons"), Offered);
        Say(FString(TEXT("reads back the open lessons: ")) +
            (Offered.ReturnValue.Len() ? Offered.ReturnValue : FString(TEXT("none"))));
        return;
    }
    case 10:
    {
        FGUINativeTwelveAnimals Animals;
        GUI.CallNative(TEXT("GetTwelveAnimals"), Animals);
        Say(FString::Printf(
                TEXT("opens the twelve animals: %s, target %d, bet %d on %d, %d rounds, next in %d; "
                     "%d MQ words"),
                Animals.bValid ? TEXT("open") : TEXT("closed"), Animals.Target, Animals.Jetton,
                Animals.OpenJetton, Animals.Times, Animals.NextOpenTime, Animals.MQWordCount) +
            (Animals.FirstMQWord.Len() ? FString(TEXT(", the first ")) + Animals.FirstMQWord : FString()));
        return;
    }
    default:
        return;
    }
}
constexpr INT SocietyCalls = 11;
} // namespace

void FAutopilot::BeginSociety()
{
    SocietyStep = 0;
    SocietyAt = appSeconds() + CallSeconds;
    Step = STEP_Society;
}

void FAutopilot::Society(UZK_GUIController& GUI)
{
    if (appSeconds() < SocietyAt)
        return;
    if (SocietyStep >= SocietyCalls)
        return NextGroup();
    SocietyCall(GUI, SocietyStep++);
    SocietyAt = appSeconds() + CallSeconds;
}
