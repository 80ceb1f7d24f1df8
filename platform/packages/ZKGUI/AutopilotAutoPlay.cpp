// The autopilot's "autoplay" step group: the player opens the automatic
// play's page as a player would, fills its settings record (the hunting
// square's half-width, the attack art as attack skill 1, the fighting HP
// rule at half HP with the bag medicine's amount, equipment upkeep paid
// with money, the bag cleared by selling when fewer than 30 slots are
// free), hands it over and switches automatic play on; the skill
// shop's teacher data is unscrambled once on the way, as its pages do. Then
// it looks on for AutoPlaySeconds and switches it off.
#include "Autopilot.h"
#include "AutopilotSight.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "data/SimulatorCondition.h"
#include "game/hooks/GUIEventRecords.h"

#include <algorithm>

namespace
{
using namespace ZkAutopilot;

// What the page shows of the automatic play, as its own lines.
void Show(const FString& Text)
{
    FPlayLog::Get().Line(FString(TEXT("automatic play: ")) + Text);
}

// The page's settings: the sample attack art, and the sample HP medicine's
// effect amount (the largest amount the fighting rule may use).
constexpr WORD AttackArt = 201;
constexpr WORD MedicineAmount = 300;
constexpr FLOAT HalfWidth = 400.f;
constexpr BYTE HalfHP = 50;
constexpr BYTE PayWithMoney = 1;
constexpr BYTE WeaponsOnly = 1;
constexpr BYTE MinFreeSlots = 30;

const TCHAR* StateName(INT State)
{
    static const TCHAR* const Names[] = {TEXT("Off"),        TEXT("Hunt"),   TEXT("Rest"),
                                         TEXT("Rescan"),     TEXT("ZenSit"), TEXT("Travel"),
                                         TEXT("HandleExit"), TEXT("Exit"),   TEXT("InCity")};
    return State >= 0 && State < static_cast<INT>(std::size(Names)) ? Names[State] : TEXT("?");
}

// The record as the page leaves it: everything not set here stays off.
void FillCondition(SimulatorCondition& C)
{
    C.HalfWidth = HalfWidth;
    C.bAttack = 1;
    C.Attack1_8[0] = AttackArt;
    C.FightHP[0] = SimDrugRule{1, HalfHP, MedicineAmount};
    C.bUpkeep = 1;
    C.UpkeepPayment = PayWithMoney;
    C.UpkeepChoice = WeaponsOnly;
    C.bClearBySlots = 1;
    C.MinFreeSlots = MinFreeSlots;
    C.bSellInstead = 1;
}

FGUINativeSimState SimState(UZK_GUIController& GUI)
{
    FGUINativeSimState S;
    GUI.CallNative(TEXT("GetSimState"), S);
    return S;
}
} // namespace

void FAutopilot::BeginAutoPlay()
{
    if (Settings.AutoPlaySeconds <= 0.f)
        return NextGroup();
    AutoPlayUntil = 0.0;
    AutoPlaySeen = FGUINativeSimState();
    AutoPlayFought.clear();
    AutoPlayDeathTold.clear();
    Step = STEP_AutoPlay;
}

void FAutopilot::AutoPlay(UZK_GUIController& GUI)
{
    if (AutoPlayUntil == 0.0)
        return SwitchAutoPlayOn(GUI);
    WatchAutoPlay(GUI);
    if (appSeconds() < AutoPlayUntil)
        return;
    FGUINativeSimOn Off;
    GUI.CallNative(TEXT("SetSimOn"), Off);
    Say(TEXT("switches automatic play off"));
    WatchAutoPlay(GUI);
    NextGroup();
}

void FAutopilot::SwitchAutoPlayOn(UZK_GUIController& GUI)
{
    FGUINativeRetBool Unscrambled;
    GUI.CallNative(TEXT("XorTeacherData"), Unscrambled);
    FGUINativeSimCondition Record;
    GUI.CallNative(TEXT("GetSimCondition"), Record);
    if (!Record.ReturnValue)
    {
        Say(TEXT("the automatic play's page has no settings"));
        return NextGroup();
    }
    FillCondition(*Record.ReturnValue);
    FGUINativeRetBool Handed;
    GUI.CallNative(TEXT("SetSimCondition"), Handed);
    FGUINativeSimOn On;
    On.bOn = 1;
    GUI.CallNative(TEXT("SetSimOn"), On);
    Say(FString::Printf(TEXT("switches automatic play on for %g seconds: half-width %g, attack art %d, HP "
                             "drug at %d%% up to %d, upkeep with money, the bag sold below %d free slots%s"),
                        Settings.AutoPlaySeconds, HalfWidth, AttackArt, HalfHP, MedicineAmount, MinFreeSlots,
                        On.ReturnValue ? TEXT("") : TEXT("; it stays off")));
    AutoPlayUntil = appSeconds() + Settings.AutoPlaySeconds;
    // The first state shows before the game's next frame moves it on.
    WatchAutoPlay(GUI);
}

// Each change the page would show, once.
void FAutopilot::WatchAutoPlay(UZK_GUIController& GUI)
{
    const FGUINativeSimState Now = SimState(GUI);
    if (Now.State != AutoPlaySeen.State)
        Show(StateName(Now.State));
    if (Now.TargetID && Now.TargetID != AutoPlaySeen.TargetID)
        Show(FString::Printf(TEXT("walks to NPC %d"), Now.TargetID));
    if (Now.EngagedID && Now.EngagedID != AutoPlaySeen.EngagedID)
        Show(FString::Printf(TEXT("fights NPC %d"), Now.EngagedID));
    if (Now.HP != AutoPlaySeen.HP || Now.MaxHP != AutoPlaySeen.MaxHP)
        Show(FString::Printf(TEXT("HP %d/%d"), Now.HP, Now.MaxHP));
    for (const INT ID : {Now.TargetID, Now.EngagedID})
        if (ID && std::find(AutoPlayFought.begin(), AutoPlayFought.end(), ID) == AutoPlayFought.end())
        {
            AutoPlayFought.push_back(ID);
            AutoPlayDeathTold.push_back(false);
        }
    AutoPlaySeen = Now;
    WatchAutoPlayDeaths(GUI);
}

// A monster it fought that the game shows dead.
void FAutopilot::WatchAutoPlayDeaths(UZK_GUIController& GUI)
{
    FindShownNpc(GUI,
                 [this](const FGUINativeGamePawn& Role)
                 {
                     const auto Found = std::find(AutoPlayFought.begin(), AutoPlayFought.end(), Role.ID);
                     const size_t At = static_cast<size_t>(Found - AutoPlayFought.begin());
                     if (Found != AutoPlayFought.end() && Role.bDead && !AutoPlayDeathTold[At])
                     {
                         AutoPlayDeathTold[At] = true;
                         Show(FString::Printf(TEXT("NPC %d dies"), Role.ID));
                     }
                     return false;
                 });
}
