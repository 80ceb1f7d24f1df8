// The tooltips of arts and statuses: the numbers an art's parameter codes
// name, and the templates with their placeholders, hidden sections and
// colour codes.
#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "RecordingGUI.h"
#include "game/manager/GameMgrRecords.h"
#include "items/FJqRoleAttrMgr.h"

namespace KungfuDescriptionsTestLocal
{
using namespace FightDataFiles;

// Subject and Value42 are the same number on purpose. The art's first column is its own ID, so a
// parameter code of 1 yields 201 and is then resolved as a formula number, which gives 42.
const WORD Subject = 201, NoSuchArt = 999;
const WORD Value42 = 201, ByLevel = 9, StatusFormula = 30;
const WORD StatusValueID = 5;

// Each test works on one art record and three formulas written to disk in SetUp. Decode feeds
// parameters straight into the template decoder, while Parms goes the other way and derives the
// parameters from the art's codes, so the two halves of a tooltip are checked apart.
class KungfuDescriptionsTest : public GameRig
{
protected:
    void SetUp() override
    {
        GameRig::SetUp();
        GUI = AddGUI<URecordingGUI>();
        WogonDataType A = Art(Subject);
        A.Type = 3;
        A.DamageCoefficient = 500; // k = 0.5
        A.SpeedCoefficient = 1000; // s = 0.35 with no preparation
        A.StatusValueID1 = StatusValueID;
        WriteArts({A});
        // Column 1 of the art is its ID, so code 1 names formula 201. The
        // index reaches the last record's ID: ascending IDs.
        WriteFormulas(
            {Formula(ByLevel, 2, 10, 2, 1, 1), Formula(StatusFormula, 1, 7), Formula(Value42, 1, 42)});
        StatusValueRecord Status{};
        Status.ID = StatusValueID;
        Status.Desc3 = StatusFormula; // column 3
        Write("StatusValue.dat", std::vector<StatusValueRecord>{Status});
        // The data files come first because the manager's tables are filled from them; a record
        // written after this call would not be found by GetWogonData.
        AddMgr();
        Fight = Mgr->m_FZkFightMgr;
        RoleAttrValues& T = Mgr->m_FJqRoleAttrMgr->TotalAttr;
        T.Ints[RAI_MeleeDamage] = 100;
        T.Ints[RAI_InternalDamage] = 200;
        // The attribute enum runs through the integers first and then the doubles, so an index
        // into Doubles is the enum value less RAI_IntCount.
        T.Doubles[RAI_ChargeSpeed - RAI_IntCount] = 50;
    }
    std::string Decode(const char* Template, std::vector<double> Values, bool bHide = false)
    {
        TArray<DOUBLE> Parms;
        for (double V : Values)
            Parms.AddItem(V);
        return ZkTest::Big5(Fight->DecodeWogonDescriptionStr(Subject, appBig5ToString(Template), Parms, bHide,
                                                             EPNT_CurrentPet));
    }
    // Changes the loaded record in place. The codes of the previous call are zeroed first, so a
    // short list is followed by zeros, and a zero ends the list. The copy has no bound of its own:
    // Codes must fit into DescParams.
    std::vector<double> Parms(std::initializer_list<BYTE> Codes, INT AddLevel = 0)
    {
        WogonDataType* A = Fight->GetWogonData(Subject);
        std::memset(A->DescParams, 0, sizeof(A->DescParams));
        std::copy(Codes.begin(), Codes.end(), A->DescParams);
        TArray<DOUBLE> Out;
        Out.AddItem(-1); // emptied first
        Fight->GetWogonDescParms(Subject, Out, AddLevel, EPNT_CurrentPet);
        return std::vector<double>(Out.begin(), Out.end());
    }
    // Expected times are built with the manager's own formatter, so the cases using it check the
    // conversion to seconds and the fraction flag, not the wording of the time.
    static std::string Time(double Seconds, bool bFraction)
    {
        return ZkTest::Big5(FZkFightMgr::SecondsToDayHourMinSec(Seconds, bFraction));
    }

