// The autopilot's "society" step group: after the friends' road the player
// uses the society pages, one call every second and a half: the trace
// teleport to a friend, to the enemy, to a role by name and to the
// destination block written into the trace area (each box answered like
// every other); the blacklist saved; the activity page's rule, an error
// text and a button; the achievement page's condition check and mission
// links; the guide's open lessons read back from their file; the twelve
// animals' page with the MQ words; the guild page's invite check and
// convening, the alliance's donations and warehouse page, and the slot
// machine's page; then the walker called to the player's side, paid in gold
// leaf; the walker invited to become a fated one, and once the server's
// list holds it, invited again; a bet on one of the twelve animals and a
// slot of the alliance warehouse picked, each read back.
#include "Autopilot.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GuildPageRecords.h"
#include "game/hooks/SocietyPageRecords.h"

#include <cstring>
#include <string>

namespace
{
constexpr DOUBLE CallSeconds = 1.5;
const TCHAR* const FriendName = TEXT("趙靈兒");
const TCHAR* const WalkerName = TEXT("柳青風");
constexpr INT WalkerID = 2001;
constexpr INT ShootingGame = 9; // the sample activity
constexpr INT Achievement = 1;  // the sample achievement
constexpr INT GuideNode = 1;    // a node of the guide's mission links
const TCHAR* const AchievementPage = TEXT("ZKGUI.VORN_Achievement");
const TCHAR* const RuleBoxPage = TEXT("ZKGUI.XQ_ListBoxMsg");
constexpr INT BetAnimal = 3;
constexpr INT WarehouseSlot = 5;

enum ETraceKind
{
    TRACE_Friend = 1,
    TRACE_Enemy = 2,
    TRACE_Destination = 3,
    TRACE_ByName = 4,
    TRACE_CallToSide = 13,
};

DWORD GoldLeaf(UZK_GUIController& GUI)
{
    FGUINativeGameState S;
    GUI.CallNative(TEXT("GetZkGameState"), S);
    return S.GoldLeaf;
}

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
        FAutopilot::Say(FString(TEXT("traces the friend ")) + FriendName);
        return Trace(GUI, TRACE_Friend, FriendName);
    case 1:
        FAutopilot::Say(FString(TEXT("traces the enemy ")) + WalkerName);
        return Trace(GUI, TRACE_Enemy, WalkerName);
    case 2:
        FAutopilot::Say(FString(TEXT("traces ")) + WalkerName + TEXT(" by name"));
        return Trace(GUI, TRACE_ByName, WalkerName);
    case 3:
        // The destination page writes the block it picked (the first
        // destination of its list) into the trace area.
        FAutopilot::Say(TEXT("traces to the first destination of the list"));
        std::memset(GUI.TraceArea.Destination, 0, sizeof(GUI.TraceArea.Destination));
        GUI.TraceArea.Destination[0] = 1;
        return Trace(GUI, TRACE_Destination, TEXT(""));
    case 4:
        FAutopilot::Say(TEXT("saves the blacklist"));
        Call(GUI, TEXT("SaveBlackList"));
        return;
    case 5:
    {
        FAutopilot::Say(FString::Printf(TEXT("reads the rule of activity %d"), ShootingGame));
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
        FAutopilot::Say(TEXT("presses the activity page's first button"));
        Call(GUI, TEXT("ActivityAttack"), 1);
        Call(GUI, TEXT("ActivityErrorMessage"), 1);
        return;
    case 7:
        FAutopilot::Say(FString::Printf(
            TEXT("checks achievement %d again: its conditions %s"), Achievement,
            Call(GUI, TEXT("DoubleCheckAchieveCond"), Achievement) ? TEXT("hold") : TEXT("do not hold yet")));
        return;
    case 8:
    {
        FGUINativeMissionLink Link;
        Link.NodeID = GuideNode;
        Link.SFlag = 1;
        GUI.CallNative(TEXT("FindMissionIdxBySFlag"), Link);
        FAutopilot::Say(
            FString::Printf(TEXT("looks up the mission of guide node %d: %d"), GuideNode, Link.ReturnValue));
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
        FAutopilot::Say(FString(TEXT("reads back the open lessons: ")) +
                        (Offered.ReturnValue.Len() ? Offered.ReturnValue : FString(TEXT("none"))));
        return;
    }
    case 10:
    {
        FGUINativeTwelveAnimals Animals;
        GUI.CallNative(TEXT("GetTwelveAnimals"), Animals);
        FAutopilot::Say(
            FString::Printf(
                TEXT("opens the twelve animals: %s, target %d, bet %d on %d, %d rounds, next in %d; "
                     "%d MQ words"),
                Animals.bValid ? TEXT("open") : TEXT("closed"), Animals.Target, Animals.Jetton,
                Animals.OpenJetton, Animals.Times, Animals.NextOpenTime, Animals.MQWordCount) +
            (Animals.FirstMQWord.Len() ? FString(TEXT(", the first ")) + Animals.FirstMQWord : FString()));
        return;
    }
    case 11:
    {
        FGUINativeGuildInvite Invite;
        Invite.RoleID = WalkerID;
        GUI.CallNative(TEXT("GetGuildInvite"), Invite);
        FAutopilot::Say(FString::Printf(TEXT("guild page: %s invite %s; last invited by %d"),
                                        Invite.bCanInvite ? TEXT("may") : TEXT("may not"), WalkerName,
                                        Invite.Inviter));
        return;
    }
    case 12:
    {
        FAutopilot::Say(TEXT("issues a guild convening order"));
        Call(GUI, TEXT("UseGuildSOS"));
        FGUINativeGuildConvening Convening;
        Convening.ConvenerID = WalkerID;
        GUI.CallNative(TEXT("GetGuildConvening"), Convening);
        FAutopilot::Say(
            FString::Printf(TEXT("guild page: %d convening orders, the last convener %d, %s's order %d (%s)"),
                            Convening.Orders, Convening.Convener, WalkerName, Convening.OrderIndex,
                            Convening.bCanGo ? TEXT("may go") : TEXT("may not go")));
        return;
    }
    case 13:
    {
        FGUINativeAllyDonation Donation;
        GUI.CallNative(TEXT("GetAllyDonation"), Donation);
        FAutopilot::Say(Donation.bInAlly
                            ? FString::Printf(TEXT("alliance donations: the guild %d/%d/%d, own %d/%d/%d"),
                                              Donation.GuildSum[0], Donation.GuildSum[1],
                                              Donation.GuildSum[2], Donation.Own[0], Donation.Own[1],
                                              Donation.Own[2])
                            : FString(TEXT("alliance donations: not in an alliance")));
        FGUINativeAllyWarehouse House;
        GUI.CallNative(TEXT("GetAllyWarehouse"), House);
        FAutopilot::Say(FString::Printf(
            TEXT("alliance warehouse: %s, money %d of %d, %d items in %d slots (stack %d), "
                 "slot 0 item %d, moving %d from %d, taking out %d; right %s, chair %s, "
                 "leader %d"),
            House.bCanOpen ? TEXT("may open") : TEXT("may not open"), House.NowMoney, House.MaxMoney,
            House.ItemNum, House.MaxSlot, House.MaxStack, House.SlotItemID, House.MovingItemID,
            House.MovingIndex, House.TakeOutIndex, House.bHasRight ? TEXT("yes") : TEXT("no"),
            House.bChair ? TEXT("yes") : TEXT("no"), House.Leader));
        return;
    }
    case 14:
    {
        FGUINativeSlotMachine Slot;
        Slot.PrizeNo = 1;
        GUI.CallNative(TEXT("GetSlotMachine"), Slot);
        FAutopilot::Say(FString::Printf(
            TEXT("slot machine: status %d, %d coins, %d in, stake %d, %d dish changes (kind %d), "
                 "drawn %d, %d auto rolls %s (pace %d%s), award %d, double x%d %d-%d h; "
                 "prize 1 at dish %d, top prize item %d%s"),
            Slot.Status, Slot.Coins, Slot.InsertCoins, Slot.Stakes, Slot.ChangeDish, Slot.ChangeDishKind,
            Slot.DrawItemIndex, Slot.AutoRollNum, Slot.bAutoRoll ? TEXT("on") : TEXT("off"), Slot.AutoCDType,
            Slot.bBreakAutoRoll ? TEXT(", stopping") : TEXT(""), Slot.AwardID, Slot.DoubleRate,
            Slot.DoubleStartHour, Slot.DoubleEndHour, Slot.TrophyIndex, Slot.TopPrizeItem,
            Slot.bNewItem ? TEXT(" (new)") : TEXT("")));
        return;
    }
    case 15:
        // No pager in the bag: the call is paid in gold leaf, its question
        // answered yes.
        FAutopilot::Say(FString(TEXT("calls ")) + WalkerName +
                        FString::Printf(TEXT(" to its side; gold-leaf balance %d"), GoldLeaf(GUI)));
        return Trace(GUI, TRACE_CallToSide, WalkerName);
    case 16:
        FAutopilot::Say(FString::Printf(TEXT("gold-leaf balance after the call: %d"), GoldLeaf(GUI)));
        return;
    case 17:
    case 18:
        FAutopilot::Say(FString(TEXT("invites ")) + WalkerName + TEXT(" to become a fated one"));
        Call(GUI, TEXT("AddNewFate"), WalkerID);
        return;
    case 19:
    {
        FAutopilot::Say(FString::Printf(TEXT("bets on animal %d of the twelve"), BetAnimal));
        Call(GUI, TEXT("BetTwelveAnimals"), BetAnimal);
        FGUINativeTwelveAnimals Animals;
        GUI.CallNative(TEXT("GetTwelveAnimals"), Animals);
        FAutopilot::Say(FString::Printf(TEXT("twelve animals: the bet is on %d"), Animals.Jetton));
        return;
    }
    case 20:
    {
        FAutopilot::Say(FString::Printf(TEXT("picks slot %d of the alliance warehouse"), WarehouseSlot));
        Call(GUI, TEXT("PickAllyWarehouseSlot"), WarehouseSlot);
        FGUINativeAllyWarehouse House;
        GUI.CallNative(TEXT("GetAllyWarehouse"), House);
        FAutopilot::Say(
            FString::Printf(TEXT("alliance warehouse: the picked slot is %d"), House.MovingIndex));
        return;
    }
    default:
        return;
    }
}
constexpr INT SocietyCalls = 21;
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
