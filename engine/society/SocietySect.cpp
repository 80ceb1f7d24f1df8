// The sects: their fixed names, boss NPCs and dubbing sounds, and the own
// sect's circle (master, fellow disciple, two pupils) with the lines that
// tell when one of them comes online or leaves.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "Sound.h"
#include "UObject.h"
#include "society/GuildNotices.h"

#include <cstring>

namespace
{
// Names and bosses are narrow texts converted at each look-up; the dubs are object names inside
// DubSound.
struct FSectRow
{
    const char* Name;
    const char* Boss;
    const TCHAR* DubMale;
    const TCHAR* DubFemale;
};

// Sects 1 to 4.
const FSectRow Sects[4] = {
    {"碧霄閣", "司馬鋒", TEXT("8m"), TEXT("8w")},
    {"黑龍會", "邵玉齊", TEXT("7m"), TEXT("7w")},
    {"地獄門", "九夫人", TEXT("10m"), TEXT("10w")},
    {"玄武堂", "藍龍", TEXT("9m"), TEXT("9w")},
};

// Sect 1 is row 0; 0 and anything above 4 give null, and each caller chooses its own fallback.
const FSectRow* SectRow(BYTE Sect)
{
    return Sect >= 1 && Sect <= 4 ? &Sects[Sect - 1] : nullptr;
}

// The texts these look-ups return live here until the next one.
const TCHAR* Scratch(const char* Big5)
{
    // One buffer serves both sect names and boss names, so a caller needing two texts at once must
    // copy the first. Texts are cut to 31 characters to leave room for the zero.
    static TCHAR Text[32];
    const FString Wide = appBig5ToString(Big5);
    INT i = 0;
    for (; i < Wide.Len() && i < 31; i++)
        Text[i] = (*Wide)[i];
    Text[i] = 0;
    return Text;
}

// The announcement of a circle member by relation: online, offline.
const char* const Announcements[][2] = {
    {"師父%s上線", "師父%s下線"},
    {"師兄弟(姊妹)%s上線", "師兄弟(姊妹)%s下線"},
    {"徒弟%s上線", "徒弟%s下線"},
    {"徒弟%s上線", "徒弟%s下線"},
};
} // namespace

const TCHAR* FXqSocietyMgr::GetSectName(BYTE Sect)
{
    const FSectRow* Row = SectRow(Sect);
    return Scratch(Row ? Row->Name : "無門無派");
}

// An unknown sect gives an empty text, not null.
const TCHAR* FXqSocietyMgr::GetSectNPCBossName(BYTE School)
{
    const FSectRow* Row = SectRow(School);
    return Scratch(Row ? Row->Boss : "");
}

// Sect 1 with bFemale set loads "DubSound.8w"; an unknown sect gives null without trying to load.
USound* FXqSocietyMgr::GetSectDub(BYTE Sect, BYTE bFemale)
{
    const FSectRow* Row = SectRow(Sect);
    if (!Row)
        return nullptr;
    const FString Name = FString(TEXT("DubSound.")) + (bFemale ? Row->DubFemale : Row->DubMale);
    return Cast<USound>(StaticLoadObject(USound::StaticClass(), nullptr, *Name, nullptr, 2));
}

ESectionRank FXqSocietyMgr::GetSectionRankByRoleID(DWORD RoleID) const
{
    // Empty places in the circle hold role ID 0, so without this test role 0 would match one and
    // be given a rank.
    if (!RoleID)
        return SECTION_None;
    const FXQ_SectMemberInfo* Circle = RoleSectInfo.Circle;
    if (Circle[FXQ_SectInfo::MASTER].RoleID == RoleID)
        return SECTION_Master;
    if (Circle[FXQ_SectInfo::FELLOW].RoleID == RoleID)
        return SECTION_Fellow;
    if (IsMyPupil(RoleID))
        return SECTION_Pupil;
    return SECTION_None;
}

bool FXqSocietyMgr::IsMyPupil(DWORD RoleID) const
{
    const FXQ_SectMemberInfo* Circle = RoleSectInfo.Circle;
    return RoleID &&
           (Circle[FXQ_SectInfo::PUPIL1].RoleID == RoleID || Circle[FXQ_SectInfo::PUPIL2].RoleID == RoleID);
}

bool FXqSocietyMgr::IsSectMember(DWORD RoleID) const
{
    return GetSectionRankByRoleID(RoleID) != SECTION_None;
}

// Returns a pointer into RoleSectInfo.Circle itself: changes through it reach the record, and
// SetSectMemberServerID works out the place from it.
FXQ_SectMemberInfo* FXqSocietyMgr::GetSectMemberInfo(DWORD RoleID)
{
    for (FXQ_SectMemberInfo& Member : RoleSectInfo.Circle)
        if (RoleID && Member.RoleID == RoleID)
            return &Member;
    return nullptr;
}

void FXqSocietyMgr::SetSectMemberServerID(DWORD RoleID, WORD ServerLine)
{
    FXQ_SectMemberInfo* Member = GetSectMemberInfo(RoleID);
    if (!Member)
        return;
    Member->ServerLine = ServerLine;
    // The record's 12 characters may be filled without a closing zero; the 13th, zero from the
    // start, ends the text for %s.
    TCHAR Name[13] = {};
    std::memcpy(Name, Member->Name, sizeof(Member->Name));
    // The place in the circle doubles as the row of Announcements, so both must keep the order
    // master, fellow, first pupil, second pupil.
    const INT Place = static_cast<INT>(Member - RoleSectInfo.Circle);
    GuildUi::Line(GuildUi::PlainLine, Announcements[Place][ServerLine ? 0 : 1], Name);
}

// A role outside the circle is ignored.
void FXqSocietyMgr::SetSectMemberRespect(DWORD RoleID, BYTE Respect)
{
    if (FXQ_SectMemberInfo* Member = GetSectMemberInfo(RoleID))
        Member->Respect = Respect;
}
