// The trade and shop pages' natives beside the trade's view: an item's name
// from the item table, and the end of an answered trade request.
#include "../../GameRig.h"
#include "../../ManagerTables.h"

#include "RecordingGUI.h"
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "items/ItemDataType.h"
#include "ui/FZkGUIDataMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace TradeNativesTestLocal
{
const WORD Herb = 41010;

class TradeNatives : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        _ZK_ItemDataType Record{};
        Record.ItemID = Herb;
        std::strcpy(Record.Name, "草藥");
        std::string Bytes(4, '\0');
        Bytes[2] = 1;
        Bytes.append(reinterpret_cast<const char*>(&Record), sizeof(Record));
        ZkTest::WriteFile(ManagerTables::DataPath("Object.dat"), Bytes);
        AddMgr();
    }
    void TearDown() override
    {
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
    }
    template <class P> void Call(const TCHAR* Name, P& Parms)
    {
        const FNativeEvent Native = UBaseGUIController::StaticClass()->FindEvent(FName(Name));
        ASSERT_NE(Native, nullptr) << appToAnsi(Name);
        Native(GUI, &Parms);
    }
    URecordingGUI* GUI = nullptr;
};

TEST_F(TradeNatives, AnItemsNameComesFromTheItemTable)
{
    const struct
    {
        INT ItemID;
        UBOOL bKnown;
        const char* Name;
    } Cases[] = {{Herb, 1, "草藥"}, {4999, 0, ""}, {0, 0, ""}, {0x10000 + Herb, 0, ""}, {-1, 0, ""}};
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.ItemID);
        FGUINativeItemName Item;
        Item.ItemID = C.ItemID;
        Item.Name = TEXT("stale");
        Call(TEXT("GetItemName"), Item);
        EXPECT_EQ(Item.ReturnValue, C.bKnown);
        EXPECT_EQ(ZkTest::Big5(Item.Name), C.Name);
    }
}

// Once the page has answered the request's box, a scene change no longer
// refuses the request on the player's behalf.
TEST_F(TradeNatives, AnAnsweredRequestIsNoLongerPending)
{
    FZkGUIDataMgr* G = Mgr->m_FZkGUIDataMgr;
    G->bTradeRequestPending = 1;
    FGUINativeRetBool Ended;
    Call(TEXT("EndSafeTradeRequest"), Ended);
    EXPECT_EQ(Ended.ReturnValue, 1);
    EXPECT_EQ(G->bTradeRequestPending, 0);
    Call(TEXT("EndSafeTradeRequest"), Ended);
    EXPECT_EQ(Ended.ReturnValue, 0) << "nothing was pending";
}
} // namespace TradeNativesTestLocal
