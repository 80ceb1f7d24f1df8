// The new-player guide's files: its three tables, read as a guide starts,
// then every cache triggered and every look-up asked; and the role's file
// of offered lessons, read back as the pages ask for it.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "UiDataInstall.h"

#include "game/manager/FZkGameMgr.h"
#include "society/guide/XQ_RookieGuideMgr.h"

namespace GuideFilesDecoderLocal
{
volatile unsigned GSink;
using Guide = XQ_RookieGuideMgr;

const WORD Probes[] = {0, 1, 2, 3, 255, 256, 65535};

void DecodeGuideTables(const uint8_t* Bytes, size_t Size)
{
    for (const char* File : {"RookieGuideLesson.dat", "MainMenuHint.dat", "PictureGroup.dat"})
        ZkFuzz::InstallData(File, Bytes, Size);
    ZkFuzz::FilesWorld();
    Guide Lessons;
    Lessons.Reset();
    Lessons.SetRookieGuideLessonMarkByBYTE(0, Size ? Bytes[0] : 0);
    Lessons.FillLessonDataToCacheArray();
    for (INT Type = 0; Type < Guide::ERGC_Count; Type++)
        Lessons.TriggerLesson(Guide::ERookieGuideCheckType(Type));
    for (WORD ID : Probes)
        GSink = (Lessons.GetRookieGuideLessonDataByID(ID) != nullptr) +
                (Lessons.GetMainMenuHintDataByID(ID) != nullptr) +
                (Lessons.GetPictureGroupDataByIndex(ID) != nullptr) + Lessons.GetProcessingLesson().Num();
}

// The offered lessons of the world's own role (ID 1) under the save folder
// "fuzz".
void DecodeLessonFile(const uint8_t* Bytes, size_t Size)
{
    ZkFuzz::FFuzzWorld& World = ZkFuzz::FilesWorld();
    FZkGameMgr& Mgr = *World.GetMgr();
    Mgr.m_FZkGUIDataMgr->SetSaveFolder(FString(TEXT("fuzz")));
    const DWORD RoleID = Mgr.GetMyRoleLobbyData()->RoleID;
    const std::string Name = appStringToBig5(*Guide::GetACCountSaveName(Guide::SaveTag, RoleID));
    ZkFuzz::WriteInstallFile("Save/fuzz/" + Name + ".NCLF", Bytes, Size);
    Guide& Lessons = *Mgr.m_XQ_RookieGuideMgr;
    Lessons.Reset();
    Lessons.TriggerNotClosedLessons();
    GSink = Lessons.GetProcessingLesson().Num() + Lessons.GetAutoOpenLessonID();
    Lessons.ClearNotClosedLessons();
}

ZK_FUZZ_DECODER(files, "RookieGuideLesson.dat", DecodeGuideTables)
ZK_FUZZ_DECODER(files, "NCLF", DecodeLessonFile)
} // namespace GuideFilesDecoderLocal
