// The team family's notices: the team's destination flag, a member's values
// and statuses, a member's call for help and the members' map positions,
// items teammates got and items the team gave the player, the teleport
// question and answer, the team's modes and the search lists; and the
// payload slots that outside packages call (the flag, the call for help,
// the positions), which read the same way.
#include "net/NetRcvTeamParts.h"

#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "combat/TeamCodes.h"
#include "combat/TeamTexts.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameRequests.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvTeamSubs.h"
#include "roles/RoleWorld.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/npc/FZkNpc.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

#include <cstring>

namespace
{
// Item ids from 65532 up are kept out of the "item received" lines and, in GiveItem, out of the
// counters and the quest check.
const WORD SpecialItem = 0xFFFC;
// Used to check the length before reading: three items need 1 + 3 * 21 = 64 bytes with the count.
const INT SlotRecordBytes = 21; // a bag slot byte and a 20-byte item slot
// One byte for the member's number and two words for X and Y.
const INT PositionBytes = 5;
// The ItemType for which GiveItem returns true, which leads to CheckMissionHint at the end of
// ZkRcvTeamItems.
const BYTE MissionKind = 32;

// Null without an item manager, so callers test the result before they use it.
const _ZK_ItemDataType* ItemOf(WORD ItemID)
{
    return ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
}

// The length is bounded by the field, since a name that fills it need not end in a zero.
FString ItemName(const _ZK_ItemDataType& Item)
{
    return appBig5ToString(Item.Name, INT(strnlen(Item.Name, sizeof(Item.Name))));
}

void StatusWindow(INT Part)
{
    ZkTeam::Refresh(TEXT("ZKGUI.ZK_TeamMemberStatus"), Part);
}
} // namespace

// --- The payload slots, and the notices they read ---

bool ZkRcvTeamDestFlag(FZkGameMgr& Mgr, FPacketReader& In)
{
    const ZkTeamCode::EDestFlag Kind = static_cast<ZkTeamCode::EDestFlag>(In.Byte());
    const WORD X = In.Word();
    const WORD Y = In.Word();
    const WORD Scene = In.Word();
    // Only a flag being set needs its coordinates. A cancellation works even when they are left
    // out, and an unknown kind is accepted without effect.
    if (Kind == ZkTeamCode::EDestFlag::Set && !In.Ok())
        return false;
    if (Kind == ZkTeamCode::EDestFlag::Set)
        Mgr.SetDestFlag(ZK_DESTFLAG_Team, X, Y, Scene);
    else if (Kind == ZkTeamCode::EDestFlag::Cancel)
        Mgr.CancelDestFlag(ZK_DESTFLAG_Team);
    return true;
}

bool ZkRcvTeamMemberSOS(FZkGameMgr& Mgr, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const WORD Scene = In.Word();
    const WORD X = In.Word();
    const WORD Y = In.Word();
    if (!In.Ok())
        return false;
    // The own call and calls from other scenes are dropped, but return true because the message
    // itself was well formed.
    if (RoleID == ZkRoles::OwnRoleID() || Scene != ZkGame::SceneNo())
        return true;
    Mgr.TeamSOS_X = X;
    Mgr.TeamSOS_Y = Y;
    ZkTeam::Refresh(TEXT("ZKGUI.ZK_NewSmallMap"), ZkSmallMapPage::TeamSOS);
    return true;
}

bool ZkRcvTeamerPositions(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Count = In.Byte();
    // The whole list is measured before the old positions are cleared, so a short message keeps
    // them. Four members need 4 * 5 = 20 bytes after the count.
    if (!In.Ok() || In.Remaining() < PositionBytes * Count)
        return false;
    Mgr.ClearTeamerPosByServer();
    for (INT i = 0; i < Count; i++)
    {
        const BYTE Number = In.Byte();
        const WORD X = In.Word();
        const WORD Y = In.Word();
        // Members are numbered from 1 in the message and from 0 in the manager: number 1 goes to
        // index 0.
        Mgr.SetTeamerPosByServer(Number - 1, X, Y);
    }
    return true;
}

