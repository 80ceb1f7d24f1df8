// The item manager's own files: "Object.dat" with its index, mount table and
// cloth list, the item effects attached to the items, and the two item text
// files; each read again as the manager reads it, then asked what the other
// subsystems and the GUI package ask of it.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "items/FZkItemMgr.h"

namespace ItemDataDecoderLocal
{
volatile unsigned GSink;

FZkItemMgr& Items()
{
    return *ZkFuzz::FilesWorld().GetMgr()->m_FZkItemMgr;
}

void Install(const char* File, const uint8_t* Bytes, size_t Size)
{
    ZkFuzz::WriteInstallFile(std::string("Data/") + File, Bytes, Size);
}

const WORD Probes[] = {0, 1, 2, 3, 99, 100, 255, 256, 300, 301, 31001, 41001, 65534, 65535};

void AskItems(FZkItemMgr& Mgr)
{
    for (WORD ID : Probes)
    {
        if (const _ZK_ItemDataType* Item = Mgr.GetItemData(ID))
            GSink = Item->ItemType + Item->EffFirst + Item->EffCount;
        if (const char* Name = Mgr.GetItemName(ID))
            GSink = static_cast<unsigned char>(Name[0]);
        GSink = Mgr.GetItemStackMax(ID) + Mgr.IsVirtualTreasure(ID) + Mgr.GetClothIDByClosetNo(ID);
        if (const _ZK_ItemDataType* Mount = Mgr.GetMountItemData(ID))
            GSink = Mount->MountNo;
    }
    GSink = Mgr.GetClothIDDataNum();
    for (WORD i = 0; i < Mgr.GetItemNum(); i++)
        GSink = Mgr.GetZkItems()[i].ItemID;
}

void DecodeObjects(const uint8_t* Bytes, size_t Size)
{
    Install("Object.dat", Bytes, Size);
    Items().ReadItemData();
    Items().AddEffectToItemData();
    AskItems(Items());
}

// The effects over the items the installation holds now.
void DecodeEffects(const uint8_t* Bytes, size_t Size)
{
    Install("ItemEff.dat", Bytes, Size);
    FZkItemMgr& Mgr = Items();
    delete Mgr.m_ItemEffTable;
    Mgr.m_ItemEffTable = new ItemEffTable("ItemEff.dat", DataFolder);
    Mgr.ReadItemData();
    Mgr.AddEffectToItemData();
    AskItems(Mgr);
    // The table made here goes with its input: the world outlives the run,
    // and no table of it is left that its manager did not make.
    delete Mgr.m_ItemEffTable;
    Mgr.m_ItemEffTable = nullptr;
}

void DecodeTexts(const uint8_t* Bytes, size_t Size)
{
    Install("ItemInfo.dat", Bytes, Size);
    Install("ItemSourceType.dat", Bytes, Size);
    Items().LoadItemInfo();
    Items().LoadItemSourceType();
    for (WORD ID : Probes)
    {
        if (const char* Info = Items().GetExtraInfo(ID))
            GSink = static_cast<unsigned char>(Info[0]);
        if (const char* Source = Items().GetItemSourceType(ID))
            GSink = static_cast<unsigned char>(Source[0]);
    }
}

ZK_FUZZ_DECODER(files, "Object.dat", DecodeObjects)
ZK_FUZZ_DECODER(files, "ItemEff.dat", DecodeEffects)
ZK_FUZZ_DECODER(files, "ItemInfo.dat", DecodeTexts)
} // namespace ItemDataDecoderLocal
