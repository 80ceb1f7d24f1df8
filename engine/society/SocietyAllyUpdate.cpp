// The partial updates of the own alliance: one kind byte, then the kind's
// fields. Each kind reads all its fields before it changes anything, so a
// message that does not fit changes nothing; after a kind's work the
// society page is refreshed, unless the kind stopped.
#include "game/manager/GameSetting.h"
#include "game/manager/ZkUi.h"
#include "society/AllyNotices.h"
#include "society/AllyWire.h"
#include "society/FXqSocietyMgr.h"
#include "society/SocietyPageCodes.h"
#include "society/guide/XQ_RookieGuideMgr.h"

#include "CodePage.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/PageParts.h"
#include "Engine.h"

#include <cstring>

namespace
{
// A handler's answer to UpdateRoleAllyDatum. Cut and Stop both skip the page refresh, but only Cut
// is passed to AllyUi::Dropped; Stop also serves well-formed messages whose guild or member is not
// held here.
enum class EStep
{
    Refresh, // the kind is done: refresh the society page
    Stop,    // return at once
    Cut,     // the fields did not fit: drop the message
};

using FKindHandler = EStep (*)(FXqSocietyMgr&, FPacketReader&);

namespace SocietyAllyUpdateLocal
{
const INT NameBytes = 14;
} // namespace SocietyAllyUpdateLocal
const INT ShortTextBytes = 10;
// Counted in bytes despite the name: it sizes a char buffer and is compared with the byte length
// from the message.
const INT BulletinChars = 400;

using ZkGame::Net;

FXQ_RoleAllyDatum& Ally(FXqSocietyMgr& S)
{
    return S.GetRoleAllyDatum();
}

// Re-applies the user's player-hiding choice after the member list changed.
void HidePlayersAgain()
{
    if (!ZkGame::Roles())
        return;
    const auto Mode = static_cast<EShowPlayerMode>(ZkGame::ShowPlayerMode());
    if (Mode == EShowPlayerMode::HideEveryone)
        ZkGame::Roles()->HideOtherPlayers(FZkRoleMgr::REFILTER_HideEveryone);
    else if (Mode == EShowPlayerMode::ShowTeamOnly || Mode == EShowPlayerMode::HideOwnGuild ||
             Mode == EShowPlayerMode::HideOwnAlliance)
        ZkGame::Roles()->HideOtherPlayers(FZkRoleMgr::REFILTER_TeamShown);
}

// A warehouse slot (1-based) as an index, or -1 outside 1 to 120.
INT WarehouseIndex(WORD Slot)
{
    // Slot 1 gives 0, 120 gives 119, and 0 or 121 gives -1. SetAWHItemData ignores -1, so its
    // callers can pass the result straight on; code that indexes AWHItem itself has to test it
    // first.
    return Slot >= 1 && Slot <= ALLY_WAREHOUSE_SLOTS ? Slot - 1 : -1;
}

// Fills the item byte for byte from the message, so the layout of _ZK_ObjType has to match what
// the server sends; a change of its size would also shift every field read after it.
void ReadItem(FPacketReader& In, _ZK_ObjType& Item)
{
    In.Bytes(&Item, sizeof(Item), sizeof(Item));
}

// The member named by a guild ID and a member slot, read from the message.
struct FMemberRef
{
    WORD GuildID;
    BYTE Slot;
    void Read(FPacketReader& In)
    {
        GuildID = In.Word();
        Slot = In.Byte();
    }
    FXQ_AllyMemberDatum* Find(FXqSocietyMgr& S) const { return S.GetAllyMemberDatumByIndex(GuildID, Slot); }
};

EStep Level(FXqSocietyMgr& S, FPacketReader& In)
{
    const BYTE NewLevel = In.Byte();
    if (!In.Ok())
        return EStep::Cut;
    Ally(S).Level = NewLevel;
    if (const FXQ_AllyMemberDatum* Leader = S.GetAllyMemberDatumByRoleID(Ally(S).LeaderID))
        AllyUi::Announce("英明的%s帶領著「%s」晉升為%d級聯盟了！", Leader->Name, Ally(S).Name, NewLevel);
    return EStep::Refresh;
}

EStep Name(FXqSocietyMgr& S, FPacketReader& In)
{
    char Bytes[SocietyAllyUpdateLocal::NameBytes];
    const INT Length = AllyWire::ReadShortBytes(In, Bytes, SocietyAllyUpdateLocal::NameBytes);
    if (!In.Ok())
        return EStep::Cut;
    AllyUi::StoreText(Ally(S).Name, FXQ_RoleAllyDatum::NAME_LEN, Bytes, Length);
    // An empty name still goes through StoreText but ends with Stop, so the page is not redrawn
    // for it. GuildName and MemberTitle treat an empty text the same way.
    return Length ? EStep::Refresh : EStep::Stop;
}

EStep Bulletin(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD Length = In.Word();
    if (!In.Ok())
        return EStep::Cut;
    // An overlong text does not count as cut: its bytes stay unread, the old bulletin is kept and
    // the page is still refreshed. 400 passes, 401 does not. The WORD length could reach 65535, so
    // this comes before the read into the buffer.
    if (Length > BulletinChars)
        return EStep::Refresh;
    char Bytes[BulletinChars];
    In.Bytes(Bytes, sizeof(Bytes), Length);
    if (!In.Ok())
        return EStep::Cut;
    TCHAR* Text = Ally(S).Bulletin;
    AllyUi::StoreText(Text, FXQ_RoleAllyDatum::BULLETIN_LEN, Bytes, Length);
    if (ZkGame::Root())
    {
        bool bMasked = false;
        appStrncpy(Text, ZkGame::MaskDirtyWords(Text, bMasked), FXQ_RoleAllyDatum::BULLETIN_LEN);
    }
    return EStep::Refresh;
}

EStep Leader(FXqSocietyMgr& S, FPacketReader& In)
{
    const DWORD NewID = In.Dword();
    const WORD NewGuild = In.Word();
    if (!In.Ok())
        return EStep::Cut;
    FXQ_RoleAllyDatum& A = Ally(S);
    // Kept before the record is overwritten: the notice and the rank change below need the
    // outgoing leader.
    const DWORD OldID = A.LeaderID;
    const WORD OldGuild = A.LeaderGuildID;
    A.LeaderID = NewID;
    // The last WHPower entry is the leader's. The new leader may already hold one of the other
    // entries, so that one is cleared first and the ID is not held twice. Writing the last entry
    // also ends the former leader's hold on it.
    S.ClearOneWHPower(NewID);
    S.WHPower[ALLY_WH_POWERS - 1] = NewID;
    A.LeaderGuildID = NewGuild;
    const FXQ_AllyMemberDatum* Old = S.GetAllyMemberDatumByRoleID(OldID);
    const FXQ_AllyMemberDatum* New = S.GetAllyMemberDatumByRoleID(NewID);
    // The old guild's rank is taken before the new one is given, so if both leaders are of one
    // guild the leader rank is applied last. Without a record of the old leader only the new
    // guild's rank changes; without one of the new leader the IDs are stored but no rank or notice
    // follows.
    if (Old && New)
    {
        AllyUi::Announce("%s將盟主這至高無上的榮譽位階禪讓給%s了！", Old->Name, New->Name);
        S.UpdateAllyMemberRank(OldGuild, ALLY_RANK_None);
        S.UpdateAllyMemberRank(NewGuild, ALLY_RANK_Leader);
    }
    else if (New)
    {
        AllyUi::Announce("恭喜%s成為本聯盟的新任%s！", New->Name, S.GetAllyRankName(ALLY_RANK_Leader));
        S.UpdateAllyMemberRank(NewGuild, ALLY_RANK_Leader);
    }
    AllyUi::RefreshIfOpen(AllyUi::WarehousePage, SocietyPageCode::WarehouseRights);
    if (ZkGame::Guide())
        ZkGame::Guide()->TriggerLesson(XQ_RookieGuideMgr::ERGC_AllyLeader);
    return EStep::Refresh;
}

EStep Rank(FXqSocietyMgr& S, FPacketReader& In)
{
    const BYTE NewRank = In.Byte();
    const WORD GuildID = In.Word();
    if (!In.Ok())
        return EStep::Cut;
    S.UpdateAllyMemberRank(GuildID, NewRank);
    return EStep::Refresh;
}

// The guild slot of the message when it holds that guild, else null.
FXQ_AllyGuildDatum* GuildInSlot(FXqSocietyMgr& S, WORD GuildID, BYTE Slot)
{
    // The slot and the ID have to agree: the slot may have been wiped or given to another guild
    // since, and a change meant for the old guild must not hit the new one.
    FXQ_AllyGuildDatum* Guild = S.GetAllyGuildDatumByIndex(Slot);
    return Guild && Guild->GuildID == GuildID ? Guild : nullptr;
}

EStep GuildName(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD GuildID = In.Word();
    const BYTE Slot = In.Byte();
    char Bytes[ShortTextBytes];
    const INT Length = AllyWire::ReadShortBytes(In, Bytes, ShortTextBytes);
    if (!In.Ok())
        return EStep::Cut;
    FXQ_AllyGuildDatum* Guild = GuildInSlot(S, GuildID, Slot);
    if (!Guild)
        return EStep::Stop;
    AllyUi::StoreText(Guild->GuildName, FXQ_AllyGuildDatum::NAME_LEN, Bytes, Length);
    return Length ? EStep::Refresh : EStep::Stop;
}

// The name of another guild from the guild briefs; null for the own guild
// or a guild without a name.
const TCHAR* OtherGuildName(FXqSocietyMgr& S, WORD GuildID)
{
    if (GuildID == S.GetRoleGuildDatum().GuildID)
        return nullptr;
    const TCHAR* Name = S.GetGuildName(GuildID);
    return Name && Name[0] ? Name : nullptr;
}

EStep GuildJoins(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD GuildID = In.Word();
    const BYTE Slot = In.Byte();
    const DWORD Reputation = In.Dword();
    if (!In.Ok())
        return EStep::Cut;
    FXQ_AllyGuildDatum* Guild = S.GetAllyGuildDatumByIndex(Slot);
    if (!Guild)
        return EStep::Stop;
    // The slot is taken over whoever held it. The wipe covers the whole record, members included,
    // so nothing of an earlier guild can show up under the new ID; names and members come with
    // later messages.
    std::memset(Guild, 0, sizeof(*Guild));
    Guild->GuildID = GuildID;
    Guild->Reputation = Reputation;
    if (const TCHAR* Name = OtherGuildName(S, GuildID))
    {
        AllyUi::Announce("「%s」幫會不負眾望，一行人浩浩蕩蕩的加入聯盟「%s」", Name, Ally(S).Name);
        AllyUi::Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Membership);
    }
    return EStep::Refresh;
}

