// The martial formulas and the art parameters computed from them, with the
// own role's record and attribute totals as the formulas read them.
#include "../FightDataFiles.h"
#include "../GameRig.h"

#include "game/manager/GameMgrRecords.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/VORN_HenshinMgr.h"

#include <climits>

namespace MartialValuesTestLocal
{
using namespace FightDataFiles;

const WORD Subject = 100;    // the art whose formulas are evaluated
const BYTE FullLevel = 4;    // its full level: the pet level S starts there
const WORD FirstFormula = 1; // the formulas of the cases, one ID each

// Each test fills Arts, Formulas and StatusValues, calls Build once and then queries Fight. Build
// writes the lists to data files, so an entry added or changed after it no longer reaches the
// manager. Role attributes work the other way round: they live in the manager and can be set only
// after Build.
class MartialValuesTest : public GameRig
{
protected:
    // Puts the subject art at index 0 of Arts, which later tests rely on when they change Arts[0],
    // and writes the two statuses that the cooldown and channel tests put on the player.
    void SetUp() override
    {
        GameRig::SetUp();
        WogonDataType A = Art(Subject);
        A.FullLevel = FullLevel;
        Arts.push_back(A);
        StatusDataType Shorten{}, Lengthen{};
        Lengthen.StatusID = 101;
        Shorten.StatusID = 129;
        Write("Status.dat", std::vector<StatusDataType>{Lengthen, Shorten});
    }
    // Writes the files and builds the game manager with its fight manager,
    // then gives the own role its attributes.
    void Build()
    {
        // The files have to be written before AddMgr creates the manager, and Fight stays null
        // until that has happened.
        WriteArts(Arts);
        WriteFormulas(Formulas);
        Write("StatusValue.dat", StatusValues);
        AddMgr();
        Fight = Mgr->m_FZkFightMgr;
        RoleAttrValues& T = Mgr->m_FJqRoleAttrMgr->TotalAttr;
        const INT Primary[5] = {10, 20, 30, 40, 50};
        // Relies on the five primary attributes having consecutive indices from RAI_Strength, so
        // strength gets 10 and the fifth gets 50.
        for (INT i = 0; i < 5; i++)
            T.Ints[RAI_Strength + i] = Primary[i];
        T.Ints[RAI_MeleeDamage] = 60;
        T.Ints[RAI_InternalDamage] = 80;
        // Integer and double attributes share one numbering, so the index of a double is reduced
        // by RAI_IntCount.
        T.Doubles[RAI_MeleeCritical - RAI_IntCount] = 1.5;
        T.Doubles[RAI_InternalCritical - RAI_IntCount] = 2.5;
        _ZK_RoleDataType& Role = *Mgr->GetMyRoleData();
        Role.Bytes[225] = 16; // rage
        const DWORD LevelValue = 1000;
        // Offset 43 is not aligned for a DWORD, so the value is copied bytewise. Kind 13 reads it:
        // 10 * 1 / 10 + 1000 * 1 / 4 = 251.
        std::memcpy(Role.Bytes + 43, &LevelValue, 4);
    }
    void SetChargeSpeed(DOUBLE Value)
    {
        Mgr->m_FJqRoleAttrMgr->TotalAttr.Doubles[RAI_ChargeSpeed - RAI_IntCount] = Value;
    }
    // An art whose factor fields all name one formula of kind 1 (the value A).
    WogonDataType& ValueArt(WORD ID, WORD FormulaID, WORD Value)
    {
        Formulas.push_back(Formula(FormulaID, 1, Value));
        WogonDataType A = Art(ID);
        A.PrepareTimeFactor = A.CommonCDFactor = A.IndependentCDFactor = A.CostMPFactor = FormulaID;
        Arts.push_back(A);
        return Arts.back();
    }

