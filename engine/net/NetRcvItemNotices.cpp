// The item use answers that announce rather than confirm: gifts between
// players (the value items), fireworks, a quest the item gave, merit items
// used nearby, the stored drugs, a revive offered by another player's item
// and exchange cards.
#include "Engine.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "data/PacketReader.h"
#include "events/FZkEventMgr.h"
#include "events/FZkEventPlot.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/ItemMessageCodes.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "roles/FZkChaseMgr.h"
#include "roles/RoleRequests.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"
#include "world/CI_ZkSceneMgr.h"

#include <cstring>
#include <iterator>

using namespace ZkItemRcv;

namespace
{
// The first and last gift ids also set the length of GiftNames, so a new gift id needs its name
// added at the same position.
enum : WORD
{
    FIRST_GIFT = 38061,
    LAST_GIFT = 38068,
    MERIT_KIND = 41,
};
enum : BYTE
{
    VALUE_ITEM_KIND = 4,
};
const FColor Orange(255, 165, 0, 255);

// By value item, 16 bytes each as the gift table holds them.
const char GiftNames[LAST_GIFT - FIRST_GIFT + 1][16] = {"紅玫瑰", "粉玫瑰", "紫玫瑰", "百合花",
                                                        "鬱金香", "海芋",   "巧克力", "喜鵲"};

using ZkGame::Net;

// The role's name as the role manager knows it; empty for an unknown role.
FString NameOf(DWORD RoleID)
{
    const char* Name = ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(RoleID) : nullptr;
    return Name ? appBig5ToString(Name) : FString();
}

// Returns 0 until the own role record exists. The parameter is unused; the id comes from the
// record.
DWORD OwnRoleID(FZkGameMgr&)
{
    return ZkGame::MyRoleData() ? ZkGame::MyRoleData()->Lobby.RoleID : 0;
}

DWORD OwnMoney()
{
    return ZkGame::MyRoleData() ? static_cast<DWORD>(ZkGame::MyRoleData()->Attrib.Money) : 0;
}

// Tells a gift from one player to another. All fields are read before the check, so a message that
// is too short shows nothing. An id outside the gift range or a name that cannot be found also
// shows nothing, but returns true because the message itself was well formed.
bool ValueItem(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    const DWORD Giver = In.Dword();
    const DWORD Receiver = In.Dword();
    if (!In.Ok())
        return false;
    // This check also guards the index into GiftNames below: 38063 passes and gives entry 2, 紫玫瑰,
    // while 38069 would run past the last entry.
    if (ItemID < FIRST_GIFT || ItemID > LAST_GIFT)
        return true;
    const FString GiverName = NameOf(Giver), ReceiverName = NameOf(Receiver);
    if (GiverName.IsEmpty() || ReceiverName.IsEmpty())
        return true;
    const FString Gift = appBig5ToString(GiftNames[ItemID - FIRST_GIFT]);
    const DWORD Own = OwnRoleID(Mgr);
    // The receiver is tested first, so a player who is both giver and receiver sees only the line
    // for receiving. Other players get no HUD line, just the chat line below.
    if (ZkUi::Present() && Receiver == Own)
        ZkUi::HudMsg(ZkRcvShow::White, 5.f,
                     FString::Printf(*appBig5ToString("<%s送了%s給你!>"), *GiverName, *Gift));
    else if (ZkUi::Present() && Giver == Own)
        ZkUi::HudMsg(ZkRcvShow::White, 5.f,
                     FString::Printf(*appBig5ToString("<你送了%s給%s!>"), *Gift, *ReceiverName));
    Chat(FString::Printf(*appBig5ToString("%s送了%s給%s!"), *GiverName, *Gift, *ReceiverName));
    return true;
}

// RCV_ItemMisc_Item hands the message over whole, with its kind byte still in front, so this
// family has to select on that same kind again before ValueItem reads the item id.
const FZkRcvCase ValueItemCases[] = {{VALUE_ITEM_KIND, &ValueItem}};
const FZkRcvFamily ValueItemFamily{TEXT("FZKNetRcv::RCV_ValueItem"), ValueItemCases, nullptr, 0};

// The emitter of a firework by its item's effect sub-kind, or null.
const TCHAR* FireworkEmitter(const _ZK_ItemDataType* D)
{
    static const TCHAR* const Emitters[] = {TEXT("L7368b"), TEXT("L7369b"), TEXT("L7370b")};
    // Sub-kinds count from 1, so 2 gives L7369b. 0, 4 and a missing definition give null, which
    // makes FireworkOnPlayer show nothing.
    return D && D->Effect1 >= 1 && D->Effect1 <= std::size(Emitters) ? Emitters[D->Effect1 - 1] : nullptr;
}

// Finds where a firework starts: the origin of the upper spine bone, or the pawn's own location
// when it has no mesh, no mesh instance or no bone of that name. The caller therefore gets a
// usable point for any pawn.
FVector SpinePoint(APawn& Pawn)
{
    if (UMeshInstance* Instance = Pawn.Mesh ? Pawn.GetMeshInstance() : nullptr)
    {
        const INT Bone = Instance->MatchRefBone(FName(TEXT("Bip01 Spine1")));
        if (Bone != INDEX_NONE)
            return Instance->GetBoneCoords(Bone).Origin;
    }
    return Pawn.Location;
}

// Shows the firework only when the role is known here with a pawn and the item names an emitter.
void FireworkOnPlayer(DWORD RoleID, WORD ItemID)
{
    FZkPlayer* Player = ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(RoleID) : nullptr;
    APawn* Pawn = Player ? Player->Pawn : nullptr;
    const TCHAR* Emitter = FireworkEmitter(Definition(ItemID));
    if (!Pawn || !Emitter || !ZkGame::Effects())
        return;
    AEmitter* Effect = ZkGame::Effects()->AddEffect(Emitter, SpinePoint(*Pawn), Pawn->Rotation,
                                                    Player->GetScaleFactor(), false);
    // Basing the effect on the pawn makes it move along with the player; otherwise it would stay
    // where it was lit.
    if (Effect)
        Effect->SetBase(Pawn);
}
} // namespace