// The three payload slots share their readers with the team family but hand ZkRcvRunSlot no
// HasFight check. Their readers must therefore keep doing without ZkGame::Fight(), as they do now.
void FZKNetRcv::RCV_TeamDestFlag(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_TeamDestFlag"), Payload, &ZkRcvTeamDestFlag);
}

void FZKNetRcv::Rcv_TeamMemberSOS(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_TeamMemberSOS"), Payload, &ZkRcvTeamMemberSOS);
}

void FZKNetRcv::RCV_TeamerPosByServer(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_TeamerPosByServer"), Payload, &ZkRcvTeamerPositions);
}

namespace
{
// What an update of a teammate carries.
enum class ETeamMemberField : BYTE
{
    // These values are the kind byte of the message and cannot be renumbered. A kind not listed,
    // such as 2, changes no member but still refreshes the pages.
    HP = 1,
    StatusAdded = 3,
    StatusRemoved = 4,
    Whole = 5,
    Level = 6,
    Scene = 7,
    MP = 8,
};
} // namespace

// The role id and kind come first, then fields that depend on the kind. Each case checks its
// fields before it stores them; those that break out of the switch end in the common page refresh,
// while most level updates return earlier.
bool ZkRcvTeamMemberUpdate(FZkGameMgr&, FPacketReader& In)
{
    FZkFightMgr& F = *ZkGame::Fight();
    const DWORD RoleID = In.Dword();
    const BYTE Kind = In.Byte();
    if (!In.Ok())
        return false;
    switch (static_cast<ETeamMemberField>(Kind))
    {
    case ETeamMemberField::HP:
    {
        // HP comes as two 32-bit values, while the MP case reads 16-bit ones; the widths must stay
        // in step with the message.
        const DWORD Cur = In.Dword();
        const DWORD Max = In.Dword();
        if (!In.Ok())
            return false;
        F.SetTeamMemberHP(RoleID, Cur, Max);
        // The status window is refreshed from here only when the HP reaches 0; other HP changes
        // rely on the page refresh at the end.
        if (Cur == 0)
            StatusWindow(ZkTeamWindowPage::Values);
        break;
    }
    case ETeamMemberField::StatusAdded:
    case ETeamMemberField::StatusRemoved:
    {
        const WORD Status = In.Word();
        if (!In.Ok())
            return false;
        // Both status kinds have the same layout and share one read, so the kind is looked at
        // again to choose between adding and removing.
        if (static_cast<ETeamMemberField>(Kind) == ETeamMemberField::StatusAdded)
            F.AddTeamMemberStatus(RoleID, Status);
        else
            F.RemoveTeamMemberStatus(RoleID, Status);
        break;
    }
    case ETeamMemberField::Whole:
    {
        // The detail block is read whatever the record's flag says.
        ZkTeamRcv::FMemberRecord M;
        ZkTeamRcv::ReadHead(In, M);
        ZkTeamRcv::ReadDetails(In, M);
        if (!In.Ok())
            return false;
        // The values are stored under the role id from the start of the message, not under
        // anything held in M.
        F.SetTeamMemberHP(RoleID, M.CurHP, M.MaxHP);
        F.SetTeamMemberMP(RoleID, M.CurMP, M.MaxMP);
        F.SetTeamMemberLv(RoleID, M.Level);
        F.SetTeamMemberLook(RoleID, M.Look);
        F.SetTeamMemberSceneID(RoleID, M.SceneID);
        ZkTeamRcv::RefreshStatusWindow();
        break;
    }
    case ETeamMemberField::Level:
    {
        const WORD Level = In.Word();
        if (!In.Ok())
            return false;
        F.SetTeamMemberLv(RoleID, Level);
        StatusWindow(ZkTeamWindowPage::Values);
        // The own level is stored and shown, but brings no congratulation in the team chat.
        if (RoleID == ZkRoles::OwnRoleID())
            return true;
        // A teammate found in the list is congratulated by name and the handler ends here; an
        // unknown id goes on to the page refresh.
        if (const FZkTeamMember* Member = F.SearchTeammateData(RoleID))
        {
            const FString Text =
                FString::Printf(*appBig5ToString("恭喜%s在武學的道路上又邁進了一步，成功達到了%d級的階段！"),
                                *appBig5ToString(Member->Name), Level);
            ZkTeam::Chat(Text);
            return true;
        }
        break;
    }
    case ETeamMemberField::Scene:
    {
        const WORD Scene = In.Word();
        if (!In.Ok())
            return false;
        F.SetTeamMemberSceneID(RoleID, Scene);
        StatusWindow(ZkTeamWindowPage::Values);
        break;
    }
    case ETeamMemberField::MP:
    {
        const WORD Cur = In.Word();
        const WORD Max = In.Word();
        if (!In.Ok())
            return false;
        F.SetTeamMemberMP(RoleID, Cur, Max);
        break;
    }
    default:
        break;
    }
    ZkTeamRcv::RefreshPages(ZkMemberStatusPage::Updated, false);
    return true;
}