EStep GuildLeaves(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD GuildID = In.Word();
    const BYTE Slot = In.Byte();
    if (!In.Ok())
        return EStep::Cut;
    // The notice comes before the slot is checked, so it appears even when the slot no longer
    // holds the guild and the handler then stops.
    if (const TCHAR* Name = OtherGuildName(S, GuildID))
        AllyUi::Announce("「%s」幫會已脫離「%s」聯盟了！", Name, Ally(S).Name);
    FXQ_AllyGuildDatum* Guild = GuildInSlot(S, GuildID, Slot);
    if (!Guild)
        return EStep::Stop;
    std::memset(Guild, 0, sizeof(*Guild));
    return EStep::Refresh;
}

EStep Money(FXqSocietyMgr& S, FPacketReader& In)
{
    const DWORD NewMoney = In.Dword();
    const DWORD RoleID = In.Dword();
    // Read as a DWORD but taken as signed: below zero is a withdrawal, above zero a deposit, and 0
    // gives no notice. NewMoney is the resulting balance and is stored as it comes, not worked out
    // from the change.
    const INT Change = static_cast<INT>(In.Dword());
    if (!In.Ok())
        return EStep::Cut;
    Ally(S).Money = NewMoney;
    const FXQ_AllyMemberDatum* Member = S.GetAllyMemberDatumByRoleID(RoleID);
    if (Member && Change && ZkGame::Root())
    {
        // Subtracting in unsigned arithmetic also handles the lowest INT, which cannot be negated
        // as signed: -500 gives 500 and -2147483648 gives 2147483648.
        const DWORD Amount = Change < 0 ? 0u - static_cast<DWORD>(Change) : static_cast<DWORD>(Change);
        const TCHAR* Text = ZkGame::FormatMoney(Amount, true);
        if (Change < 0)
            AllyUi::Announce("%s自聯倉取出了%s", Member->Name, Text);
        else
            AllyUi::Announce("%s存入了%s到聯倉", Member->Name, Text);
    }
    S.AWHNowMoney = Ally(S).Money;
    AllyUi::RefreshIfOpen(AllyUi::WarehousePage, SocietyPageCode::WarehouseMoney);
    AllyUi::RefreshIfOpen(AllyUi::ItemPage, SocietyPageCode::ItemWarehouse);
    return EStep::Refresh;
}