void FZKNetRcv::RCV_ValueItem(FSMessagePacket& Packet)
{
    ZkRcvDispatch(ValueItemFamily, Packet);
}

// Value is read the same way for each form but used differently: the chase manager gets it as it
// came, while the other form takes it as the id of the role to light the firework on. An unknown
// form is accepted and does nothing.
bool ZkRcvFirework(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Form = In.Byte();
    const DWORD Value = In.Dword();
    const WORD ItemID = In.Word();
    if (!In.Ok())
        return false;
    if (Form == ZkFireworkForm::Chase && ZkGame::Chase())
        ZkGame::Chase()->AddFirework(FZkChaseMgr::FIREWORK_OfPlayer, Value, ItemID);
    else if (Form == ZkFireworkForm::AtPlayer)
        FireworkOnPlayer(Value, ItemID);
    return true;
}

// The quest an item gave is told by its title, and the quest book opens.
bool ZkRcvQuestAccepted(FZkGameMgr&, FPacketReader& In)
{
    const WORD QuestID = In.Word();
    if (!In.Ok())
        return false;
    // Without the event manager or its plot the title is empty; the chat line and the quest book
    // still appear.
    FZkEventPlot* Plot = ZkGame::Events() ? ZkGame::Events()->m_FZkEventPlot : nullptr;
    const FString Title = Plot ? Plot->GetDTitle(QuestID) : FString();
    Chat(FString::Printf(*appBig5ToString("已接任務：%s"), *Title));
    ZkRcvShow::OpenPage(TEXT("ZKGUI.VORN_QuestBook"));
    return true;
}

