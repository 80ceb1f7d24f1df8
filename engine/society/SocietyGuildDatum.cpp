// The player's whole guild record as the server sends it, the bulletin, the
// last rescue time and leaving the guild.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "society/GuildNotices.h"
#include "society/SocietyPageCodes.h"

#include <algorithm>
#include <cstring>

namespace
{
// Fills RoleGuild from one long packet and clears it again when the player leaves the guild.
// SetRoleGuildDatum reads strictly in wire order: a fixed block, then a counted run of member
// entries, then the rescue time, so each read depends on the ones before it having taken the right
// number of bytes. A packet shorter than the fixed block changes nothing; one that ends later
// keeps what was stored up to there. Bulletins from the packet and from SetGuildBulletin both pass
// through StoreBulletin, but just the packet's is masked.
enum
{
    BULLETIN_BYTES = 400,
    NAME_BYTES = 14,
    FIXED_BYTES = 1341, // everything up to and with the member entry count
};

// The bulletin through the dirty-word mask, cut to 400 characters.
void StoreBulletin(TCHAR (&Dest)[FXQ_RoleGuildDatum::BULLETIN_CHARS], const char* Big5, INT Count, bool bMask)
{
    GuildUi::StoreText(Dest, FXQ_RoleGuildDatum::BULLETIN_CHARS, Big5, Count);
    bool bMasked = false;
    // The mask is skipped for an empty bulletin or while there is no game root; the text then
    // stays as converted.
    if (bMask && ZkGame::Root() && Dest[0])
        if (const TCHAR* Masked = ZkGame::MaskDirtyWords(Dest, bMasked))
            appStrncpy(Dest, Masked, FXQ_RoleGuildDatum::BULLETIN_CHARS);
}

// A name field: a length byte, then that many bytes cut to Max (the longer
// lengths count as Max, and only Max bytes follow).
INT ReadName(FPacketReader& In, char* Dest, INT Max)
{
    // A length byte of 20 counts as 14 when Max is 14, and the next field is read right after
    // those 14 bytes.
    const INT Count = std::min<INT>(In.Byte(), Max);
    In.Bytes(Dest, Max, Count);
    return In.Ok() ? Count : 0;
}
} // namespace