// Kinds 14 and 15: member records of the short form.
EStep StoreMembers(FXqSocietyMgr& S, FPacketReader& In, INT Count)
{
    // Records are read and stored one after another, so those before a failing one stay stored.
    // Any result but Stored ends the loop with Stop. A Count of 0 goes straight to the refresh.
    for (INT i = 0; i < Count; i++)
        if (AllyWire::ReadMember(S, In, AllyWire::EForm::Short) != AllyWire::EMember::Stored)
            return EStep::Stop;
    return EStep::Refresh;
}

EStep Members(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD Count = In.Word();
    if (!In.Ok())
        return EStep::Cut;
    return StoreMembers(S, In, Count);
}

EStep OneMember(FXqSocietyMgr& S, FPacketReader& In)
{
    const EStep Step = StoreMembers(S, In, 1);
    // Only this kind re-applies the hiding after a store; Members, which may carry many records,
    // does not.
    if (Step == EStep::Refresh)
        HidePlayersAgain();
    return Step;
}

// Kinds 16 to 20 and 29: a member named by guild and slot, then its fields.
template <class FRead, class FApply>
EStep OnMember(FXqSocietyMgr& S, FPacketReader& In, FRead Read, FApply Apply)
{
    // Read takes the kind's own fields before the single Ok test, which so covers the reference
    // and the fields together. Apply runs only with a complete message and a found member, and its
    // answer decides about the refresh.
    FMemberRef Ref;
    Ref.Read(In);
    auto Fields = Read(In);
    if (!In.Ok())
        return EStep::Cut;
    FXQ_AllyMemberDatum* Member = Ref.Find(S);
    if (!Member)
        return EStep::Stop;
    return Apply(*Member, Fields);
}

