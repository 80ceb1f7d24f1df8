// The own role record through the login messages that carry it: a record
// written from its named fields goes out as the role list's lobby record and
// the world entry, and comes back whole with every part at its record byte;
// records whose slot or entry byte names none are dropped without touching
// the neighbouring parts; and the world entry ends with the attribute
// manager's reset and first totals.
#include "LoginFixture.h"
#include "RoleRecordBuilder.h"

#include "data/ZKNetRcv.h"
#include "game/manager/FZkGameMgr.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/RoleAttrValues.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace RoleRecordTestLocal
{
class RoleRecordTest : public LoginTest
{
protected:
    void Rcv(BYTE Sub, const std::string& Payload)
    {
        FSMessagePacket P = Packet(1, Sub, Payload);
        FZKNetRcv().RCV_Login(P);
    }
    // The role list with the builder's role, that role chosen, then its
    // world entry.
    void Enter(const FRoleRecordBuilder& B)
    {
        Mgr->m_eZkGameStage = FZkGameMgr::STAGE_Connecting;
        Rcv(7, std::string(1, '\x01') + B.LobbyRecord());
        Lobby->SelectedSlot = B.Record.Lobby.Slot;
        Rcv(4, B.WorldEntry());
    }
    const _ZK_RoleDataType& Own() const { return *Mgr->GetMyRoleData(); }
};

// A record with something of its own in every part, at both ends of each
// table.
FRoleRecordBuilder FullRecord()
{
    FRoleRecordBuilder B;
    _ZK_RoleLobbyData& L = B.Record.Lobby;
    L.Slot = 1;
    L.RoleID = 0x01020304;
    B.Name("俠客十四個字元");
    std::strcpy(L.SubName, "nickname-of-twenty!!");
    L.Level = 321;
    L.MaxHP = 70000;
    L.MaxMP = 900;
    L.GuildID = 77;
    std::strcpy(L.Text51, "guild");
    L.AllianceID = 88;
    L.AllianceRank = 3;
    std::strcpy(L.Text86, "ten-chars!");
    L.Look.Gender = 1;
    L.Look.FaceStyle = 5;
    L.EquipIDs[13] = 31001;
    L.Faction = 4;
    L.Restriction = 9;

    _ZK_RoleAttribData& A = B.Record.Attrib;
    A.Exp = 0x1122334455667788ull;
    A.HP = 65000;
    A.MP = 1200;
    A.FatePoints = 7;
    A.MaxFatePoints = 8;
    A.Rage = 50;
    A.Fame = 1234567;
    for (BYTE i = 0; i < 5; i++)
        A.Allocated[i] = static_cast<BYTE>(10 + i);
    A.Money = 987654;
    A.AttrPoints = 6;
    A.MartialPoints = 4321;
    A.Sect = 2;
    A.Weight = 15;
    A.WeightLimit = 300;
    A.Karma = 44;
    A.CastLevel = 3;
    A.PagePairs[4][1] = 0xBEEF;
    A.Value308 = 0xCAFE;

    for (INT Slot = 1; Slot <= 32; Slot++)
    {
        _ZK_ObjType Item = ZkItemSlot(static_cast<WORD>(30000 + Slot));
        Item.Effect[0] = static_cast<WORD>(Slot);
        Item.InlayEff[1] = static_cast<WORD>(100 + Slot);
        Item.TimeLock = static_cast<BYTE>(Slot);
        B.Wear(Slot, Item);
    }
    B.WornCountOnWire = 40; // the client reads 32 and goes on with the bag
    B.Carry(1, ZkItemSlot(41001, 5));
    B.Carry(36, ZkItemSlot(31001)); // the last place the bag's capacity counts
    B.Record.EventFlags[0] = 1;
    B.Record.EventFlags[1125] = 2;
    B.Record.DynaMarks[0] = {2001, 1, 9};
    B.Record.DynaMarks[200] = {2200, 3, 4};
    B.Record.SecondMarks[0] = {11, 12, 13};
    B.Record.SecondMarks[14] = {14, 15, 16};
    std::memcpy(B.Record.Block7162, "\x01\x02\x03\x04\x05\x06\x07", 7);
    B.Record.Learned[255].WogonID = 625; // later messages bring these
    B.Record.Formations[9].Level = 5;
    B.TpTime = 30;
    B.GuiValue = 6;
    std::memcpy(B.Tp, "\x01\x02\x03\x04", 4);
    return B;
}

template <class T> T At(const _ZK_RoleDataType& R, INT Byte)
{
    T V;
    std::memcpy(&V, R.Bytes + Byte, sizeof(V));
    return V;
}

TEST_F(RoleRecordTest, TheRecordComesBackWholeThroughTheRoleListAndTheWorldEntry)
{
    const FRoleRecordBuilder B = FullRecord();
    Mgr->m_FZkGUIDataMgr->RankingSlots[3] = 12; // from the last role
    Enter(B);
    ASSERT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
    const _ZK_RoleDataType Expected = B.Received();
    for (INT i = 0; i < _ZK_RoleDataType::SIZE; i++)
        ASSERT_EQ(Own().Bytes[i], Expected.Bytes[i]) << "record byte " << i;

    // Each part at its record byte, read by byte number.
    const _ZK_RoleDataType& R = Own();
    EXPECT_STREQ(reinterpret_cast<const char*>(R.Bytes + 5), "俠客十四個字元");
    EXPECT_STREQ(reinterpret_cast<const char*>(R.Bytes + 20), "nickname-of-twenty!!");
    EXPECT_EQ(At<DWORD>(R, 1), 0x01020304u);
    EXPECT_EQ(At<WORD>(R, 41), 321);
    EXPECT_EQ(At<DWORD>(R, 43), 70000u);
    EXPECT_EQ(At<WORD>(R, 49), 77);
    EXPECT_EQ(At<WORD>(R, 66), 88);
    EXPECT_EQ(R.Bytes[68], 3);
    EXPECT_EQ(R.Bytes[197], 4);
    EXPECT_EQ(R.Bytes[206], 9);
    EXPECT_EQ(At<QWORD>(R, 207), 0x1122334455667788ull);
    EXPECT_EQ(At<DWORD>(R, 215), 65000u);
    EXPECT_EQ(At<WORD>(R, 219), 1200);
    EXPECT_EQ(R.Bytes[225], 50);
    EXPECT_EQ(At<DWORD>(R, 227), 1234567u);
    EXPECT_EQ(R.Bytes[235], 14);
    EXPECT_EQ(At<INT>(R, 238), 987654);
    EXPECT_EQ(At<WORD>(R, 246), 6);
    EXPECT_EQ(At<DWORD>(R, 248), 4321u);
    EXPECT_EQ(R.Bytes[252], 2);
    EXPECT_EQ(At<WORD>(R, 950), 15) << "the bag head takes the weight of byte 254";
    EXPECT_EQ(At<WORD>(R, 952), 300) << "and the limit of byte 256";
    EXPECT_EQ(At<WORD>(R, 258), 44);
    EXPECT_EQ(R.Bytes[262], 3);
    EXPECT_EQ(At<WORD>(R, 306), 0xBEEF);
    EXPECT_EQ(At<WORD>(R, 308), 0xCAFE);
    EXPECT_EQ(At<WORD>(R, 310 + 20 * 31), 30032) << "worn slot 32";
    EXPECT_EQ(R.Bytes[310 + 20 * 31 + 19], 32);
    EXPECT_EQ(R.Bytes[954], 2);
    EXPECT_EQ(R.Bytes[955], 36);
    EXPECT_EQ(At<WORD>(R, 956 + 20 * 35), 31001) << "bag slot 36";
    EXPECT_EQ(R.Bytes[4956], 1);
    EXPECT_EQ(R.Bytes[4956 + 1125], 2);
    EXPECT_EQ(At<WORD>(R, 6082), 2001);
    EXPECT_EQ(At<WORD>(R, 6082 + 5 * 200 + 2), 3);
    EXPECT_EQ(R.Bytes[7087 + 5 * 14 + 4], 16);
    EXPECT_EQ(R.Bytes[7168], 7);
    EXPECT_EQ(At<WORD>(R, 7169 + 5 * 255), 0) << "the learned arts come later";
    EXPECT_EQ(R.Bytes[8500 + 51 * 9 + 1], 0) << "and so do the formations";
    // The teleport time after the record goes to the UI data model.
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->TpTime, 30);
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->TpTimeParts[3], 4);
    // So do the byte before it and the empty ranking slots.
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->WorldEntryValue, 6);
    EXPECT_EQ(Mgr->m_FZkGUIDataMgr->RankingSlots[3], FZkGUIDataMgr::NO_RANK);
}

