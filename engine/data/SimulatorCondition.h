// The settings record of automatic play, as the outside settings pages lay it
// out: the UI model keeps one, the simulator a copy. Condition byte N is
// offset N of the record, so the offsets are part of the interface; bytes
// named Unread are not used by the client.
#pragma once

#include "CoreTypes.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>

#pragma pack(push, 1)
// A drug rule: on, the percent at or below which it applies, the drug amount
// (largest while fighting, smallest while resting).
struct SimDrugRule
{
    // Zero switches the rule off whatever the other two members hold, so a zero-filled rule does
    // nothing.
    BYTE bOn;
    BYTE Percent;
    WORD Amount;
};

// The choice of one exit rule: walk to the rally point first, then the action
// (0 to 5).
struct SimExitChoice
{
    BYTE bRallyFirst;
    BYTE Action;
};

// A plain byte-for-byte image: it has no virtual functions or base class, as either could shift
// the offsets. New settings must come out of the Unread bytes, because inserting a field moves
// everything behind it.
struct SimulatorCondition
{
    enum
    {
        // The length counts the terminating zero, so the name has at most 14 bytes of text, which
        // is seven two-byte Big5 characters. The field runs from 347 to 361, and 347 + 15 = 362 is
        // where bTeamBuffs starts.
        ASSIST_NAME_LEN = 15,
        // Fifty WORDs take 100 bytes, so the list that starts at 232 ends just before bSellInstead
        // at 332.
        CLEAR_ITEMS = 50,
    };
    // Exit rules in the order of their choices at offset 214.
    enum EExitRule
    {
        // The value is the index into Exits, and a choice takes two bytes: EXIT_MeetStrong = 3
        // gives 214 + 3 * 2 = 220. The few-drugs rules at 162 and 166 have no entry here. A sixth
        // entry would need room that bClearBySlots occupies at 224.
        EXIT_LowHP = 0,
        EXIT_LowMP = 1,
        EXIT_Besieged = 2,
        EXIT_MeetStrong = 3,
        EXIT_AttackedByStrong = 4,
    };

    FLOAT Center[3];        // 0: hunting centre, world X, Y, Z
    FLOAT HalfWidth;        // 12: the hunting square's half-width
    SimDrugRule FightHP[2]; // 16, 20
    SimDrugRule FightMP[2]; // 24, 28
    SimDrugRule RestHP;     // 32
    SimDrugRule RestMP;     // 36
    BYTE bStoredHP;         // 40: use the stored HP drug
    BYTE bStoredMP;         // 41
    BYTE Unread42[2];
    BYTE bFightStoredFirst[2]; // 44, 45: per fighting rule, the stored drug first
    BYTE bRestStoredFirst;     // 46
    BYTE bZenHP;               // 47
    BYTE ZenHPPercent;         // 48
    BYTE Unread49[2];
    BYTE bZenMP;       // 51
    BYTE ZenMPPercent; // 52
    BYTE Unread53[2];
    BYTE bFood;              // 55
    WORD FoodItems[8];       // 56..70
    BYTE bOpening;           // 72
    // The WORDs start at the odd offset 73. Without the packing the compiler would insert a byte
    // and move them to 74, and all later fields with them. Reading the member by name is fine, but
    // a plain WORD pointer to it would promise an alignment it lacks. Skills 3 and 4 are at 398.
    WORD Opening12[2];       // 73, 75: opening skills 1 and 2
    BYTE bBesiegedSkills;    // 77
    BYTE BesiegedSkillCount; // 78
    WORD Besieged12[2];      // 79, 81
    BYTE bTotem;             // 83
    WORD TotemSkill;         // 84
    BYTE Unread86[2];
    BYTE bAttack;               // 88
    // This is the first of three runs: skills 9 and 10 are at 406, skills 11 to 20 at 460. Code
    // that indexes this array directly sees the first eight, so use AttackSkill to walk the whole
    // list.
    WORD Attack1_8[8];          // 89..103
    BYTE bSecond;               // 105
    WORD Second1_8[8];          // 106..120
    BYTE bSelfBuff;             // 122
    WORD SelfBuff1_8[8];        // 123..137
    BYTE bHPSkills;             // 139
    BYTE HPSkillsPercent;       // 140
    WORD HPSkills1_3[3];        // 141..145
    BYTE bMPSkills;             // 147
    BYTE MPSkillsPercent;       // 148
    WORD MPSkills1_3[3];        // 149..153
    BYTE bExitLowHP;            // 155
    BYTE ExitLowHPPercent;      // 156
    BYTE bExitLowMP;            // 157
    BYTE ExitLowMPPercent;      // 158
    BYTE bTeamTargets;          // 159: attack teammates' targets when nothing else is found
    BYTE bExitBesieged;         // 160
    BYTE ExitBesiegedCount;     // 161
    BYTE bExitFewHPDrugs;       // 162
    WORD FewHPDrugAmount;       // 163: smallest amount counted
    BYTE FewHPDrugCount;        // 165: count below which it applies
    BYTE bExitFewMPDrugs;       // 166
    WORD FewMPDrugAmount;       // 167
    BYTE FewMPDrugCount;        // 169
    BYTE bExitMeetStrong;       // 170
    BYTE MeetStrongRank;        // 171: rank index 0..3
    BYTE bExitAttackedByStrong; // 172
    BYTE AttackedByStrongRank;  // 173
    WORD RallyScene;            // 174: 0 none
    FLOAT RallyX;               // 176: grid X
    FLOAT RallyY;               // 180: grid Y
    BYTE Unread184[15];
    // A zero-filled record therefore gives 5, and a setting of zero itself cannot be expressed.
    BYTE ReloginSetting;  // 199: 0 means 5
    BYTE bPreferKind4;    // 200
    BYTE bAutoAcceptTeam; // 201
    BYTE bLevelFilter;    // 202
    BYTE LevelFilterGap;  // 203
    BYTE Unread204;
    BYTE bAutoAcceptSearch; // 205
    BYTE bTakePetTarget;    // 206
    BYTE bPeriodic;         // 207
    WORD Periodic[3];       // 208..212
    // Five choices of two bytes fill 214 to 223. The on switches of these rules are not here but
    // with their thresholds, between 155 and 173.
    SimExitChoice Exits[5]; // 214..223, by EExitRule

