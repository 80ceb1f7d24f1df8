// The auction's category tree of "BidCat.dat", read again as the auction
// manager reads it, then asked every look-up the messages and the page ask,
// with a list made for every sub-class and an entry queued into each.
#include "DecoderFamily.h"
#include "FilesWorld.h"
#include "FuzzInstall.h"

#include "items/VORN_AuctionMgr.h"

namespace AuctionClassDecoderLocal
{
volatile unsigned GSink;

void DecodeAuctionClasses(const uint8_t* Bytes, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/BidCat.dat", Bytes, Size);
    VORN_AuctionMgr& Auction = *ZkFuzz::FilesWorld().GetMgr()->m_VORN_AuctionMgr;
    Auction.LoadClassData();
    Auction.CreateItemLists();
    for (INT Class = 0; Class <= Auction.Classes.Num() + 1; Class++)
        for (INT Sub = 0; Sub <= 256; Sub++)
        {
            const BYTE ArrayID = Auction.GetArrayIDByClassNo(BYTE(Class), BYTE(Sub));
            GSink = ArrayID + Auction.GetSubClassIDByClassNo(BYTE(Class), BYTE(Sub));
            if (ArrayID == VORN_AuctionMgr::NO_ARRAY)
                continue;
            VORN_AuctionQueuedData Record{};
            Record.Operation = VORN_AuctionQueuedData::OP_Put;
            Record.ClassNo = BYTE(Class);
            Record.SubClassNo = BYTE(Sub);
            Record.Position = 3;
            Record.Item.ItemID = 1;
            Auction.Queue.AddItem(Record);
        }
    Auction.UpdateQueuedData();
    for (INT Kind = 0; Kind < 256; Kind++)
    {
        GSink = Auction.GetArrayIDBySubClassID(BYTE(Kind)) + Auction.GetClassNoBySubClassID(BYTE(Kind)).Sub +
                Auction.GetClassNoByArrayID(BYTE(Kind)).Class;
        Auction.SortArray(BYTE(Kind), 0);
        Auction.SortArray(BYTE(Kind), BYTE(Kind % 12));
        Auction.FilterData(BYTE(Kind));
    }
    Auction.ResetData();
}

ZK_FUZZ_DECODER(files, "BidCat.dat", DecodeAuctionClasses)
} // namespace AuctionClassDecoderLocal
