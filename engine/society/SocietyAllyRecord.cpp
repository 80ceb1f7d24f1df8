// The own alliance's record as a whole: the full record from the server,
// the member records it carries, the bulletin, and leaving the alliance.
#include "society/AllyNotices.h"
#include "society/AllyWire.h"
#include "society/FXqSocietyMgr.h"
#include "society/SocietyPageCodes.h"

#include "CodePage.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"

#include <algorithm>
#include <cstring>

namespace
{
// The fixed part of the full record, up to its member count.
const INT FullFixedBytes = 3832;
// These are widths in Big5 bytes as sent, not the character capacities of the record's fields,
// which are the datum's own constants.
const INT BulletinBytes = 400;
const INT NameBytes = 14;
const INT TitleBytes = 10;

// A Big5 text of Count bytes, masked as the chat masks it, into Dest.
void StoreMasked(TCHAR* Dest, INT Chars, const char* Big5, INT Count)
{
    // The unmasked text goes into Dest first, since the masking takes its input from there.
    // Without a game root it simply stays unmasked.
    AllyUi::StoreText(Dest, Chars, Big5, Count);
    if (!ZkGame::Root())
        return;
    bool bMasked = false;
    appStrncpy(Dest, ZkGame::MaskDirtyWords(Dest, bMasked), Chars);
}

// A full-form text: its whole length is consumed, its first Max bytes kept.
INT ReadFullBytes(FPacketReader& In, char* Bytes, INT Max)
{
    // With a length of 20 and a Max of 14, 14 bytes are kept and 6 skipped, so the next field is
    // read from its right place.
    const INT Length = In.Byte();
    const INT Kept = std::min(Length, Max);
    In.Bytes(Bytes, Max, Kept);
    In.Skip(Length - Kept);
    return Kept;
}
} // namespace

namespace AllyWire
{
INT ReadShortBytes(FPacketReader& In, char* Bytes, INT Max)
{
    // Takes at most Max bytes after the length byte and skips nothing, unlike ReadFullBytes. The
    // two forms are therefore not interchangeable.
    const INT Length = std::min<INT>(In.Byte(), Max);
    In.Bytes(Bytes, Max, Length);
    return Length;
}

EMember ReadMember(FXqSocietyMgr& Society, FPacketReader& In, EForm Form)
{
    // The forms differ only in how the two texts are read; the order of the fields is the same.
    auto Text = Form == EForm::Full ? ReadFullBytes : ReadShortBytes;
    char Name[NameBytes], Title[TitleBytes];
    // Everything is read into locals, in the order sent, before the record is touched. The texts
    // are not terminated, so their lengths must go along with them.
    const WORD GuildID = In.Word();
    const BYTE Slot = In.Byte();
    const INT NameLength = Text(In, Name, NameBytes);
    const BYTE ValueA = In.Byte();
    const DWORD RoleID = In.Dword();
    const BYTE GuildRank = In.Byte();
    const DWORD ValueB = In.Dword();
    const INT TitleLength = Text(In, Title, TitleBytes);
    const WORD Donate1 = In.Word();
    const WORD Donate2 = In.Word();
    const WORD Donate3 = In.Word();
    const BYTE ValueD = In.Byte();
    const WORD ValueC = In.Word();
    // Tested once for all reads above; a record that was cut off leaves the member slot as it was.
    if (!In.Ok())
        return EMember::Cut;
    // The guild is found by its ID, so it must already stand in the guild list of RoleAlly. By now
    // the whole member record is consumed, even if no slot is found.
    FXQ_AllyMemberDatum* Member = Society.GetAllyMemberDatumByIndex(GuildID, Slot);
    if (!Member)
        return EMember::NoSlot;
    AllyUi::StoreText(Member->Name, FXQ_AllyMemberDatum::NAME_LEN, Name, NameLength);
    AllyUi::StoreText(Member->Title, FXQ_AllyMemberDatum::TITLE_LEN, Title, TitleLength);
    Member->ValueA = ValueA;
    Member->RoleID = RoleID;
    Member->GuildRank = GuildRank;
    // Sent as 32 bits but kept as 16: 70000 would be stored as 4464.
    Member->ValueB = static_cast<WORD>(ValueB);
    Member->Donate1 = Donate1;
    Member->Donate2 = Donate2;
    Member->Donate3 = Donate3;
    Member->ValueD = ValueD;
    Member->ValueC = ValueC;
    return EMember::Stored;
}
} // namespace AllyWire

void FXqSocietyMgr::SetRoleAllyDatum(const FXQ_RoleAllyDatum& Datum)
{
    // Replaces the record alone. WHPower, AWHNowMoney and the warehouse items, which the payload
    // form also fills, keep their values.
    std::memcpy(&RoleAlly, &Datum, sizeof(RoleAlly));
}

