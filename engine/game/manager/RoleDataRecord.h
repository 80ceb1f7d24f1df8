// The own role record as the server sends it on world entry and as the
// attribute, item and event messages change it: the lobby part, the attribute
// part, the worn items, the bag, the event flags and marks, the learned
// martial arts and the formations, each at its fixed record byte. The same
// storage is also seen as plain bytes (Bytes), for code that addresses the
// record by byte number.
#pragma once

#include "CoreTypes.h"
#include "game/manager/RoleItemRecords.h"
#include "game/manager/RoleLobbyRecord.h"

#include <cstddef>

#pragma pack(push, 1)
// The attribute part: 103 bytes from record byte 207, sent whole. Offsets in
// the comments are record bytes.
struct _ZK_RoleAttribData
{
    enum
    {
        SIZE = 103,
        PRIMARIES = 5, // strength, agility, physique, spirit, fortune
        PAGE_PAIRS = 5,
    };
    QWORD Exp;                     // 207: experience within the level
    DWORD HP;                      // 215: the first blood bar (its limit at 43)
    WORD MP;                       // 219: the second bar (its limit at 47)
    WORD FatePoints;               // 221: the third bar
    WORD MaxFatePoints;            // 223: its limit
    BYTE Rage;                     // 225
    BYTE MaxRage;                  // 226: the rage's limit
    DWORD Fame;                    // 227
    BYTE Allocated[PRIMARIES];     // 231: the allocated primary values
    WORD PvPValue;                 // 236: read by the GUI
    INT Money;                     // 238: in the smallest unit
    BYTE Unknown242[4];            // 242
    WORD AttrPoints;               // 246: unspent attribute points
    DWORD MartialPoints;           // 248
    BYTE Sect;                     // 252: the first-tier inner-art path, 0 none
    BYTE Unknown253;               // 253
    WORD Weight;                   // 254: copied to the bag head's weight
    WORD WeightLimit;              // 256: copied to the bag head's limit
    WORD Karma;                    // 258
    WORD SocietyValue;             // 260: shown on the society page
    BYTE CastLevel;                // 262: the cast-bar (tiredness) level
    WORD KillValue;                // 263
    BYTE Unknown265;               // 265
    BYTE InnerMaster;              // 266: the third-tier inner-art master, 0 none
    DWORD AchieveValue34;          // 267: achievement condition 34
    DWORD AchieveValue37;          // 271: achievement condition 37
    WORD Value275;                 // 275: read by the GUI
    WORD Value277;                 // 277: read by the GUI
    DWORD Value279;                // 279: read by the GUI
    BYTE PageValue283;             // 283: the attribute page's
    BYTE PageTable[4];             // 284: the attribute page's table head
    WORD PagePairs[PAGE_PAIRS][2]; // 288 + 4 i: pair i + 1 of the table
    WORD Value308;                 // 308: read by the GUI
};
static_assert(sizeof(_ZK_RoleAttribData) == _ZK_RoleAttribData::SIZE);
static_assert(offsetof(_ZK_RoleAttribData, Money) == 31);
static_assert(offsetof(_ZK_RoleAttribData, Allocated) == 231 - 207);
static_assert(offsetof(_ZK_RoleAttribData, AttrPoints) == 246 - 207);
static_assert(offsetof(_ZK_RoleAttribData, Sect) == 45);
static_assert(offsetof(_ZK_RoleAttribData, Weight) == 254 - 207);
static_assert(offsetof(_ZK_RoleAttribData, CastLevel) == 262 - 207);
static_assert(offsetof(_ZK_RoleAttribData, AchieveValue34) == 267 - 207);
static_assert(offsetof(_ZK_RoleAttribData, PageValue283) == 283 - 207);
static_assert(offsetof(_ZK_RoleAttribData, PagePairs) == 288 - 207);
static_assert(offsetof(_ZK_RoleAttribData, Value308) == 308 - 207);

// A quest (dynamic) mark and a second mark: the mark ID (0 = free), its step
// and a time byte.
struct _ZK_RoleEventDynaMark
{
    WORD MarkID;
    WORD Step;
    BYTE Time;
};
static_assert(sizeof(_ZK_RoleEventDynaMark) == 5);

// An entry of the learned martial arts: the art's ID (0 = empty), then three
// bytes the server keeps with it.
struct _ZK_LearnedWogon
{
    WORD WogonID;
    BYTE Data[3];
};
static_assert(sizeof(_ZK_LearnedWogon) == 5);

// A crafting skill's place in the record: its level byte, then four bytes.
struct _ZK_RoleCraftSkill
{
    BYTE Level;
    BYTE Data[4];
};
static_assert(sizeof(_ZK_RoleCraftSkill) == 5);

// A mark byte of the learned-art list that the attribute message sets, then
// the four bytes to the next one.
struct _ZK_RoleLearnedMark
{
    BYTE Mark;
    BYTE Data[4];
};
static_assert(sizeof(_ZK_RoleLearnedMark) == 5);

// A formation the role knows.
struct _ZK_RoleFormation
{
    BYTE FormationID;
    BYTE Level;
    BYTE Data[49];
};
static_assert(sizeof(_ZK_RoleFormation) == 51);

