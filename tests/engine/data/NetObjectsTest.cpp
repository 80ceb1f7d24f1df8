// The seam with the network module: the network object's class, its slot
// order and state, the recording stand-in the tests send through, and the
// receive object's handler table.
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"

#include "RecordingNet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

namespace
{
// The virtual-table slot of a member function (the Itanium ABI keeps a
// virtual function's table offset + 1 in its member pointer).
template <class F> std::ptrdiff_t SlotOf(F Member)
{
    // An Itanium member pointer is two words: the function word, then an adjustment to `this`. The
    // assert stops the build on an ABI whose member pointers have another size, where the copy
    // below would read the wrong bytes.
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t Raw[2];
    // The bytes are copied because the language has no cast from a member pointer to an integer.
    std::memcpy(Raw, &Member, sizeof(Raw));
    // Only the first word matters here; the adjustment in Raw[1] is ignored. With 8-byte pointers,
    // a function at position 28 holds 28 * 8 + 1 = 225, and (225 - 1) / 8 gives 28 back. Pass
    // virtual functions only: for another function the word is a code address, and the result
    // means nothing.
    return (Raw[0] - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

// One row of a slot table: where the compiler put a virtual function, and where the test expects
// it.
struct FSlot
{
    // Raw position counted from the start of the class's own table, before any base is subtracted.
    std::ptrdiff_t Table;
    // Expected number. It may use another origin than Table, in which case the comparing test has
    // to bring the two together.
    int Slot;
    // Points at a string literal, so the row owns nothing; it is used only to label a failed
    // comparison.
    const char* Name;
    // The constructor is a template because each signature gives a different member pointer type.
    // SlotOf turns them all into a plain number, so functions with unrelated parameters fit in one
    // array. A function named in a row must not be overloaded, or F could not be deduced from its
    // address.
    template <class F>
    FSlot(F Member, int InSlot, const char* InName) : Table(SlotOf(Member)), Slot(InSlot), Name(InName)
    {
    }
};

TEST(ZKNet, RegistersAsTheNativeClassZKNetOfEngine)
{
    // Looks the class up by its package-qualified name, which works only once the class has been
    // registered.
    UClass* Class = appFindClass(TEXT("Engine.ZKNet"));
    // An ASSERT, since the lines below call through Class and must not run on null.
    ASSERT_NE(Class, nullptr);
    // Compares addresses: the lookup by name and the static accessor must give the same class
    // object, not two that look alike.
    EXPECT_EQ(Class, UZKNet::StaticClass());
    // The direct parent has to be UObject; a class inserted between the two would fail here.
    EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
    EXPECT_EQ(appToUtf8(Class->GetPackageName()), "Engine");
}

// The rows for the requests are generated. ZK_NET_SEND is defined just before the list is
// included, so an entry named TeamMisc with number N becomes {&UZKNet::Send_TeamMisc, N,
// "Send_TeamMisc"}, and its remaining arguments are dropped. A request added to the list is
// therefore checked here without touching this test.
TEST(ZKNet, SendSlotsKeepTheModulesOrder)
{
    // Slot numbers are the module's (the requests' from their list); the
    // table position of Tick (slot 28) anchors them.
    const FSlot Slots[] = {
        {&UZKNet::Tick, 28, "Tick"},
        {&UZKNet::Init, 29, "Init"},
        {&UZKNet::GetConnectState, 30, "GetConnectState"},
        {&UZKNet::Connect, 33, "Connect"},
        {&UZKNet::ConnectShiftIP, 34, "ConnectShiftIP"},
        {&UZKNet::Disconnect, 35, "Disconnect"},
#define ZK_NET_SEND(Number, Name, ...) {&UZKNet::Send_##Name, Number, "Send_" #Name},
#include "data/ZKNetSlots.inc"
    };
    // Base is the distance between the compiler's positions and the module's numbers, so entries
    // placed ahead of Tick do not matter. If Tick sat at position 30, Base would be 2 and Connect
    // would have to be at 35 to count as 33. The Tick row itself matches by construction; it is
    // the other rows that test something.
    const std::ptrdiff_t Base = SlotOf(&UZKNet::Tick) - 28;
    // EXPECT lets the loop go on after a mismatch. A virtual function inserted in the middle
    // shifts those behind it, so the lowest failing number shows where the order broke.
    for (const FSlot& S : Slots)
        EXPECT_EQ(S.Table - Base, S.Slot) << S.Name;
    // 394 slots after Tick: the last one is slot 422.
    EXPECT_EQ(SlotOf(&UZKNet::Slot422) - Base, 422);
    // The rows written by hand jump from 30 to 33; this checks a position inside that gap.
    EXPECT_EQ(SlotOf(&UZKNet::Slot031) - Base, 31);
}

// Pins down what callers get from the plain base class, with no derived network object in place.
TEST(ZKNet, BaseObjectIsDisconnectedAndIgnoresSends)
{
    UZKNet* Net = ConstructObject<UZKNet>();
    EXPECT_EQ(Net->GetConnectState(), 0);
    EXPECT_EQ(Net->Reserved, 0);
    EXPECT_STREQ(Net->MacText, "");
    // These three calls have no result to compare. The test asks only that they return normally on
    // an object that was never connected.
    Net->Init();
    Net->Send_TeamMisc(2, 1, 0, 1);
    Net->Tick(0.1f);
}

TEST(RecordingNet, KeepsEveryCallWithItsArgumentsInOrder)
{
    URecordingNet* Net = ConstructObject<URecordingNet>();
    // The calls go through a base pointer to the same object, as engine code would make them. A
    // function that merely hid the base version instead of overriding it would not be reached this
    // way, and its call would be absent from the record.
    UZKNet* AsNet = Net;
    Net->ConnectState = 0;
    // A local array gives Connect a writable char pointer, which a string literal could not.
    char Address[] = "127.0.0.1";
    AsNet->Connect(Address, 6877);
    AsNet->Tick(0.5f);
    AsNet->Send_TeamMisc(2, 1, 0, 1);
    AsNet->Send_MapLoadDone();

    // Names() leaves Tick out while Calls keeps it, so their indexes differ: Send_TeamMisc is
    // entry 1 of Names() but entry 2 of Calls.
    EXPECT_EQ(Net->Names(), (std::vector<std::string>{"Connect", "Send_TeamMisc", "Send_MapLoadDone"}));
    // The address is compared as text, so the record has to hold the characters and not just the
    // pointer.
    EXPECT_EQ(Net->Calls[0], (FNetCall{"Connect", {std::string("127.0.0.1"), 6877}}));
    // 0.5 is exact in both float and double, so the float passed to Tick equals this double. A
    // value such as 0.1f would not equal 0.1 after widening.
    EXPECT_EQ(Net->Calls[1], (FNetCall{"Tick", {0.5}}));
    EXPECT_EQ(Net->Calls[2], (FNetCall{"Send_TeamMisc", {2, 1, 0, 1}}));
    EXPECT_EQ(Net->CallsTo("Send_MapLoadDone").size(), 1u);

    // The state is a plain field that the test sets by hand; the earlier Connect call is not what
    // makes the object connected. Reading it through the base pointer shows that the getter
    // returns the new value, and that the enumerator equals 2.
    Net->ConnectState = UZKNet::CONNECT_Connected;
    EXPECT_EQ(AsNet->GetConnectState(), 2);
}

TEST(RecordingNet, CopiesWhatPointerArgumentsPointAt)
{
    URecordingNet* Net = ConstructObject<URecordingNet>();
    // Sixteen different values, so that a lost, repeated or swapped byte changes the recorded
    // string.
    const BYTE Path[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Net->Send_Move(1, 2, Path, 0);
    // On a little-endian machine these words lie in memory as 02 01 04 03, which is the string
    // expected below.
    const WORD Stop[2] = {0x0102, 0x0304};
    Net->Send_Move(4, 0, Stop, 3);
    // A null pointer must be recorded as a marker of its own and not read from.
    Net->Send_Move(5, 0, nullptr, 0);
    // The packet is allocated on the heap because its payload array is about 64 KB, a lot for a
    // stack frame.
    auto Packet = std::make_unique<FSMessagePacket>();
    Packet->Add("\x18\x01\x34\x12\x05", 5);
    Net->Send_PetItemPacket(1, Packet.get());
    // 7 is stored as 07 00 00 00 and -1 as four FF bytes, so two ints make the 8 bytes expected
    // below.
    const INT Sums[2] = {7, -1};
    Net->Send_FileCheckSum(2, Sums);

    // Args counts from zero, so index 2 is the pointer argument. This call must record 16 bytes,
    // while the second call, through the same function, must record 4.
    EXPECT_EQ(Net->Calls[0].Args[2], FNetArg(std::string(reinterpret_cast<const char*>(Path), 16)));
    EXPECT_EQ(Net->Calls[1].Args[2], FNetArg(std::string("\x02\x01\x04\x03", 4)));
    EXPECT_EQ(Net->Calls[2].Args[2], FNetArg::NullPointer());
    // Just the five payload bytes are expected; the packet's IDs and length are not part of the
    // recorded string.
    EXPECT_EQ(Net->Calls[3], (FNetCall{"Send_PetItemPacket", {1, std::string("\x18\x01\x34\x12\x05", 5)}}));
    // The length is given because the bytes contain zeros; without it the string would end after
    // the 07.
    EXPECT_EQ(Net->Calls[4].Args[1], FNetArg(std::string("\x07\0\0\0\xFF\xFF\xFF\xFF", 8)));
}

TEST(ZKNetRcv, IsOneTablePointerWithTheHandlersInSlotOrder)
{
    // The object holds its table pointer and nothing else. Adding a data member would make it
    // larger and fail here.
    EXPECT_EQ(sizeof(FZKNetRcv), sizeof(void*));
    // Positions are compared without a base, so the first handler must be the very first table
    // entry: a virtual destructor or other virtual function declared ahead of it would shift the
    // whole list. A virtual call is compiled to a position, not a name, so reordered handlers
    // would still build but calls compiled against the old order would reach the wrong one. For
    // example, a handler inserted before RCV_KingAlly moves it from 25 to 26, and the rows from
    // there on fail.
    const FSlot Slots[] = {
        {&FZKNetRcv::Rcv_GuildAlly, 0, "Rcv_GuildAlly"},
        {&FZKNetRcv::Rcv_Guild_All, 1, "Rcv_Guild_All"},
        {&FZKNetRcv::Rcv_Guild_New, 2, "Rcv_Guild_New"},
        {&FZKNetRcv::Rcv_Guild_Delete, 3, "Rcv_Guild_Delete"},
        {&FZKNetRcv::Rcv_Guild_GuildAllyRelation, 4, "Rcv_Guild_GuildAllyRelation"},
        {&FZKNetRcv::Rcv_Guild_ApplyBrandNewResult, 5, "Rcv_Guild_ApplyBrandNewResult"},
        {&FZKNetRcv::Rcv_Guild_DisbandResult, 6, "Rcv_Guild_DisbandResult"},
        {&FZKNetRcv::Rcv_Guild_InviteResult, 7, "Rcv_Guild_InviteResult"},
        {&FZKNetRcv::Rcv_Guild_InviteJoin, 8, "Rcv_Guild_InviteJoin"},
        {&FZKNetRcv::Rcv_Guild_Expel, 9, "Rcv_Guild_Expel"},
        {&FZKNetRcv::Rcv_Guild_Resign, 10, "Rcv_Guild_Resign"},
        {&FZKNetRcv::Rcv_Guild_AlterBulletin, 11, "Rcv_Guild_AlterBulletin"},
        {&FZKNetRcv::Rcv_Guild_LevelUp, 12, "Rcv_Guild_LevelUp"},
        {&FZKNetRcv::Rcv_Guild_CoferTitle, 13, "Rcv_Guild_CoferTitle"},
        {&FZKNetRcv::Rcv_Guild_CoferRank, 14, "Rcv_Guild_CoferRank"},
        {&FZKNetRcv::Rcv_Guild_Abdicate, 15, "Rcv_Guild_Abdicate"},
        {&FZKNetRcv::Rcv_Guild_OpenUI, 16, "Rcv_Guild_OpenUI"},
        {&FZKNetRcv::Rcv_Guild_RoleGuildDatum, 17, "Rcv_Guild_RoleGuildDatum"},
        {&FZKNetRcv::Rcv_Guild_PartDatum, 18, "Rcv_Guild_PartDatum"},
        {&FZKNetRcv::Rcv_Guild_BriefDatumUpdate, 19, "Rcv_Guild_BriefDatumUpdate"},
        {&FZKNetRcv::Rcv_Guild_Coffer, 20, "Rcv_Guild_Coffer"},
        {&FZKNetRcv::Rcv_Guild_SOSResult, 21, "Rcv_Guild_SOSResult"},
        {&FZKNetRcv::Rcv_Guild_MemberSOS, 22, "Rcv_Guild_MemberSOS"},
        {&FZKNetRcv::Rcv_RescureGuildMemberResult, 23, "Rcv_RescureGuildMemberResult"},
        {&FZKNetRcv::Rcv_BuyGuildSOSResult, 24, "Rcv_BuyGuildSOSResult"},
        {&FZKNetRcv::RCV_KingAlly, 25, "RCV_KingAlly"},
        {&FZKNetRcv::Rcv_GuildChallengeState, 26, "Rcv_GuildChallengeState"},
        {&FZKNetRcv::Rcv_GuildChallengeSignUpResult, 27, "Rcv_GuildChallengeSignUpResult"},
        {&FZKNetRcv::Rcv_GuildChallengeGameResult, 28, "Rcv_GuildChallengeGameResult"},
        {&FZKNetRcv::Rcv_GuildChallengeSignInResult, 29, "Rcv_GuildChallengeSignInResult"},
        {&FZKNetRcv::Rcv_GuildChallengeSeverArrange, 30, "Rcv_GuildChallengeSeverArrange"},
        {&FZKNetRcv::Rcv_GuildChallengeCountDownMsg, 31, "Rcv_GuildChallengeCountDownMsg"},
        {&FZKNetRcv::Rcv_GuildChallengeStartFightInfo, 32, "Rcv_GuildChallengeStartFightInfo"},
        {&FZKNetRcv::Rcv_GuildChallengeInsFightInfo, 33, "Rcv_GuildChallengeInsFightInfo"},
        {&FZKNetRcv::Rcv_GuildChallengeSwitchToDeath, 34, "Rcv_GuildChallengeSwitchToDeath"},
        {&FZKNetRcv::Rcv_GuildChallengeGetReward, 35, "Rcv_GuildChallengeGetReward"},
        {&FZKNetRcv::Rcv_GuildChallengeCountToStart, 36, "Rcv_GuildChallengeCountToStart"},
        {&FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled, 37, "Rcv_GuildChallengeSomeoneBeKilled"},
        {&FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle, 38, "Rcv_GuildChallengeWinWithoutBattle"},
        {&FZKNetRcv::Rcv_GuildChallengeLoseWithoutBattle, 39, "Rcv_GuildChallengeLoseWithoutBattle"},
        {&FZKNetRcv::Rcv_GuildChallengeQualified, 40, "Rcv_GuildChallengeQualified"},
        {&FZKNetRcv::Rcv_GuildChallengeBetMoneyResult, 41, "Rcv_GuildChallengeBetMoneyResult"},
        {&FZKNetRcv::Rcv_GuildChallengeUpdateBetInfo, 42, "Rcv_GuildChallengeUpdateBetInfo"},
        {&FZKNetRcv::Rcv_GuildChallengeGetExtraPrice, 43, "Rcv_GuildChallengeGetExtraPrice"},
        {&FZKNetRcv::Rcv_GuildAppointmentGetReward, 44, "Rcv_GuildAppointmentGetReward"},
        {&FZKNetRcv::Rcv_GuildAppointmentState, 45, "Rcv_GuildAppointmentState"},
        {&FZKNetRcv::Rcv_GuildAppointmentInvitation, 46, "Rcv_GuildAppointmentInvitation"},
        {&FZKNetRcv::Rcv_GuildAppointmentSignInNotice, 47, "Rcv_GuildAppointmentSignInNotice"},
        {&FZKNetRcv::Rcv_GuildAppointmentLoseWithoutBattle, 48, "Rcv_GuildAppointmentLoseWithoutBattle"},
        {&FZKNetRcv::Rcv_AllyChallengeState, 49, "Rcv_AllyChallengeState"},
        {&FZKNetRcv::Rcv_AllyChallengeSignUpResult, 50, "Rcv_AllyChallengeSignUpResult"},
        {&FZKNetRcv::Rcv_AllyChallengeGameResult, 51, "Rcv_AllyChallengeGameResult"},
        {&FZKNetRcv::Rcv_AllyChallengeSignInResult, 52, "Rcv_AllyChallengeSignInResult"},
        {&FZKNetRcv::Rcv_AllyChallengeSeverArrange, 53, "Rcv_AllyChallengeSeverArrange"},
        {&FZKNetRcv::Rcv_AllyChallengeCountDownMsg, 54, "Rcv_AllyChallengeCountDownMsg"},
        {&FZKNetRcv::Rcv_AllyChallengeStartFightInfo, 55, "Rcv_AllyChallengeStartFightInfo"},
        {&FZKNetRcv::Rcv_AllyChallengeInsFightInfo, 56, "Rcv_AllyChallengeInsFightInfo"},
        {&FZKNetRcv::Rcv_AllyChallengeSwitchToDeath, 57, "Rcv_AllyChallengeSwitchToDeath"},
        {&FZKNetRcv::Rcv_AllyChallengeGetReward, 58, "Rcv_AllyChallengeGetReward"},
        {&FZKNetRcv::Rcv_AllyChallengeCountToStart, 59, "Rcv_AllyChallengeCountToStart"},
        {&FZKNetRcv::Rcv_AllyChallengeWinWithoutBattle, 60, "Rcv_AllyChallengeWinWithoutBattle"},
        {&FZKNetRcv::Rcv_AllyChallengeLoseWithoutBattle, 61, "Rcv_AllyChallengeLoseWithoutBattle"},
        {&FZKNetRcv::Rcv_AllyChallengeFlagMsg, 62, "Rcv_AllyChallengeFlagMsg"},
        {&FZKNetRcv::Rcv_AllyChallengeUpdateFlag, 63, "Rcv_AllyChallengeUpdateFlag"},
        {&FZKNetRcv::Rcv_AllyChaEvaluateData, 64, "Rcv_AllyChaEvaluateData"},
        {&FZKNetRcv::Rcv_AllyChallengeUpdatePointInfo, 65, "Rcv_AllyChallengeUpdatePointInfo"},
        {&FZKNetRcv::Rcv_AllyChallengeFinalList, 66, "Rcv_AllyChallengeFinalList"},
        {&FZKNetRcv::Rcv_AllyChallengeSecPassedStart, 67, "Rcv_AllyChallengeSecPassedStart"},
        {&FZKNetRcv::Rcv_GuildGoThroughStageLeftTime, 68, "Rcv_GuildGoThroughStageLeftTime"},
        {&FZKNetRcv::Rcv_AllyGoThroughStageLeftTime, 69, "Rcv_AllyGoThroughStageLeftTime"},
        {&FZKNetRcv::Rcv_Ally_All, 70, "Rcv_Ally_All"},
        {&FZKNetRcv::Rcv_Ally_New, 71, "Rcv_Ally_New"},
        {&FZKNetRcv::Rcv_Ally_Delete, 72, "Rcv_Ally_Delete"},
        {&FZKNetRcv::Rcv_Ally_ApplyBrandNewResult, 73, "Rcv_Ally_ApplyBrandNewResult"},
        {&FZKNetRcv::Rcv_Ally_DisbandResult, 74, "Rcv_Ally_DisbandResult"},
        {&FZKNetRcv::Rcv_Ally_InviteResult, 75, "Rcv_Ally_InviteResult"},
        {&FZKNetRcv::Rcv_Ally_InviteJoin, 76, "Rcv_Ally_InviteJoin"},
        {&FZKNetRcv::Rcv_Ally_Expel, 77, "Rcv_Ally_Expel"},
        {&FZKNetRcv::Rcv_Ally_Resign, 78, "Rcv_Ally_Resign"},
        {&FZKNetRcv::Rcv_Ally_AlterBulletin, 79, "Rcv_Ally_AlterBulletin"},
        {&FZKNetRcv::Rcv_Ally_Bulletin, 80, "Rcv_Ally_Bulletin"},
        {&FZKNetRcv::Rcv_Ally_LevelUp, 81, "Rcv_Ally_LevelUp"},
        {&FZKNetRcv::Rcv_Ally_CoferTitle, 82, "Rcv_Ally_CoferTitle"},
        {&FZKNetRcv::Rcv_Ally_CoferRank, 83, "Rcv_Ally_CoferRank"},
        {&FZKNetRcv::Rcv_Ally_Abdicate, 84, "Rcv_Ally_Abdicate"},
        {&FZKNetRcv::Rcv_Ally_OpenUI, 85, "Rcv_Ally_OpenUI"},
        {&FZKNetRcv::Rcv_Ally_RoleAllyDatum, 86, "Rcv_Ally_RoleAllyDatum"},
        {&FZKNetRcv::Rcv_Ally_PartDatum, 87, "Rcv_Ally_PartDatum"},
        {&FZKNetRcv::Rcv_Ally_BriefDatumUpdate, 88, "Rcv_Ally_BriefDatumUpdate"},
        {&FZKNetRcv::Rcv_Ally_Donate, 89, "Rcv_Ally_Donate"},
        {&FZKNetRcv::Rcv_Ally_GetFlag, 90, "Rcv_Ally_GetFlag"},
        {&FZKNetRcv::Rcv_Ally_UpLoadFlag, 91, "Rcv_Ally_UpLoadFlag"},
        {&FZKNetRcv::Rcv051_81_DonateMsg, 92, "Rcv051_81_DonateMsg"},
        {&FZKNetRcv::Rcv051_82_WarehousePower, 93, "Rcv051_82_WarehousePower"},
        {&FZKNetRcv::Rcv051_85_WarehousePower, 94, "Rcv051_85_WarehousePower"},
        {&FZKNetRcv::Rcv_AWH_StoreMoney, 95, "Rcv_AWH_StoreMoney"},
        {&FZKNetRcv::Rcv_AWH_TakeOutMoney, 96, "Rcv_AWH_TakeOutMoney"},
        {&FZKNetRcv::Rcv_AWH_StoreItem, 97, "Rcv_AWH_StoreItem"},
        {&FZKNetRcv::Rcv_AWH_TakeOutItem, 98, "Rcv_AWH_TakeOutItem"},
        {&FZKNetRcv::RCV_VORN_Auction, 99, "RCV_VORN_Auction"},
        {&FZKNetRcv::RCV_VORN_Auction_Message, 100, "RCV_VORN_Auction_Message"},
        {&FZKNetRcv::RCV_VORN_Auction_ItemData, 101, "RCV_VORN_Auction_ItemData"},
        {&FZKNetRcv::RCV_VORN_Auction_UseCurrentData, 102, "RCV_VORN_Auction_UseCurrentData"},
        {&FZKNetRcv::RCV_VORN_Auction_UpdateSellingItem, 103, "RCV_VORN_Auction_UpdateSellingItem"},
        {&FZKNetRcv::RCV_VORN_Auction_CurrentSellingItem, 104, "RCV_VORN_Auction_CurrentSellingItem"},
        {&FZKNetRcv::RCV_VORN_Auction_SellingResult, 105, "RCV_VORN_Auction_SellingResult"},
        {&FZKNetRcv::RCV_VORN_Auction_CancelItemResult, 106, "RCV_VORN_Auction_CancelItemResult"},
        {&FZKNetRcv::RCV_VORN_Auction_ItemSuccellfullySelled, 107, "RCV_VORN_Auction_ItemSuccellfullySelled"},
        {&FZKNetRcv::RCV_VORN_Auction_BuyingSuccessful, 108, "RCV_VORN_Auction_BuyingSuccessful"},
        {&FZKNetRcv::RCV_VORN_Auction_Clean, 109, "RCV_VORN_Auction_Clean"},
        {&FZKNetRcv::RCV_VORN_Henshin, 110, "RCV_VORN_Henshin"},
        {&FZKNetRcv::RCV_VORN_Henshin_PutInFailed, 111, "RCV_VORN_Henshin_PutInFailed"},
        {&FZKNetRcv::RCV_VORN_Henshin_PutIn, 112, "RCV_VORN_Henshin_PutIn"},
        {&FZKNetRcv::RCV_VORN_Henshin_TakeOutFailed, 113, "RCV_VORN_Henshin_TakeOutFailed"},
        {&FZKNetRcv::RCV_VORN_Henshin_TakeOut, 114, "RCV_VORN_Henshin_TakeOut"},
        {&FZKNetRcv::RCV_VORN_Henshin_CeletialData, 115, "RCV_VORN_Henshin_CeletialData"},
    };
    for (const FSlot& S : Slots)
        EXPECT_EQ(S.Table, S.Slot) << S.Name;
}
} // namespace