    URecordingGUI* GUI = nullptr;
    FZkFightMgr* Fight = nullptr;
};

TEST_F(KungfuDescriptionsTest, ArtPlaceholders)
{
    // The expected texts show the factors: ^1 gives 2 × 12 = 24, ^7 gives 2 × 3 = 6, ^2 divides by
    // 10 and ^5 by 1000. The 750 of ^F fits 3 / 4 × 1000, with the 4 read ahead but left for the
    // next placeholder; a divisor of zero or a missing one gives an empty text.
    struct
    {
        const char* Template;
        std::vector<double> Parms;
        std::string Expected;
    } const Cases[] = {
        {"^1", {2.9}, "24"}, // the value is truncated before it is multiplied
        {"^0 ^0", {5}, "5 ^0"},
        {"^Z3x^ZXy", {}, "<255,0,0>xy"}, // colours use no parameter; ^ZX disappears
        {"^0^Z0^0", {1, 2}, "1<0,253,0>2"},
        {"^7", {2}, "6"},
        {"^F ^0", {3, 4}, "750 4"}, // ^F uses one parameter; the next reads the 4
        {"^F|", {3, 0}, "|"},
        {"^F|", {3}, "|"},
        {"^2 ^5 ^8", {15, 1500, 7}, "1.5 1.50 7.0"},
        {"^q^0", {1}, "^q1"}, // not a code: the caret stays
        {"x^", {1}, "x^"},
        {"^3", {90}, Time(90, false)},
        {"^4", {2500}, Time(2.5, true)},
        {"^G^0", {1, 2}, "2"},
        // s = 0.35, Y = 200, k = 0.5, X = 100; durations halved by the charge speed 50.
        {"^A ^B ^E", {1, 1, 1}, "121.0 71.0 513.0"},
        {"^C ^D ^C", {2000, 0, 100}, Time(1, true) + " " + Time(0, true) + " " + Time(0.3, true)},
    };
    // With the values set up, ^B is 1 + 0.35 × 200 = 71 and ^A adds 0.5 × 100 to reach 121. For
    // ^C, 2000 ms are halved to 1 s, while 100 ms would become 0.05 s and are raised to 0.3 s; the
    // 0 given to ^D stays 0.
    for (const auto& C : Cases)
        EXPECT_EQ(Decode(C.Template, C.Parms), C.Expected) << C.Template;

    // Set after the loop, because the cases above expect ^A without this class's extra damage.
    Mgr->GetMyRoleData()->Bytes[99] = 8; // the body type
    EXPECT_EQ(Decode("^A", {1}), "171.0") << "class 8 adds the internal damage for ^A";
    EXPECT_EQ(ZkTest::Big5(Fight->DecodeWogonDescriptionStr(NoSuchArt, appBig5ToString("^0"),
                                                            TArray<DOUBLE>(), false, EPNT_CurrentPet)),
              "^0")
        << "without a record the template stays";
}

TEST_F(KungfuDescriptionsTest, HiddenSectionsOfBothTemplates)
{
    EXPECT_EQ(Decode("a$b^0$c^0", {7, 8}, true), "ac7") << "a hidden placeholder uses no parameter";
    EXPECT_EQ(Decode("a$b^0$c", {7}, false), "ab7c");
    TArray<DWORD> Values;
    Values.AddItem(5);
    EXPECT_EQ(ZkTest::Big5(FZkFightMgr::DecodeStatusDescriptionStr(appBig5ToString("$x^a0$y"), Values, true)),
              "y");
    EXPECT_EQ(
        ZkTest::Big5(FZkFightMgr::DecodeStatusDescriptionStr(appBig5ToString("$x^a0$y"), Values, false)),
        "x5y");
}

TEST_F(KungfuDescriptionsTest, StatusPlaceholders)
{
    // The letter picks the value and the digit its format. For a value of 3, format 1 gives 3 × 12
    // = 36, format 2 gives 3 / 10 = 0.3, and the 0.8 of format 6 fits 3 / 4 rounded to one
    // decimal. The largest DWORD must not turn into -1 on its way to a decimal text.
    struct
    {
        const char* Template;
        std::vector<DWORD> Values;
        std::string Expected;
    } const Cases[] = {
        {"^a0 ^b7 ^c7", {5, 2}, "5 8 0"}, // status code 7 multiplies by 4; a missing value is 0
        {"^a1 ^a2 ^a6", {3}, "36 0.3 0.8"},
        {"^a8", {4294967295u}, "4294967295.0"},
        {"^ax^a0", {9}, "^ax9"}, // another format copies the caret
        {"x^a", {9}, "x^a"},
        {"^d0", {1, 2, 3}, "0"},
        {"^a3", {61}, Time(61, false)},
    };
    for (const auto& C : Cases)
    {
        TArray<DWORD> Values;
        for (DWORD V : C.Values)
            Values.AddItem(V);
        EXPECT_EQ(
            ZkTest::Big5(FZkFightMgr::DecodeStatusDescriptionStr(appBig5ToString(C.Template), Values, false)),
            C.Expected)
            << C.Template;
    }
}

TEST_F(KungfuDescriptionsTest, ParametersFollowTheCodesUntilOneEndsTheList)
{
    // Code 103 takes two steps: column 3 of the art's status value record holds 30, and formula 30
    // gives the constant 7. The 42 after it shows that the list goes on.
    EXPECT_EQ(Parms({1, 103, 1}), (std::vector<double>{42, 7, 42})) << "code 103: column 3 of status value 5";
    EXPECT_EQ(Parms({1, 181, 1}), (std::vector<double>{42}));
    EXPECT_EQ(Parms({1, 3, 1}), (std::vector<double>{42})) << "a text column ends the list";
    EXPECT_EQ(Parms({1, 123}), (std::vector<double>{42})) << "no second status value record";
    EXPECT_EQ(Parms({1, 1, 1, 1, 1, 1}).size(), 6u);
    WogonDataType* A = Fight->GetWogonData(Subject);
    // Parms clears nothing but the description codes, so this factor is still in the record when
    // the next call reads column 37.
    A->HitFactor = ByLevel; // column 37
    EXPECT_EQ(Parms({37}, 3), (std::vector<double>{16})) << "AddLevel fixes the level: 10 + 3 × 2";
    // The zero stands in front, so the 1 behind it is never read, and the -1 that Parms put into
    // the list must be gone as well.
    EXPECT_TRUE(Parms({0, 1}).empty());
}
} // namespace KungfuDescriptionsTestLocal
