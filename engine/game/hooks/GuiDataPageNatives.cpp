// The natives of the pages that read the game's small tables and states:
// the loading screen's tip, the guide page's title and content, the bonus
// list, the windows' default places, the battle flags, the UI-in-use marks,
// the skill window's art check, the cast bar, a device's HP, the status
// page's clear, the combat tables' columns, the guide's tables, the paragon
// page, the sect page and the activity's explanation texts.
#include "game/hooks/GuiDataPageRecords.h"
#include "game/hooks/PageNatives.h"

#include "combat/CombatTables.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "items/FJqRoleAttrMgr.h"
#include "roles/devices/FZkDevice.h"
#include "society/FXqSocietyMgr.h"
#include "society/activity/FTzActivity.h"
#include "society/guide/XQ_RookieGuideMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string>

namespace
{
// A record's Big5 text up to its first zero (or its end), and the first of
// its lines.
template <size_t N> FString Big5Field(const char (&Field)[N])
{
    // The length search stops at the field's size, so a field filled to its last byte with no
    // closing zero is still read only within its own bounds.
    return appBig5ToString(Field, static_cast<INT>(strnlen(Field, N)));
}

// A tip's Big5 text with its colour codes (the byte 27 and three colour
// bytes) kept as the canvas reads them: the runs between the codes are
// converted, the codes copied.
template <size_t N> FString ColouredBig5Field(const char (&Field)[N])
{
    // Searching byte by byte for 27 cannot hit the middle of a Big5 character: the second byte of
    // a pair is 0x40 or above.
    constexpr char ColourCode = 27;
    const size_t Len = strnlen(Field, N);
    FString Out;
    size_t Run = 0;
    // The loop goes one step past the last byte on purpose: at i == Len the text after the last
    // code is flushed by the same lines that flush the text before a code. The i < Len test comes
    // first so that Field[Len] is not read, which would lie outside a field filled to its end.
    for (size_t i = 0; i <= Len; i++)
    {
        if (i < Len && Field[i] != ColourCode)
            continue;
        // A run is empty when the text starts with a code or two codes adjoin; then there is
        // nothing to convert.
        if (i > Run)
            Out += appBig5ToString(Field + Run, static_cast<INT>(i - Run));
        // Ends the loop both at the end of the text and at a code cut short, which is dropped.
        // With Len 10, a code at 6 has its bytes at 6 to 9 and is kept; one at 7 would need byte
        // 10, and 7 + 3 >= 10 breaks off.
        if (i + 3 >= Len)
            break;
        // The step through BYTE keeps colour bytes above 127 positive where char is signed;
        // widened directly they would become other character values.
        for (size_t k = 0; k < 4; k++)
            Out += FString::Chr(static_cast<TCHAR>(static_cast<BYTE>(Field[i + k])));
        // Leaves i on the last colour byte, since the loop's own i++ moves on to the text. A code
        // at 4 gives i = 7 and Run = 8, and the next pass starts at 8.
        i += 3;
        Run = i + 1;
    }
    return Out;
}

// Cuts the bytes before converting them, so only the first line is decoded. "Hi\r\nYou" has its
// '\n' at 3, the '\r' at 2 is dropped as well, and two bytes remain. Text without a line break is
// taken whole, and the test of Line before Text[Line - 1] covers a field that is empty or starts
// with the break.
template <size_t N> FString FirstLine(const BYTE (&Field)[N])
{
    const char* Text = reinterpret_cast<const char*>(Field);
    const size_t Len = strnlen(Text, N);
    const char* End = static_cast<const char*>(std::memchr(Text, '\n', Len));
    size_t Line = End ? static_cast<size_t>(End - Text) : Len;
    if (Line && Text[Line - 1] == '\r')
        --Line;
    return appBig5ToString(Text, static_cast<INT>(Line));
}

// Decimal text carries the full 64 bits to the page; a value such as 3000000000 would already
// overflow an INT field of the record.
FString Number(QWORD Value)
{
    return FString(std::to_string(Value).c_str());
}

void LoadingTip(UObject*, void* P)
{
    guard(GetLoadingTip);
    FGUINativeLoadingTip& T = Parms<FGUINativeLoadingTip>(P);
    // The range test has to stand before the cast to WORD, which keeps only the low 16 bits: 65537
    // would otherwise fetch tip 1. An ID out of range, a tip not found and a missing manager all
    // end as bFound 0 with an empty text.
    const FZkGUIDataMgr* Ui = ZkGame::Ui();
    const RandomTipsDataType* Tip =
        Ui && IsWord(T.TipID) ? Ui->GetRandomTipsData(static_cast<WORD>(T.TipID)) : nullptr;
    T.bFound = Tip ? 1 : 0;
    T.Text = Tip ? ColouredBig5Field(Tip->Text) : FString();
    unguard;
}

void GuideTexts(UObject*, void* P)
{
    guard(GetGuideTexts);
    FGUINativeGuideTexts& T = Parms<FGUINativeGuideTexts>(P);
    const FZkGUIDataMgr* Ui = ZkGame::Ui();
    // An ID out of range is looked up as 0 here instead of being refused. Title and content are
    // fetched separately, so one can be found without the other, and each has its own mark.
    const WORD ID = IsWord(T.ID) ? static_cast<WORD>(T.ID) : 0;
    const RookieGuideTitleDataType* Title = Ui ? Ui->GetRookieGuideTitleData(ID) : nullptr;
    const RookieGuideContentDataType* Content = Ui ? Ui->GetRookieGuideContentData(ID) : nullptr;
    T.bTitle = Title ? 1 : 0;
    T.Title = Title ? FirstLine(Title->Body) : FString();
    T.bContent = Content ? 1 : 0;
    T.Content = Content ? FirstLine(Content->Body) : FString();
    unguard;
}

void BonusNeed(UObject*, void* P)
{
    guard(GetBonusNeed);
    FGUINativeBonusNeed& T = Parms<FGUINativeBonusNeed>(P);
    const FZkGUIDataMgr* Ui = ZkGame::Ui();
    // The record has no found mark, so a missing manager and an index out of range both answer 0.
    T.Need = Ui && IsWord(T.Index) ? Ui->GetBonusNeedByIndex(static_cast<WORD>(T.Index)) : 0;
    unguard;
}

void MissionGuild(UObject*, void* P)
{
    guard(IsMissionGuildOrAlly);
    FGUINativeMissionGuild& T = Parms<FGUINativeMissionGuild>(P);
    const FZkGUIDataMgr* Ui = ZkGame::Ui();
    T.ReturnValue = Ui && Ui->IsMissionGuildOrAlly(T.Position) ? 1 : 0;
    unguard;
}

void UIPos(UObject*, void* P)
{
    guard(GetDefaultUIPos);
    FGUINativeUIPos& T = Parms<FGUINativeUIPos>(P);
    const FZkGUIDataMgr* Ui = ZkGame::Ui();
    // When the window ID is refused or there is no manager, X, Y and ScreenClass keep what the
    // caller put in, so ReturnValue has to be read first.
    T.ReturnValue = Ui && IsByte(T.WindowID)
                        ? Ui->GetDefaultUIPos(static_cast<BYTE>(T.WindowID), T.X, T.Y, T.ScreenClass)
                        : 0;
    unguard;
}

void BattleFlag(UObject*, void* P)
{
    guard(GetServerBattleFlag);
    FGUINativeBattleFlag& T = Parms<FGUINativeBattleFlag>(P);
    FZkGUIDataMgr* Ui = ZkGame::Ui();
    // Set to 0 first, so that the record gets a defined flag even if the call below is not made or
    // leaves it alone.
    BYTE Flag = 0;
    // An index out of range becomes 0xFFFF and still goes to the manager, whose answer is
    // returned. 255 is set here only when there is no manager.
    const WORD Index = IsWord(T.Index) ? static_cast<WORD>(T.Index) : 0xFFFF;
    T.ReturnValue = Ui ? Ui->GetServerBattleFlagIndex(Index, Flag) : 255;
    T.Flag = Flag;
    unguard;
}

void UIUsing(UObject*, void* P)
{
    guard(CloseUIUsingState);
    if (FZkGUIDataMgr* Ui = ZkGame::Ui())
    {
        Ui->CloseUIUsingState(Parms<FGUINativeUIUsing>(P).Bits);
        Ui->CheckUIUsingState();
    }
    unguard;
}

void NeedWugon(UObject*, void* P)
{
    guard(CheckNeedWugon);
    FGUINativeNeedWugon& T = Parms<FGUINativeNeedWugon>(P);
    FZkGUIDataMgr* Ui = ZkGame::Ui();
    T.ReturnValue = Ui ? Ui->CheckNeedWugon(T.SkillID) : 0;
    unguard;
}

void CastBar(UObject*, void* P)
{
    guard(GetCastBar);
    FGUINativeCastBar& T = Parms<FGUINativeCastBar>(P);
    const FZkFightMgr* F = ZkGame::Fight();
    T.bVisible = F ? F->GetBarState() : 0;
    T.bTimeOut = F && F->IsTimeOut() ? 1 : 0;
    unguard;
}

void SearchDevice(UObject*, void* P)
{
    guard(SearchDevice);
    FGUINativeDevice& T = Parms<FGUINativeDevice>(P);
    FZkFightMgr* F = ZkGame::Fight();
    // Only positive IDs are cast, because -1 would turn into 4294967295 as a DWORD. Without a
    // device both HP fields are set to 0, so no figures of an earlier call stay in the record.
    const FZkDevice* Device = F && T.DeviceID > 0 ? F->SearchDevice(static_cast<DWORD>(T.DeviceID)) : nullptr;
    T.bFound = Device ? 1 : 0;
    T.CurHP = Device ? Device->CurHP : 0;
    T.MaxHP = Device ? Device->MaxHP : 0;
    unguard;
}

void ClearStatus(UObject*, void* P)
{
    guard(ClearRoleStatus);
    const FGUINativeClearStatus& T = Parms<FGUINativeClearStatus>(P);
    FZkFightMgr* F = ZkGame::Fight();
    // Kinds other than 1 and 2 pass this test but match neither branch below, so nothing is
    // cleared for them.
    if (!F || T.ID <= 0)
        return;
    if (T.Kind == 1)
        F->PlayerClearStatus(static_cast<DWORD>(T.ID));
    else if (T.Kind == 2)
        F->NpcClearStatus(static_cast<DWORD>(T.ID));
    unguard;
}

void TableColumn(UObject*, void* P)
{
    guard(CheckTableColumn);
    FGUINativeTableColumn& T = Parms<FGUINativeTableColumn>(P);
    // By the page's table number: the totems', the ultra attacks', the
    // status values'.
    static constexpr struct
    {
        INT Table;
        bool (*IsValidColumn)(INT Column);
    } Tables[] = {
        {1, &TotemTable::IsValidColumn},
        {2, &UltraAttackTable::IsValidColumn},
        {3, &StatusValueTable::IsValidColumn},
    };
    // Cleared first because an unknown table number matches no row and nothing else would write
    // the answer. Table 2 with column 5 asks only UltraAttackTable. The numbers in the rows must
    // stay distinct, as the loop does not stop at a match and a later row would overwrite the
    // result.
    T.ReturnValue = 0;
    for (const auto& Row : Tables)
        if (Row.Table == T.Table)
            T.ReturnValue = Row.IsValidColumn(T.Column) ? 1 : 0;
    unguard;
}

void GuideTables(UObject*, void* P)
{
    guard(GetGuideTables);
    FGUINativeGuideTables& T = Parms<FGUINativeGuideTables>(P);
    const XQ_RookieGuideMgr* G = ZkGame::Guide();
    // All three numbers must be in range even if the page wants only one of the answers: a GUIID
    // of -1 leaves the table sizes unfilled too. On this return the record stays as the caller
    // passed it.
    if (!G || !IsWord(T.ID) || !IsWord(T.Index) || !IsWord(T.GUIID))
        return;
    const WORD ID = static_cast<WORD>(T.ID), Index = static_cast<WORD>(T.Index);
    T.Lessons = G->GetRookieGuideLessonCount();
    T.Hints = G->GetMainMenuHintCount();
    T.Pictures = G->GetPictureGroupCount();
    const RookieGuideLessonDataType* Lesson = G->GetRookieGuideLessonDataByID(ID);
    T.bLesson = Lesson ? 1 : 0;
    T.MailSender = Lesson ? Big5Field(Lesson->MailSender) : FString();
    T.bHintByID = G->GetMainMenuHintDataByID(ID) ? 1 : 0;
    T.bHintByIndex = G->GetMainMenuHintDataByIndex(Index) ? 1 : 0;
    T.bPictureByID = G->GetPictureGroupDataByID(ID) ? 1 : 0;
    T.bPictureByIndex = G->GetPictureGroupDataByIndex(Index) ? 1 : 0;
    T.GUIName = XQ_RookieGuideMgr::GetGUINameByGUIID(static_cast<WORD>(T.GUIID));
    unguard;
}

void ParagonPage(UObject*, void* P)
{
    guard(GetParagonPage);
    FGUINativeParagonPage& T = Parms<FGUINativeParagonPage>(P);
    const FJqRoleAttrMgr* A = ZkGame::RoleAttr();
    if (!A)
        return;
    T.Level = A->GetParagonLevel();
    T.Points = A->GetParagonLevelAttrPt();
    T.Exp = Number(A->GetParagonLevelExp());
    T.NeedExp = Number(A->GetParagonLevelNeedExp());
    // The call takes a BYTE while the record holds an INT, hence the local; it starts at 0 so that
    // FirstAttrPoints is defined when the call gives no points.
    BYTE Points = 0;
    T.bFirstAttr = A->GetParagonLevelsAddPoint(0, Points) ? 1 : 0;
    T.FirstAttrPoints = Points;
    unguard;
}

void SectPage(UObject*, void* P)
{
    guard(GetSectPage);
    FGUINativeSectPage& T = Parms<FGUINativeSectPage>(P);
    FXqSocietyMgr* S = ZkGame::Society();
    // Respect does not depend on the sect or the sex, yet it is filled only when both are in
    // range.
    if (!S || !IsByte(T.Sect) || !IsByte(T.bFemale))
        return;
    T.Respect = S->GetBeTeachPupilRespect();
    T.bDub = S->GetSectDub(static_cast<BYTE>(T.Sect), static_cast<BYTE>(T.bFemale)) ? 1 : 0;
    unguard;
}

void ExplainText(UObject*, void* P)
{
    guard(ExplainText);
    FGUINativeExplainText& T = Parms<FGUINativeExplainText>(P);
    // Text is both input and output: it is changed in place, and without the activity object it
    // goes back as it came. The evaluation below is asked either way.
    if (FTzActivity* A = ZkGame::Activity())
        A->MarkExplainColor(T.Text);
    FXqSocietyMgr* S = ZkGame::Society();
    T.bEvaluate = S && S->CheckACEvaluateSec() ? 1 : 0;
    unguard;
}
} // namespace

// Ties the names the pages call to the functions above, which are named differently
// (GetDefaultUIPos is UIPos). A new native of this group needs its row here, with the name spelled
// as the page calls it.
void ZkRegisterGuiDataPageNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("GetLoadingTip"), &LoadingTip},       {TEXT("GetGuideTexts"), &GuideTexts},
        {TEXT("GetBonusNeed"), &BonusNeed},         {TEXT("GetDefaultUIPos"), &UIPos},
        {TEXT("GetServerBattleFlag"), &BattleFlag}, {TEXT("CloseUIUsingState"), &UIUsing},
        {TEXT("CheckNeedWugon"), &NeedWugon},       {TEXT("GetCastBar"), &CastBar},
        {TEXT("SearchDevice"), &SearchDevice},      {TEXT("ClearRoleStatus"), &ClearStatus},
        {TEXT("CheckTableColumn"), &TableColumn},   {TEXT("GetGuideTables"), &GuideTables},
        {TEXT("GetParagonPage"), &ParagonPage},     {TEXT("GetSectPage"), &SectPage},
        {TEXT("ExplainText"), &ExplainText},        {TEXT("IsMissionGuildOrAlly"), &MissionGuild},
    };
    ZkBindPageNatives(Natives);
}