void FXqSocietyMgr::SetRoleGuildDatum(const char* Payload, INT Length)
{
    guard(FXqSocietyMgr::SetRoleGuildDatum);
    FPacketReader In(Payload, Length);
    if (In.Remaining() < FIXED_BYTES)
        return GuildUi::Dropped("SetRoleGuildDatum", 0, Length);
    // This also wipes MyRank and the application list, which are part of the record; MyRank is
    // found again in the member loop below.
    std::memset(&RoleGuild, 0, sizeof(RoleGuild));
    FXQ_RoleGuildDatum& G = RoleGuild;
    char Text[BULLETIN_BYTES + 1] = {};
    In.Bytes(Text, sizeof(Text), BULLETIN_BYTES);
    StoreBulletin(G.Bulletin, Text, BULLETIN_BYTES, true);
    In.Bytes(G.StaticFlag, sizeof(G.StaticFlag), sizeof(G.StaticFlag));
    for (FXQ_GADynamicFlag& Flag : G.DynamicFlag)
        Flag = {In.Word(), In.Byte(), In.Byte(), In.Dword()};
    G.GuildID = In.Word();
    G.AllyID = In.Word();
    G.DataValue = In.Byte();
    G.Level = In.Byte();
    char Name[NAME_BYTES + 1] = {};
    // Unlike ReadName, this field has a fixed width: with a length of 6, six bytes are used but
    // all 14 are consumed.
    const INT NameCount = std::min<INT>(In.Byte(), NAME_BYTES);
    In.Bytes(Name, sizeof(Name), NAME_BYTES);
    GuildUi::StoreText(G.Name, FXQ_RoleGuildDatum::NAME_CHARS, Name, NameCount);
    G.LeaderID = In.Dword();
    const DWORD Own = GuildUi::OwnRoleID();
    for (INT Slot = 1; Slot <= GUILD_MAX_MEMBERS; Slot++)
    {
        FXQ_GuildMemberDatum& M = G.Member[Slot];
        M.Rank = In.Byte();
        M.RoleID = In.Dword();
        // The test for a zero RoleID keeps an empty slot from matching while the own role ID is
        // still 0.
        if (M.RoleID && M.RoleID == Own)
            G.MyRank = M.Rank;
    }
    In.Skip(120 + 101);
    G.IntroValue = In.Byte();
    G.LastValue = In.Byte();
    for (INT Slot = 1; Slot <= GUILD_MAX_MEMBERS; Slot++)
        G.Member[Slot].ValueH = In.Byte();
    // The values come column by column: ValueB of every slot, then ValueC of every slot, then
    // ValueD.
    for (WORD FXQ_GuildMemberDatum::*Field :
         {&FXQ_GuildMemberDatum::ValueB, &FXQ_GuildMemberDatum::ValueC, &FXQ_GuildMemberDatum::ValueD})
        for (INT Slot = 1; Slot <= GUILD_MAX_MEMBERS; Slot++)
            G.Member[Slot].*Field = In.Word();
    G.Money = In.Dword();
    G.SOSMinutes = In.Dword();
    G.Reputation = In.Dword();
    G.ReputationValue = In.Dword();
    const INT Entries = In.Byte();
    // The member entries: a bad slot or an entry that runs out ends the
    // record there, keeping what was stored.
    for (INT i = 0; i < Entries; i++)
    {
        const INT Slot = In.Byte();
        if (!In.Ok() || Slot < 1 || Slot > GUILD_MAX_MEMBERS)
            return;
        char Member[NAME_BYTES + 1] = {};
        const INT Count = ReadName(In, Member, NAME_BYTES);
        const BYTE A = In.Byte();
        const DWORD E = In.Dword();
        const WORD F = In.Word();
        const BYTE GValue = In.Byte();
        if (!In.Ok())
            return;
        FXQ_GuildMemberDatum& M = G.Member[Slot];
        GuildUi::StoreText(M.Name, 15, Member, Count);
        M.ValueA = A;
        // Four bytes are read to stay in step with the packet; the member keeps the low two, so
        // 65537 becomes 1.
        M.ValueE = static_cast<WORD>(E);
        M.ValueF = F;
        M.ValueG = GValue;
    }
    _XQ_ServerTime Rescue{};
    Rescue.Year = In.Word();
    Rescue.Month = In.Byte();
    Rescue.Day = In.Byte();
    Rescue.Hour = In.Byte();
    Rescue.Minute = In.Byte();
    if (!In.Ok())
        return;
    G.LastRescueTime = Rescue;
    // CheckShowMySalaryHint sets this flag whether or not it shows the message, so later records
    // do not check again while it stays set.
    if (!bShowGetSalaryMsg)
        CheckShowMySalaryHint();
    unguard;
}

void FXqSocietyMgr::SetGuildBulletin(const char* Text)
{
    if (Text)
        StoreBulletin(RoleGuild.Bulletin, Text, BULLETIN_BYTES, false);
}

void FXqSocietyMgr::UpdateLastRescueTime(const _XQ_ServerTime& Time)
{
    RoleGuild.LastRescueTime = Time;
}

void FXqSocietyMgr::ResignGuild()
{
    guard(FXqSocietyMgr::ResignGuild);
    GuildUi::ClearOwnGuild();
    std::memset(&RoleGuild, 0, sizeof(RoleGuild));
    for (INT Code :
         {SocietyPageCode::GuildRecord, SocietyPageCode::GuildDetails, SocietyPageCode::GuildApplications})
        GuildUi::Refresh(GuildUi::SocietyPage, Code);
    ResignAlly();
    unguard;
}