    std::vector<WogonDataType> Arts;
    std::vector<FuncFactorRecord> Formulas;
    std::vector<StatusValueRecord> StatusValues;
    FZkFightMgr* Fight = nullptr;
};

// One row of the formula table: the record's kind and four operands, with the results for both
// selectors. S is 14 under either selector, which is why kinds 24 to 27 expect the same number
// twice, while L drops from 10 to 0.
struct FFormulaCase
{
    BYTE Kind;
    WORD A, B, C, D;
    INT Expected;      // level 10, the summoned pet's selector
    INT WithoutValues; // the same with selector 2 (level 0, no role values)
    const char* What;
};

// L = 10 (the add level; nothing learned), S = 10 + the full level 4;
// strength 10, agility 20, ..., fortune 50; melee damage 60, internal 80;
// critical 1.5 and 2.5 (times 10); rage 16; the value after the level 1000;
// no pet values.
const FFormulaCase FormulaCases[] = {
    {1, 7, 0, 0, 0, 7, 7, "A"},
    {2, 5, 3, 2, 4, 80, 20, "(A + L B / C) D"},
    {2, 9, 3, 0, 4, 0, 0, "C = 0"},
    {3, 5, 3, 2, 4, 5, 1, "(A + L B / C) / D"},
    {3, 5, 3, 2, 0, 0, 0, "D = 0"},
    {4, 100, 3, 2, 0, 85, 100, "A - L B / C"},
    {4, 10, 3, 2, 0, 0, 10, "negative"},
    {5, 10, 3, 2, 7, 7, 17, "max(A - 15, 0) + D"},
    {6, 100, 2, 1, 1, 60, 100, "A - L B / C - D agility"},
    {7, 3, 1, 2, 1, 50, 0, "L C / D + strength A / B"},
    {7, 3, 0, 2, 1, 0, 0, "B = 0"},
    {8, 1, 1, 1, 1, 30, 0, "agility"},
    {11, 1, 2, 1, 1, 35, 0, "fortune"},
    {12, 2, 1, 1, 2, 24, 1, "sqrt(rage) (A + L B / C) / D"},
    {13, 1, 4, 1, 10, 251, 0, "the value after the level"},
    {14, 1, 1, 2, 1, 28, 28, "S C / D, no pet"},
    {20, 1, 1, 0, 1, 60, 0, "melee damage"},
    {21, 1, 1, 0, 1, 80, 0, "internal damage"},
    {22, 1, 1, 0, 1, 15, 0, "melee critical x 10"},
    {23, 1, 1, 0, 1, 25, 0, "internal critical x 10"},
    {24, 1, 1, 1, 0, 15, 15, "A + S B / C"},
    {25, 1, 1, 1, 3, 5, 5, "(A + S B / C) / D"},
    {26, 20, 1, 1, 0, 6, 6, "A - S B / C"},
    {27, 5, 1, 1, 3, 3, 3, "max(A - S B / C, 0) + D"},
    {0, 5, 5, 5, 5, 0, 0, "kind 0"},
    {28, 5, 5, 5, 5, 0, 0, "kind 28"},
};

// All rows share one Build: row i becomes formula ID FirstFormula + i, and the second loop derives
// the same ID again. Example for kind 2: (5 + 10 * 3 / 2) * 4 = 80, and with level 0 it is 5 * 4 =
// 20.
TEST_F(MartialValuesTest, FormulaKinds)
{
    for (size_t i = 0; i < std::size(FormulaCases); i++)
    {
        const FFormulaCase& C = FormulaCases[i];
        Formulas.push_back(Formula(WORD(FirstFormula + i), C.Kind, C.A, C.B, C.C, C.D));
    }
    Build();
    for (size_t i = 0; i < std::size(FormulaCases); i++)
    {
        const FFormulaCase& C = FormulaCases[i];
        const WORD ID = WORD(FirstFormula + i);
        EXPECT_EQ(Fight->CountMartialValue(Subject, ID, 10, false, EPNT_SummonPet, nullptr), C.Expected)
            << "kind " << int(C.Kind) << ": " << C.What;
        EXPECT_EQ(Fight->CountMartialValue(Subject, ID, 10, false, EPNT_None, nullptr), C.WithoutValues)
            << "kind " << int(C.Kind) << " without values: " << C.What;
    }
}

TEST_F(MartialValuesTest, ResultsBeyondTheIntRangeAndBelowZero)
{
    // Formula 1 gives (65535 + 10 * 65535) * 65535, about 4.7e10, which is above INT_MAX. Formula
    // 2 gives 10 - 10 * 3 / 2 = -5.
    Formulas = {Formula(1, 2, 65535, 65535, 1, 65535), Formula(2, 4, 10, 3, 2), Formula(3, 1, 9)};
    Build();
    double Out = 0;
    EXPECT_EQ(Fight->CountMartialValue(Subject, 1, 10, false, EPNT_SummonPet, &Out), INT_MAX);
    EXPECT_GT(Out, 4e10) << "the unrounded value is kept";
    EXPECT_EQ(Fight->CountMartialValue(Subject, 2, 10, false, EPNT_SummonPet, &Out), 0);
    EXPECT_DOUBLE_EQ(Out, -5.0) << "the double keeps its sign";
    EXPECT_EQ(Fight->CountMartialValue(Subject, 2, 10, true, EPNT_SummonPet, nullptr), 0) << "fixed level 10";
    // Formula 3 would give 9 and Out still holds -5 from the earlier call, so these two checks
    // show that art ID 0 returns 0 and also resets Out.
    EXPECT_EQ(Fight->CountMartialValue(0, 3, 0, false, EPNT_SummonPet, &Out), 0) << "no art ID";
    EXPECT_EQ(Out, 0.0);
    EXPECT_EQ(Fight->CountMartialValue(Subject, 99, 0, false, EPNT_SummonPet, nullptr), 0) << "no formula";
    EXPECT_EQ(Fight->CountMartialValue(555, 3, 0, false, EPNT_SummonPet, nullptr), 9)
        << "an art without a record still has its formula's value";
}

// The time is multiplied by k = 1 - speed / 100, with k at least 0.1, and a nonzero result is
// raised to at least 100. So 500 at speed 95 gives 50, then 100. First ranks 66 and 74 skip the
// scaling, rank 66 still gets the floor, and the base value skips both.
TEST_F(MartialValuesTest, PreparationTimeScaledByChargeSpeedWithItsFloor)
{
    struct FCase
    {
        WORD Value;
        DOUBLE ChargeSpeed;
        WORD FirstRank;
        bool bBase;
        INT Expected;
    };
    const FCase Cases[] = {
        {2000, 0, 0, false, 2000},   {2000, 50, 0, false, 1000}, {2000, 95, 0, false, 200}, // k 0.05 -> 0.1
        {500, 95, 0, false, 100},    {50, 0, 66, false, 100},    {2000, 50, 66, false, 2000},
        {2000, 50, 74, false, 2000}, {2000, 50, 0, true, 2000},  {50, 0, 0, true, 50},
        {0, 0, 0, false, 0},         {2000, 150, 0, false, 200},
    };
    // FirstRankID is set through the returned reference at once, before the next pass adds another
    // art.
    for (size_t i = 0; i < std::size(Cases); i++)
        ValueArt(WORD(200 + i), WORD(FirstFormula + i), Cases[i].Value).FirstRankID = Cases[i].FirstRank;
    Build();
    for (size_t i = 0; i < std::size(Cases); i++)
    {
        const FCase& C = Cases[i];
        // The speed is set anew for each case, because the getter reads the current attribute
        // total and one Build serves all cases.
        SetChargeSpeed(C.ChargeSpeed);
        EXPECT_EQ(Fight->GetPrepareTime(WORD(200 + i), C.bBase, 0, nullptr, false), C.Expected)
            << C.Value << " ms at charge speed " << C.ChargeSpeed << ", first rank " << C.FirstRank;
    }
    EXPECT_EQ(Fight->GetPrepareTime(999, false, 0, nullptr, false), 0) << "no record";
}

TEST_F(MartialValuesTest, StatusActiveTimeAndNpcPreparation)
{
    // Formula 1 is the constant 3, used as the status time. Formula 2 reduces to L itself, so the
    // preparation time shows the level it was evaluated at.
    Formulas = {Formula(1, 1, 3), Formula(2, 2, 0, 1, 1, 1)};
    StatusValueRecord Value{};
    Value.ID = 7;
    Value.TimeFactor = 1;
    StatusValues = {Value};
    Arts[0].StatusValueID1 = 7;
    Arts[0].PrepareTimeFactor = 2;
    Build();
    SetChargeSpeed(20);
    EXPECT_EQ(Fight->GetStatusActiveTime(Subject, true, 0, nullptr, false), 3);
    // The raw value 3 becomes 3000 ms, and charge speed 20 leaves 80 % of it.
    EXPECT_EQ(Fight->GetStatusActiveTime(Subject, false, 0, nullptr, false), 2400);
    EXPECT_EQ(Fight->GetNPCPrepareTime(Subject), 100) << "evaluated at level 100";
    EXPECT_EQ(Fight->GetNPCPrepareTime(999), 0);
}

// For an ordinary art the per mille rates are summed before they are applied: 1000 * (1000 + 100 -
// 200) / 1000 = 900. With SourceKind 2 they are applied one after the other, giving 880.
TEST_F(MartialValuesTest, CooldownsShortenedAndLengthenedByStatuses)
{
    ValueArt(300, 1, 1000);
    WogonDataType& Stone = ValueArt(301, 1, 1000);
    Stone.SourceKind = 2;
    Build();
    EXPECT_EQ(Fight->GetWogonCommonCD(300, 0, nullptr, false), 1000);
    EXPECT_EQ(Fight->GetWogonIndependentCD(300, 0, nullptr, false), 1000);
    Fight->OwnStatus.AddStatus(129, 10.f, 200, 0, 0, 0); // 200 per mille shorter
    EXPECT_EQ(Fight->GetWogonCommonCD(300, 0, nullptr, false), 800);
    EXPECT_EQ(Fight->GetWogonIndependentCD(300, 0, nullptr, false), 800);
    Fight->OwnStatus.AddStatus(101, 10.f, 100, 0, 0, 0); // 100 per mille longer
    EXPECT_EQ(Fight->GetWogonIndependentCD(300, 0, nullptr, false), 900);
    EXPECT_EQ(Fight->GetWogonIndependentCD(301, 0, nullptr, false), 880) << "(1000 - 200) then + 10 %";
    // Slots are numbered from 1, so slots 6 to 10 are entries 5 to 9. The 880 from before is then
    // multiplied by 0.7, giving 616.
    for (INT Slot = 6; Slot <= 10; Slot++)
        Mgr->m_VORN_HenshinMgr->StoneSlots[Slot - 1] = {1, 0, 10};
    EXPECT_EQ(Fight->GetWogonIndependentCD(301, 0, nullptr, false), 616) << "five grown stones: 70 %";
    Fight->OwnStatus.RemoveStatus(101, 0);
    // Clears the earlier 200 per mille, so that only the new 1500 counts: 1000 - 1500 is negative
    // and the cooldown ends at 0.
    Fight->OwnStatus.ClearStatus();
    Fight->OwnStatus.AddStatus(129, 10.f, 1500, 0, 0, 0);
    EXPECT_EQ(Fight->GetWogonIndependentCD(300, 0, nullptr, false), 0) << "1000 + r2 - r1 below 0";
    EXPECT_EQ(Fight->GetWogonCommonCD(999, 0, nullptr, false), 0);
}

TEST_F(MartialValuesTest, ChannelTimeIsWhatIsLeftOfTheChannelStatus)
{
    Arts[0].ChannelStatusID = 101;
    Build();
    EXPECT_EQ(Fight->GetChannelTime(Subject, 0, nullptr, false), 0) << "the status is not on the player";
    // The duration is given in seconds and the getter answers in milliseconds, so 2.5 becomes
    // 2500.
    Fight->OwnStatus.AddStatus(101, 2.5f, 0, 0, 0, 0);
    EXPECT_EQ(Fight->GetChannelTime(Subject, 0, nullptr, false), 2500);
}

// Given is never written to a file and differs from the art's own record only in the formulas it
// names, so a result of 70 can come only from the record passed in.
TEST_F(MartialValuesTest, GettersTakeTheGivenRecordElseTheArtsOwn)
{
    WogonDataType& Own = ValueArt(400, 1, 650);
    Own.MaxDistanceFactor = Own.EffectRangeFactor = 1;
    Formulas.push_back(Formula(2, 1, 70));
    Build();
    WogonDataType Given = Art(400);
    Given.MaxDistanceFactor = 2;
    EXPECT_EQ(Fight->GetAttackDistance(400, 0, nullptr, false), 650);
    EXPECT_EQ(Fight->GetAttackDistance(400, 0, &Given, false), 70);
    EXPECT_EQ(Fight->GetEffectRange(400, 0, nullptr, true), 650) << "the most advanced rank is the art";
    EXPECT_EQ(Fight->GetCostMP(400, 0, nullptr, false), 650);
    EXPECT_EQ(Fight->GetEffectRange(401, 0, nullptr, false), 0) << "no record";
}
} // namespace MartialValuesTestLocal
