// How a trace request is paid: the teleport cards (or, for a call to one's
// side, the pagers) of both item states, else the gold leaf of the price
// table; the question that asks the player, with the party members a
// party teleport cannot reach; and the refusals when neither suffices.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "GameEngine.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "roles/RoleWorld.h"
#include "society/SocietyNotices.h"
#include "society/SocietyTrace.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/UiDataRecords.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"

namespace SocietyTrace
{
namespace
{
// Decides how a trace is paid and opens the matching question, turning the request down when no
// payment is possible. Pay is the entry: CountCards looks through the bag and stores the cards it
// finds in Society.TraceData, then control goes to PayWithCards, PayWithGoldLeaf or a refusal that
// clears the trace. An ordinary request sends nothing here, because AloneAction or PartyAction
// reads the same TraceData once the player answers. The data must therefore be complete before Ask
// opens the box. An already accepted call to the side skips the question and is confirmed
// directly.
const WORD TransferItemKind = 204;
const WORD TeleportCardEffect = 1;
const WORD PagerEffect = 5;
const INT CallStep = 2;
const TCHAR* const YesNoPage = TEXT("ZKGUI.ZK_YNBox");

// The cards of both states: the state-1 card is spent first.
struct FCards
{
    INT Usable = 0;
    INT Chosen = -1; // 0-based bag index
    WORD ChosenID = 0;
};

// An index outside the bag, such as the -1 of a card that was not found, gives item ID 0 instead
// of reading past the array.
WORD BagItemID(INT Index)
{
    const _ZK_RoleObjType* Bag = ZkGame::MyObjData();
    return Bag && Index >= 0 && Index < _ZK_RoleObjType::PLACES ? Bag->Items[Index].ItemID : 0;
}

// Besides returning the totals, this fills ItemID1, ItemID2 and BagIndex of the trace. Payment
// later compares the chosen slot with these two IDs, so that a bag changed while the question was
// open does not spend another item.
FCards CountCards(FXQ_TraceDatum& Trace)
{
    FCards Cards;
    const FZkItemMgr* Items = ZkGame::Items();
    if (!Items)
        return Cards;
    const WORD Effect = Trace.Mode == MODE_CallToSide ? PagerEffect : TeleportCardEffect;
    INT Count0 = 0, Count1 = 0;
    const INT Index0 =
        Items->GetItemQuantityByKindandEffect_State(TransferItemKind, Effect, false, Count0, 0);
    const INT Index1 = Items->GetItemQuantityByKindandEffect_State(TransferItemKind, Effect, true, Count1, 0);
    Trace.ItemID1 = BagItemID(Index0);
    Trace.ItemID2 = BagItemID(Index1);
    // Counts of zero or less add nothing, so Usable cannot fall below zero. With Count0 = 3 and
    // Count1 = 1, Usable is 4 and Chosen is Index1.
    Cards.Usable = (Count0 > 0 ? Count0 : 0) + (Count1 > 0 ? Count1 : 0);
    Cards.Chosen = Count1 > 0 ? Index1 : Index0;
    Cards.ChosenID = static_cast<WORD>(Count1 > 0 ? Trace.ItemID2 : Trace.ItemID1);
    // A Chosen of -1 is stored as the largest DWORD. Adding 1 when sending wraps it to 0, the
    // value for no slot.
    Trace.BagIndex = static_cast<DWORD>(Cards.Chosen);
    return Cards;
}

// The arguments are variadic and unchecked: strings must be passed as *Text, numbers as INT, in
// the order of the template. The result is copied out of the shared static buffer before
// returning, and text beyond STATIC_STRING_SIZE does not fit.
FString Printf(const char* Big5Template, ...)
{
    TCHAR* Text = appStaticString1024();
    va_list Args;
    va_start(Args, Big5Template);
    appVsnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString(Big5Template), Args);
    va_end(Args);
    return FString(Text);
}

namespace SocietyTracePayLocal
{
FString ItemName(const sCostGleafData* Price)
{
    if (!Price)
        return FString();
    // The name is read from the second byte of GuiData, and the length is one less than the array
    // so that the read ends with it.
    return appBig5ToString(reinterpret_cast<const char*>(Price->GuiData + 1), sizeof(Price->GuiData) - 1);
}
} // namespace SocietyTracePayLocal

void Ask(const FString& Text, FZkGUIDataMgr::FAnswerProc Yes)
{
    if (FZkGUIDataMgr* Model = ZkGame::Ui())
        Model->OpenMessageBox(Text, Yes, NoAction, 0, 0, false);
}

void Chat(const char* Big5Text)
{
    SocietyUi::ChatText(*appBig5ToString(Big5Text), 0);
}

void HUD(FColor Colour, FLOAT Seconds, const char* Big5Text)
{
    ZkUi::HudMsg(Colour, Seconds, appBig5ToString(Big5Text));
}

// A member a party teleport cannot bring: in a scene closed both ways, or
// not accepting teleports.
bool Unreachable(const FZkFightMgr& Fight, INT Index)
{
    // Without a scene manager or scene record the scene does not count as closed, and
    // TeleportAccept alone decides. A scene banning just one direction does not make the member
    // unreachable either.
    const CI_ZkSceneMgr* Scenes = ZkGame::Scene();
    const SceneAttrRecord* Scene = Scenes ? Scenes->GetSceneAttr(Fight.GetTeamMemberSceneID(Index)) : nullptr;
    return (Scene && Scene->NoTeleportIn == SCENE_TeleportBanned &&
            Scene->NoTeleport == SCENE_TeleportBanned) ||
           !Fight.TeleportAccept[Index];
}

// The party question: its text, then the members it cannot reach.
FString PartyQuestion(const char* Big5Template, const FString& Name, INT Amount)
{
    FString Text = Printf(Big5Template, *Name, Amount);
    const FZkFightMgr* Fight = ZkGame::Fight();
    bool bListed = false;
    // Without a fight manager there are no members to list, so the question ends with the sentence
    // that all can be teleported.
    const INT Members = Fight ? Fight->GetTeamMemberCount() : 0;
    for (INT i = 0; i < Members && i < FZkFightMgr::MAX_TEAM_MEMBERS; i++)
    {
        // The player's own entry is skipped. In a party of the player, a reachable B and an
        // unreachable C, just "|C" is appended.
        if (Fight->GetTeamMemberID(i) == ZkRoles::OwnRoleID() || !Unreachable(*Fight, i))
            continue;
        Text += TEXT("|");
        Text += appBig5ToString(Fight->GetTeamMemberName(i));
        bListed = true;
    }
    if (!bListed)
        Text += appBig5ToString("(目前所有隊友皆可接受傳送)");
    return Text;
}

using ZkGame::Net;

// The called player has accepted: the confirmation goes at once.
void ConfirmCall(FXqSocietyMgr& Society, BYTE PayKind, WORD ItemID)
{
    const FXQ_TraceDatum& Trace = Society.TraceData;
    // The slot goes out 1-based: bag index 4 is sent as 5.
    if (UZKNet* N = Net())
        N->Send_CallToSideConfirm(Trace.Target, CallStep, PayKind, static_cast<WORD>(Trace.BagIndex + 1),
                                  ItemID);
    // The acceptance is used up even when there is no connection; while the flag is down,
    // PayWithCards asks before a call.
    Society.bTraceAnswered = 0;
}

void PayWithCards(FXqSocietyMgr& Society, BYTE PartyFlag, const FCards& Cards, const FString& ItemText,
                  const FString& Name)
{
    FXQ_TraceDatum& Trace = Society.TraceData;
    // Set before any question opens, since Payment chooses between card and gold leaf by this
    // field when the answer comes.
    Trace.PayKind = PAY_Items;
    if (PartyFlag == PARTY_WithParty)
    {
        // The 2 shown here must agree with Needed in Pay, which demands two cards for a party.
        Ask(PartyQuestion("%s需使用%d張傳送卡，|是否傳送？(隊友可能拒絕傳送，或因所|在場景而無法被傳送。"
                          "目前在無法傳|送場景的隊友為：|",
                          ItemText, 2),
            PartyAction);
        SocietyUi::Refresh(YesNoPage, 0);
    }
    else if (Trace.Mode == MODE_CallToSide && Society.bTraceAnswered)
        ConfirmCall(Society, PAY_Items, Cards.ChosenID);
    else if (Trace.Mode == MODE_CallToSide)
        Ask(Printf("傳呼%s到身邊|需消耗呼叫器×%d", *Name, 1), AloneAction);
    else if (Trace.Mode == MODE_TeamMember)
        Ask(appBig5ToString("傳送至隊友身邊需花費1張傳送卡，是否傳送？"), AloneAction);
    else
        Ask(Printf("%s需花費%d張傳送卡，是否傳送？", *ItemText, 1), AloneAction);
}

// Not enough gold leaf: each mode's refusal.
void RefuseGoldLeaf(BYTE Mode)
{
    // This gives just the message; Pay clears the trace afterwards.
    if (Mode == MODE_Destination4)
    {
        if (!ZkUi::Present())
            return;
        Chat("傳送卡或大洋不足，無法移動至不同場景");
        HUD(FColor(255, 240, 0, 255), 5.f, "傳送卡或大洋不足，無法移動至不同場景");
    }
    else if (Mode == MODE_CallToSide)
        Chat("您的呼叫器或大洋不足。");
    else
        Chat("您的傳送卡或大洋不足。");
}

void PayWithGoldLeaf(FXqSocietyMgr& Society, BYTE PartyFlag, const sCostGleafData& Price,
                     const FString& ItemText, const FString& Name)
{
    FXQ_TraceDatum& Trace = Society.TraceData;
    const DWORD Balance = ZkGame::GoldLeafBalance();
    // From here on ItemID1 holds the price's function instead of a card ID, and Payment sends it
    // as the item ID of a gold-leaf payment.
    Trace.ItemID1 = Price.FuncID;
    Trace.PayKind = PAY_GoldLeaf;
    if (Trace.Mode == MODE_CallToSide)
    {
        if (Balance == Price.Cost)
        {
            HUD(FColor(255, 0, 0, 255), 3.f, "使用此功能需消耗2個大洋，目前大洋不足");
            Society.bTraceAnswered = 0;
        }
        else if (Society.bTraceAnswered)
            ConfirmCall(Society, PAY_GoldLeaf, Price.FuncID);
        else
            Ask(Printf("傳呼%s到身邊|需消耗%d大洋", *Name, INT(Price.Cost)), AloneAction);
    }
    else if (PartyFlag == PARTY_WithParty)
        Ask(PartyQuestion("%s需使用%d大洋，|是否傳送？(隊友可能拒絕傳送，或因所|在場景而無法被傳送。"
                          "目前在無法傳|送場景的隊友為：|",
                          ItemText, Price.Cost),
            PartyAction);
    else
        Ask(Printf("%s需花費%d大洋，|是否傳送？", *ItemText, INT(Price.Cost)), AloneAction);
}
} // namespace

