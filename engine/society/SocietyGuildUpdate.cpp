// One change of the player's guild record, and one change of a guild's
// brief record, as the server sends them. Each sub-code reads all its fixed
// fields first: a change whose fields do not fit the declared length is
// dropped (logged once) before anything is applied.
#include "game/manager/GameSetting.h"
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "GameEngine.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/GuildNotices.h"
#include "society/SocietyPageCodes.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/PageParts.h"

#include <algorithm>
#include <cstring>

namespace
{
namespace SocietyGuildUpdateLocal
{
// Takes one small change packet, picks a reader by its sub-code and applies the change to
// RoleGuild or to one entry of GuildBrief. UpdateRoleGuildDatum and UpdateBriefGuildDatum each
// read the head of the packet, bundle the manager and the reader into a change object and walk a
// table of sub-codes and functions. A reader takes its fields from the shared FPacketReader in
// wire order, asks whether they fitted, and then writes. For the own guild its result decides
// whether the record and details pages are refreshed; for a brief, false means the packet was too
// short.
enum
{
    NAME_BYTES = 14,
    TITLE_BYTES = 10,
    BULLETIN_BYTES = 399,
    INTRO_BYTES = 100,
};
} // namespace SocietyGuildUpdateLocal

using ZkGame::Net;

// A name field of at most Max bytes (longer lengths count as Max).
struct FName14
{
    // The spare byte and the zero fill keep the name terminated even at its full 14 bytes.
    char Bytes[SocietyGuildUpdateLocal::NAME_BYTES + 1] = {};
    INT Count = 0;
};
namespace SocietyGuildUpdateLocal
{
// Does not report a short packet itself; the caller has to ask Ok or Fits before using the name.
// With Max 10, a length byte of 12 counts as 10, and the next field starts after those 10 bytes.
FName14 ReadName(FPacketReader& In, INT Max)
{
    FName14 Name;
    Name.Count = std::min<INT>(In.Byte(), Max);
    In.Bytes(Name.Bytes, sizeof(Name.Bytes), Name.Count);
    return Name;
}
} // namespace SocietyGuildUpdateLocal

void HidePlayersBySetting()
{
    if (ZkGame::Roles())
        ZkGame::Roles()->HideOtherPlayers(ZkGame::ShowPlayerMode());
}

void ApplicantsChanged()
{
    // The notice is sent just while the society page is open; otherwise the change passes without
    // one.
    if (ZkUi::PageOpen(GuildUi::SocietyPage))
        if (UZKNet* N = Net())
            N->Send_GuildApplicantChanged();
}

// The sub-codes of a change of the own guild (7, 13, 20, 21, 24 and 25 only
// refresh the pages).
enum class EGuildChange : BYTE
{
    Ally = 1,
    Level = 2,
    Name = 3,
    Bulletin = 4,
    Leader = 5,
    MemberRank = 6,
    MemberTitle = 8,
    MemberValues = 9,
    MemberJoined = 10,
    MemberLeft = 11,
    MemberChecked = 12,
    Money = 14,
    MemberContribution = 15,
    MemberValueA = 16,
    StaticFlag = 17,
    DynamicFlag = 18,
    DynamicFlagCleared = 19,
    SOSOrder = 22,
    Reputation = 23,
    MemberValueF = 26,
    Applicant = 27,
    ApplicantsChanged = 28,
    Intro = 29,
    LastValue = 30,
};

// One change being read: the manager, its record, the reader and whether
// the fields read so far fit (a change that does not fit is logged once).
struct FGuildChange
{
    // These are references into the running UpdateRoleGuildDatum call, so a change must not be
    // kept beyond it.
    FXqSocietyMgr& Society;
    FXQ_RoleGuildDatum& G;
    FPacketReader& In;
    BYTE Sub;
    INT Length;