bool ZkRcvTeammateItem(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const WORD ItemID = In.Word();
    if (!In.Ok())
        return false;
    const FZkTeamMember* Member = ZkGame::Fight()->SearchTeammateData(RoleID);
    const _ZK_ItemDataType* Item = ItemOf(ItemID);
    const _GameSetting& S = *ZkGame::Settings();
    // A line needs a known teammate, a known ordinary item and both display settings switched on.
    // The own role is left out here, since GiveItem reports what the player receives.
    if (RoleID == ZkRoles::OwnRoleID() || !Member || !S.ShowGetValue || !S.ShowTeamGetValue || !Item ||
        ItemID >= SpecialItem)
        return true;
    ZkTeam::Chat(FString::Printf(*appBig5ToString("< %s 獲得物品：%s >"), *appBig5ToString(Member->Name),
                                 *ItemName(*Item)));
    return true;
}

bool ZkRcvTeamTeleportAsk(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    // Zeroed and one byte longer than the 14 bytes asked for, so the text is terminated when
    // strcmp reads it.
    char Name[15]{};
    In.FixedText(Name, sizeof(Name), 14);
    if (!In.Ok())
        return false;
    // "WorkBot" is an internal name and is shown as "採集器"; any other name is converted as it
    // stands.
    FString Place = std::strcmp(Name, "WorkBot") == 0 ? appBig5ToString("採集器") : appBig5ToString(Name);
    ZkGame::Fight()->TeamTeleportAsk(RoleID, Place);
    return true;
}

bool ZkRcvTeamTeleportAnswer(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Answer = In.Byte();
    if (!In.Ok())
        return false;
    ZkGame::Fight()->TeamTeleportRespond(RoleID, Answer);
    return true;
}

bool ZkRcvTeamMode(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Mode = In.Byte();
    if (!In.Ok())
        return false;
    // The mode is stored before its range is tested, so a value above ETEM_ShareAll still takes
    // effect in the manager and merely goes without a text.
    ZkGame::Fight()->SetTeamExpMode(static_cast<eTeamExpMode>(Mode));
    if (Mode > ETEM_ShareAll)
        return true;
    // The two bits are independent. With only ETEM_ShareValues set, the text gives "均分" for the
    // points and "獨自獲得" for the items.
    const char* Values = (Mode & ETEM_ShareValues) ? "均分" : "獨自獲得";
    const char* Items = (Mode & ETEM_RandomItems) ? "隨機給予" : "獨自獲得";
    const FString Text = FString::Printf(*appBig5ToString("隊伍目前採取經驗值武點%s模式，物品%s模式"),
                                         *appBig5ToString(Values), *appBig5ToString(Items));
    ZkTeam::HUD(FColor(255, 255, 0, 255), 3.f, Text);
    ZkTeam::Chat(Text);
    return true;
}