EStep MemberLeaves(FXqSocietyMgr& S, FPacketReader& In)
{
    // The kind has no fields beyond the reference. OnMember keeps Read's result in a variable, so
    // Read cannot return void and gives a dummy 0.
    const EStep Step = OnMember(
        S, In, [](FPacketReader&) { return 0; },
        [](FXQ_AllyMemberDatum& M, INT)
        {
            std::memset(&M, 0, sizeof(M));
            return EStep::Refresh;
        });
    if (Step == EStep::Refresh)
        HidePlayersAgain();
    return Step;
}

EStep MemberRank(FXqSocietyMgr& S, FPacketReader& In)
{
    return OnMember(
        S, In, [](FPacketReader& R) { return R.Byte(); },
        [](FXQ_AllyMemberDatum& M, BYTE Rank)
        {
            // This is the rank CheckBeChair compares with GUILD_RANK_Leader, not the alliance rank
            // that Rank and Leader change through UpdateAllyMemberRank.
            M.GuildRank = Rank;
            return EStep::Refresh;
        });
}

struct FValuesBDC
{
    DWORD B;
    BYTE D;
    WORD C;
};

EStep MemberValues(FXqSocietyMgr& S, FPacketReader& In)
{
    return OnMember(
        S, In,
        [](FPacketReader& R)
        {
            FValuesBDC V;
            // The message has the order B, D, C, with 4, 1 and 2 bytes. Separate statements fix
            // that order; reads written as arguments of one function call could run in any order.
            V.B = R.Dword();
            V.D = R.Byte();
            V.C = R.Word();
            return V;
        },
        [](FXQ_AllyMemberDatum& M, const FValuesBDC& V)
        {
            // Only the low 16 bits are kept: 65535 stays, 65536 becomes 0 and 70000 becomes 4464.
            M.ValueB = static_cast<WORD>(V.B);
            M.ValueD = V.D;
            M.ValueC = V.C;
            return EStep::Refresh;
        });
}

// Returned by value from the read step to the apply step, so the bytes outlive the lambda that
// read them.
struct FShortText
{
    char Bytes[ShortTextBytes];
    INT Length;
};

EStep MemberTitle(FXqSocietyMgr& S, FPacketReader& In)
{
    return OnMember(
        S, In,
        [](FPacketReader& R)
        {
            FShortText T;
            T.Length = AllyWire::ReadShortBytes(R, T.Bytes, ShortTextBytes);
            return T;
        },
        [](FXQ_AllyMemberDatum& M, const FShortText& T)
        {
            AllyUi::StoreText(M.Title, FXQ_AllyMemberDatum::TITLE_LEN, T.Bytes, T.Length);
            return T.Length ? EStep::Refresh : EStep::Stop;
        });
}

