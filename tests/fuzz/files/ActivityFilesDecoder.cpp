// The activity manager's own files: the weekly schedule "XQ_Actions1.DAT"
// (a head counting 3,094-byte records) asked as the login and the pages ask
// it, and "ActSkill.dat" walked into the activity marks, whose slot index
// comes from the file. The tables themselves come through the table
// catalogue.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "game/manager/FZkGameMgr.h"
#include "game/manager/RoleDataRecord.h"
#include "society/activity/FTzActivity.h"

#include <memory>

namespace ActivityFilesDecoderLocal
{
volatile unsigned GSink;

void AskSchedule(FTzActivity& Act)
{
    for (WORD ID = 0; ID <= 256; ID++)
    {
        if (const _Action_Read* Record = Act.getActivityInfo(ID, ID % 2 == 0))
            GSink = FTzActivity::ActivityName(*Record).Len();
        GSink = Act.getActivityEntry(ID, false) + Act.getActivityWeek(ID);
    }
}

void DecodeSchedule(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/XQ_Actions1.DAT", Data, Size);
    auto Act = std::make_unique<FTzActivity>();
    AskSchedule(*Act);
    if (GZkGameMgr && GZkGameMgr->GetMyRoleData())
    {
        GZkGameMgr->GetMyRoleData()->Lobby.Level = 10;
        for (BYTE Hour : {0, 12, 23})
        {
            GZkGameMgr->ServerClock = FZkGameMgr::FZkServerClock{2026, 12, 27, Hour, 30};
            Act->CheckTime();
        }
    }
    // The entry reminder reads the announced activity's record.
    Act->ReadyMsg(Act->MsgActivityID, 0);
    for (int i = 0; i < 8; i++)
        Act->Tick(40.f);
}

void DecodeMarks(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/ActSkill.dat", Data, Size);
    auto Act = std::make_unique<FTzActivity>();
    for (WORD ID = 0; ID <= 1100; ID++)
        if (const ActMark* Mark = Act->getActMarkInfo(ID))
            GSink = Mark->Kind + Mark->SkillID[10];
}

ZK_FUZZ_DECODER(files, "XQ_Actions1.DAT", DecodeSchedule)
ZK_FUZZ_DECODER(files, "ActSkill.dat marks", DecodeMarks)
} // namespace ActivityFilesDecoderLocal
