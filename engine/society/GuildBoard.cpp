// The guild message board: 50 numbered messages kept in a fixed table, and
// the list of the used ones sorted for the society page (greater sort
// fields first: newest first when the three fields are a date). An entry
// that does not fit the declared length ends the list there, as a bad
// message number does.
#include "society/FXqSocietyMgr.h"

#include "CodePage.h"
#include "data/PacketReader.h"
#include "society/GuildNotices.h"
#include "society/SocietyPageCodes.h"

#include <algorithm>
#include <cstring>

namespace
{
enum
{
    BOARD_TEXT_BYTES = 100, // a longer text is cut to fit the record
};

// The result byte of the board's add and delete messages: an add is
// refused with 1, a delete applies only with 0.
constexpr BYTE AddRefused = 1;
constexpr BYTE DeleteDone = 0;

// One entry's fields after its number, read whole before anything is kept.
struct FBoardEntry
{
    DWORD Author = 0;
    char Text[BOARD_TEXT_BYTES + 1] = {};
    WORD Sort1 = 0;
    BYTE Sort2 = 0;
    BYTE Sort3 = 0;
};

bool ReadEntry(FPacketReader& In, FBoardEntry& Entry)
{
    Entry.Author = In.Dword();
    In.ClippedText(Entry.Text, sizeof(Entry.Text));
    Entry.Sort1 = In.Word();
    Entry.Sort2 = In.Byte();
    Entry.Sort3 = In.Byte();
    return In.Ok();
}

// Whether message A orders after message B.
bool OrdersAfter(const FXQ_GuildMsgDatum& A, const FXQ_GuildMsgDatum& B)
{
    if (A.Sort1 != B.Sort1)
        return A.Sort1 < B.Sort1;
    if (A.Sort2 != B.Sort2)
        return A.Sort2 < B.Sort2;
    return A.Sort3 < B.Sort3;
}
} // namespace

// Keeps an entry in the record of number K; the author's name only when the
// author is a member (bClearName empties it otherwise).
static void StoreEntry(FXqSocietyMgr& S, INT K, const FBoardEntry& Entry, bool bClearName)
{
    FXQ_GuildMsgDatum& Msg = S.GuildMsgData[K - 1];
    Msg.Number = static_cast<BYTE>(K);
    if (const FXQ_GuildMemberDatum* Member = S.GetGuildMemberDatumByRoleID(Entry.Author))
    {
        std::memset(Msg.Author, 0, sizeof(Msg.Author));
        winToANSI(Msg.Author, Member->Name, sizeof(Msg.Author));
    }
    else if (bClearName)
        std::memset(Msg.Author, 0, sizeof(Msg.Author));
    std::memcpy(Msg.Text, Entry.Text, sizeof(Msg.Text));
    Msg.Sort1 = Entry.Sort1;
    Msg.Sort2 = Entry.Sort2;
    Msg.Sort3 = Entry.Sort3;
}

void FXqSocietyMgr::Rcv_GuildMsg_AllData(const char* Payload, INT Length)
{
    guard(FXqSocietyMgr::Rcv_GuildMsg_AllData);
    ClearGuildMsg();
    FPacketReader In(Payload, Length);
    const INT Count = In.Byte();
    for (INT i = 0; i < Count; i++)
    {
        const INT K = In.Byte();
        FBoardEntry Entry;
        if (!In.Ok() || K < 1 || K > GUILD_MSGS)
            return;
        if (!ReadEntry(In, Entry))
            return GuildUi::Dropped("Rcv_GuildMsg_AllData", i, Length);
        StoreEntry(*this, K, Entry, true);
    }
    UpdateGuildMsgList();
    unguard;
}

void FXqSocietyMgr::Rcv_GuildMsg_AddData(const char* Payload, INT Length)
{
    guard(FXqSocietyMgr::Rcv_GuildMsg_AddData);
    FPacketReader In(Payload, Length);
    const BYTE Result = In.Byte();
    if (!In.Ok() || Result == AddRefused)
        return;
    const INT K = In.Byte();
    FBoardEntry Entry;
    if (!ReadEntry(In, Entry))
        return GuildUi::Dropped("Rcv_GuildMsg_AddData", 0, Length);
    if (K < 1 || K > GUILD_MSGS)
        return;
    StoreEntry(*this, K, Entry, false);
    UpdateGuildMsgList();
    unguard;
}

void FXqSocietyMgr::Rcv_GuildMsg_DeleteData(const char* Payload, INT Length)
{
    FPacketReader In(Payload, Length);
    const BYTE Result = In.Byte();
    const INT K = In.Byte();
    if (!In.Ok() || Result != DeleteDone || K < 1 || K > GUILD_MSGS)
        return;
    std::memset(&GuildMsgData[K - 1], 0, sizeof(GuildMsgData[K - 1]));
    UpdateGuildMsgList();
}

void FXqSocietyMgr::ClearGuildMsg()
{
    std::memset(GuildMsgData, 0, sizeof(GuildMsgData));
    UpdateGuildMsgList();
}

void FXqSocietyMgr::UpdateGuildMsgList()
{
    GuildMsgList.Empty();
    for (FXQ_GuildMsgDatum& Msg : GuildMsgData)
        if (Msg.Text[0])
            GuildMsgList.AddItem(&Msg);
    for (INT i = 0; i < GuildMsgList.Num(); i++)
        for (INT j = i + 1; j < GuildMsgList.Num(); j++)
            if (OrdersAfter(*GuildMsgList(i), *GuildMsgList(j)))
                std::swap(GuildMsgList(i), GuildMsgList(j));
    GuildUi::Refresh(GuildUi::SocietyPage, SocietyPageCode::GuildBoard);
}