TEST_F(RoleRecordTest, RecordsThatNameNoSlotOrEntryAreDroppedAndTheRestStillFits)
{
    // A slot or entry byte one past its table would write into the part that
    // follows: worn slot 33 into the bag head, mark entry 201 into the first
    // second mark, second mark 15 into the GUI's block.
    const std::string Item = std::string(1, '\x11') + std::string(19, '\x11');
    const std::string Mark = "\x22\x22\x22\x22\x22";
    std::string P(103, '\0');
    P += '\x03';
    P += std::string(1, '\0') + Item + std::string(1, '\x21') + Item + std::string(1, '\x01') + Item;
    P += '\0';                 // no bag records
    P += std::string(2, '\0'); // no event flags
    P += "\x02" + std::string(1, '\xC9') + Mark + std::string(1, '\xC8') + Mark;
    P += "\x02" + std::string(1, '\x0F') + Mark + std::string(1, '\x0E') + Mark;
    P += std::string("\x05\x05\x05\x05\x05\x05\x05", 7);
    P += std::string(3, '\0'); // the GUI's byte and no teleport time
    Rcv(4, P);
    ASSERT_EQ(Mgr->m_eZkGameStage, FZkGameMgr::STAGE_InWorld);
    const _ZK_RoleDataType& R = Own();
    EXPECT_EQ(R.Equipment[0].ItemID, 0x1111);
    for (INT Slot = 1; Slot < 32; Slot++)
        EXPECT_EQ(R.Equipment[Slot].ItemID, 0) << "worn slot " << Slot + 1;
    EXPECT_EQ(R.Obj.Weight, 0);
    EXPECT_EQ(R.Obj.ItemCount, 0);
    EXPECT_EQ(R.DynaMarks[200].MarkID, 0x2222);
    EXPECT_EQ(R.SecondMarks[0].MarkID, 0);
    EXPECT_EQ(R.SecondMarks[14].MarkID, 0x2222);
    EXPECT_EQ(R.Block7162[0], 5);
}

