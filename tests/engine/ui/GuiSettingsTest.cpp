// The UI settings record the GUI package shares: written by index in six
// value types into the game manager's model, each value cut to its field's
// width, at the record's fixed byte offsets.
#include "GameRig.h"

#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace GuiSettingsTestLocal
{
// Checks each write against the whole record, byte for byte, so that a value at a wrong offset or
// one spilling into its neighbour fails just like a missing one. Model() reaches the record
// through the manager that SetUp adds, and Bytes() copies it out as a snapshot which later writes
// leave alone. The tests take such a snapshot, write by index and compare again.
class GuiSettingsTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        AddMgr();
    }
    FZkGUIDataMgr& Model() { return *Mgr->m_FZkGUIDataMgr; }
    std::vector<BYTE> Bytes()
    {
        const BYTE* Record = reinterpret_cast<const BYTE*>(Model().GetUISetting());
        return std::vector<BYTE>(Record, Record + sizeof(_XQUISetting));
    }
};

TEST_F(GuiSettingsTest, FreshRecordHoldsOnlySetting57)
{
    std::vector<BYTE> Expected(sizeof(_XQUISetting), 0);
    // Setting 57 sits at byte 63: index and offset part ways further up the record, where two-byte
    // fields push the later ones along.
    Expected[63] = 1;
    EXPECT_EQ(Bytes(), Expected);
}

TEST_F(GuiSettingsTest, ValuesLandAtTheirOffsetsCutToTheFieldWidth)
{
    // The type of V picks the SetUISetting overload, which is why each case has its own lambda
    // with a typed variable. The value 300 is 0x012C: index 3 is one byte wide and keeps 0x2C, or
    // 44, while index 55 is two bytes wide and stores 0x2C, 0x01, low byte first. Floats lose
    // their fraction toward zero, so 2.9 becomes 2 and -1.5 becomes -1, stored as 0xFF.
    const struct
    {
        INT (*Set)(FZkGUIDataMgr&, WORD);
        WORD Index;
        std::vector<std::pair<INT, BYTE>> Written; // offset, byte
    } Cases[] = {
        {[](FZkGUIDataMgr& M, WORD I)
         {
             WORD V = 300;
             return M.SetUISetting(V, I);
         },
         3,
         {{3, 44}}},
        {[](FZkGUIDataMgr& M, WORD I)
         {
             WORD V = 300;
             return M.SetUISetting(V, I);
         },
         55,
         {{60, 0x2C}, {61, 0x01}}},
        {[](FZkGUIDataMgr& M, WORD I)
         {
             FLOAT V = 2.9f;
             return M.SetUISetting(V, I);
         },
         10,
         {{10, 2}}},
        {[](FZkGUIDataMgr& M, WORD I)
         {
             FLOAT V = -1.5f;
             return M.SetUISetting(V, I);
         },
         47,
         {{51, 0xFF}}},
        {[](FZkGUIDataMgr& M, WORD I)
         {
             bool V = true;
             return M.SetUISetting(V, I);
         },
         0,
         {{0, 1}}},
        {[](FZkGUIDataMgr& M, WORD I)
         {
             BYTE V = 0xAB;
             return M.SetUISetting(V, I);
         },
         41,
         {{41, 0xAB}}},
        {[](FZkGUIDataMgr& M, WORD I)
         {
             INT V = -1;
             return M.SetUISetting(V, I);
         },
         44,
         {{45, 0xFF}, {46, 0xFF}}},
        {[](FZkGUIDataMgr& M, WORD I)
         {
             DWORD V = 0x12345678;
             return M.SetUISetting(V, I);
         },
         51,
         {{55, 0x78}, {56, 0x56}}},
        {[](FZkGUIDataMgr& M, WORD I)
         {
             INT V = 258;
             return M.SetUISetting(V, I);
         },
         61,
         {{67, 2}}},
        {[](FZkGUIDataMgr& M, WORD I)
         {
             WORD V = 0x0102;
             return M.SetUISetting(V, I);
         },
         46,
         {{49, 2}, {50, 1}}},
        {[](FZkGUIDataMgr& M, WORD I)
         {
             WORD V = 7;
             return M.SetUISetting(V, I);
         },
         49,
         {{53, 7}}},
    };
    for (const auto& C : Cases)
    {
        // Taken anew before each write, so what earlier cases left behind is expected too and only
        // the bytes listed for this case may change.
        std::vector<BYTE> Expected = Bytes();
        for (const auto& [Offset, Value] : C.Written)
            Expected[Offset] = Value;
        EXPECT_EQ(C.Set(Model(), C.Index), 1) << C.Index;
        EXPECT_EQ(Bytes(), Expected) << C.Index;
    }
    // RoleLevel is the field of index 55, at bytes 60 and 61; the cases after it leave it alone.
    EXPECT_EQ(Model().GetUISetting()->RoleLevel, 300);
}

TEST_F(GuiSettingsTest, IndexesWithoutAFieldChangeNothing)
{
    const std::vector<BYTE> Before = Bytes();
    // 42, 43 and 48 are gaps between indexes that do have fields; 62 is the first one past the
    // last field, 61.
    for (const WORD Index : {42, 43, 48, 62, 255, 65535})
    {
        WORD Word = 0xFFFF;
        BYTE Byte = 0xFF;
        EXPECT_EQ(Model().SetUISetting(Word, Index), 0) << Index;
        EXPECT_EQ(Model().SetUISetting(Byte, Index), 0) << Index;
    }
    EXPECT_EQ(Bytes(), Before);
}

TEST_F(GuiSettingsTest, WritesGoToTheGameManagersModel)
{
    // A second model that the manager does not hold: its setter reports success, yet the value
    // turns up in the manager's record and its own stays 0.
    FZkGUIDataMgr Other;
    WORD RoleLevel = 151;
    EXPECT_EQ(Other.SetUISetting(RoleLevel, 55), 1);
    EXPECT_EQ(Model().GetUISetting()->RoleLevel, 151);
    EXPECT_EQ(Other.GetUISetting()->RoleLevel, 0);

    FZkGUIDataMgr* Own = Mgr->m_FZkGUIDataMgr;
    Mgr->m_FZkGUIDataMgr = nullptr;
    RoleLevel = 9;
    EXPECT_EQ(Other.SetUISetting(RoleLevel, 55), 0) << "no model, nothing written";
    // Put back before the next read, because Model() dereferences this pointer.
    Mgr->m_FZkGUIDataMgr = Own;
    EXPECT_EQ(Model().GetUISetting()->RoleLevel, 151);
}
} // namespace GuiSettingsTestLocal
