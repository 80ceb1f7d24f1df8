// The donation notice: a member gave items (and money) to the alliance, and
// every member reads who and what in the alliance's chat lines. Long lists
// are broken into lines at the first records past 110 and 220 characters.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "net/NetRcvGuildAllyParts.h"
#include "roles/managers/FZkRoleMgr.h"
#include "society/FXqSocietyMgr.h"

#include <cstring>
#include <vector>

namespace
{
using namespace ZkGuildAlly;

// The donor's name is shown only up to this many Big5 bytes.
const size_t MaxDonorBytes = 10;
const INT FirstBreak = 110, SecondBreak = 220;
// The text's buffer: 1,024 characters with its terminator.
const INT MaxTextChars = 1023;

struct FDonatedItem
{
    WORD ItemID;
    BYTE Count;
};

bool HasDonationManagers(const FZkGameMgr&)
{
    return ZkGame::Roles() && ZkGame::Items() && ZkGame::Society();
}

// The list of items: name, count and "個", separated by "、", with a break
// "|" after the record that first reaches each break length.
FString ItemList(const FZkItemMgr& Items, const FString& Head, const std::vector<FDonatedItem>& List)
{
    FString Text = Head;
    bool bFirstBreak = false, bSecondBreak = false;
    for (size_t i = 0; i < List.size(); i++)
    {
        const char* Name = Items.GetItemName(List[i].ItemID);
        if (Name && *Name)
            Text += Big5(Name);
        Text += FString::Printf(TEXT("%d"), List[i].Count) + Big5("個");
        if (i + 1 < List.size())
            Text += Big5("、");
        const INT Length = Text.Len();
        if (Length >= FirstBreak && !bFirstBreak)
        {
            Text += TEXT("|");
            bFirstBreak = true;
        }
        if (Length >= SecondBreak && !bSecondBreak)
        {
            Text += TEXT("|");
            bSecondBreak = true;
        }
    }
    return Text;
}

bool DonateMsg(FZkGameMgr&, FPacketReader& In)
{
    const DWORD DonorID = In.Dword();
    const BYTE Count = In.Byte();
    std::vector<FDonatedItem> List(Count);
    for (FDonatedItem& Item : List)
    {
        Item.ItemID = In.Word();
        Item.Count = In.Byte();
    }
    const DWORD Money = In.Dword();
    if (!In.Ok())
        return false;
    if (DonorID == 0)
        return true;
    const char* Donor = ZkGame::Roles()->GetNamebyRoleID(DonorID);
    if (!Donor || !*Donor || std::strlen(Donor) > MaxDonorBytes)
        return true;
    for (const FDonatedItem& Item : List)
        if (Item.ItemID == 0)
            return true;
    FString Text = ItemList(*ZkGame::Items(), Big5(Donor) + Big5("上貢聯盟"), List);
    // The money follows the items.
    if (Money > 0)
        Text += FString(List.empty() ? TEXT("") : *Big5("、")) + ZkGame::FormatMoney(Money, true);
    if (Text.Len() > MaxTextChars)
        Text = Text.Left(MaxTextChars);
    ZkGame::Society()->ShowDonateMsg(*Text);
    return true;
}
} // namespace

void FZKNetRcv::Rcv051_81_DonateMsg(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv051_81_DonateMsg"), Payload, &DonateMsg, &HasDonationManagers);
}