    // Automatic use of the UI model: clearing and selling the bag.
    BYTE bClearBySlots;           // 224
    BYTE MinFreeSlots;            // 225
    BYTE bClearByLoad;            // 226
    WORD MinFreeLoad;             // 227
    BYTE bClearEquipClass1;       // 229
    BYTE bClearEquipClass2;       // 230
    BYTE bClearList;              // 231
    WORD ClearItems[CLEAR_ITEMS]; // 232..330
    BYTE bSellInstead;            // 332

    BYTE bUpkeep;         // 333
    BYTE UpkeepPayment;   // 334: 0 item of kind 201, 1 money, 2 item or else money
    BYTE UpkeepChoice;    // 335: 0 by grade flags, 1 weapons only
    // The index is the grade minus 1, held at 2 for higher grades: grade 2 uses the byte at 337,
    // while grades 3 and 5 share the one at 338. These bytes matter when UpkeepChoice is 0.
    BYTE bUpkeepGrade[3]; // 336..338: grade 1, grade 2, above 2
    BYTE bAutoRevive;     // 339
    BYTE ReviveMode;      // 340
    BYTE Unread341;
    WORD Besieged34[2];               // 342, 344
    BYTE bAssist;                     // 346
    char AssistName[ASSIST_NAME_LEN]; // 347: Big5, zero-terminated
    BYTE bTeamBuffs;                  // 362
    WORD TeamBuffs[8];                // 363..377
    BYTE bTeamHeals;                  // 379
    BYTE TeamHealPercent;             // 380
    WORD TeamHeals[3];                // 381..385
    BYTE bTeamMPSkills;               // 387
    BYTE TeamMPPercent;               // 388
    WORD TeamMPSkills[3];             // 389..393
    BYTE bTeamTotem;                  // 395
    WORD TeamTotemSkill;              // 396
    WORD Opening34[2];                // 398, 400
    WORD Besieged56[2];               // 402, 404
    WORD Attack9_10[2];               // 406, 408
    WORD Second9_10[2];               // 410, 412
    WORD SelfBuff9_10[2];             // 414, 416
    WORD HPSkills45[2];               // 418, 420
    WORD MPSkills45[2];               // 422, 424
    WORD SelfBuff11_20[10];           // 426..444
    BYTE bHealthy;                    // 446
    BYTE HealthyPercent;              // 447: HP% at or above which they apply
    // This list has one run, so it needs no accessor to join its parts. Skill N is element N - 1.
    WORD Healthy[5];                  // 448..456
    BYTE bSummonPet;                  // 458
    BYTE PetSlot;                     // 459: 0 to 2
    WORD Attack11_20[10];             // 460..478
    // Skill N uses element N - 1, so skill 1 is at 480 and skill 20 at 499. The sense is inverted:
    // zero leaves the skill on. AttackSkill does not look at these bytes, so its caller has to
    // check them.
    BYTE AttackOff[20];               // 480..499: attack skill N switched off
    // It works like AttackOff for the ten skills of the second list: skill 9 is switched off by
    // element 8, at 508. SecondSkill does not consult it.
    BYTE SecondOff[10];               // 500..509: second list skill N switched off
    // These bytes fill the record up to its fixed size: 510 + 38 = 548.
    BYTE Unread510[38];

