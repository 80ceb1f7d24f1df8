// One change of the player's guild record, and one change of a guild's
// brief record, as the server sends them. Each sub-code reads all its fixed
// fields first: a change whose fields do not fit the declared length is
// dropped (logged once) before anything is applied.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "GameEngine.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/GuildNotices.h"
#include "society/guide/XQ_RookieGuideMgr.h"

#include <algorithm>
#include <cstring>

namespace
{
enum
{
    NAME_BYTES = 14,
    TITLE_BYTES = 10,
    BULLETIN_BYTES = 399,
    INTRO_BYTES = 100,
};

using ZkGame::Net;

// A name field of at most Max bytes (longer lengths count as Max).
struct FName14
{
    char Bytes[NAME_BYTES + 1] = {};
    INT Count = 0;
};
FName14 ReadName(FPacketReader& In, INT Max)
{
    FName14 Name;
    Name.Count = std::min<INT>(In.Byte(), Max);
    In.Bytes(Name.Bytes, sizeof(Name.Bytes), Name.Count);
    return Name;
}

void HidePlayersBySetting()
{
    if (ZkGame::Roles())
        ZkGame::Roles()->HideOtherPlayers(GZkGameMgr->ShowPlayerMode);
}

void ApplicantsChanged()
{
    if (ZkUi::PageOpen(GuildUi::SocietyPage))
        if (UZKNet* N = Net())
            N->Send_GuildApplicantChanged();
}
} // namespace