void Pay(FXqSocietyMgr& Society, BYTE PartyFlag, const sCostGleafData* Price, const FString& Name)
{
    FXQ_TraceDatum& Trace = Society.TraceData;
    const FCards Cards = CountCards(Trace);
    // A party holding one card has 1 < 2 and moves on to gold leaf; the single card is not
    // combined with it.
    const INT Needed = PartyFlag == PARTY_WithParty ? 2 : 1;
    const FString ItemText = SocietyTracePayLocal::ItemName(Price);
    if (Cards.Usable >= Needed)
        return PayWithCards(Society, PartyFlag, Cards, ItemText, Name);
    // A teleport to a team member is paid by card alone. The null test also protects the reads of
    // Price below, while a payment by cards can go through without a price, with an empty
    // ItemText.
    if (Trace.Mode == MODE_TeamMember || !Price)
    {
        Chat("您的傳送卡不足。");
        HUD(FColor(255, 255, 0, 255), 3.f, "您的傳送卡不足。");
        return Society.ClearTrace();
    }
    if (ZkGame::GoldLeafBalance() < Price->Cost)
    {
        // The mode is read for the message before ClearTrace drops the request.
        RefuseGoldLeaf(Trace.Mode);
        return Society.ClearTrace();
    }
    PayWithGoldLeaf(Society, PartyFlag, *Price, ItemText, Name);
}
} // namespace SocietyTrace
