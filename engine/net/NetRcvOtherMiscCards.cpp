// The miscellaneous family's cards, rankings and boards: the information
// card of another player, the pet-look ranking, the massacre board, another
// player's wardrobe and the game masters' filter words. Each is read whole
// before anything is kept.
#include "data/PacketReader.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "items/FJqClosetMgr.h"
#include "net/NetRcvOtherMiscParts.h"
#include "net/NetRcvShow.h"
#include "society/activity/FTzActivity.h"
#include "society/activity/MassacreBoardModes.h"
#include "ui/FZkChatMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>
#include <string_view>

namespace ZkOtherMiscRcv
{
namespace
{
// Each handler turns one server message into state that the UI pages read. It reads into locals or
// takes the rest of the payload, tests the reader where the format can fall short, and only then
// writes to the chat, UI, activity or wardrobe manager. False reports a payload that could not be
// read. A missing manager is no failure, so the handler still returns true. New state is stored
// before its page is opened or updated, so the page finds the new values.
const TCHAR CardPage[] = TEXT("ZKGUI.JQ_CardInfo");
const TCHAR PetRankPage[] = TEXT("ZKGUI.JQ_TopRankPetSurface");
const TCHAR MassacrePage[] = TEXT("ZKGUI.JQ_Massacre");
// The look records keep their item ID and these two bytes.
const BYTE LookMark = 250;
// Where each of the card's seven bytes goes, in wire order.
const INT CardByteOrder[7] = {0, 2, 1, 4, 3, 5, 6};
const INT PetNameMax = 10;
// Flags travel eight to a byte, so PET_SURFACE_FLAGS must be a multiple of 8: the unpacking loop
// reads Bits[i / 8] for every flag.
const INT PetFlagBytes = PET_SURFACE_FLAGS / 8;
const INT MassacreEntries = 10;
const FLOAT MassacreLockSeconds = 12.f;
// The wardrobe: two bytes, then 1,500 bytes of entry bits.
const INT ClosetPayload = 2 + 1500;

// Fills the slots straight from the payload, so the memory layout of _ZK_ObjType has to equal the
// wire layout.
void Items(FPacketReader& In, _ZK_ObjType* Dest, INT Count)
{
    In.Bytes(Dest, Count * INT(sizeof(_ZK_ObjType)), Count * INT(sizeof(_ZK_ObjType)));
}

// The order of the reads is the wire format. No read is checked here; InfoCard tests the reader
// once at the end and drops the whole card on a failure.
void ReadCard(FPacketReader& In, FZkInfoCard& Card)
{
    In.ClippedText(Card.Name, sizeof(Card.Name));
    In.ClippedText(Card.Text, sizeof(Card.Text));
    Card.W1 = In.Word();
    Card.W2 = In.Word();
    Card.B1 = In.Byte();
    Card.W3 = In.Word();
    Card.W4 = In.Word();
    Card.W5 = In.Word();
    Items(In, Card.Items, FZkInfoCard::ITEMS);
    for (_ZK_ObjType& Look : Card.Looks)
    {
        Look.ItemID = In.Word();
        Look.Durability = LookMark;
        Look.MaxDurability = LookMark;
    }
    // The table swaps two pairs: the second wire byte lands in C[2] and the third in C[1], the
    // fourth in C[4] and the fifth in C[3].
    for (INT Place : CardByteOrder)
        Card.C[Place] = In.Byte();
    Card.D1 = In.Dword();
    Card.D2 = In.Word();
    Card.D3 = In.Word();
    Card.D4 = In.Word();
    Card.D5 = In.Byte();
    Card.D6 = In.Dword();
    In.Bytes(Card.Tail, sizeof(Card.Tail), sizeof(Card.Tail));
}

// One rank's entry; a rank outside 1 to 3 is that one byte.
void ReadPetRank(FPacketReader& In, FPetSurfaceRank* Ranks)
{
    const BYTE Rank = In.Byte();
    if (Rank < 1 || Rank > PET_SURFACE_RANKS)
        return;
    FPetSurfaceRank& R = Ranks[Rank - 1];
    // A rank sent twice keeps its last entry alone, with nothing left over from the first.
    R = FPetSurfaceRank{};
    const BYTE Length = In.Byte();
    // A length of 0 or above 10 leaves the name empty, but its bytes are still skipped so that the
    // fields after it are read from the right place.
    if (Length >= 1 && Length <= PetNameMax)
        In.Bytes(R.Name, sizeof(R.Name), Length);
    else
        In.Skip(Length);
    R.V2 = In.Word();
    R.V1 = In.Word();
    R.V3 = In.Dword();
    R.V4 = In.Word();
    Items(In, R.Items, 3);
}
} // namespace

bool InfoCard(FZkGameMgr&, FPacketReader& In)
{
    FZkInfoCard Card{};
    ReadCard(In, Card);
    if (!In.Ok())
        return false;
    if (ZkGame::Chat())
        ZkGame::Chat()->InfoCard = Card;
    // Closing first makes a page that is already open start again with the new card.
    ZkRcvShow::ClosePage(CardPage);
    ZkRcvShow::OpenPage(CardPage);
    return true;
}

bool PetSurfaceRanking(FZkGameMgr&, FPacketReader& In)
{
    // Both arrays start empty and are copied out whole, so a rank the message does not name is
    // cleared.
    FPetSurfaceRank Ranks[PET_SURFACE_RANKS]{};
    BYTE Flags[PET_SURFACE_FLAGS]{};
    const BYTE Count = In.Byte();
    for (INT i = 0; i < Count; i++)
        ReadPetRank(In, Ranks);
    BYTE Bits[PetFlagBytes]{};
    In.Bytes(Bits, sizeof(Bits), sizeof(Bits));
    if (!In.Ok())
        return false;
    // Lowest bit first: flag 10 is bit 2 of byte 1.
    for (INT i = 0; i < PET_SURFACE_FLAGS; i++)
        Flags[i] = (Bits[i / 8] >> (i % 8)) & 1;
    ZkRcvShow::ClosePage(PetRankPage);
    if (FZkGUIDataMgr* Data = ZkGame::Ui())
    {
        std::memcpy(Data->PetSurfaceRanks, Ranks, sizeof(Ranks));
        std::memcpy(Data->PetSurfaceFlags, Flags, sizeof(Flags));
    }
    if (!ZkPageOpen(PetRankPage))
        ZkRcvShow::OpenPage(PetRankPage);
    return true;
}

bool MassacreBoard(FZkGameMgr&, FPacketReader& In)
{
    FTzActivity::FMassacreEntry Board[MassacreEntries]{};
    const BYTE Mode = In.Byte();
    const BYTE Count = In.Byte();
    // A count of 25 keeps ten entries and leaves the others unread. A count of 4 leaves six blank
    // entries, and the full copy below wipes the old ones with them.
    const INT Kept = Count < MassacreEntries ? Count : MassacreEntries;
    for (INT i = 0; i < Kept; i++)
    {
        In.ClippedText(Board[i].Name, sizeof(Board[i].Name));
        Board[i].Value = In.Word();
        Board[i].Value2 = In.Byte();
    }
    if (!In.Ok())
        return false;
    if (FTzActivity* Activity = ZkGame::Activity())
    {
        std::memcpy(Activity->MassacreBoard, Board, sizeof(Board));
        Activity->MassacreBoardNum = static_cast<BYTE>(Kept);
    }
    ZkRcvShow::UpdatePage(MassacrePage, 0);
    // Part 0 is taken by the update before, so the modes start at part 1: mode 2 updates part 3.
    ZkRcvShow::UpdatePage(MassacrePage, Mode + 1);
    if (Mode >= ZkMassacre::LockModeFirst && Mode <= ZkMassacre::LockModeLast && ZkGame::Activity())
        ZkGame::Activity()->setPlayerLock(MassacreLockSeconds);
    return true;
}

bool PlayerCloset(FZkGameMgr&, FPacketReader& In)
{
    const std::string_view Payload = In.Rest();
    // SetPlayerClosetData gets a bare pointer without a length, so this check is what ensures that
    // 1,502 bytes are there. A longer payload passes.
    if (static_cast<INT>(Payload.size()) < ClosetPayload)
        In.Fail();
    if (!In.Ok())
        return false;
    if (ZkGame::Closet())
        ZkGame::Closet()->SetPlayerClosetData(Payload.data());
    return true;
}

bool GMFilterWords(FZkGameMgr&, FPacketReader& In)
{
    // The length goes along because a view promises no terminator. An empty payload is handed on
    // with length 0.
    const std::string_view Payload = In.Rest();
    if (ZkGame::Chat())
        ZkGame::Chat()->RcvGMFilterString(Payload.data(), static_cast<INT>(Payload.size()));
    return true;
}

bool GMFilterWord(FZkGameMgr&, FPacketReader& In)
{
    const std::string_view Payload = In.Rest();
    if (ZkGame::Chat())
        ZkGame::Chat()->UpdateGMFilterString(Payload.data(), static_cast<INT>(Payload.size()));
    return true;
}
} // namespace ZkOtherMiscRcv