// Announces a merit item used by some player, with the scene, the merit gained and the totals.
// Unlike a gift, it is told even when the user's name or the scene is unknown; that part of the
// text is then left blank.
bool ZkRcvMeritItem(FZkGameMgr&, FPacketReader& In)
{
    const DWORD User = In.Dword();
    const WORD Scene = In.Word();
    const WORD ItemID = In.Word();
    const DWORD Total = In.Dword();
    const WORD Gained = In.Word();
    const WORD Today = In.Word();
    if (!In.Ok())
        return false;
    const _ZK_ItemDataType* D = Definition(ItemID);
    // The texts below fit just these two effects of the merit kind, so any other item ends here,
    // before a wrong bonus could be announced.
    if (!D || D->ItemType != MERIT_KIND ||
        (D->Effect1 != ZkMeritEffect::Experience && D->Effect1 != ZkMeritEffect::Defence))
        return true;
    const FString Name = NameOf(User), Item = DefinitionName(*D);
    const TCHAR* SceneName = ZkGame::Scene() ? ZkGame::Scene()->GetSceneName(Scene) : nullptr;
    const FString Place = SceneName ? FString(SceneName) : FString();
    // The experience form puts the bonus and both totals in one chat line; the defence form needs
    // two, the second carrying the totals.
    if (D->Effect1 == ZkMeritEffect::Experience)
    {
        Chat(FString::Printf(
            *appBig5ToString("『%s』在%s使用%s，功德+%d，同場景玩家獲得經驗武點加成30%%，普渡眾生"
                             "功德已達%d，今日功德提升%d！"),
            *Name, *Place, *Item, Gained, Total, Today));
        return true;
    }
    Chat(FString::Printf(
        *appBig5ToString("『%s』在%s使用%s，功德+%d，同場景玩家獲得防禦+200、外功傷害+30、內功傷害+30"),
        *Name, *Place, *Item, Gained));
    Chat(FString::Printf(*appBig5ToString("普渡眾生功德已達%d，今日功德提升%d！"), Total, Today));
    return true;
}

namespace
{
// A store that ran dry buys again while its automatic buying is on or
// purchases are left, when the money covers the price.
void RebuyDrug(DWORD Store, BYTE bAuto, BYTE& BuysLeft, WORD DrugID)
{
    // Nothing is bought while the store still holds something. At zero, either the automatic flag
    // or one purchase left is enough.
    if (Store != 0 || (!bAuto && BuysLeft == 0))
        return;
    // The UI data model is used without a test here, so callers must have checked it, as
    // ZkRcvStoredDrugs does.
    const INT Price = ZkGame::Ui()->GetAutoUseItemGold(DrugID);
    // A negative price ends the attempt. It has to be sorted out before the cast below, which
    // would turn -1 into 4294967295 and bring up the message about missing money.
    if (Price < 0)
        return;
    if (OwnMoney() >= static_cast<DWORD>(Price))
    {
        if (UZKNet* N = Net())
            N->Send_TreaseDrug(ZkStoredDrugs::BuyAction, DrugID);
        // The purchase is counted when it is requested, not when the answer arrives. With
        // automatic buying off and 2 left, two empty stores in a row use them up and a third buys
        // nothing.
        if (BuysLeft > 0)
            --BuysLeft;
    }
    else
        ZkUi::MessageBox("大洋不足繼續自動購買");
}
} // namespace

