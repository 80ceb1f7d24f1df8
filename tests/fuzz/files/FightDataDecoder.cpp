// The fight manager's skill books, "Tz_Book.dat" (no head; whole 13-byte
// records, scrambled): read as the manager is made, then asked for books
// by key. The manager's tables come through the table catalogue.
#include "DecoderFamily.h"
#include "FuzzInstall.h"

#include "combat/FZkFightMgr.h"

#include <memory>

namespace FightDataDecoderLocal
{
volatile unsigned GSink;

void DecodeBooks(const uint8_t* Data, size_t Size)
{
    ZkFuzz::WriteInstallFile("Data/Tz_Book.dat", Data, Size);
    auto Fight = std::make_unique<FZkFightMgr>();
    for (const WogonBookType& Book : Fight->WogonBooks)
        if (const WogonBookType* Found = Fight->GetWogonBookData(Book.BookID))
            GSink = Found->Field2;
    GSink = Fight->GetWogonBookData(0) != nullptr;
}

ZK_FUZZ_DECODER(files, "Tz_Book.dat", DecodeBooks)
} // namespace FightDataDecoderLocal
