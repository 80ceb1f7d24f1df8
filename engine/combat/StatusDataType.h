// A status (buff or debuff) definition of "Status.dat" as stored there,
// packed. Texts are 8-bit and zero-terminated; a first character "0" (or an
// empty field) means none.
#pragma once

#include "CoreTypes.h"

#include <cstddef>

enum EStatusGoodBad : BYTE
{
    SGB_Bad = 2, // any other value is a good status
    SGB_Highlight = 1,
};

enum EStatusVisualMode : BYTE
{
    SVM_Size = 1,
    SVM_Stealth = 2,
    SVM_Color = 3,
    SVM_Listed = 5,
};

#pragma pack(push, 1)
struct StatusDataType
{
    enum
    {
        NAME_LEN = 21,
        EFFECT_NAME_LEN = 13,
        SOUND_NAME_LEN = 26,
        KIND_COUNT = 28, // kinds below this are counted by the status container
    };
    WORD StatusID;                     // 0
    char Name[NAME_LEN];               // 2: the status's name, Big5
    BYTE GoodBadType;                  // 23: 2 bad; 1 highlights the own player's number
    BYTE Kind;                         // 24: EStatusKind
    BYTE Unread25[16];                 // 25
    BYTE MedicineGroup;                // 41: 0 none
    BYTE MedicineTestA;                // 42: 0 for the medicine-group test
    BYTE MedicineTestB;                // 43: 3 for the medicine-group test
    WORD AttrValue;                    // 44: read by the attribute managers
    BYTE Unread46[100];                // 46
    BYTE DazingAnim;                   // 146: 0 none
    char BodyEffect[EFFECT_NAME_LEN];  // 147: emitter shown while the status lasts
    BYTE BodyEffectType;               // 160: 1 to 6
    BYTE VisualMode;                   // 161: EStatusVisualMode
    BYTE VisualValue;                  // 162: size percent, stealth alpha or colour 1 to 6
    WORD WeaponLookItemID;             // 163
    BYTE Unread165;                    // 165
    BYTE DamageClass;                  // 166
    char TickEmitter[EFFECT_NAME_LEN]; // 167: a trailing 'z' or 'Z' places it at the feet
    char TickSound[SOUND_NAME_LEN];    // 180
    BYTE bSimMedicine;                 // 206: takes part in the medicine-group test
};
#pragma pack(pop)

static_assert(sizeof(StatusDataType) == 207);
static_assert(offsetof(StatusDataType, Kind) == 24);
static_assert(offsetof(StatusDataType, DazingAnim) == 146);
static_assert(offsetof(StatusDataType, BodyEffectType) == 160);
static_assert(offsetof(StatusDataType, WeaponLookItemID) == 163);
static_assert(offsetof(StatusDataType, TickEmitter) == 167);
static_assert(offsetof(StatusDataType, TickSound) == 180);
static_assert(offsetof(StatusDataType, bSimMedicine) == 206);

// Whether a text field of a data record names something.
inline bool ZkHasText(const char* Field)
{
    return Field[0] != '\0' && Field[0] != '0';
}
