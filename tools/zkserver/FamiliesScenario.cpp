// The families the other step groups leave unsent: the system notices, the
// auction's and the celestial cabinet's slots, the game-master replies, the
// marriage notices, the hanging ranking, the profile notices, the team's
// flag, call for help and positions, the black list and the fates, the bank
// and the delivery, the prison time, the rename and the simple slot machine,
// the mount, value-item and teleport kinds of the item use, the extraction
// store, and the guild and alliance results and contest notices. Each
// message is one the client reads through and at most shows a line of: a
// result code without a text, a role not in sight, an empty list, an ID
// nobody has. The bag, the money and the records later groups read stay as
// they were.
#include "FamiliesScenario.h"

#include "PayloadBuilder.h"
#include "ScenarioSteps.h"
#include "ZkServer.h"

#include "net/NetCodes.h"

#include <cstring>
#include <string>

namespace
{
// Needs a double word: 999999 doesn't fit in 16 bits, so the rows write it with U32. The samples
// rely on no role having this ID; if a role did, the rows meant for nobody would concern that
// role.
constexpr DWORD Nobody = 999999;   // a role not in sight
// The highest value a two-byte ID can hold. The deletion rows and the contest rows depend on no
// guild or alliance carrying it.
constexpr WORD NoSociety = 0xFFFF; // past every guild and alliance ID
// The highest value of a byte. Rows that use it exercise the reading of a result without picking
// one of the client's texts, so a text table that grew to 256 entries would defeat them.
constexpr BYTE NoText = 255;       // a result code past every table of texts
// Name copies these bytes unchanged, so the encoding the literal is compiled in is the encoding
// that goes out. The auction buyer row and the closing row share it.
const char* const WalkerName = "柳青風";

// Writes a text as one length byte followed by its bytes, without a terminating zero. The length
// counts bytes, not characters: a three-character name in Big5, at two bytes a character, goes out
// as 6 and then six bytes.
void Name(FPayload& P, const char* Big5)
{
    // strlen needs a real, zero-terminated string, so a null pointer must not be passed. An empty
    // string gives 0, and then the length byte is all that is announced.
    const int Length = static_cast<int>(std::strlen(Big5));
    // The length must stay at 255 or below, because the cast keeps its low byte while Bytes is
    // still given the full length. The two would then disagree and the fields after the name would
    // be read from the wrong place.
    P.U8(static_cast<BYTE>(Length)).Bytes(Big5, Length);
}

// Has the signature of FFamilySample::Fill, so a row can name it directly instead of repeating a
// lambda. It suits results whose whole payload is the code byte; results with more fields after
// the code, such as the coffer deposit (21) and the warehouse right (82), write NoText themselves
// and then the rest.
void Code(FPayload& P)
{
    P.U8(NoText);
}

// Two contest sides nobody is on: a guild's value and members left (two
// bytes) or an alliance's value (a word) after each ID.
template <class TValue> void TwoSidesNotFighting(FPayload& P)
{
    // Both sides are written one after the other in the same layout, an ID and then four bytes'
    // worth of fields less the ID's two, so the payload comes to eight bytes for either TValue.
    for (int Side = 0; Side < 2; Side++)
    {
        // Both sides get the same unused ID, so neither can match the role's own guild or
        // alliance.
        P.U16(NoSociety);
        // Chosen at compile time by the size of TValue: BYTE writes two single bytes, and any
        // other size writes one word. With zeros both come out as the same two bytes, so the
        // branch matters for the field layout and would show in the payload once a value other
        // than zero is written.
        if constexpr (sizeof(TValue) == 1)
            P.U8(0).U8(0);
        else
            P.U16(0);
    }
}

// Item use (151/1): the kind is payload byte 0.
enum : BYTE
{
    // The USE_ values select how the rest of an item-use payload is laid out, so this byte has to
    // be written first. The enum is unscoped with BYTE beneath it, which lets its values go to U8
    // and into a row's Sub without a cast.
    USE_Mount = 3,
    USE_ValueItem = 4,
    USE_TranCall = 5, // its family is payload byte 1
    // The CALL_ values belong in byte 1 after USE_TranCall and have no meaning after another kind.
    // The layouts behind them differ: the two teleport rows add two single bytes, the return
    // scroll a byte and a role ID.
    CALL_TeleportRequest = 2,
    CALL_Positioner = 3,
    CALL_ReturnScroll = 4,
    // Byte 1 after USE_Mount. It equals CALL_ReturnScroll, which does no harm because byte 0 tells
    // the two apart.
    MOUNT_Dismounted = 4,
    // Unlike the values above, this is a message sub ID and goes into the Sub column of a row, not
    // into the payload.
    ITEM_ExtractStore = 19,
    // Byte 0 of the ExtractStore payload, a numbering of its own that is separate from the USE_
    // kinds.
    EXTRACT_CountDownDone = 2,
};

// Each row holds the main ID, the sub ID, the payload writer and the log text. The lambdas must
// stay without captures, since Fill is a plain function pointer. Row order is sending order, so a
// row added in the middle delays every later one by one gap. IDs may repeat: five rows are
// ItemMisc/1, and in the log only their What text tells them apart.
const FFamilySample Samples[] = {
    {ZKMSG_SystemMisc, 2, [](FPayload& P) { P.U8(0); }, "no game points, of no kind"},

    {ZKMSG_VORN_Auction, 1, [](FPayload& P) { P.U8(2); }, "the auction house is busy"},
    {ZKMSG_VORN_Auction, 4, [](FPayload& P) { P.U8(0).U8(0); }, "the current list of a class not shown"},
    {ZKMSG_VORN_Auction, 5, [](FPayload& P) { P.U8(0).U8(0).U8(0).U16(0); }, "an update of no known kind"},
    {ZKMSG_VORN_Auction, 6, [](FPayload& P) { P.U8(0); }, "no own item on sale"},
    {ZKMSG_VORN_Auction, 7, [](FPayload& P) { P.U8(0); }, "a sale result of no known kind"},
    {ZKMSG_VORN_Auction, 8, [](FPayload& P) { P.U8(2); }, "a withdrawal result of no known kind"},
    {ZKMSG_VORN_Auction, 9, [](FPayload& P) { Name(P, WalkerName), P.U16(0); }, "a buyer of item 0"},
    {ZKMSG_VORN_Auction, 10, [](FPayload& P) { P.U16(0); }, "a purchase of item 0"},
    {ZKMSG_VORN_Auction, 11, [](FPayload&) {}, "the daily clean-up"},

    {ZKMSG_VORN_Henshin, 2, [](FPayload& P) { P.U8(0).U16(0); }, "a stone put into slot 0"},
    {ZKMSG_VORN_Henshin, 3, [](FPayload& P) { P.U8(0); }, "a take-out failure of no reason"},
    {ZKMSG_VORN_Henshin, 4, [](FPayload& P) { P.U8(0); }, "a stone taken out of slot 0"},
    {ZKMSG_VORN_Henshin, 5, [](FPayload& P) { P.U8(1).U8(0).U16(0); }, "a cabinet whose one entry is slot 0"},

    {ZKMSG_GM, 1, [](FPayload& P) { P.U32(Nobody).U8(4); }, "a mute result of no known code"},
    {ZKMSG_GM, 4, [](FPayload& P) { P.U32(Nobody).U8(9); }, "a rename result of no known code"},
    {ZKMSG_GM, 6, [](FPayload& P) { P.U8(0); }, "role server data, with no tool open"},
    {ZKMSG_GM, 7, [](FPayload& P) { P.U8(4).Bytes("none", 4).U32(0).U8(9); },
     "a role look-up, with no tool open"},
    {ZKMSG_GM, 8, [](FPayload& P) { P.U8(0); }, "role guild data, with no tool open"},
    {ZKMSG_GM, 9, [](FPayload& P) { P.U8(9); }, "a disconnect result of no known code"},
    {ZKMSG_GM, 13, [](FPayload& P) { P.U8(9); }, "an account lock result of no known code"},
    {ZKMSG_GM, 15, [](FPayload& P) { P.U8(0); }, "the mute list, with no tool open"},
    {ZKMSG_GM, 16, [](FPayload& P) { P.U8(0); }, "the locked accounts, with no tool open"},
    {ZKMSG_GM, 17, [](FPayload& P) { P.U8(0); }, "role data, with no tool open"},
    {ZKMSG_GM, 18, [](FPayload& P) { P.U8(0); }, "bank data, with no tool open"},
    {ZKMSG_GM, 19, [](FPayload& P) { P.U8(0); }, "guild war data, with no tool open"},
    {ZKMSG_GM, 20, [](FPayload& P) { P.U8(0); }, "pet data, with no tool open"},
    {ZKMSG_GM, 21, [](FPayload& P) { P.U8(0); }, "bot data, with no tool open"},
    {ZKMSG_GM, 22, [](FPayload& P) { P.U8(0); }, "NPC data, with no tool open"},
    {ZKMSG_GM, 23, [](FPayload& P) { P.U8(0); }, "an NPC reset, with no tool open"},

    {ZKMSG_Mate, 6, [](FPayload& P) { P.U32(Nobody).U32(Nobody); }, "a wedding of two roles not in sight"},
    {ZKMSG_Mate, 7, [](FPayload& P) { P.U16(0).U16(0); }, "a dove mail of item 0"},
    {ZKMSG_Mate, 8, [](FPayload& P) { P.U32(0).U32(0); }, "the married pair asked about: nobody"},
    {ZKMSG_Mate, 9, [](FPayload& P) { P.U16(0).U16(0); }, "a dove mail of item 0 delivered"},

    {ZKMSG_Rank, 16, [](FPayload& P) { P.Zeros(64); }, "the hanging ranking without rows"},

    {ZKMSG_CHAT_CARD, 82, [](FPayload& P) { P.U8(0); }, "the city's first, without a text"},
    {ZKMSG_CHAT_CARD, 83, [](FPayload& P) { P.U8(0); }, "speech is muted, on no channel"},

    {ZKMSG_TeamMisc, 14, [](FPayload& P) { P.U8(0).U16(0).U16(0).U16(0); }, "a team flag of no kind"},
    {ZKMSG_TeamMisc, 16, [](FPayload& P) { P.U32(Nobody).U16(0xFFFF).U16(0).U16(0); },
     "a call for help from another scene"},
    {ZKMSG_TeamMisc, 17, [](FPayload& P) { P.U8(0); }, "no team members' positions"},

    {ZKMSG_ComuMisc, 21, [](FPayload& P) { P.U8(11).U8(0); }, "a fate notice of no code"},

    {ZKMSG_TradeMisc, 2, [](FPayload& P) { P.U8(2).U8(0); }, "a bank result of no code"},
    {ZKMSG_TradeMisc, 4, [](FPayload& P) { P.U8(4).U8(0); }, "a delivery result of no code"},

    {ZKMSG_OtherMisc, 14, [](FPayload& P) { P.U16(0); }, "no prison time"},
    {ZKMSG_OtherMisc, 26, &Code, "a role rename result of no known code"},
    {ZKMSG_OtherMisc, 87, [](FPayload& P) { P.U8(5).U8(0); }, "a simple slot machine notice of no code"},

    {ZKMSG_ItemMisc, 1, [](FPayload& P) { P.U8(USE_Mount).U8(MOUNT_Dismounted).U32(Nobody); },
     "nobody in sight gets off his mount"},
    {ZKMSG_ItemMisc, 1, [](FPayload& P) { P.U8(USE_ValueItem).U16(0).U32(Nobody).U32(Nobody); },
     "a value item of ID 0 given"},
    {ZKMSG_ItemMisc, 1, [](FPayload& P) { P.U8(USE_TranCall).U8(CALL_TeleportRequest).U8(4).U8(0); },
     "a teleport request failed, of no reason"},
    {ZKMSG_ItemMisc, 1, [](FPayload& P) { P.U8(USE_TranCall).U8(CALL_Positioner).U8(3).U8(0); },
     "a positioner teleport that went well"},
    {ZKMSG_ItemMisc, 1, [](FPayload& P) { P.U8(USE_TranCall).U8(CALL_ReturnScroll).U8(0).U32(Nobody); },
     "a return scroll step of nobody in sight"},
    {ZKMSG_ItemMisc, ITEM_ExtractStore, [](FPayload& P) { P.U8(EXTRACT_CountDownDone).U8(0).U8(0); },
     "an extraction of slot 0 done"},

    {ZKMSG_GuildAlly, 3, [](FPayload& P) { P.U16(NoSociety); }, "a guild nobody has deleted"},
    {ZKMSG_GuildAlly, 5, &Code, "a guild founding result"},
    {ZKMSG_GuildAlly, 6, &Code, "a guild disbanding result"},
    {ZKMSG_GuildAlly, 7, &Code, "a guild invitation result"},
    {ZKMSG_GuildAlly, 8, [](FPayload& P) { P.U32(Nobody); }, "a guild invitation from nobody in sight"},
    {ZKMSG_GuildAlly, 9, &Code, "a guild expulsion result"},
    {ZKMSG_GuildAlly, 10, &Code, "a guild resignation result"},
    {ZKMSG_GuildAlly, 11, &Code, "a guild bulletin result"},
    {ZKMSG_GuildAlly, 13, &Code, "a guild level-up result"},
    {ZKMSG_GuildAlly, 14, &Code, "a guild title result"},
    {ZKMSG_GuildAlly, 15, &Code, "a guild rank result"},
    {ZKMSG_GuildAlly, 16, &Code, "a guild abdication result"},
    {ZKMSG_GuildAlly, 21, [](FPayload& P) { P.U8(NoText).U32(0); }, "a guild coffer deposit result"},
    {ZKMSG_GuildAlly, 23, &Code, "a guild call-for-help result"},
    {ZKMSG_GuildAlly, 26, &Code, "a guild call-for-help purchase result"},
    {ZKMSG_GuildAlly, 27, &Code, "a guild rename result"},
    {ZKMSG_GuildAlly, 29, &Code, "a salary claim result"},
    {ZKMSG_GuildAlly, 32, &Code, "a guild application result"},
    {ZKMSG_GuildAlly, 33, [](FPayload& P) { P.U8(0); }, "no guild applications"},
    {ZKMSG_GuildAlly, 34, &Code, "a guild application withdrawal result"},
    {ZKMSG_GuildAlly, 35, &Code, "a guild application acceptance result"},
    {ZKMSG_GuildAlly, 36, &Code, "a guild application rejection result"},
    {ZKMSG_GuildAlly, 37, &Code, "a guild brief change result"},
    {ZKMSG_GuildAlly, 39, [](FPayload& P) { P.U8(0); }, "no alliance applications"},
    {ZKMSG_GuildAlly, 40, &Code, "an alliance application result"},
    {ZKMSG_GuildAlly, 41, &Code, "an alliance application withdrawal result"},
    {ZKMSG_GuildAlly, 42, &Code, "an alliance application acceptance result"},
    {ZKMSG_GuildAlly, 43, &Code, "an alliance application rejection result"},
    {ZKMSG_GuildAlly, 53, [](FPayload& P) { P.U16(NoSociety); }, "an alliance nobody has deleted"},
    {ZKMSG_GuildAlly, 54, &Code, "an alliance founding result"},
    {ZKMSG_GuildAlly, 55, &Code, "an alliance disbanding result"},
    {ZKMSG_GuildAlly, 56, &Code, "an alliance invitation result"},
    {ZKMSG_GuildAlly, 57, [](FPayload& P) { P.U32(Nobody); }, "an alliance invitation from nobody in sight"},
    {ZKMSG_GuildAlly, 58, &Code, "an alliance expulsion result"},
    {ZKMSG_GuildAlly, 59, &Code, "an alliance resignation result"},
    {ZKMSG_GuildAlly, 60, &Code, "an alliance bulletin result"},
    {ZKMSG_GuildAlly, 61, [](FPayload& P) { P.U8(0); }, "an empty alliance bulletin"},
    {ZKMSG_GuildAlly, 62, &Code, "an alliance level-up result"},
    {ZKMSG_GuildAlly, 63, &Code, "an alliance title result"},
    {ZKMSG_GuildAlly, 64, &Code, "an alliance rank result"},
    {ZKMSG_GuildAlly, 65, &Code, "an alliance abdication result"},
    {ZKMSG_GuildAlly, 71, &Code, "an alliance warehouse withdrawal result"},
    {ZKMSG_GuildAlly, 72, &Code, "an alliance donation result"},
    {ZKMSG_GuildAlly, 73, &Code, "an alliance warehouse item stored result"},
    {ZKMSG_GuildAlly, 74, &Code, "an alliance warehouse item taken result"},
    {ZKMSG_GuildAlly, 79, &Code, "an alliance flag upload result"},
    {ZKMSG_GuildAlly, 80, &Code, "an alliance rename result"},
    {ZKMSG_GuildAlly, 82, [](FPayload& P) { P.U8(NoText).U8(0); }, "a warehouse right setting result"},
    {ZKMSG_GuildAlly, 85, [](FPayload& P) { P.U32(Nobody); }, "a warehouse right granted to nobody"},
    {ZKMSG_GuildAlly, 98, [](FPayload& P) { P.Zeros(13); }, "someone killed in the guild challenge"},
    {ZKMSG_GuildAlly, 105, [](FPayload& P) { P.U8(0); }, "a guild challenge entry result of code 0"},
    {ZKMSG_GuildAlly, 107, &TwoSidesNotFighting<BYTE>, "the battle state of two guilds not fighting"},
    {ZKMSG_GuildAlly, 115, [](FPayload& P) { P.U8(2); }, "a guild challenge pairing of value 2"},
    {ZKMSG_GuildAlly, 116, [](FPayload& P) { P.U8(0); }, "a guild challenge count-down of no kind"},
    {ZKMSG_GuildAlly, 127, [](FPayload& P) { P.U8(3); }, "a bet result of no known code"},
    {ZKMSG_GuildAlly, 130, [](FPayload& P) { P.U16(0); }, "no challenge time left"},
    {ZKMSG_GuildAlly, 152, &Code, "an alliance contest sign-up result"},
    {ZKMSG_GuildAlly, 154, &Code, "an alliance contest entry result"},
    {ZKMSG_GuildAlly, 155, [](FPayload& P) { P.U8(2); }, "an alliance contest pairing of value 2"},
    {ZKMSG_GuildAlly, 156, [](FPayload& P) { P.U8(0); }, "an alliance contest count-down of no kind"},
    {ZKMSG_GuildAlly, 158, &TwoSidesNotFighting<WORD>, "the battle state of two alliances not fighting"},
    {ZKMSG_GuildAlly, 159, [](FPayload& P) { P.U8(0).U16(0); },
     "an alliance contest evaluation without rows"},
    {ZKMSG_GuildAlly, 169, &TwoSidesNotFighting<WORD>, "the points of two alliances not fighting"},
    {ZKMSG_GuildAlly, 231, &Code, "a rename by item result"},

    // Last, and told in chat: once it shows, every message before it has
    // been read.
    {ZKMSG_ComuMisc, 6, [](FPayload& P) { P.U8(1), Name(P, WalkerName); }, "the walker refuses to listen"},
};

// Runs when a row's timer fires, and builds the payload then rather than when it was scheduled.
// The row must therefore still exist at that moment, which holds for the rows of Samples.
void SendSample(FZkServer& Server, int Client, const FFamilySample& M)
{
    // Each message starts from an empty payload because the writers append; sharing one would put
    // the previous message's bytes in front.
    FPayload P;
    // Must come before Get, which hands over what has been written so far. The daily clean-up row
    // writes nothing and is sent with an empty payload.
    M.Fill(P);
    Server.Send(Client, M.Main, M.Sub, P.Get());
    // to_string turns the byte IDs into digits, where a plain append would add a raw character.
    // The mount row, for instance, logs "family 151/1: nobody in sight gets off his mount". What
    // is joined to a string, so it must not be null.
    ScenarioLog(Server, "family " + std::to_string(M.Main) + "/" + std::to_string(M.Sub) + ": " + M.What);
}
} // namespace

