// The UI data model's own files under ..\Data: each read again as the model
// reads it at construction, then asked what the GUI package and the other
// subsystems ask of it.
#include "DecoderFamily.h"
#include "UiDataInstall.h"

namespace UiDataFilesDecoderLocal
{
volatile unsigned GSink;

using ZkFuzz::InstallData;
using ZkFuzz::UiData;

const WORD Probes[] = {0, 1, 2, 3, 13, 254, 255, 256, 599, 600, 601, 65535};

void DecodeBonus(const uint8_t* Bytes, size_t Size)
{
    InstallData("Bonus.dat", Bytes, Size);
    UiData().ReadBonus();
    for (WORD ID : Probes)
        GSink = UiData().GetBonusNeed(ID) + UiData().GetBonusNeedByIndex(ID);
}

void DecodeMission(const uint8_t* Bytes, size_t Size)
{
    InstallData("Mission.DAT", Bytes, Size);
    UiData().ReadMissionPrize();
    for (INT Position = -1; Position <= UiData().MissionPrize.Num(); Position++)
        GSink = UiData().IsMissionGuildOrAlly(Position);
}

void DecodeGleaf(const uint8_t* Bytes, size_t Size)
{
    InstallData("RQGleaf.dat", Bytes, Size);
    UiData().ReadCostGLeafData();
    for (WORD ID : Probes)
        if (const sCostGleafData* Cost = UiData().GetCostGleafDataByFuncID(ID))
            GSink = Cost->Cost;
}

void DecodeGuide(const uint8_t* Bytes, size_t Size)
{
    InstallData("RookieGuideTitle.dat", Bytes, Size);
    InstallData("RookieGuideContent.dat", Bytes, Size);
    InstallData("RandomTips.dat", Bytes, Size);
    UiData().LoadRookieGuideTitleData("RookieGuideTitle.dat");
    UiData().LoadRookieGuideContentData("RookieGuideContent.dat");
    UiData().LoadRandomTipsData("RandomTips.dat");
    for (WORD ID : Probes)
        GSink = (UiData().GetRookieGuideTitleData(ID) != nullptr) +
                (UiData().GetRookieGuideContentData(ID) != nullptr) +
                (UiData().GetRandomTipsData(ID) != nullptr);
    GSink = UiData().RandomGetRandomTips().Len();
}

void DecodeUIPos(const uint8_t* Bytes, size_t Size)
{
    InstallData("UIPos.dat", Bytes, Size);
    UiData().LoadDefUIPos();
    for (INT Window = 0; Window < 256; Window++)
    {
        FLOAT X = 0, Y = 0;
        INT Class = 0;
        GSink = UiData().GetDefaultUIPos(static_cast<BYTE>(Window), X, Y, Class);
    }
}

// "SuitTheme2.dat" as the suit theme reads it (its count's low byte), then
// every position asked whether the player wears its piece.
void DecodeSuitTheme(const uint8_t* Bytes, size_t Size)
{
    InstallData("SuitTheme2.dat", Bytes, Size);
    UiData().InitialSuitTheme(0);
    for (INT Position = 0; Position < 256; Position++)
        GSink = UiData().IsSuitThemeClothingByEquipPos(static_cast<BYTE>(Position));
    GSink = UiData().IsSuitThemeClothing(1);
}

ZK_FUZZ_DECODER(files, "Bonus.dat", DecodeBonus)
ZK_FUZZ_DECODER(files, "Mission.DAT", DecodeMission)
ZK_FUZZ_DECODER(files, "RQGleaf.dat", DecodeGleaf)
ZK_FUZZ_DECODER(files, "RookieGuide", DecodeGuide)
ZK_FUZZ_DECODER(files, "UIPos.dat", DecodeUIPos)
ZK_FUZZ_DECODER(files, "SuitTheme2.dat", DecodeSuitTheme)
} // namespace UiDataFilesDecoderLocal