// Reads one of three forms: the current stores, the result of a purchase or the result of a use.
// Fields are read into locals first and applied after the check, so a short message changes
// nothing. A store that comes in at zero can trigger a new purchase through RebuyDrug.
bool ZkRcvStoredDrugs(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Form = In.Byte();
    DWORD HPStore = 0, MPStore = 0;
    WORD HPDrug = 0, MPDrug = 0;
    BYTE Result = 0;
    WORD UsedDrug = 0;
    if (Form == ZkStoredDrugs::Stores)
    {
        HPStore = In.Dword();
        MPStore = In.Dword();
        HPDrug = In.Word();
        MPDrug = In.Word();
    }
    else if (Form == ZkStoredDrugs::Bought || Form == ZkStoredDrugs::Used)
    {
        Result = In.Byte();
        // The drug id is read only for a successful use. Reading it for other results would ask
        // for bytes this form does not expect.
        if (Form == ZkStoredDrugs::Used && Result == ZkItemResult::Done)
            UsedDrug = In.Word();
    }
    if (!In.Ok())
        return false;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    if (GUIData && Form == ZkStoredDrugs::Stores)
    {
        GUIData->GoldHPStock = HPStore;
        GUIData->GoldMPStock = MPStore;
        // Both calls use the drug ids kept from before this message, because the new ones are
        // stored only afterwards. Moving those two assignments up would change which drug is
        // bought. AutoGoldRebuy is passed by reference, so its entry 0 counts down for HP and
        // entry 1 for MP.
        RebuyDrug(HPStore, GUIData->bAutoGoldHP, GUIData->AutoGoldRebuy[0], GUIData->GoldHPDrugID);
        RebuyDrug(MPStore, GUIData->bAutoGoldMP, GUIData->AutoGoldRebuy[1], GUIData->GoldMPDrugID);
        GUIData->GoldHPDrugID = HPDrug;
        GUIData->GoldMPDrugID = MPDrug;
    }
    else if (Form == ZkStoredDrugs::Bought &&
             (Result == ZkItemResult::Done || Result == ZkItemResult::Failed))
        ZkUi::HudMsg(Result == ZkItemResult::Done ? Orange : ZkRcvShow::Red, 5.f,
                     Result == ZkItemResult::Done ? "購買成功" : "容量足夠無須購買");
    else if (Form == ZkStoredDrugs::Used && Result == ZkItemResult::Done)
    {
        ZkUi::HudMsg(Orange, 5.f, "使用成功");
        const _ZK_ItemDataType* D = Definition(UsedDrug);
        // The item's clock starts only for the two supplement types, and only when the definition
        // gives a time other than zero.
        if (GUIData && D &&
            (D->ItemType == ZkItemType::Supplement || D->ItemType == ZkItemType::SuperiorSupplement) &&
            D->LifeSkill)
            GUIData->SetItemTotalTime(D->LifeSkill);
    }
    else if (Form == ZkStoredDrugs::Used && Result == ZkItemResult::Failed)
        ZkUi::HudMsg(ZkRcvShow::Red, 5.f, "容量不足無法使用");
    // The menu part is redrawn for any form that was read whole, failed results included.
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::StoredDrugs);
    return true;
}

// Asks the player whether to accept a revive. The question needs both names, so an unknown reviver
// or item drops it and no reply is sent from here.
bool ZkRcvReviveQuestion(FZkGameMgr&, FPacketReader& In)
{
    const DWORD Reviver = In.Dword();
    const WORD ItemID = In.Word();
    if (!In.Ok())
        return false;
    const FString Name = NameOf(Reviver);
    const _ZK_ItemDataType* D = Definition(ItemID);
    if (Name.IsEmpty() || !D || !ZkGame::Ui())
        return true;
    // The box only registers the two callbacks; the reply goes out later from whichever one runs.
    // Neither receives the reviver's id, so the reply carries just its kind and the choice.
    ZkGame::Ui()->OpenMessageBox(
        FString::Printf(*appBig5ToString("%s 使用 %s 復活你，是否要接受?"), *Name, *DefinitionName(*D)),
        &OnReviveByItemAccept, &OnReviveByItemRefuse, 20, 0, false);
    return true;
}

bool ZkRcvExchangeCard(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    // The id is read only after a success, so a failed answer of one byte still passes the check
    // below.
    const WORD ItemID = Result == ZkItemResult::Done ? In.Word() : 0;
    if (!In.Ok())
        return false;
    if (Result == ZkItemResult::Done)
    {
        if (const _ZK_ItemDataType* D = Definition(ItemID))
            ZkUi::MessageBox(FString::Printf(*appBig5ToString("兌換成功|獲得：%s"), *DefinitionName(*D)));
        // A success lets a continuous use send its next card; a failure
        // leaves the sequence waiting.
        FZkGUIDataMgr* GUIData = ZkGame::Ui();
        // Fewer than two cards means that none is left to follow, so the flag stays as it was.
        if (GUIData && GUIData->ContinuousCardCount >= 2)
            GUIData->bExchangeCardGo = 1;
    }
    else if (Result == ZkItemResult::Failed)
        GLog->Logf(TEXT("Use ExchangeCard Failed!!!"));
    return true;
}

// Runs from the question box after the message has been handled, so the connection is looked up
// again and may be gone by then.
void OnReviveByItemAccept()
{
    if (UZKNet* N = Net())
        N->Send_ReviveByItemReply(ZkRoleRequest::ReviveReplyKind, ZkRoleRequest::ReviveAccept);
}

void OnReviveByItemRefuse()
{
    if (UZKNet* N = Net())
        N->Send_ReviveByItemReply(ZkRoleRequest::ReviveReplyKind, ZkRoleRequest::ReviveRefuse);
}