    // Called after a run of reads and before the first write to the record, so a packet cut short
    // leaves no half-applied change. Sub and Length are carried along just for the log entry.
    bool Fits() const
    {
        if (!In.Ok())
            GuildUi::Dropped("UpdateRoleGuildDatum", Sub, Length);
        return In.Ok() != 0;
    }
    // The member in that slot when it is that role's.
    FXQ_GuildMemberDatum* SlotOf(DWORD RoleID, INT Slot) const
    {
        FXQ_GuildMemberDatum* Member = Society.GetGuildMemberDatumByIndex(Slot);
        // A slot that now belongs to another role, or lies outside 1 to GUILD_MAX_MEMBERS, gives
        // null, so a change is not written to the wrong member.
        return Member && Member->RoleID == RoleID ? Member : nullptr;
    }
};

// Each reader applies its change; false ends it without the pages' refresh.
using FGuildChangeReader = bool (*)(FGuildChange&);

bool ReadAlly(FGuildChange& C)
{
    const WORD AllyID = C.In.Word();
    const BYTE Value = C.In.Byte();
    if (!C.Fits())
        return false;
    FXQ_RoleGuildDatum& G = C.G;
    // The line has to be built before ResignAlly below, as it needs the name of the alliance being
    // left. A new alliance whose name is not known is joined without a line.
    if (AllyID == 0)
        GuildUi::Line(GuildUi::AllyLine, "「%s」幫會已脫離「%s」聯盟了！", G.Name, C.Society.RoleAlly.Name);
    else if (const TCHAR* Ally = C.Society.GetAllyName(AllyID); Ally && *Ally)
        GuildUi::Line(GuildUi::AllyLine, "「%s」幫會不負眾望，一行人浩浩蕩蕩的加入聯盟「%s」", G.Name, Ally);
    // Stored whether or not a line was shown.
    G.AllyID = AllyID;
    G.DataValue = Value;
    if (AllyID == 0)
        C.Society.ResignAlly();
    GuildUi::Refresh(GuildUi::MainMenuPage, ZkMainMenuPage::Membership);
    return true;
}

bool ReadLevel(FGuildChange& C)
{
    const auto Value = C.In.Byte();
    if (!C.Fits())
        return false;
    C.G.Level = Value;
    return true;
}

bool ReadGuildName(FGuildChange& C)
{
    const FName14 Name = SocietyGuildUpdateLocal::ReadName(C.In, SocietyGuildUpdateLocal::NAME_BYTES);
    if (!C.Fits())
        return false;
    // The old name is cleared before the length is looked at, so an empty name wipes it and then
    // ends the change without refreshing the pages.
    std::memset(C.G.Name, 0, sizeof(C.G.Name));
    if (!Name.Count)
        return false;
    GuildUi::StoreText(C.G.Name, FXQ_RoleGuildDatum::NAME_CHARS, Name.Bytes, Name.Count);
    return true;
}

bool ReadBulletin(FGuildChange& C)
{
    const INT Count = C.In.Word();
    // The length is checked on its own first, because the text can only be read once it is known.
    // A length of 0 or above 399 is ignored without a log entry and the old bulletin stays.
    if (!C.Fits() || Count < 1 || Count > SocietyGuildUpdateLocal::BULLETIN_BYTES)
        return false;
    char Text[SocietyGuildUpdateLocal::BULLETIN_BYTES + 1] = {};
    C.In.Bytes(Text, sizeof(Text), Count);
    if (!C.Fits())
        return false;
    FXQ_RoleGuildDatum& G = C.G;
    GuildUi::StoreText(G.Bulletin, FXQ_RoleGuildDatum::BULLETIN_CHARS, Text, Count);
    bool bMasked = false;
    // Without a game root the unmasked text stays in place.
    if (ZkGame::Root())
        if (const TCHAR* Masked = ZkGame::MaskDirtyWords(G.Bulletin, bMasked))
            appStrncpy(G.Bulletin, Masked, FXQ_RoleGuildDatum::BULLETIN_CHARS);
    return true;
}

bool ReadLeader(FGuildChange& C)
{
    const DWORD NewLeader = C.In.Dword();
    if (!C.Fits())
        return false;
    FXqSocietyMgr& S = C.Society;
    // Taken before LeaderID is overwritten, as it is needed below to find the member who steps
    // down.
    const DWORD OldLeader = C.G.LeaderID;
    C.G.LeaderID = NewLeader;
    const FXQ_GuildMemberDatum* Old = S.GetGuildMemberDatumByRoleID(OldLeader);
    const FXQ_GuildMemberDatum* New = S.GetGuildMemberDatumByRoleID(NewLeader);
    // The handover line and the loss of rank need both members in the table; if one is missing,
    // the old leader's rank is left as it was.
    if (Old && New)
    {
        GuildUi::Line(GuildUi::GuildLine, "%s將幫主這光榮的位階禪讓給%s了！", Old->Name, New->Name);
        S.UpdateGuildMemberRank(OldLeader, GUILD_RANK_None);
    }
    // Comes after the old leader's rank is cleared, so if both IDs name the same role that member
    // still ends up as leader. This call also shows the line for a new rank.
    if (New)
        S.UpdateGuildMemberRank(NewLeader, GUILD_RANK_Leader);
    if (ZkGame::Guide())
        ZkGame::Guide()->TriggerLesson(XQ_RookieGuideMgr::ERGC_GuildLeader);
    return true;
}

bool ReadMemberRank(FGuildChange& C)
{
    const DWORD RoleID = C.In.Dword();
    const BYTE Rank = C.In.Byte();
    if (!C.Fits())
        return false;
    C.Society.UpdateGuildMemberRank(RoleID, Rank);
    return true;
}

bool ReadMemberTitle(FGuildChange& C)
{
    const DWORD RoleID = C.In.Dword();
    const INT Slot = C.In.Byte();
    const FName14 Title = SocietyGuildUpdateLocal::ReadName(C.In, SocietyGuildUpdateLocal::TITLE_BYTES);
    if (!C.Fits())
        return false;
    FXQ_GuildMemberDatum* Member = C.SlotOf(RoleID, Slot);
    // An unknown member ends the change quietly: the packet did fit, so nothing is logged.
    if (!Member)
        return false;
    // As with the guild name, an empty title removes the old one and skips the pages' refresh.
    std::memset(Member->Title, 0, sizeof(Member->Title));
    if (!Title.Count)
        return false;
    GuildUi::StoreText(Member->Title, ARRAY_COUNT(Member->Title), Title.Bytes, Title.Count);
    return true;
}

bool ReadMemberValues(FGuildChange& C)
{
    const DWORD RoleID = C.In.Dword();
    const INT Slot = C.In.Byte();
    // Separate declarators are evaluated in the order written, so the three words are read in wire
    // order.
    const WORD B = C.In.Word(), V = C.In.Word(), D = C.In.Word();
    if (!C.Fits())
        return false;
    FXQ_GuildMemberDatum* Member = C.SlotOf(RoleID, Slot);
    if (!Member)
        return false;
    Member->ValueB = B;
    Member->ValueC = V;
    Member->ValueD = D;
    return true;
}

bool ReadMemberJoined(FGuildChange& C)
{
    const DWORD RoleID = C.In.Dword();
    const INT Slot = C.In.Byte();
    const FName14 Name = SocietyGuildUpdateLocal::ReadName(C.In, SocietyGuildUpdateLocal::NAME_BYTES);
    if (!C.Fits())
        return false;
    // Looked up by slot alone, not through SlotOf, because the slot does not carry the new role's
    // ID yet. Whatever stood in it is replaced.
    FXQ_GuildMemberDatum* Member = C.Society.GetGuildMemberDatumByIndex(Slot);
    if (!Member)
        return false;
    std::memset(Member, 0, sizeof(*Member));
    Member->RoleID = RoleID;
    // Without a name the member still occupies the slot, but there is no welcome line, no refresh
    // and no new pass over the hidden players.
    if (!Name.Count)
        return false;
    GuildUi::StoreText(Member->Name, ARRAY_COUNT(Member->Name), Name.Bytes, Name.Count);
    GuildUi::Line(GuildUi::GuildLine, "歡迎%s成為%s的一份子", Member->Name, C.G.Name);
    if (RoleID == GuildUi::OwnRoleID())
        GuildUi::Refresh(GuildUi::MainMenuPage, ZkMainMenuPage::Membership);
    // The hide setting is applied again here and in ReadMemberLeft, since the guild's membership
    // has just changed.
    HidePlayersBySetting();
    return true;
}

bool ReadMemberLeft(FGuildChange& C)
{
    const DWORD RoleID = C.In.Dword();
    const INT Slot = C.In.Byte();
    if (!C.Fits())
        return false;
    // Done before the slot is checked, so the role's SOS entry is removed even when the slot does
    // not match.
    C.Society.RemoveGuildSOS(RoleID);
    FXQ_GuildMemberDatum* Member = C.SlotOf(RoleID, Slot);
    if (!Member)
        return false;
    // Must stand before the memset, which wipes the name shown here.
    GuildUi::Line(GuildUi::GuildLine, "%s已脫離幫會", Member->Name);
    std::memset(Member, 0, sizeof(*Member));
    if (RoleID == GuildUi::OwnRoleID())
        GuildUi::Refresh(GuildUi::MainMenuPage, ZkMainMenuPage::Membership);
    HidePlayersBySetting();
    return true;
}

// A member's byte that changes nothing here: only checked against the slot.
bool ReadMemberChecked(FGuildChange& C)
{
    const DWORD RoleID = C.In.Dword();
    const INT Slot = C.In.Byte();
    // The byte is still skipped so that Fits checks the whole declared length.
    C.In.Skip(1);
    return C.Fits() && C.SlotOf(RoleID, Slot);
}

bool ReadMoney(FGuildChange& C)
{
    const DWORD Money = C.In.Dword();
    const DWORD RoleID = C.In.Dword();
    const INT Change = static_cast<INT>(C.In.Dword());
    if (!C.Fits())
        return false;
    // The packet carries the new total, so it is stored as it is; Change serves just the line
    // below and is not added.
    C.G.Money = Money;
    const FXQ_GuildMemberDatum* Member = C.Society.GetGuildMemberDatumByRoleID(RoleID);
    // Only a withdrawal by a known member is announced. The sign is turned in 64 bits, because
    // -2147483648 has no positive INT: -500 shows 500, and that lowest value shows 2147483648.
    if (Member && Change < 0 && ZkGame::Root())
        GuildUi::Line(GuildUi::GuildLine, "%s自幫倉領出了%s", Member->Name,
                      ZkGame::FormatMoney(static_cast<DWORD>(-static_cast<SQWORD>(Change)), true));
    return true;
}

bool ReadMemberContribution(FGuildChange& C)
{
    const DWORD RoleID = C.In.Dword();
    const INT Slot = C.In.Byte();
    const DWORD E = C.In.Dword();
    const BYTE GValue = C.In.Byte();
    if (!C.Fits())
        return false;
    FXQ_GuildMemberDatum* Member = C.SlotOf(RoleID, Slot);
    if (!Member)
        return false;
    // The field is four bytes on the wire and two in the record, as in the whole guild record; the
    // low two are kept.
    Member->ValueE = static_cast<WORD>(E);
    Member->ValueG = GValue;
    return true;
}

// One member value: A a byte, F a word.
template <bool bWordF> bool ReadMemberValue(FGuildChange& C)
{
    const DWORD RoleID = C.In.Dword();
    const INT Slot = C.In.Byte();
    // Only the chosen side of the conditional runs, so this takes two bytes for F and one byte for
    // A.
    const WORD Value = bWordF ? C.In.Word() : C.In.Byte();
    if (!C.Fits())
        return false;
    FXQ_GuildMemberDatum* Member = C.SlotOf(RoleID, Slot);
    if (!Member)
        return false;
    if (bWordF)
        Member->ValueF = Value;
    else
        Member->ValueA = static_cast<BYTE>(Value);
    return true;
}

bool ReadStaticFlag(FGuildChange& C)
{
    const WORD Flag = C.In.Word();
    const BYTE bOn = C.In.Byte();
    if (!C.Fits())
        return false;
    C.Society.SetGuildStaticFlag(Flag, bOn);
    // The scenario page is refreshed on its own, as the refresh after the reader covers just the
    // society page.
    GuildUi::Refresh(GuildUi::ScenarioPage, SocietyPageCode::ScenarioFlags);
    return true;
}

bool ReadDynamicFlag(FGuildChange& C)
{
    // Filled field by field and checked before it is stored, so a short packet cannot leave a
    // half-read flag in the list.
    FXQ_GADynamicFlag Flag{};
    Flag.FlagID = C.In.Word();
    Flag.Value = C.In.Byte();
    Flag.Value2 = C.In.Byte();
    Flag.Value3 = C.In.Dword();
    if (!C.Fits())
        return false;
    C.Society.SetGuildDynamicFlag(Flag);
    GuildUi::Refresh(GuildUi::ScenarioPage, SocietyPageCode::ScenarioFlags);
    return true;
}

bool ReadDynamicFlagCleared(FGuildChange& C)
{
    const WORD Flag = C.In.Word();
    if (!C.Fits())
        return false;
    // Clearing a flag that is not stored changes nothing, yet the scenario page is refreshed all
    // the same.
    C.Society.ClearGuildDynamicFlag(Flag);
    GuildUi::Refresh(GuildUi::ScenarioPage, SocietyPageCode::ScenarioFlags);
    return true;
}

bool ReadSOSOrder(FGuildChange& C)
{
    const DWORD RoleID = C.In.Dword();
    const DWORD Minutes = C.In.Dword();
    if (!C.Fits())
        return false;
    // Stored before the member is looked up: the minutes count even if the giver is not in the
    // table, in which case just the line is missing.
    C.G.SOSMinutes = Minutes;
    if (const FXQ_GuildMemberDatum* Member = C.Society.GetGuildMemberDatumByRoleID(RoleID))
        GuildUi::Line(GuildUi::GuildLine, "%s為幫會貢獻了「幫會召集令」一張！", Member->Name);
    GuildUi::Refresh(GuildUi::SmallMapPage, ZkSmallMapPage::Guild);
    return true;
}

bool ReadReputation(FGuildChange& C)
{
    const auto Value = C.In.Dword();
    if (!C.Fits())
        return false;
    C.G.Reputation = Value;
    return true;
}

bool ReadApplicant(FGuildChange& C)
{
    C.In.Skip(4);
    const INT Count = C.In.Byte();
    // A length byte is at most 255, so any name fits with its closing zero.
    char Name[256] = {};
    C.In.Bytes(Name, sizeof(Name), Count);
    if (!C.Fits())
        return false;
    // The setting silences just the chat line; ApplicantsChanged runs either way.
    if (ZkGame::Root() && ZkGame::Settings()->OrganApplicationMsg)
        GuildUi::Line(GuildUi::GuildLine, "%s申請加入幫會，等待審核", *appBig5ToString(Name, Count));
    ApplicantsChanged();
    return true;
}

// This sub-code carries no fields, so there is nothing to check against the length.
bool ReadApplicantsChanged(FGuildChange&)
{
    ApplicantsChanged();
    return true;
}

bool ReadIntro(FGuildChange& C)
{
    const BYTE Value = C.In.Byte();
    const INT Count = C.In.Byte();
    char Text[256] = {};
    C.In.Bytes(Text, sizeof(Text), Count);
    if (!C.Fits())
        return false;
    // Kept even when the text is refused below: with a length of 0 or above 100, the new value is
    // stored and the old intro text stays.
    C.G.IntroValue = Value;
    if (Count < 1 || Count > SocietyGuildUpdateLocal::INTRO_BYTES)
        return false;
    GuildUi::StoreText(C.G.Intro, FXQ_RoleGuildDatum::INTRO_CHARS, Text, Count);
    GuildUi::Refresh(GuildUi::ModifyBriefPage, SocietyPageCode::ModifyBriefIntro);
    return true;
}

bool ReadLastValue(FGuildChange& C)
{
    const auto Value = C.In.Byte();
    if (!C.Fits())
        return false;
    C.G.LastValue = Value;
    return true;
}

const struct
{
    // Sub-codes 7, 13, 20, 21, 24 and 25 have no row, so no reader runs for them. Each listed code
    // stands once, so one packet runs at most one reader.
    EGuildChange Sub;
    FGuildChangeReader Read;
} GuildChanges[] = {
    {EGuildChange::Ally, &ReadAlly},
    {EGuildChange::Level, &ReadLevel},
    {EGuildChange::Name, &ReadGuildName},
    {EGuildChange::Bulletin, &ReadBulletin},
    {EGuildChange::Leader, &ReadLeader},
    {EGuildChange::MemberRank, &ReadMemberRank},
    {EGuildChange::MemberTitle, &ReadMemberTitle},
    {EGuildChange::MemberValues, &ReadMemberValues},
    {EGuildChange::MemberJoined, &ReadMemberJoined},
    {EGuildChange::MemberLeft, &ReadMemberLeft},
    {EGuildChange::MemberChecked, &ReadMemberChecked},
    {EGuildChange::Money, &ReadMoney},
    {EGuildChange::MemberContribution, &ReadMemberContribution},
    {EGuildChange::MemberValueA, &ReadMemberValue<false>},
    {EGuildChange::StaticFlag, &ReadStaticFlag},
    {EGuildChange::DynamicFlag, &ReadDynamicFlag},
    {EGuildChange::DynamicFlagCleared, &ReadDynamicFlagCleared},
    {EGuildChange::SOSOrder, &ReadSOSOrder},
    {EGuildChange::Reputation, &ReadReputation},
    {EGuildChange::MemberValueF, &ReadMemberValue<true>},
    {EGuildChange::Applicant, &ReadApplicant},
    {EGuildChange::ApplicantsChanged, &ReadApplicantsChanged},
    {EGuildChange::Intro, &ReadIntro},
    {EGuildChange::LastValue, &ReadLastValue},
};

// The sub-codes of a change of a guild's brief record.
enum class EBriefChange : BYTE
{
    Ally = 1,
    Name = 2,
    Level = 3,
    Score = 4,
};

// One brief change being read: the manager, the guild and the reader.
struct FGuildBriefChange
{
    // GuildID has been checked against GUILD_MAX_ID before this is built, which lets the readers
    // index GuildBrief with it directly.
    FXqSocietyMgr& Society;
    WORD GuildID;
    FPacketReader& In;
};
// Each reader applies its change; false: its fields did not fit, and the
// change is dropped.
using FGuildBriefReader = bool (*)(FGuildBriefChange&);

bool ReadGuildBriefAlly(FGuildBriefChange& C)
{
    const WORD AllyID = C.In.Word();
    if (!C.In.Ok())
        return false;
    // Goes through the manager rather than writing the field, so that the guild's players get the
    // new alliance too. A guild without a valid brief is passed over there.
    C.Society.SetGuildAllyRelation(C.GuildID, AllyID);
    return true;
}

bool ReadGuildBriefName(FGuildBriefChange& C)
{
    const FName14 Name = SocietyGuildUpdateLocal::ReadName(C.In, SocietyGuildUpdateLocal::NAME_BYTES);
    if (!C.In.Ok())
        return false;
    // A copy is changed and then stored whole: the other fields survive, and SetGuildBriefDatum
    // refreshes the plates of the guild's players.
    FXQ_GuildBriefDatum Brief = C.Society.GuildBrief[C.GuildID];
    TCHAR OldName[ARRAY_COUNT(Brief.Name)];
    // The old name is saved here because the next step overwrites it, while the notice shows both.
    std::memcpy(OldName, Brief.Name, sizeof(OldName));
    GuildUi::StoreText(Brief.Name, ARRAY_COUNT(Brief.Name), Name.Bytes, Name.Count);
    C.Society.SetGuildBriefDatum(C.GuildID, Brief);
    TCHAR* Text = appStaticString1024();
    appSnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString("<%s>已將名稱更改為<%s>"), OldName, Brief.Name);
    GuildUi::Hud(FColor(255, 255, 0, 255), 5.f, Text);
    // The names on the top page are refreshed just while that page is open.
    if (ZkUi::PageOpen(GuildUi::TopPage))
        GuildUi::Refresh(GuildUi::TopPage, SocietyPageCode::TopNames);
    return true;
}