EStep MemberValueA(FXqSocietyMgr& S, FPacketReader& In)
{
    return OnMember(
        S, In, [](FPacketReader& R) { return R.Byte(); },
        [](FXQ_AllyMemberDatum& M, BYTE A)
        {
            M.ValueA = A;
            return EStep::Refresh;
        });
}

struct FDonates
{
    WORD Value[3];
};

EStep MemberDonates(FXqSocietyMgr& S, FPacketReader& In)
{
    return OnMember(
        S, In,
        [](FPacketReader& R)
        {
            FDonates D;
            for (WORD& V : D.Value)
                V = R.Word();
            return D;
        },
        [](FXQ_AllyMemberDatum& M, const FDonates& D)
        {
            // Only the member's own figures change; the guild's DonateSum fields stay as they were
            // until UpdateAllyMemberDonateSum adds them up again.
            M.Donate1 = D.Value[0];
            M.Donate2 = D.Value[1];
            M.Donate3 = D.Value[2];
            return EStep::Refresh;
        });
}

void RefreshWarehousePages()
{
    AllyUi::RefreshIfOpen(AllyUi::WarehousePage, SocietyPageCode::WarehouseItems);
    AllyUi::RefreshIfOpen(AllyUi::ItemPage, SocietyPageCode::ItemWarehouse);
}

EStep WarehousePut(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD Slot = In.Word();
    _ZK_ObjType Item;
    ReadItem(In, Item);
    if (!In.Ok())
        return EStep::Cut;
    const INT Index = WarehouseIndex(Slot);
    // An item without an ID is not stored, so this kind cannot empty a slot. A slot outside 1 to
    // 120 gives -1, which SetAWHItemData ignores. The pages are refreshed in both cases.
    if (Item.ItemID)
        S.SetAWHItemData(Index, Item);
    RefreshWarehousePages();
    return EStep::Refresh;
}

EStep WarehouseTake(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD Slot = In.Word();
    _ZK_ObjType Item;
    ReadItem(In, Item);
    const WORD Count = In.Word();
    const DWORD RoleID = In.Dword();
    if (!In.Ok())
        return EStep::Cut;
    FZkItemMgr* Items = ZkGame::Items();
    if (!Items)
        return EStep::Stop;
    const INT Index = WarehouseIndex(Slot) >= 0 ? Slot - 1 : ALLY_WAREHOUSE_SLOTS - 1;
    // Refers to the slot itself, so it shows the new item once SetAWHItemData has run. The notice
    // names the item that was there, and therefore has to come before the store.
    const _ZK_ObjType& Current = S.AWHItem[Index];
    const FXQ_AllyMemberDatum* Member = S.GetAllyMemberDatumByRoleID(RoleID);
    if (Member && Current.ItemID)
    {
        const char* ItemName = Items->GetItemName(Current.ItemID);
        AllyUi::Announce("%s從聯倉領出%s:%d個", Member->Name, *appBig5ToString(ItemName ? ItemName : ""),
                         static_cast<INT>(Count));
    }
    S.SetAWHItemData(Index, Item);
    RefreshWarehousePages();
    return EStep::Refresh;
}

EStep WarehouseEmpty(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD Slot = In.Word();
    if (!In.Ok())
        return EStep::Cut;
    // The line below writes AWHItem directly, past the range check in SetAWHItemData, so the index
    // has to be tested here.
    if (const INT Index = WarehouseIndex(Slot); Index >= 0)
        std::memset(&S.AWHItem[Index], 0, sizeof(_ZK_ObjType));
    AllyUi::RefreshIfOpen(AllyUi::WarehousePage, SocietyPageCode::WarehouseItems);
    return EStep::Refresh;
}

EStep WarehouseSwap(FXqSocietyMgr& S, FPacketReader& In)
{
    WORD Slots[2];
    _ZK_ObjType Items[2];
    for (INT i = 0; i < 2; i++)
    {
        Slots[i] = In.Word();
        ReadItem(In, Items[i]);
    }
    if (!In.Ok())
        return EStep::Cut;
    // The message brings the new content of both slots, so nothing is exchanged locally. An item
    // without an ID is stored too, unlike in WarehousePut, so a move can leave its old slot empty.
    for (INT i = 0; i < 2; i++)
        S.SetAWHItemData(WarehouseIndex(Slots[i]), Items[i]);
    AllyUi::RefreshIfOpen(AllyUi::WarehousePage, SocietyPageCode::WarehouseItems);
    return EStep::Refresh;
}