    // The skill lists are split over the record as the pages grew; these give
    // skill N (1-based) of a list, 0 outside it.
    WORD OpeningSkill(INT N) const;
    // The highest N with a slot differs by list: 4 for opening, 6 for besieged, 20 for attack and
    // self buff, 10 for the second list, 5 for HP and MP. A result of 0 can mean an N out of range
    // or a slot that holds 0, and the caller cannot tell which.
    WORD BesiegedSkill(INT N) const;
    WORD AttackSkill(INT N) const;
    WORD SecondSkill(INT N) const;
    WORD SelfBuff(INT N) const;
    WORD HPSkill(INT N) const;
    WORD MPSkill(INT N) const;

    // Gives access by condition byte number: valid indexes are 0 to 547. The pointer refers to
    // this record and lasts no longer than it does.
    const BYTE* Bytes() const { return reinterpret_cast<const BYTE*>(this); }
    BYTE* Bytes() { return reinterpret_cast<BYTE*>(this); }
};
#pragma pack(pop)

// The checks turn a shifted field into a compile error instead of settings read from the wrong
// bytes. Fields without a check of their own lie between checked ones: BesiegedSkillCount at 78 is
// held by the checks for 77 and 79. A field that is added or moved should get its own line.
static_assert(sizeof(SimDrugRule) == 4);
static_assert(sizeof(SimulatorCondition) == 548);
static_assert(offsetof(SimulatorCondition, HalfWidth) == 12);
static_assert(offsetof(SimulatorCondition, FightHP) == 16);
static_assert(offsetof(SimulatorCondition, FightMP) == 24);
static_assert(offsetof(SimulatorCondition, RestHP) == 32);
static_assert(offsetof(SimulatorCondition, RestMP) == 36);
static_assert(offsetof(SimulatorCondition, bStoredHP) == 40);
static_assert(offsetof(SimulatorCondition, bFightStoredFirst) == 44);
static_assert(offsetof(SimulatorCondition, bRestStoredFirst) == 46);
static_assert(offsetof(SimulatorCondition, bZenHP) == 47);
static_assert(offsetof(SimulatorCondition, bZenMP) == 51);
static_assert(offsetof(SimulatorCondition, bFood) == 55);
static_assert(offsetof(SimulatorCondition, FoodItems) == 56);
static_assert(offsetof(SimulatorCondition, bOpening) == 72);
static_assert(offsetof(SimulatorCondition, Opening12) == 73);
static_assert(offsetof(SimulatorCondition, bBesiegedSkills) == 77);
static_assert(offsetof(SimulatorCondition, Besieged12) == 79);
static_assert(offsetof(SimulatorCondition, bTotem) == 83);
static_assert(offsetof(SimulatorCondition, TotemSkill) == 84);
static_assert(offsetof(SimulatorCondition, bAttack) == 88);
static_assert(offsetof(SimulatorCondition, Attack1_8) == 89);
static_assert(offsetof(SimulatorCondition, bSecond) == 105);
static_assert(offsetof(SimulatorCondition, Second1_8) == 106);
static_assert(offsetof(SimulatorCondition, bSelfBuff) == 122);
static_assert(offsetof(SimulatorCondition, SelfBuff1_8) == 123);
static_assert(offsetof(SimulatorCondition, bHPSkills) == 139);
static_assert(offsetof(SimulatorCondition, HPSkills1_3) == 141);
static_assert(offsetof(SimulatorCondition, bMPSkills) == 147);
static_assert(offsetof(SimulatorCondition, MPSkills1_3) == 149);
static_assert(offsetof(SimulatorCondition, bExitLowHP) == 155);
static_assert(offsetof(SimulatorCondition, bExitLowMP) == 157);
static_assert(offsetof(SimulatorCondition, bTeamTargets) == 159);
static_assert(offsetof(SimulatorCondition, bExitBesieged) == 160);
static_assert(offsetof(SimulatorCondition, bExitFewHPDrugs) == 162);
static_assert(offsetof(SimulatorCondition, FewHPDrugAmount) == 163);
static_assert(offsetof(SimulatorCondition, FewHPDrugCount) == 165);
static_assert(offsetof(SimulatorCondition, bExitFewMPDrugs) == 166);
static_assert(offsetof(SimulatorCondition, FewMPDrugCount) == 169);
static_assert(offsetof(SimulatorCondition, bExitMeetStrong) == 170);
static_assert(offsetof(SimulatorCondition, bExitAttackedByStrong) == 172);
static_assert(offsetof(SimulatorCondition, RallyScene) == 174);
static_assert(offsetof(SimulatorCondition, RallyX) == 176);
static_assert(offsetof(SimulatorCondition, RallyY) == 180);
static_assert(offsetof(SimulatorCondition, ReloginSetting) == 199);
static_assert(offsetof(SimulatorCondition, bPreferKind4) == 200);
static_assert(offsetof(SimulatorCondition, bAutoAcceptTeam) == 201);
static_assert(offsetof(SimulatorCondition, bLevelFilter) == 202);
static_assert(offsetof(SimulatorCondition, bAutoAcceptSearch) == 205);
static_assert(offsetof(SimulatorCondition, bTakePetTarget) == 206);
static_assert(offsetof(SimulatorCondition, bPeriodic) == 207);
static_assert(offsetof(SimulatorCondition, Periodic) == 208);
static_assert(offsetof(SimulatorCondition, Exits) == 214);
static_assert(offsetof(SimulatorCondition, bClearBySlots) == 224);
static_assert(offsetof(SimulatorCondition, MinFreeLoad) == 227);
static_assert(offsetof(SimulatorCondition, bClearEquipClass1) == 229);
static_assert(offsetof(SimulatorCondition, bClearList) == 231);
static_assert(offsetof(SimulatorCondition, ClearItems) == 232);
static_assert(offsetof(SimulatorCondition, bSellInstead) == 332);
static_assert(offsetof(SimulatorCondition, bUpkeep) == 333);
static_assert(offsetof(SimulatorCondition, UpkeepPayment) == 334);
static_assert(offsetof(SimulatorCondition, UpkeepChoice) == 335);
static_assert(offsetof(SimulatorCondition, bUpkeepGrade) == 336);
static_assert(offsetof(SimulatorCondition, bAutoRevive) == 339);
static_assert(offsetof(SimulatorCondition, ReviveMode) == 340);
static_assert(offsetof(SimulatorCondition, Besieged34) == 342);
static_assert(offsetof(SimulatorCondition, bAssist) == 346);
static_assert(offsetof(SimulatorCondition, AssistName) == 347);
static_assert(offsetof(SimulatorCondition, bTeamBuffs) == 362);
static_assert(offsetof(SimulatorCondition, TeamBuffs) == 363);
static_assert(offsetof(SimulatorCondition, bTeamHeals) == 379);
static_assert(offsetof(SimulatorCondition, TeamHeals) == 381);
static_assert(offsetof(SimulatorCondition, bTeamMPSkills) == 387);
static_assert(offsetof(SimulatorCondition, TeamMPSkills) == 389);
static_assert(offsetof(SimulatorCondition, bTeamTotem) == 395);
static_assert(offsetof(SimulatorCondition, TeamTotemSkill) == 396);
static_assert(offsetof(SimulatorCondition, Opening34) == 398);
static_assert(offsetof(SimulatorCondition, Besieged56) == 402);
static_assert(offsetof(SimulatorCondition, Attack9_10) == 406);
static_assert(offsetof(SimulatorCondition, Second9_10) == 410);
static_assert(offsetof(SimulatorCondition, SelfBuff9_10) == 414);
static_assert(offsetof(SimulatorCondition, HPSkills45) == 418);
static_assert(offsetof(SimulatorCondition, MPSkills45) == 422);
static_assert(offsetof(SimulatorCondition, SelfBuff11_20) == 426);
static_assert(offsetof(SimulatorCondition, bHealthy) == 446);
static_assert(offsetof(SimulatorCondition, Healthy) == 448);
static_assert(offsetof(SimulatorCondition, bSummonPet) == 458);
static_assert(offsetof(SimulatorCondition, PetSlot) == 459);
static_assert(offsetof(SimulatorCondition, Attack11_20) == 460);
static_assert(offsetof(SimulatorCondition, AttackOff) == 480);
static_assert(offsetof(SimulatorCondition, SecondOff) == 500);

