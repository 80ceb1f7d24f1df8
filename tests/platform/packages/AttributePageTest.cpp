// The attribute page's totals in the play log: told when the game refreshes
// the totals (part 3) and they changed, each named by the attribute code.
#include "GUIWorldFixture.h"

#include "items/FJqRoleAttrMgr.h"

#include <algorithm>

namespace AttributePageTestLocal
{
using ZkTest::LastPlayLogLine;
using ZkTest::PlayLogLines;
using ZkTest::Utf8;

// Calls the GUI's refresh directly, so a test decides which page and part is told and when, after
// writing the totals itself.
class AttributePageTest : public GUIGameFixture
{
protected:
    void Refresh(const TCHAR* Page, INT Part) { GUI->UpDateUI(FString(Page), Part); }
};

TEST_F(AttributePageTest, TotalsAreToldWhenRefreshedAndChanged)
{
    RoleAttrValues& Totals = Mgr->m_FJqRoleAttrMgr->TotalAttr;
    Totals.Ints[RAI_Strength] = 12;
    Totals.Ints[RAI_MeleeDamage] = 8;
    // Attribute codes run on from the whole numbers to the doubles, so a double's index is its
    // code less RAI_IntCount.
    Totals.Doubles[RAI_MeleeCritical - RAI_IntCount] = 2.5;
    const size_t Before = PlayLogLines().size();
    // The totals have changed by now; only the wrong part, then the wrong page, keeps these two
    // calls silent.
    Refresh(TEXT("ZKGUI.JQ_RoleAttr"), 2);
    Refresh(TEXT("ZKGUI.XQ_Item"), 3);
    EXPECT_EQ(PlayLogLines().size(), Before) << "another part or page tells nothing";

    Refresh(TEXT("ZKGUI.JQ_RoleAttr"), 3);
    const std::string Line = LastPlayLogLine();
    EXPECT_EQ(Line.rfind("attributes: ", 0), 0u) << Line;
    // The comma ends the number, so a total of 120 would not pass for 12.
    EXPECT_NE(Line.find(Utf8(u8"力量 12,")), std::string::npos) << Line;
    EXPECT_NE(Line.find(Utf8(u8"近戰傷害 8,")), std::string::npos) << Line;
    EXPECT_NE(Line.find(Utf8(u8"近戰暴擊 2.5,")), std::string::npos) << Line;
    // Commas stand between the totals: 27 of them need 26.
    EXPECT_EQ(std::count(Line.begin(), Line.end(), ','), RAI_Count - 1) << "all 27 totals";

    const size_t Told = PlayLogLines().size();
    Refresh(TEXT("ZKGUI.JQ_RoleAttr"), 3);
    EXPECT_EQ(PlayLogLines().size(), Told) << "unchanged totals are not told again";
    Totals.Ints[RAI_MeleeDamage] = 20;
    Refresh(TEXT("ZKGUI.JQ_RoleAttr"), 3);
    EXPECT_NE(LastPlayLogLine().find(Utf8(u8"近戰傷害 20,")), std::string::npos);
}
} // namespace AttributePageTestLocal
