// The UI data model's own files under ..\Data: each read again as the model
// reads it at construction, then asked what the GUI package and the other
// subsystems ask of it.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "ui/FZkGUIDataMgr.h"

namespace
{
volatile unsigned GSink;

FZkGUIDataMgr& Data()
{
    return *ZkFuzz::FilesWorld().GetMgr()->m_FZkGUIDataMgr;
}

void Install(const char* File, const uint8_t* Bytes, size_t Size)
{
    ZkFuzz::WriteInstallFile(std::string("Data/") + File, Bytes, Size);
}

const WORD Probes[] = {0, 1, 2, 3, 13, 254, 255, 256, 599, 600, 601, 65535};

void DecodeBonus(const uint8_t* Bytes, size_t Size)
{
    Install("Bonus.dat", Bytes, Size);
    Data().ReadBonus();
    for (WORD ID : Probes)
        GSink = Data().GetBonusNeed(ID) + Data().GetBonusNeedByIndex(ID);
}

void DecodeMission(const uint8_t* Bytes, size_t Size)
{
    Install("Mission.DAT", Bytes, Size);
    Data().ReadMissionPrize();
    for (INT Position = -1; Position <= Data().MissionPrize.Num(); Position++)
        GSink = Data().IsMissionGuildOrAlly(Position);
}

void DecodeGleaf(const uint8_t* Bytes, size_t Size)
{
    Install("RQGleaf.dat", Bytes, Size);
    Data().ReadCostGLeafData();
    for (WORD ID : Probes)
        if (const sCostGleafData* Cost = Data().GetCostGleafDataByFuncID(ID))
            GSink = Cost->Cost;
}

void DecodeGuide(const uint8_t* Bytes, size_t Size)
{
    Install("RookieGuideTitle.dat", Bytes, Size);
    Install("RookieGuideContent.dat", Bytes, Size);
    Install("RandomTips.dat", Bytes, Size);
    Data().LoadRookieGuideTitleData("RookieGuideTitle.dat");
    Data().LoadRookieGuideContentData("RookieGuideContent.dat");
    Data().LoadRandomTipsData("RandomTips.dat");
    for (WORD ID : Probes)
        GSink = (Data().GetRookieGuideTitleData(ID) != nullptr) +
                (Data().GetRookieGuideContentData(ID) != nullptr) + (Data().GetRandomTipsData(ID) != nullptr);
    GSink = Data().RandomGetRandomTips().Len();
}

void DecodeUIPos(const uint8_t* Bytes, size_t Size)
{
    Install("UIPos.dat", Bytes, Size);
    Data().LoadDefUIPos();
    for (INT Window = 0; Window < 256; Window++)
    {
        FLOAT X = 0, Y = 0;
        INT Class = 0;
        GSink = Data().GetDefaultUIPos(static_cast<BYTE>(Window), X, Y, Class);
    }
}

// "SuitTheme2.dat" as the suit theme reads it (its count's low byte), then
// every position asked whether the player wears its piece.
void DecodeSuitTheme(const uint8_t* Bytes, size_t Size)
{
    Install("SuitTheme2.dat", Bytes, Size);
    Data().InitialSuitTheme(0);
    for (INT Position = 0; Position < 256; Position++)
        GSink = Data().IsSuitThemeClothingByEquipPos(static_cast<BYTE>(Position));
    GSink = Data().IsSuitThemeClothing(1);
}
} // namespace

ZK_FUZZ_DECODER(files, "Bonus.dat", DecodeBonus)
ZK_FUZZ_DECODER(files, "Mission.DAT", DecodeMission)
ZK_FUZZ_DECODER(files, "RQGleaf.dat", DecodeGleaf)
ZK_FUZZ_DECODER(files, "RookieGuide", DecodeGuide)
ZK_FUZZ_DECODER(files, "UIPos.dat", DecodeUIPos)
ZK_FUZZ_DECODER(files, "SuitTheme2.dat", DecodeSuitTheme)