// The WORD lists are unaligned in the packed record: read by copy from their
// offsets. A list is up to three runs of the record.
namespace SimConditionLists
{
// Offset counts bytes from the start of the record, while Count counts WORDs, so a run covers
// Count * 2 bytes.
struct FRun
{
    size_t Offset;
    INT Count;
};

// Walks the runs in list order and turns N into a position within the current one. For
// AttackSkill(12), the first run holds 8, leaving 4; the second holds 2, leaving 2; the third then
// gives its second WORD, at 460 + 2 = 462.
inline WORD Pick(const SimulatorCondition& C, INT N, std::initializer_list<FRun> Runs)
{
    for (const FRun& Run : Runs)
    {
        // Testing N >= 1 keeps zero and negative numbers out of every run. Subtracting the counts
        // makes them smaller still, so they fall through to the final 0.
        if (N >= 1 && N <= Run.Count)
        {
            WORD Value;
            // The copy is needed because a run may start at an odd offset such as 89, where
            // reading through a WORD pointer would be undefined behaviour. N - 1 makes the 1-based
            // number an index.
            std::memcpy(&Value, C.Bytes() + Run.Offset + (N - 1) * sizeof(WORD), sizeof Value);
            return Value;
        }
        // N now counts from the start of the next run. For AttackSkill(21) it goes 13, 11, 1, and
        // the runs are used up before it fits, so the result is 0.
        N -= Run.Count;
    }
    return 0;
}
} // namespace SimConditionLists