EStep StaticFlag(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD FlagID = In.Word();
    const BYTE On = In.Byte();
    if (!In.Ok())
        return EStep::Cut;
    S.SetAllyStaticFlag(FlagID, On);
    return EStep::Refresh;
}

EStep DynamicFlag(FXqSocietyMgr& S, FPacketReader& In)
{
    FXQ_GADynamicFlag Flag;
    Flag.FlagID = In.Word();
    Flag.Value = In.Byte();
    Flag.Value2 = In.Byte();
    Flag.Value3 = In.Dword();
    if (!In.Ok())
        return EStep::Cut;
    S.SetAllyDynamicFlag(Flag);
    return EStep::Refresh;
}

EStep ClearFlag(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD FlagID = In.Word();
    if (!In.Ok())
        return EStep::Cut;
    S.ClearAllyDynamicFlag(FlagID);
    return EStep::Refresh;
}

EStep GuildReputation(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD GuildID = In.Word();
    const DWORD Reputation = In.Dword();
    if (!In.Ok())
        return EStep::Cut;
    // This kind carries no slot, so the guild is found by its ID. The alliance's total is not
    // adjusted here: GetAllyReputation sums the guilds anew each time it is asked.
    FXQ_AllyGuildDatum* Guild = S.GetAllyGuildDatumByGuildID(GuildID);
    if (!Guild)
        return EStep::Stop;
    Guild->Reputation = Reputation;
    return EStep::Refresh;
}

EStep ValueW1(FXqSocietyMgr& S, FPacketReader& In)
{
    const WORD Value = In.Word();
    if (!In.Ok())
        return EStep::Cut;
    Ally(S).ValueW1 = Value;
    return EStep::Refresh;
}

EStep ValueB1(FXqSocietyMgr& S, FPacketReader& In)
{
    const BYTE Value = In.Byte();
    if (!In.Ok())
        return EStep::Cut;
    Ally(S).ValueB1 = Value;
    return EStep::Refresh;
}

EStep WarehouseRights(FXqSocietyMgr& S, FPacketReader& In)
{
    // One entry fewer than WHPower: the last belongs to the leader and is set by Leader, so the
    // copy leaves it alone. Reading into a local array first keeps the old rights when the message
    // is short.
    DWORD Rights[ALLY_WH_POWERS - 1];
    for (DWORD& ID : Rights)
        ID = In.Dword();
    if (!In.Ok())
        return EStep::Cut;
    std::memcpy(S.WHPower, Rights, sizeof(Rights));
    AllyUi::RefreshIfOpen(AllyUi::WarehousePage, SocietyPageCode::WarehouseRights);
    return EStep::Refresh;
}

void AskApplicants()
{
    // The applicant kinds store nothing themselves. They only send this request, and with the
    // society page closed not even that.
    if (ZkUi::PageOpen(AllyUi::SocietyPage))
        if (UZKNet* N = Net())
            N->Send_AllyApplicantChanged();
}

EStep Applicant(FXqSocietyMgr&, FPacketReader& In)
{
    In.Skip(2);
    // A byte length is at most 255, so any length fits. A full buffer has no room for a closing
    // zero, which is why the length goes along to appBig5ToString.
    char Name[255];
    const INT Length = In.Byte();
    In.Bytes(Name, sizeof(Name), Length);
    if (!In.Ok())
        return EStep::Cut;
    if (ZkGame::Root() && ZkGame::Settings()->OrganApplicationMsg)
        AllyUi::Announce("%s申請加入聯盟，等待審核", *appBig5ToString(Name, Length));
    AskApplicants();
    return EStep::Refresh;
}

EStep Applicants(FXqSocietyMgr&, FPacketReader&)
{
    AskApplicants();
    return EStep::Refresh;
}