namespace
{
// One item the team gave: the slot's record replaced, the player told, the
// counters raised by what came. True when the item is of the quest kind.
bool GiveItem(_ZK_ObjType& Slot, const _ZK_ObjType& Given, bool bDrop, DWORD NpcID)
{
    // Has to be read before the slot is overwritten on the next line, or the difference below
    // would come out as 0.
    const WORD OldCount = static_cast<WORD>(Slot.Quantity & 0xFFFF);
    Slot = Given;
    const _ZK_ItemDataType* Item = ItemOf(Given.ItemID);
    bool bMission = false;
    if (Item && Given.ItemID < SpecialItem)
    {
        if (ZkGame::Settings()->ShowGetValue)
            ZkTeam::Chat(FString::Printf(*appBig5ToString("< 獲得物品：%s >"), *ItemName(*Item)));
        if (WORD* Counts = ZkGame::Items()->ItemCounts)
        {
            // The stack grows by the new count minus the old one, both read
            // as 16-bit counts; the counter stays inside 0..65535.
            const INT Delta = Item->StackMode ? INT(Given.Quantity & 0xFFFF) - OldCount : 1;
            // Worked out in INT so that it can leave the 16-bit range before it is limited: a
            // stack going from 10 to 15 adds 5, a counter of 65530 plus 10 stops at 65535, and 3
            // minus 5 gives 0.
            const INT Next = Counts[Given.ItemID] + Delta;
            Counts[Given.ItemID] = static_cast<WORD>(Next < 0 ? 0 : (Next > 0xFFFF ? 0xFFFF : Next));
        }
        if (FZkGUIDataMgr* Data = ZkGame::Ui())
        {
            if (Data->bSynthesizeOpen[0])
                ZkTeam::Refresh(TEXT("ZKGUI.JQ_Synthesize"), ZkSynthesizePage::First);
            else if (Data->bSynthesizeOpen[1])
                ZkTeam::Refresh(TEXT("ZKGUI.JQ_Synthesize"), ZkSynthesizePage::Second);
        }
        bMission = Item->ItemType == MissionKind;
    }
    // Weight, item numbers and automatic deletion are brought up to date even for an item that is
    // unknown or special, as the slot has changed in any case.
    if (FZkGUIDataMgr* Data = ZkGame::Ui())
    {
        Data->RoleWeight();
        Data->RefreshItemNum();
        Data->CheckAutoDeleteItem();
    }
    // A drop is shown only for a known item, with the drop mark set, an NPC id other than 0 and
    // the NPC still found; the object is then placed where its pawn stands.
    FZkNpc* Npc = Item && bDrop && NpcID && ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(NpcID) : nullptr;
    if (Npc && Npc->Pawn)
        ZkGame::Items()->InsertGrndObj(0, Given.ItemID, Npc->Pawn->Location, 0, 1, 3, FVector(0, 0, 0),
                                       nullptr);
    return bMission;
}
} // namespace