void FXqSocietyMgr::UpdateRoleGuildDatum(const char* Payload, INT Length)
{
    guard(FXqSocietyMgr::UpdateRoleGuildDatum);
    FPacketReader In(Payload, Length);
    const BYTE Sub = In.Byte();
    if (!In.Ok())
        return GuildUi::Dropped("UpdateRoleGuildDatum", -1, Length);
    FXQ_RoleGuildDatum& G = RoleGuild;
    const DWORD Own = GuildUi::OwnRoleID();
    // Whether a slot number names the slot of that role.
    auto SlotOf = [this](DWORD RoleID, INT Slot) -> FXQ_GuildMemberDatum*
    {
        FXQ_GuildMemberDatum* Member = GetGuildMemberDatumByIndex(Slot);
        return Member && Member->RoleID == RoleID ? Member : nullptr;
    };
    // The change is applied only when its fields fit; false ends the
    // sub-code without a refresh.
    auto Fits = [&]()
    {
        if (!In.Ok())
            GuildUi::Dropped("UpdateRoleGuildDatum", Sub, Length);
        return In.Ok() != 0;
    };
    switch (Sub)
    {
    case 1:
    {
        const WORD AllyID = In.Word();
        const BYTE Value = In.Byte();
        if (!Fits())
            return;
        if (AllyID == 0)
            GuildUi::Line(GuildUi::AllyLine, "「%s」幫會已脫離「%s」聯盟了！", G.Name, RoleAlly.Name);
        else if (const TCHAR* Ally = GetAllyName(AllyID); Ally && *Ally)
            GuildUi::Line(GuildUi::AllyLine, "「%s」幫會不負眾望，一行人浩浩蕩蕩的加入聯盟「%s」", G.Name,
                          Ally);
        G.AllyID = AllyID;
        G.DataValue = Value;
        if (AllyID == 0)
            ResignAlly();
        GuildUi::Refresh(GuildUi::MainMenuPage, 203);
        break;
    }
    case 2:
    {
        const auto Value = In.Byte();
        if (!Fits())
            return;
        G.Level = Value;
        break;
    }
    case 3:
    {
        const FName14 Name = ReadName(In, NAME_BYTES);
        if (!Fits())
            return;
        std::memset(G.Name, 0, sizeof(G.Name));
        if (!Name.Count)
            return;
        GuildUi::StoreText(G.Name, FXQ_RoleGuildDatum::NAME_CHARS, Name.Bytes, Name.Count);
        break;
    }
    case 4:
    {
        const INT Count = In.Word();
        if (!Fits() || Count < 1 || Count > BULLETIN_BYTES)
            return;
        char Text[BULLETIN_BYTES + 1] = {};
        In.Bytes(Text, sizeof(Text), Count);
        if (!Fits())
            return;
        GuildUi::StoreText(G.Bulletin, FXQ_RoleGuildDatum::BULLETIN_CHARS, Text, Count);
        bool bMasked = false;
        if (GZkGameMgr)
            if (const TCHAR* Masked = GZkGameMgr->MaskDirtyWords(G.Bulletin, bMasked))
                appStrncpy(G.Bulletin, Masked, FXQ_RoleGuildDatum::BULLETIN_CHARS);
        break;
    }
    case 5:
    {
        const DWORD NewLeader = In.Dword();
        if (!Fits())
            return;
        const DWORD OldLeader = G.LeaderID;
        G.LeaderID = NewLeader;
        const FXQ_GuildMemberDatum* Old = GetGuildMemberDatumByRoleID(OldLeader);
        const FXQ_GuildMemberDatum* New = GetGuildMemberDatumByRoleID(NewLeader);
        if (Old && New)
        {
            GuildUi::Line(GuildUi::GuildLine, "%s將幫主這光榮的位階禪讓給%s了！", Old->Name, New->Name);
            UpdateGuildMemberRank(OldLeader, GUILD_RANK_None);
        }
        if (New)
            UpdateGuildMemberRank(NewLeader, GUILD_RANK_Leader);
        if (ZkGame::Guide())
            ZkGame::Guide()->TriggerLesson(XQ_RookieGuideMgr::ERGC_GuildLeader);
        break;
    }
    case 6:
    {
        const DWORD RoleID = In.Dword();
        const BYTE Rank = In.Byte();
        if (!Fits())
            return;
        UpdateGuildMemberRank(RoleID, Rank);
        break;
    }
    case 8:
    {
        const DWORD RoleID = In.Dword();
        const INT Slot = In.Byte();
        const FName14 Title = ReadName(In, TITLE_BYTES);
        if (!Fits())
            return;
        FXQ_GuildMemberDatum* Member = SlotOf(RoleID, Slot);
        if (!Member)
            return;
        std::memset(Member->Title, 0, sizeof(Member->Title));
        if (!Title.Count)
            return;
        GuildUi::StoreText(Member->Title, ARRAY_COUNT(Member->Title), Title.Bytes, Title.Count);
        break;
    }
    case 9:
    {
        const DWORD RoleID = In.Dword();
        const INT Slot = In.Byte();
        const WORD B = In.Word(), C = In.Word(), D = In.Word();
        if (!Fits())
            return;
        FXQ_GuildMemberDatum* Member = SlotOf(RoleID, Slot);
        if (!Member)
            return;
        Member->ValueB = B;
        Member->ValueC = C;
        Member->ValueD = D;
        break;
    }
    case 10:
    {
        const DWORD RoleID = In.Dword();
        const INT Slot = In.Byte();
        const FName14 Name = ReadName(In, NAME_BYTES);
        if (!Fits())
            return;
        FXQ_GuildMemberDatum* Member = GetGuildMemberDatumByIndex(Slot);
        if (!Member)
            return;
        std::memset(Member, 0, sizeof(*Member));
        Member->RoleID = RoleID;
        if (!Name.Count)
            return;
        GuildUi::StoreText(Member->Name, ARRAY_COUNT(Member->Name), Name.Bytes, Name.Count);
        GuildUi::Line(GuildUi::GuildLine, "歡迎%s成為%s的一份子", Member->Name, G.Name);
        if (RoleID == Own)
            GuildUi::Refresh(GuildUi::MainMenuPage, 203);
        HidePlayersBySetting();
        break;
    }
    case 11:
    {
        const DWORD RoleID = In.Dword();
        const INT Slot = In.Byte();
        if (!Fits())
            return;
        RemoveGuildSOS(RoleID);
        FXQ_GuildMemberDatum* Member = SlotOf(RoleID, Slot);
        if (!Member)
            return;
        GuildUi::Line(GuildUi::GuildLine, "%s已脫離幫會", Member->Name);
        std::memset(Member, 0, sizeof(*Member));
        if (RoleID == Own)
            GuildUi::Refresh(GuildUi::MainMenuPage, 203);
        HidePlayersBySetting();
        break;
    }
    case 12:
    {
        const DWORD RoleID = In.Dword();
        const INT Slot = In.Byte();
        In.Skip(1);
        if (!Fits() || !SlotOf(RoleID, Slot))
            return;
        break;
    }
    case 14:
    {
        const DWORD Money = In.Dword();
        const DWORD RoleID = In.Dword();
        const INT Change = static_cast<INT>(In.Dword());
        if (!Fits())
            return;
        G.Money = Money;
        const FXQ_GuildMemberDatum* Member = GetGuildMemberDatumByRoleID(RoleID);
        if (Member && Change < 0 && GZkGameMgr)
            GuildUi::Line(
                GuildUi::GuildLine, "%s自幫倉領出了%s", Member->Name,
                GZkGameMgr->f_FormatMoneyStr(static_cast<DWORD>(-static_cast<SQWORD>(Change)), true));
        break;
    }
    case 15:
    {
        const DWORD RoleID = In.Dword();
        const INT Slot = In.Byte();
        const DWORD E = In.Dword();
        const BYTE GValue = In.Byte();
        if (!Fits())
            return;
        FXQ_GuildMemberDatum* Member = SlotOf(RoleID, Slot);
        if (!Member)
            return;
        Member->ValueE = static_cast<WORD>(E);
        Member->ValueG = GValue;
        break;
    }
    case 16:
    case 26:
    {
        const DWORD RoleID = In.Dword();
        const INT Slot = In.Byte();
        const WORD Value = Sub == 16 ? In.Byte() : In.Word();
        if (!Fits())
            return;
        FXQ_GuildMemberDatum* Member = SlotOf(RoleID, Slot);
        if (!Member)
            return;
        if (Sub == 16)
            Member->ValueA = static_cast<BYTE>(Value);
        else
            Member->ValueF = Value;
        break;
    }
    case 17:
    {
        const WORD Flag = In.Word();
        const BYTE bOn = In.Byte();
        if (!Fits())
            return;
        SetGuildStaticFlag(Flag, bOn);
        GuildUi::Refresh(GuildUi::ScenarioPage, 1);
        break;
    }
    case 18:
    {
        FXQ_GADynamicFlag Flag{};
        Flag.FlagID = In.Word();
        Flag.Value = In.Byte();
        Flag.Value2 = In.Byte();
        Flag.Value3 = In.Dword();
        if (!Fits())
            return;
        SetGuildDynamicFlag(Flag);
        GuildUi::Refresh(GuildUi::ScenarioPage, 1);
        break;
    }
    case 19:
    {
        const WORD Flag = In.Word();
        if (!Fits())
            return;
        ClearGuildDynamicFlag(Flag);
        GuildUi::Refresh(GuildUi::ScenarioPage, 1);
        break;
    }
    case 22:
    {
        const DWORD RoleID = In.Dword();
        const DWORD Minutes = In.Dword();
        if (!Fits())
            return;
        G.SOSMinutes = Minutes;
        if (const FXQ_GuildMemberDatum* Member = GetGuildMemberDatumByRoleID(RoleID))
            GuildUi::Line(GuildUi::GuildLine, "%s為幫會貢獻了「幫會召集令」一張！", Member->Name);
        GuildUi::Refresh(GuildUi::SmallMapPage, 1);
        break;
    }
    case 23:
    {
        const auto Value = In.Dword();
        if (!Fits())
            return;
        G.Reputation = Value;
        break;
    }
    case 27:
    {
        In.Skip(4);
        const INT Count = In.Byte();
        char Name[256] = {};
        In.Bytes(Name, sizeof(Name), Count);
        if (!Fits())
            return;
        if (GZkGameMgr && GZkGameMgr->UserSetting.OrganApplicationMsg)
            GuildUi::Line(GuildUi::GuildLine, "%s申請加入幫會，等待審核", *appBig5ToString(Name, Count));
        ApplicantsChanged();
        break;
    }
    case 28:
        ApplicantsChanged();
        break;
    case 29:
    {
        const BYTE Value = In.Byte();
        const INT Count = In.Byte();
        char Text[256] = {};
        In.Bytes(Text, sizeof(Text), Count);
        if (!Fits())
            return;
        G.IntroValue = Value;
        if (Count < 1 || Count > INTRO_BYTES)
            return;
        GuildUi::StoreText(G.Intro, FXQ_RoleGuildDatum::INTRO_CHARS, Text, Count);
        GuildUi::Refresh(GuildUi::ModifyBriefPage, 0);
        break;
    }
    case 30:
    {
        const auto Value = In.Byte();
        if (!Fits())
            return;
        G.LastValue = Value;
        break;
    }
    default:
        break; // only the refresh
    }
    GuildUi::Refresh(GuildUi::SocietyPage, 0);
    GuildUi::Refresh(GuildUi::SocietyPage, 200);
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
    if (GuildID > GUILD_MAX_ID || Sub < 1 || Sub > 4)
        return;
    switch (Sub)
    {
    case 1:
    {
        const WORD AllyID = In.Word();
        if (!In.Ok())
            break;
        SetGuildAllyRelation(GuildID, AllyID);
        return;
    }
    case 2:
    {
        const FName14 Name = ReadName(In, NAME_BYTES);
        if (!In.Ok())
            break;
        FXQ_GuildBriefDatum Brief = GuildBrief[GuildID];
        TCHAR OldName[ARRAY_COUNT(Brief.Name)];
        std::memcpy(OldName, Brief.Name, sizeof(OldName));
        GuildUi::StoreText(Brief.Name, ARRAY_COUNT(Brief.Name), Name.Bytes, Name.Count);
        SetGuildBriefDatum(GuildID, Brief);
        TCHAR* Text = appStaticString1024();
        appSnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString("<%s>已將名稱更改為<%s>"), OldName,
                    Brief.Name);
        GuildUi::Hud(FColor(255, 255, 0, 255), 5.f, Text);
        if (ZkUi::PageOpen(GuildUi::TopPage))
            GuildUi::Refresh(GuildUi::TopPage, 1);
        return;
    }
    case 3:
    {
        const BYTE Level = In.Byte();
        if (!In.Ok())
            break;
        GuildUi::Line(GuildUi::PlainLine, "恭禧幫會<%s>提升為%d級", GetGuildName(GuildID), INT(Level));
        return;
    }
    case 4:
    {
        const WORD Score = In.Word();
        if (!In.Ok())
            break;
        GuildBrief[GuildID].Score = Score;
        return;
    }
    }
    GuildUi::Dropped("UpdateBriefGuildDatum", Sub, Length);
    unguard;
}