// Gives other sources their way to the table, which is private to this one. The span is a view
// without a copy, and it stays valid for the whole run because the array is static.
std::span<const FFamilySample> ZkFamilySamples()
{
    // The span takes its size from the array, so added rows are counted without a change here.
    return Samples;
}

// Queues the whole table in one call and waits for no answer between messages. With From 2.0 and
// Gap 0.5 the rows are due at 2.0, 2.5, 3.0 and so on, the last at From plus Gap times one less
// than the number of rows. Gap should be above zero: the rising times keep the table order, on
// which the closing row depends. A second call for the same client queues the whole set again.
void ZkScheduleFamilySamples(FZkServer& Server, int Client, double From, double Gap)
{
    // Counted from the moment of this call, not from the previous message, which is why it
    // accumulates over the loop.
    double At = From;
    for (const FFamilySample& M : Samples)
    {
        // Points at the row in the static array, not at the loop's own variable, so the address is
        // still good when the timer fires long after the loop has ended.
        const FFamilySample* Message = &M;
        // Client and the pointer are captured by value because this function has returned by the
        // time the callback runs. The server comes in as the callback's argument, so no reference
        // to it is kept.
        Server.After(At, [Client, Message](FZkServer& S) { SendSample(S, Client, *Message); });
        // Advanced after the scheduling, so the first row is due at exactly From.
        At += Gap;
    }
}