bool ZkRcvTeamItems(FZkGameMgr&, FPacketReader& In)
{
    // Taken before the count is read, so the count's own byte is part of every length compared
    // below.
    const INT Length = In.Remaining();
    const BYTE Count = In.Byte();
    // Two cases end here: a message too short for its count returns false, while a complete one
    // that meets no item manager returns true and is ignored.
    if (!In.Ok() || Length < 1 + SlotRecordBytes * Count || !ZkGame::Items())
        return In.Ok() && Length >= 1 + SlotRecordBytes * Count;
    struct FEntry
    {
        // 255 entries cover any value of the count byte. All records are read here first, so that
        // a failed read gives the player nothing.
        BYTE Slot;
        _ZK_ObjType Record;
    } Entries[255];
    for (INT i = 0; i < Count; i++)
    {
        Entries[i].Slot = In.Byte();
        Entries[i].Record = ZkItemRcv::ReadSlot(In);
    }
    const INT Used = 1 + SlotRecordBytes * Count;
    // The drop mark and NPC id are optional. With one item Used is 22: a length of 22 has neither,
    // 23 to 26 has the mark alone, and from 27 on the id is read too.
    const BYTE bDrop = Length > Used ? In.Byte() : 0;
    const DWORD NpcID = Length > Used + 1 && Length >= Used + 5 ? In.Dword() : 0;
    if (!In.Ok())
        return false;
    bool bMission = false;
    for (INT i = 0; i < Count; i++)
        if (_ZK_ObjType* Slot = ZkItemRcv::BagSlot(Entries[i].Slot)) // a slot outside the bag is passed over
            bMission |= GiveItem(*Slot, Entries[i].Record, bDrop == ZkTeamCode::DroppedByNpc, NpcID);
    // The refreshes from here on run once per message, after all slots are filled, so that the
    // pages show the finished bag.
    ZkGame::Items()->RefreshBorrowItem();
    ZkItemRcv::Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Items);
    ZkItemRcv::Refresh(TEXT("ZKGUI.ZK_Synthesize"), ZkSynthesizeBagPage::Items);
    ZkItemRcv::Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::QuickBar);
    ZkItemRcv::Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Equipment);
    ZkItemRcv::Refresh(TEXT("ZKGUI.VORN_QuestBook"), ZkQuestBookPage::Details);
    if (ZkGame::Ui())
        ZkGame::Ui()->bBagChanged = 1;
    // Or-ed in, so that refreshes already requested by others stay pending.
    if (GGUIController)
        GGUIController->RefreshFlags |= UBaseGUIController::REFRESH_Bag;
    ZkItemRcv::CancelWaitingSort();
    // One check serves however many quest items came, and it needs the slots to be filled already.
    if (bMission && ZkGame::Npcs())
        ZkGame::Npcs()->CheckMissionHint();
    return true;
}

namespace
{
// A switch of the team, 0 or 1; other values leave it.
bool SetSwitch(FPacketReader& In, void (FZkFightMgr::*Set)(BYTE))
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return false;
    // A value of 2 or more is read and accepted but not passed on, so the switch keeps its state.
    if (Value <= 1)
        (ZkGame::Fight()->*Set)(Value);
    return true;
}
} // namespace

bool ZkRcvTeamPrivateMode(FZkGameMgr&, FPacketReader& In)
{
    return SetSwitch(In, &FZkFightMgr::SetTeamPrivateMode);
}

bool ZkRcvTeamAcceptJoin(FZkGameMgr&, FPacketReader& In)
{
    return SetSwitch(In, &FZkFightMgr::SetAcceptJoinTeam);
}

namespace
{
// A list of Count entries of T read whole into List, or false.
template <class T> bool ReadList(FPacketReader& In, TArray<T>& List)
{
    const WORD Count = In.Word();
    // Checked before the list is emptied, so a message that is too short leaves the old entries. A
    // count of 0 passes and empties the list.
    if (!In.Ok() || In.Remaining() < INT(sizeof(T)) * Count)
        return false;
    List.Empty();
    for (INT i = 0; i < Count; i++)
    {
        T Entry;
        // Entries are copied as raw bytes, so the size and layout of T have to match the message
        // exactly; a member added to T would shift the entries that follow.
        In.Bytes(&Entry, sizeof(T), sizeof(T));
        List.AddItem(Entry);
    }
    return In.Ok() != 0;
}
} // namespace

// The entries replace the manager's list without a page refresh from here. The list of players
// without a team is read the same way.
bool ZkRcvTeamSearchList(FZkGameMgr&, FPacketReader& In)
{
    return ReadList(In, ZkGame::Fight()->TeamSearchList);
}

bool ZkRcvUnteamedList(FZkGameMgr&, FPacketReader& In)
{
    return ReadList(In, ZkGame::Fight()->UnteamedList);
}

bool ZkRcvTeamSearchJoin(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return false;
    // The role id goes straight to the manager; unlike in Question, the level limits of the
    // settings are not consulted here.
    ZkGame::Fight()->JoinRequestBySearch(RoleID);
    return true;
}