void FXqSocietyMgr::SetRoleAllyDatum(const char* Payload, INT Length)
{
    guard(FXqSocietyMgr::SetRoleAllyDatum);
    // Tested before anything is cleared, so a payload that is too short leaves the old record in
    // place.
    if (!Payload || Length < FullFixedBytes)
    {
        AllyUi::Dropped("FXqSocietyMgr::SetRoleAllyDatum", 0, Length);
        return;
    }
    FPacketReader In(Payload, Length);
    FXQ_RoleAllyDatum& Ally = RoleAlly;
    // The member list fills only the slots it names; the rest must read as free, which means role
    // ID 0.
    std::memset(&Ally, 0, sizeof(Ally));

    char Bulletin[BulletinBytes];
    In.Bytes(Bulletin, BulletinBytes, BulletinBytes);
    StoreMasked(Ally.Bulletin, FXQ_RoleAllyDatum::BULLETIN_LEN, Bulletin, BulletinBytes);
    In.Bytes(Ally.StaticFlag, sizeof(Ally.StaticFlag), sizeof(Ally.StaticFlag));
    for (FXQ_GADynamicFlag& Flag : Ally.DynamicFlag)
    {
        Flag.FlagID = In.Word();
        Flag.Value = In.Byte();
        Flag.Value2 = In.Byte();
        Flag.Value3 = In.Dword();
    }
    Ally.AllyID = In.Word();
    Ally.Level = In.Byte();
    char Name[NameBytes];
    // The name field always takes 14 bytes, whatever its length byte says: with a length of 5, all
    // 14 are consumed and 5 are used.
    const INT NameLength = std::min<INT>(In.Byte(), NameBytes);
    In.Bytes(Name, NameBytes, NameBytes);
    AllyUi::StoreText(Ally.Name, FXQ_RoleAllyDatum::NAME_LEN, Name, NameLength);
    Ally.LeaderID = In.Dword();
    // The last entry is the leader and is not sent among the powers; the loop further down reads
    // only the entries before it.
    WHPower[ALLY_WH_POWERS - 1] = Ally.LeaderID;
    Ally.LeaderGuildID = In.Word();
    // No slot numbers are sent, the position in the list is the slot. These guild IDs must be in
    // place before the member records, which look their guild up by ID.
    for (INT i = 1; i <= ALLY_MAX_GUILDS; i++)
    {
        Ally.Guild[i].AllyRank = In.Byte();
        Ally.Guild[i].GuildID = In.Word();
    }
    Ally.Money = In.Dword();
    AWHNowMoney = Ally.Money;
    for (INT i = 0; i < ALLY_WH_POWERS - 1; i++)
        WHPower[i] = In.Dword();
    Ally.ValueW1 = In.Word();
    Ally.ValueB1 = In.Byte();
    Ally.ValueD1 = In.Dword();
    Ally.ValueB2 = In.Byte();
    Ally.ValueB3 = In.Byte();
    Ally.ValueB4 = In.Byte();
    Ally.ValueW2 = In.Word();
    for (INT i = 1; i <= ALLY_MAX_GUILDS; i++)
        Ally.Guild[i].Reputation = In.Dword();
    ClearAWHItemData();
    for (INT i = 0; i < ALLY_WAREHOUSE_SLOTS; i++)
    {
        // Copied as raw bytes, so the size and layout of _ZK_ObjType are part of the message
        // format.
        _ZK_ObjType Item{};
        In.Bytes(&Item, sizeof(Item), sizeof(Item));
        SetAWHItemData(i, Item);
    }

    // A member list that names a missing slot or runs out keeps what came
    // before.
    const WORD Members = In.Word();
    for (INT i = 0; i < Members; i++)
        if (AllyWire::ReadMember(*this, In, AllyWire::EForm::Full) != AllyWire::EMember::Stored)
            break;
    unguard;
}

void FXqSocietyMgr::SetAllyBulletin(const char* Text)
{
    guard(FXqSocietyMgr::SetAllyBulletin);
    // Cleared first, so a null text leaves an empty bulletin.
    std::memset(RoleAlly.Bulletin, 0, sizeof(RoleAlly.Bulletin));
    if (Text)
        appStrncpy(RoleAlly.Bulletin, *appBig5ToString(Text), FXQ_RoleAllyDatum::BULLETIN_LEN);
    unguard;
}

void FXqSocietyMgr::ResignAlly()
{
    guard(FXqSocietyMgr::ResignAlly);
    AllyUi::ClearOwnAlly();
    // Zero is the free mark for guilds, members and counters alike, so an all-zero record is a
    // valid empty one. It is cleared before the refreshes so that the pages find it empty.
    std::memset(&RoleAlly, 0, sizeof(RoleAlly));
    AllyUi::Refresh(AllyUi::SocietyPage, SocietyPageCode::AllyRecord);
    AllyUi::Refresh(AllyUi::SocietyPage, SocietyPageCode::AllyDetails);
    if (ZkUi::PageOpen(AllyUi::WarehousePage))
        ZkUi::CloseMenu(FString(AllyUi::WarehousePage));
    unguard;
}