struct _ZK_RoleDataType
{
    enum
    {
        SIZE = 9010,
        LOBBY_OFFSET = 0,
        ATTRIB_OFFSET = 207,
        EQUIP_OFFSET = 310,
        OBJ_OFFSET = 950,
        EVENT_FLAGS_OFFSET = 4956,
        DYNA_MARKS_OFFSET = 6082,
        SECOND_MARKS_OFFSET = 7087,
        BLOCK7162_OFFSET = 7162,
        LEARNED_OFFSET = 7169,
        FORMATIONS_OFFSET = 8500,
        // Views that read the same bytes by another stride (below).
        EVENT_STATIC_MARKS_OFFSET = 7010,
        CRAFT_SKILLS_OFFSET = 7082,
        LEARNED_MARKS_OFFSET = 7187,

        EQUIP_SLOTS = 32,      // worn slots 1..32 as they travel
        EVENT_FLAGS = 1126,    // bool-mark bytes 0..1125
        DYNA_MARKS = 201,      // entries 0..200; the quests use 1..200
        SECOND_MARKS = 15,     // entries 0..14
        BLOCK7162_LEN = 7,     // read by the GUI
        LEARNED_ENTRIES = 256, // entries 1..255; entry 0 is never used
        FORMATIONS = 10,
        EVENT_STATIC_MARK_BYTES = SIZE - EVENT_STATIC_MARKS_OFFSET,
        CRAFT_SKILLS = 16,   // columns 0..15; the event conditions read 6..13
        LEARNED_MARKS = 256, // marks 0..255, one for each byte value
    };
    union
    {
        struct
        {
            _ZK_RoleLobbyData Lobby;                         // 0
            _ZK_RoleAttribData Attrib;                       // 207
            _ZK_ObjType Equipment[EQUIP_SLOTS];              // 310: slot 0 the main weapon
            _ZK_RoleObjType Obj;                             // 950: the bag
            BYTE EventFlags[EVENT_FLAGS];                    // 4956
            _ZK_RoleEventDynaMark DynaMarks[DYNA_MARKS];     // 6082
            _ZK_RoleEventDynaMark SecondMarks[SECOND_MARKS]; // 7087
            BYTE Block7162[BLOCK7162_LEN];                   // 7162
            _ZK_LearnedWogon Learned[LEARNED_ENTRIES];       // 7169
            BYTE Reserve8449[FORMATIONS_OFFSET - 8449];      // 8449
            _ZK_RoleFormation Formations[FORMATIONS];        // 8500
        };
        // The event manager's bitmap of static marks: bit i % 8 of byte i / 8.
        // Where it starts is the client's choice (inside the quest marks).
        struct
        {
            BYTE BeforeStaticMarks[EVENT_STATIC_MARKS_OFFSET];
            BYTE EventStaticMarks[EVENT_STATIC_MARK_BYTES]; // 7010
        };
        // The crafting levels of the event conditions: column c at 7082 + 5 c,
        // the first byte of second mark c - 1.
        struct
        {
            BYTE BeforeCraftSkills[CRAFT_SKILLS_OFFSET];
            _ZK_RoleCraftSkill CraftSkills[CRAFT_SKILLS]; // 7082
        };
        // The learned-art marks: mark i at 7187 + 5 i, a byte of learned entry
        // i + 3 (past the list for the last three).
        struct
        {
            BYTE BeforeLearnedMarks[LEARNED_MARKS_OFFSET];
            _ZK_RoleLearnedMark LearnedMarks[LEARNED_MARKS]; // 7187
        };
        BYTE Bytes[SIZE];
    };
};
static_assert(sizeof(_ZK_RoleDataType) == _ZK_RoleDataType::SIZE);
static_assert(offsetof(_ZK_RoleDataType, Attrib) == _ZK_RoleDataType::ATTRIB_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, Equipment) == _ZK_RoleDataType::EQUIP_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, Obj) == _ZK_RoleDataType::OBJ_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, EventFlags) == _ZK_RoleDataType::EVENT_FLAGS_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, DynaMarks) == _ZK_RoleDataType::DYNA_MARKS_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, SecondMarks) == _ZK_RoleDataType::SECOND_MARKS_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, Block7162) == _ZK_RoleDataType::BLOCK7162_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, Learned) == _ZK_RoleDataType::LEARNED_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, Formations) == _ZK_RoleDataType::FORMATIONS_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, EventStaticMarks) == _ZK_RoleDataType::EVENT_STATIC_MARKS_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, CraftSkills) == _ZK_RoleDataType::CRAFT_SKILLS_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, CraftSkills[1]) == _ZK_RoleDataType::SECOND_MARKS_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, LearnedMarks) == _ZK_RoleDataType::LEARNED_MARKS_OFFSET);
static_assert(offsetof(_ZK_RoleDataType, LearnedMarks[1]) == offsetof(_ZK_RoleDataType, Learned[4].Data[1]));
static_assert(offsetof(_ZK_RoleDataType, LearnedMarks) + sizeof(_ZK_RoleDataType::LearnedMarks) <=
              _ZK_RoleDataType::SIZE);
#pragma pack(pop)
