// The natives of the skill bar and the martial-art pages: the tooltips of
// arts and statuses, the martial trees with their learnable marks, the
// rule check of learning an art, the automatic cast list, the skill shops'
// teachers, the martial-art books and strengthening ribbons, and the arts
// of the bar with their cool-downs.
#include "game/hooks/MartialPageRecords.h"
#include "game/hooks/PageNatives.h"

#include "combat/FZkFightMgr.h"
#include "Material.h"
#include "combat/WogonDataType.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkGame.h"
#include "ui/CDStruct.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/SkillShopRecords.h"

#include <cstring>

namespace
{
// An ID the martial tables may hold: a word, and not 0.
bool IsArtID(INT Value)
{
    // Callers test this before casting to WORD: 65536 would otherwise turn into 0, and 65537 into
    // art 1.
    return Value > 0 && Value <= 0xFFFF;
}

// N is deduced from the array, so this takes only real fixed-size fields, not pointers.
template <size_t N> FString FieldText(const char (&Field)[N])
{
    // A field filled to its last byte has no terminator, so the length is bounded by N. An empty
    // field skips the Big5 conversion and gives an empty string.
    const size_t Len = strnlen(Field, N);
    return Len ? appBig5ToString(Field, static_cast<INT>(Len)) : FString();
}

// An ID out of range or without a record gives an empty name, so callers need no check of their
// own.
FString ArtName(FZkFightMgr& F, INT WogonID)
{
    const WogonDataType* Art = IsArtID(WogonID) ? F.GetWogonData(static_cast<WORD>(WogonID)) : nullptr;
    return Art ? FieldText(Art->Name) : FString();
}

void GetWogonTooltip(UObject*, void* Parms)
{
    guard(GetWogonTooltip);
    FGUINativeWogonTooltip& P = *static_cast<FGUINativeWogonTooltip*>(Parms);
    FZkFightMgr* F = ZkGame::Fight();
    // The outputs are cleared before the look-up, so a failed request does not leave the previous
    // tooltip in the record.
    P.ReturnValue = 0;
    P.Parms.Empty();
    P.Name = P.Text = FString();
    const WogonDataType* Art =
        F && IsArtID(P.WogonID) ? F->GetWogonData(static_cast<WORD>(P.WogonID)) : nullptr;
    if (!Art)
        return;
    const WORD ID = static_cast<WORD>(P.WogonID);
    // The art's record holds its tooltip's template.
    F->GetWogonDescParms(ID, P.Parms, P.AddLevel, EPNT_SummonPet);
    P.Name = FieldText(Art->Name);
    // The decoder fills the template from P.Parms, which GetWogonDescParms received just above, so
    // that call must stay first. Both are given the same pet argument, so that values and text are
    // worked out for the same case.
    P.Text =
        F->DecodeWogonDescriptionStr(ID, FieldText(Art->Text), P.Parms, P.bHideDollar != 0, EPNT_SummonPet);
    P.ReturnValue = 1;
    unguard;
}

void DecodeStatusTooltip(UObject*, void* Parms)
{
    guard(DecodeStatusTooltip);
    FGUINativeStatusTooltip& P = *static_cast<FGUINativeStatusTooltip*>(Parms);
    // These calls are static, so a status tooltip works without a fight manager. The text comes
    // from the caller's template and values, not from the status ID.
    P.Text = FZkFightMgr::DecodeStatusDescriptionStr(P.Template, P.Values, P.bHideDollar != 0);
    // An ID of 0 or beyond a word answers no here without being cast; the text above is decoded
    // regardless.
    P.bCanPause =
        IsArtID(P.StatusID) && FZkFightMgr::IsCanPauseCountDownStatus(static_cast<WORD>(P.StatusID));
    unguard;
}

void GetMartialTreeTab(UObject*, void* Parms)
{
    guard(GetMartialTreeTab);
    FGUINativeMartialTreeTab& P = *static_cast<FGUINativeMartialTreeTab*>(Parms);
    FZkFightMgr* F = ZkGame::Fight();
    // 0 is the answer for no tab, no table or a tab out of range, and UpdateCanLearnedWogon turns
    // that same value away.
    P.StartID = 0;
    if (!F || P.Tab < 0)
        return;
    // bPet picks the tree, and each tree has its own tab limit, so a tab valid for one may be out
    // of range for the other.
    if (!P.bPet && F->m_MartialTreeTable && P.Tab < MartialTreeTable::MaxLayer1Amonut)
        P.StartID = F->m_MartialTreeTable->TabStartIDs[P.Tab];
    if (P.bPet && F->m_PetMartialTreeTable && P.Tab < PetMartialTreeTable::MaxLayer1Amonut)
        P.StartID = F->m_PetMartialTreeTable->TabStartIDs[P.Tab];
    unguard;
}

void UpdateCanLearnedWogon(UObject*, void* Parms)
{
    guard(UpdateCanLearnedWogon);
    const FGUINativeMartialTreeTab& P = *static_cast<FGUINativeMartialTreeTab*>(Parms);
    FZkFightMgr* F = ZkGame::Fight();
    // StartID is an input here, while GetMartialTreeTab writes it; the two share one record type,
    // so a page can ask for the tab's start and pass the record on.
    if (!F || !IsArtID(P.StartID))
        return;
    const WORD Start = static_cast<WORD>(P.StartID);
    if (!P.bPet && F->m_MartialTreeTable)
        F->m_MartialTreeTable->UpdateCanLearnedWogon(Start, P.bLevelOnly != 0);
    if (P.bPet && F->m_PetMartialTreeTable)
        F->m_PetMartialTreeTable->UpdateCanLearnedWogon(Start, P.bLevelOnly != 0);
    unguard;
}

void GetMartialTreeNode(UObject*, void* Parms)
{
    guard(GetMartialTreeNode);
    FGUINativeMartialTreeNode& P = *static_cast<FGUINativeMartialTreeNode*>(Parms);
    FZkFightMgr* F = ZkGame::Fight();
    // Only the player's tree is searched; this record type is not used for the pet tree.
    const MartialTreeTable* Tree = F ? F->m_MartialTreeTable : nullptr;
    const MartialTreeRecord* Node =
        Tree && IsArtID(P.ID) ? Tree->GetRecordByID(static_cast<WORD>(P.ID)) : nullptr;
    // When no node is found only ReturnValue is written, so the page must test it before reading
    // the other fields.
    P.ReturnValue = Node ? 1 : 0;
    if (!Node)
        return;
    P.Layer = Node->Layer;
    P.WogonID = Node->WogonID;
    // A node may carry no art (0), and then gets an empty name. F can be dereferenced here because
    // a found node implies a fight manager.
    P.ArtName = Node->WogonID ? ArtName(*F, Node->WogonID) : FString();
    P.NextID = Node->NextID;
    P.LearnMark = Node->LearnMark;
    P.bHasLearnable = Node->HasLearnable;
    P.Tab = Tree->GetTabOrderByID(static_cast<WORD>(P.ID));
    unguard;
}

void CheckWugonRule(UObject*, void* Parms)
{
    guard(CheckWugonRule);
    FGUINativeWugonRule& P = *static_cast<FGUINativeWugonRule*>(Parms);
    FZkGUIDataMgr* G = ZkGame::Ui();
    // With no GUI data manager the rule counts as failed. The values are passed on as they came,
    // without a range check here.
    P.ReturnValue = G && G->CheckWugonRule(P.SkillID, P.Place, P.ItemID, P.BagSlot, P.bByItem != 0) ? 1 : 0;
    unguard;
}

void CheckCanSetWogon(UObject*, void* Parms)
{
    guard(CheckCanSetWogon);
    FGUINativeAutoWogon& P = *static_cast<FGUINativeAutoWogon*>(Parms);
    FZkGUIDataMgr* G = ZkGame::Ui();
    P.bSet = 0;
    if (!G || !IsArtID(P.WogonID))
        return;
    // The request is made first and the state read afterwards, so bSet tells what holds once the
    // first call has run.
    G->CheckCanSetWogon(static_cast<WORD>(P.WogonID));
    P.bSet = G->CheckSetWogon(static_cast<WORD>(P.WogonID)) ? 1 : 0;
    unguard;
}

// The page reads the arts as the non-zero words after the record's ID.
template <class R> void ListTaught(const R* Record, INT FirstWord, TArray<INT>& Arts)
{
    // A null record ends the loop at once and adds nothing. With words 7, 0, 12, 15 and FirstWord
    // 1, the 7 is passed over as the ID, the 0 is skipped, and 12 and 15 are listed.
    for (INT i = FirstWord; Record && i < static_cast<INT>(std::size(Record->Words)); i++)
        if (Record->Words[i])
            Arts.AddItem(Record->Words[i]);
}

void GetSkillTeacher(UObject*, void* Parms)
{
    guard(GetSkillTeacher);
    FGUINativeSkillTeacher& P = *static_cast<FGUINativeSkillTeacher*>(Parms);
    FZkGUIDataMgr* G = ZkGame::Ui();
    // The list is emptied first because ListTaught only appends; without this, arts of the last
    // teacher would stay in it.
    P.Arts.Empty();
    P.ReturnValue = 0;
    if (!G || !IsArtID(P.TeacherID))
        return;
    const WORD ID = static_cast<WORD>(P.TeacherID);
    if (P.bPet)
    {
        const PTIlvo_LearnWugon* Trainer = G->GetOnePetTeacher(ID);
        // A pet trainer's arts begin one word later than a teacher's, hence 2 here and 1 below.
        ListTaught(Trainer, 2, P.Arts);
        P.ReturnValue = Trainer ? 1 : 0;
        // Pet trainers are finished here, so the unscrambling below is not run for them.
        return;
    }
    // The teachers stay scrambled until the shop's page first reads them.
    G->XorTeacherData();
    const TIlvo_LearnWugon* Teacher = G->GetOneTeacher(ID);
    ListTaught(Teacher, 1, P.Arts);
    // This tells an unknown teacher (0) from a known one whose list is empty (1).
    P.ReturnValue = Teacher ? 1 : 0;
    unguard;
}

void GetWogonBook(UObject*, void* Parms)
{
    guard(GetWogonBook);
    FGUINativeWogonBook& P = *static_cast<FGUINativeWogonBook*>(Parms);
    FZkFightMgr* F = ZkGame::Fight();
    const WogonBookType* Book =
        F && IsArtID(P.BookID) ? F->GetWogonBookData(static_cast<WORD>(P.BookID)) : nullptr;
    // The art a book teaches is taken from the record's Field2; without a book it is 0.
    P.WogonID = Book ? Book->Field2 : 0;
    P.ReturnValue = Book ? 1 : 0;
    unguard;
}

void GetStrengthenRibbon(UObject*, void* Parms)
{
    guard(GetStrengthenRibbon);
    FGUINativeStrengthenRibbon& P = *static_cast<FGUINativeStrengthenRibbon*>(Parms);
    FZkFightMgr* F = ZkGame::Fight();
    // The count does not depend on the ribbon asked for, so a page can read it with a RibbonID of
    // 0, though ReturnValue is then 0.
    P.Count = F ? F->GetStrengthenRibbonDataCount() : 0;
    // Ribbon IDs are bytes, not words: 256 would be cast to 0, so it is refused before the
    // look-up.
    const bool bByte = P.RibbonID > 0 && P.RibbonID <= 0xFF;
    P.ReturnValue = F && bByte && F->GetStrengthenRibbonData(static_cast<BYTE>(P.RibbonID)) ? 1 : 0;
    unguard;
}

void GetSkillBarArt(UObject*, void* Parms)
{
    guard(GetSkillBarArt);
    FGUINativeSkillBarArt& P = *static_cast<FGUINativeSkillBarArt*>(Parms);
    FZkFightMgr* F = ZkGame::Fight();
    FZkGUIDataMgr* G = ZkGame::Ui();
    P.ReturnValue = 0;
    P.Icon = nullptr;
    // The times start at 0 and are filled only while a cool-down runs, so zeros mean there is
    // none. Name and Level are not reset, so they are meaningful only when ReturnValue is 1.
    P.OwnTotal = P.OwnRemaining = P.CommonTotal = P.CommonElapsed = 0.f;
    // Both managers are part of this condition, which is why F and G are used below without
    // another test.
    const WogonDataType* Art =
        F && G && IsArtID(P.WogonID) ? F->GetWogonData(static_cast<WORD>(P.WogonID)) : nullptr;
    if (!Art)
        return;
    const WORD ID = static_cast<WORD>(P.WogonID);
    P.Name = FieldText(Art->Name);
    // The icon is asked for by group and by its number written as decimal text, so number 7
    // becomes "7".
    P.Icon = G->LoadWSIconPic(Art->IconGroup, FString::Printf(TEXT("%d"), Art->IconNumber));
    P.Level = F->GetLearnedWogonLVByID(ID);
    // An art's own cool-down is tracked by its ID, while the common one below is shared by the
    // whole kind and takes no ID.
    if (G->CheckCD(CDTIME_Wugon, ID))
        G->GetCDTime(CDTIME_Wugon, ID, P.OwnTotal, P.OwnRemaining);
    // The record names the second value of the art's own cool-down as remaining but that of the
    // common one as elapsed. A common total of 10 with 4 elapsed therefore leaves 6, while an own
    // value of 4 is already what is left.
    if (G->GetbCommonCDActived(ECCD_Wugon))
        G->GetCommonCD(ECCD_Wugon, P.CommonTotal, P.CommonElapsed);
    P.ReturnValue = 1;
    unguard;
}
} // namespace

void ZkRegisterMartialPageNatives()
{
    // The functions sit in an unnamed namespace, so this table is their way out to the pages; one
    // left out of it cannot be called by name.
    static const FPageNative Natives[] = {
        {TEXT("GetWogonTooltip"), &GetWogonTooltip},
        {TEXT("DecodeStatusTooltip"), &DecodeStatusTooltip},
        {TEXT("GetMartialTreeTab"), &GetMartialTreeTab},
        {TEXT("UpdateCanLearnedWogon"), &UpdateCanLearnedWogon},
        {TEXT("GetMartialTreeNode"), &GetMartialTreeNode},
        {TEXT("CheckWugonRule"), &CheckWugonRule},
        {TEXT("CheckCanSetWogon"), &CheckCanSetWogon},
        {TEXT("GetSkillTeacher"), &GetSkillTeacher},
        {TEXT("GetWogonBook"), &GetWogonBook},
        {TEXT("GetStrengthenRibbon"), &GetStrengthenRibbon},
        {TEXT("GetSkillBarArt"), &GetSkillBarArt},
    };
    ZkBindPageNatives(Natives);
}