bool ReadGuildBriefLevel(FGuildBriefChange& C)
{
    const BYTE Level = C.In.Byte();
    if (!C.In.Ok())
        return false;
    // Announced only; this reader writes nothing to the brief record.
    GuildUi::Line(GuildUi::PlainLine, "恭禧幫會<%s>提升為%d級", C.Society.GetGuildName(C.GuildID),
                  INT(Level));
    return true;
}

bool ReadGuildBriefScore(FGuildBriefChange& C)
{
    const WORD Score = C.In.Word();
    if (!C.In.Ok())
        return false;
    // Written straight to the table, without a batch, so no player's plate is refreshed for a
    // score.
    C.Society.GuildBrief[C.GuildID].Score = Score;
    return true;
}

// Sub-codes not listed change nothing.
const struct
{
    EBriefChange Sub;
    FGuildBriefReader Read;
} GuildBriefChanges[] = {
    {EBriefChange::Ally, &ReadGuildBriefAlly},
    {EBriefChange::Name, &ReadGuildBriefName},
    {EBriefChange::Level, &ReadGuildBriefLevel},
    {EBriefChange::Score, &ReadGuildBriefScore},
};
} // namespace

void FXqSocietyMgr::UpdateRoleGuildDatum(const char* Payload, INT Length)
{
    guard(FXqSocietyMgr::UpdateRoleGuildDatum);
    FPacketReader In(Payload, Length);
    const BYTE Sub = In.Byte();
    // Without even a sub-code there is nothing to name in the log, so -1 stands in its place.
    if (!In.Ok())
        return GuildUi::Dropped("UpdateRoleGuildDatum", -1, Length);
    FGuildChange Change{*this, RoleGuild, In, Sub, Length};
    // A reader that returns false ends the call before the refresh. A sub-code without a row falls
    // through the loop and still refreshes both pages.
    for (const auto& Row : GuildChanges)
        if (static_cast<BYTE>(Row.Sub) == Sub && !Row.Read(Change))
            return;
    GuildUi::Refresh(GuildUi::SocietyPage, SocietyPageCode::GuildRecord);
    GuildUi::Refresh(GuildUi::SocietyPage, SocietyPageCode::GuildDetails);
    unguard;
}

void FXqSocietyMgr::UpdateBriefGuildDatum(const char* Payload, INT Length)
{
    guard(FXqSocietyMgr::UpdateBriefGuildDatum);
    FPacketReader In(Payload, Length);
    const WORD GuildID = In.Word();
    const BYTE Sub = In.Byte();
    if (!In.Ok())
        return GuildUi::Dropped("UpdateBriefGuildDatum", -1, Length);
    // Has to stand before the readers run, since they use the ID as an index into GuildBrief. Such
    // an ID is ignored without a log entry.
    if (GuildID > GUILD_MAX_ID)
        return;
    FGuildBriefChange Change{*this, GuildID, In};
    // The log entry for a short change is made here, as the brief readers just report false. A
    // sub-code without a row is passed over and not logged.
    for (const auto& Row : GuildBriefChanges)
        if (static_cast<BYTE>(Row.Sub) == Sub && !Row.Read(Change))
            GuildUi::Dropped("UpdateBriefGuildDatum", Sub, Length);
    unguard;
}