TEST_F(RoleRecordTest, TheWorldEntryComputesTheNewRolesTotalsAndTellsOfPointsBelowLevel20)
{
    struct FCase
    {
        WORD Level;
        WORD Points;
        bool bNotice;
    };
    for (const FCase& C : {FCase{19, 2, true}, FCase{19, 1, false}, FCase{20, 6, false}})
    {
        GUI->Log.clear();
        FJqRoleAttrMgr& Attr = *Mgr->m_FJqRoleAttrMgr;
        Attr.PreviewAddAttr[0] = 5; // a preview of the last role goes
        FRoleRecordBuilder B;
        B.Record.Lobby.Slot = 1;
        B.Record.Lobby.Level = C.Level;
        const BYTE Allocated[5] = {12, 10, 11, 9, 9}; // raising any costs 2
        std::memcpy(B.Record.Attrib.Allocated, Allocated, 5);
        B.Record.Attrib.AttrPoints = C.Points;
        Enter(B);
        EXPECT_EQ(Attr.TotalAttr.Ints[RAI_Strength], 12) << "level " << C.Level;
        EXPECT_EQ(Attr.TotalAttr.Ints[RAI_Fortune], 9);
        EXPECT_EQ(GUI->Saw("update ZKGUI.ZK_MainMenu 306"), C.bNotice)
            << "level " << C.Level << ", " << C.Points << " points";
    }
}
} // namespace RoleRecordTestLocal
