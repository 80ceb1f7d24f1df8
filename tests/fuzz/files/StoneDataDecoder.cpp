// The celestial stones of "Mosan.dat", read again as the transformation
// manager reads them, then asked what the item code, the attributes and the
// text parser ask of them, with every slot filled.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "items/VORN_HenshinMgr.h"

namespace StoneDataDecoderLocal
{
volatile unsigned GSink;

void DecodeStones(const uint8_t* Bytes, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/Mosan.dat", Bytes, Size);
    VORN_HenshinMgr& Stones = *ZkFuzz::FilesWorld().GetMgr()->m_VORN_HenshinMgr;
    Stones.LoadCeletialData();
    for (auto& Slot : Stones.StoneSlots)
        Slot = {1, 0, 10};
    for (BYTE Slot = 0; Slot <= VORN_HenshinMgr::SLOTS + 1; Slot++)
        Stones.UpdateCeletialAttr(Slot);
    Stones.CalculateAttr();
    Stones.CalculateMaxAttr();
    Stones.HenshinForm = 3;
    Stones.CalculateHenshinAttr(1);
    for (WORD ID : {0, 1, 52001, 52040, 65535})
        GSink = Stones.CheckIfCeletialStoneExist(ID);
    Stones.Reset();
}

ZK_FUZZ_DECODER(files, "Mosan.dat", DecodeStones)
} // namespace StoneDataDecoderLocal