// The kinds of a partial update of the own alliance.
enum class EAllyChange : BYTE
{
    // These numbers arrive as the message's kind byte, so they cannot be renumbered on this side
    // alone. Gaps such as 6 to 8, 13 and 28 have no row in Kinds.
    Level = 1,
    Name = 2,
    Bulletin = 3,
    Leader = 4,
    Rank = 5,
    GuildName = 9,
    GuildJoins = 10,
    GuildLeaves = 11,
    Money = 12,
    Members = 14,
    OneMember = 15,
    MemberLeaves = 16,
    MemberRank = 17,
    MemberValues = 18,
    MemberTitle = 19,
    MemberValueA = 20,
    WarehousePut = 21,
    WarehouseTake = 22,
    WarehouseEmpty = 23,
    WarehouseSwap = 24,
    StaticFlag = 25,
    DynamicFlag = 26,
    ClearFlag = 27,
    MemberDonates = 29,
    GuildReputation = 30,
    ValueW1 = 31,
    ValueB1 = 32,
    WarehouseRights = 33,
    Applicant = 41,
    Applicants = 42,
};

// A row pairs a scoped enumerator with the handler function of the same name; the two do not clash
// because an enum class keeps its names to itself. A new kind needs both.
struct FKindCase
{
    EAllyChange Kind;
    FKindHandler Handler;
};

// Kinds not listed change nothing but are still refreshed.
const FKindCase Kinds[] = {
    {EAllyChange::Level, Level},
    {EAllyChange::Name, Name},
    {EAllyChange::Bulletin, Bulletin},
    {EAllyChange::Leader, Leader},
    {EAllyChange::Rank, Rank},
    {EAllyChange::GuildName, GuildName},
    {EAllyChange::GuildJoins, GuildJoins},
    {EAllyChange::GuildLeaves, GuildLeaves},
    {EAllyChange::Money, Money},
    {EAllyChange::Members, Members},
    {EAllyChange::OneMember, OneMember},
    {EAllyChange::MemberLeaves, MemberLeaves},
    {EAllyChange::MemberRank, MemberRank},
    {EAllyChange::MemberValues, MemberValues},
    {EAllyChange::MemberTitle, MemberTitle},
    {EAllyChange::MemberValueA, MemberValueA},
    {EAllyChange::WarehousePut, WarehousePut},
    {EAllyChange::WarehouseTake, WarehouseTake},
    {EAllyChange::WarehouseEmpty, WarehouseEmpty},
    {EAllyChange::WarehouseSwap, WarehouseSwap},
    {EAllyChange::StaticFlag, StaticFlag},
    {EAllyChange::DynamicFlag, DynamicFlag},
    {EAllyChange::ClearFlag, ClearFlag},
    {EAllyChange::MemberDonates, MemberDonates},
    {EAllyChange::GuildReputation, GuildReputation},
    {EAllyChange::ValueW1, ValueW1},
    {EAllyChange::ValueB1, ValueB1},
    {EAllyChange::WarehouseRights, WarehouseRights},
    {EAllyChange::Applicant, Applicant},
    {EAllyChange::Applicants, Applicants},
};

FKindHandler FindKind(BYTE Kind)
{
    for (const FKindCase& Case : Kinds)
        if (static_cast<BYTE>(Case.Kind) == Kind)
            return Case.Handler;
    return nullptr;
}
} // namespace

// The handler reads on from the same reader, right after the kind byte. For example, kind 1
// followed by a byte 5 stores level 5 and refreshes; kind 1 alone is cut and reported; kind 6
// finds no handler and only refreshes.
void FXqSocietyMgr::UpdateRoleAllyDatum(const char* Payload, INT Length)
{
    guard(FXqSocietyMgr::UpdateRoleAllyDatum);
    FPacketReader In(Payload, Length);
    const BYTE Kind = In.Byte();
    if (!In.Ok())
    {
        // -1 stands for a kind that could not be read; a kind byte itself is 0 to 255.
        AllyUi::Dropped("FXqSocietyMgr::UpdateRoleAllyDatum", -1, Length);
        return;
    }
    const FKindHandler Handler = FindKind(Kind);
    const EStep Step = Handler ? Handler(*this, In) : EStep::Refresh;
    if (Step == EStep::Cut)
        AllyUi::Dropped("FXqSocietyMgr::UpdateRoleAllyDatum", Kind, Length);
    if (Step != EStep::Refresh)
        return;
    AllyUi::Refresh(AllyUi::SocietyPage, SocietyPageCode::AllyRecord);
    AllyUi::Refresh(AllyUi::SocietyPage, SocietyPageCode::AllyDetails);
    unguard;
}