// The offset follows the field by name, but Count is typed by hand and must equal the array's
// length: a larger one would read into the next field. The macro is undefined after the accessors
// so that it does not leak into including files.
#define SIM_RUN(Field, Count)                                                                                \
    SimConditionLists::FRun                                                                                  \
    {                                                                                                        \
        offsetof(SimulatorCondition, Field), Count                                                           \
    }
// The bodies are inline because several source files may include this header, and ordinary
// definitions would then clash at link time. The runs must be given in skill order: here 3 becomes
// 1 in the second run and is read from 398.
inline WORD SimulatorCondition::OpeningSkill(INT N) const
{
    return SimConditionLists::Pick(*this, N, {SIM_RUN(Opening12, 2), SIM_RUN(Opening34, 2)});
}
// For N = 5 the first two runs take off 2 each, leaving 1, which is the WORD at 402.
inline WORD SimulatorCondition::BesiegedSkill(INT N) const
{
    return SimConditionLists::Pick(*this, N,
                                   {SIM_RUN(Besieged12, 2), SIM_RUN(Besieged34, 2), SIM_RUN(Besieged56, 2)});
}
inline WORD SimulatorCondition::AttackSkill(INT N) const
{
    return SimConditionLists::Pick(*this, N,
                                   {SIM_RUN(Attack1_8, 8), SIM_RUN(Attack9_10, 2), SIM_RUN(Attack11_20, 10)});
}
inline WORD SimulatorCondition::SecondSkill(INT N) const
{
    return SimConditionLists::Pick(*this, N, {SIM_RUN(Second1_8, 8), SIM_RUN(Second9_10, 2)});
}
// SelfBuff(11) passes over 8 and 2 entries and reads the first WORD of the last run, at 426.
inline WORD SimulatorCondition::SelfBuff(INT N) const
{
    return SimConditionLists::Pick(
        *this, N, {SIM_RUN(SelfBuff1_8, 8), SIM_RUN(SelfBuff9_10, 2), SIM_RUN(SelfBuff11_20, 10)});
}
inline WORD SimulatorCondition::HPSkill(INT N) const
{
    return SimConditionLists::Pick(*this, N, {SIM_RUN(HPSkills1_3, 3), SIM_RUN(HPSkills45, 2)});
}
// MPSkill(5) becomes 2 after the run of three and reads 422 + 2 = 424.
inline WORD SimulatorCondition::MPSkill(INT N) const
{
    return SimConditionLists::Pick(*this, N, {SIM_RUN(MPSkills1_3, 3), SIM_RUN(MPSkills45, 2)});
}
#undef SIM_RUN
