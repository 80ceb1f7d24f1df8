// The skill shops: the martial-art teachers of "npcteacher.dat" and the pet
// trainers of "Trainer.dat", kept scrambled as stored until unscrambled, and
// looked up by ID for the GUI package's teaching windows.
#include "ui/FZkGUIDataMgr.h"
#include "ui/UiDataFileReader.h"

#include <cstdio>
#include <cstring>

bool FZkGUIDataMgr::ReadSkillShop()
{
    std::memset(TeacherData, 0, sizeof(TeacherData));
    bTeacherDataPlain = 0;
    TArray<TIlvo_LearnWugon> Read;
    WORD Header[2];
    // Only the first places' worth of whole records is kept, whatever the
    // count claims.
    if (!UiDataFile::Read("npcteacher.dat", Read, SKILL_SHOP_PLACES, Header))
    {
        UiDataFile::ReportMissing(TEXT("Can not open npcteacher file!"), TEXT("Open npcteacher.da error!"));
        return false;
    }
    if (Read.Num() > 0)
        std::memcpy(TeacherData, Read.GetData(), Read.Num() * sizeof(TIlvo_LearnWugon));
    return true;
}

bool FZkGUIDataMgr::ReadPetSkillShop()
{
    std::memset(PetTeacherData, 0, sizeof(PetTeacherData));
    bPetTeacherDataPlain = 0;
    FILE* File = UiDataFile::Open("Trainer.dat");
    if (!File)
    {
        UiDataFile::ReportMissing(TEXT("Can not open Trainer file!"), TEXT("Open Trainer.dat error!"));
        return false;
    }
    // No header: the file holds whole records only; the places keep the
    // first of them.
    INT Count = UiDataFile::RecordsLeft<PTIlvo_LearnWugon>(File);
    if (Count > SKILL_SHOP_PLACES)
        Count = SKILL_SHOP_PLACES;
    if (Count > 0)
        std::fread(PetTeacherData, sizeof(PTIlvo_LearnWugon), Count, File);
    std::fclose(File);
    return true;
}

void FZkGUIDataMgr::XorTeacherData()
{
    // A second run would scramble the records again.
    if (bTeacherDataPlain)
        return;
    for (TIlvo_LearnWugon& Record : TeacherData)
        SkillShopScramble::Teacher(Record);
    bTeacherDataPlain = 1;
}

void FZkGUIDataMgr::XorPetTeacherData()
{
    if (bPetTeacherDataPlain)
        return;
    for (PTIlvo_LearnWugon& Record : PetTeacherData)
        SkillShopScramble::Trainer(Record);
    bPetTeacherDataPlain = 1;
}

TIlvo_LearnWugon* FZkGUIDataMgr::GetOneTeacher(WORD TeacherID)
{
    for (TIlvo_LearnWugon& Record : TeacherData)
        if (Record.Words[0] == TeacherID)
            return &Record;
    return nullptr;
}

PTIlvo_LearnWugon* FZkGUIDataMgr::GetOnePetTeacher(WORD TrainerID)
{
    for (PTIlvo_LearnWugon& Record : PetTeacherData)
        if (Record.Words[1] == TrainerID)
            return &Record;
    return nullptr;
}
