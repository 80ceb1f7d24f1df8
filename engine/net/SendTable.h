// The wire form of the client's requests, shared by the network package and
// the local server: every send slot of the network object (by its entry in
// data/ZKNetSlots.inc) with the main id and sub id of its message and the
// wire form of each of its arguments, in argument order, little-endian, with
// no gaps. The encoder and decoder below are generic over this table; no slot
// has code of its own.
//
// The main ids (net/NetCodes.h) name message families in both directions:
// the server's messages of a family go to the receive handler bound to its
// id, and the client's requests of that topic travel under the same id.
#pragma once

#include "Core.h"

#include "data/MessagePacket.h"
#include "data/ZKNetSlots.h"
#include "net/NetCodes.h"

#include <initializer_list>
#include <type_traits>
#include <string>
#include <vector>

// How one argument travels.
enum class EWire : BYTE
{
    None, // nothing
    U8,   // the number in 1, 2 or 4 bytes
    U16,
    U32,
    Block,     // Size bytes from the pointer (zeros for a null pointer)
    TextField, // a text in a zero-padded field of Size bytes: on the wire as Block
    Text,      // a zero-terminated text: a length byte, then its bytes (at most 255)
    Array,     // Count x Size bytes from the pointer, Count being argument Ref
    Path,      // a movement's points: Count x 8 bytes, Count being argument Ref;
               // with a count of 0 and a point given, that one 4-byte grid offset
    ByKind,    // by the value of argument Ref: SizeA bytes for KindA, SizeB for
               // KindB, else as Otherwise (None or Text)
    Payload,   // the used payload of an FSMessagePacket, to the message's end
};

struct FSendField
{
    EWire Wire = EWire::None;
    WORD Size = 0;
    BYTE Ref = 0;
    BYTE KindA = 0;
    WORD SizeA = 0;
    BYTE KindB = 0;
    WORD SizeB = 0;
    EWire Otherwise = EWire::None;
};

// The requests: the slots of the network object in slot order, then the
// role creation, which is no slot (see the table).
enum class ESendSlot : INT
{
#define ZK_NET_SEND(Number, Name, ...) Name,
#include "data/ZKNetSlots.inc"
    CreateRole,
    Count
};

struct FSendSlot
{
    enum
    {
        MaxFields = 16
    };
    ESendSlot Slot;
    const char* Name;
    BYTE MainID;
    BYTE SubID;
    INT FieldCount;
    FSendField Fields[MaxFields];
};

namespace ZkWire
{
constexpr FSendField U8()
{
    return {EWire::U8};
}
constexpr FSendField U16()
{
    return {EWire::U16};
}
constexpr FSendField U32()
{
    return {EWire::U32};
}
constexpr FSendField Text()
{
    return {EWire::Text};
}
constexpr FSendField Payload()
{
    return {EWire::Payload};
}
constexpr FSendField Block(WORD Size)
{
    return {EWire::Block, Size};
}
constexpr FSendField TextField(WORD Size)
{
    return {EWire::TextField, Size};
}
constexpr FSendField Array(WORD Size, BYTE CountArg)
{
    return {EWire::Array, Size, CountArg};
}
constexpr FSendField Path(BYTE CountArg)
{
    return {EWire::Path, 8, CountArg};
}
constexpr FSendField ByKind(BYTE KindArg, BYTE KindA, WORD SizeA, BYTE KindB, WORD SizeB, EWire Otherwise)
{
    return {EWire::ByKind, 0, KindArg, KindA, SizeA, KindB, SizeB, Otherwise};
}
constexpr FSendField ByKind(BYTE KindArg, BYTE KindA, WORD SizeA, EWire Otherwise)
{
    return ByKind(KindArg, KindA, SizeA, KindA, SizeA, Otherwise);
}
constexpr FSendSlot Slot(ESendSlot Slot, const char* Name, BYTE MainID, BYTE SubID,
                         std::initializer_list<FSendField> Fields)
{
    FSendSlot S{Slot, Name, MainID, SubID, static_cast<INT>(Fields.size()), {}};
    INT i = 0;
    for (const FSendField& F : Fields)
        S.Fields[i++] = F;
    return S;
}
// A slot's row comes from its entry in the slot list. Send_CreateRole is
// not a slot of the network object: the GUI package asks for it by the event
// of that name (FCreateRoleParms), with the choices of the creation page.
inline constexpr FSendSlot Table[] = {
#define ZK_NET_SEND(Number, Name, MainID, SubID, ...)                                                        \
    Slot(ESendSlot::Name, "Send_" #Name, MainID, SubID, {ZK_NET_EACH(ZK_NET_WIRE, __VA_ARGS__)}),
#include "data/ZKNetSlots.inc"
    Slot(ESendSlot::CreateRole, "Send_CreateRole", ZKMSG_Login, 3,
         {U8(), Text(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8(), U8()}),
};
} // namespace ZkWire
inline constexpr const auto& GSendTable = ZkWire::Table;

constexpr UBOOL ZkSendTableInOrder()
{
    for (INT i = 0; i < static_cast<INT>(ESendSlot::Count); i++)
        if (static_cast<INT>(GSendTable[i].Slot) != i)
            return 0;
    return 1;
}
static_assert(sizeof(GSendTable) / sizeof(GSendTable[0]) == static_cast<size_t>(ESendSlot::Count));
static_assert(ZkSendTableInOrder(), "GSendTable rows follow ESendSlot");

constexpr const FSendSlot& ZkSendSlot(ESendSlot Slot)
{
    return GSendTable[static_cast<INT>(Slot)];
}
// The slot of a received request, or null.
ENGINE_API const FSendSlot* ZkFindSendSlot(BYTE MainID, BYTE SubID);

// One argument as the encoder takes it: a number or a pointer.
struct FSendArg
{
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr FSendArg(T V) : Number(static_cast<DWORD>(V)) {}
    constexpr FSendArg(const void* P) : Pointer(P) {}

    DWORD Number = 0;
    const void* Pointer = nullptr;
};

// Builds the message of a request: main id, sub id and payload. False (and
// an empty payload) when the fields would pass the payload's 65,535 bytes.
ENGINE_API UBOOL ZkEncodeSend(const FSendSlot& Slot, const FSendArg* Args, FSMessagePacket& Out);

// One decoded argument: numbers in Number, the bytes of the other forms in
// Bytes (a text without its length byte).
struct FSendValue
{
    DWORD Number = 0;
    std::string Bytes;
};
// Reads a request's arguments back in argument order; false when the
// payload does not hold exactly the fields of the slot.
ENGINE_API UBOOL ZkDecodeSend(const FSendSlot& Slot, const FSMessagePacket& In, std::vector<FSendValue>& Out);

// The parameters of the event "Send_CreateRole" of the network object.
struct FCreateRoleParms
{
    BYTE Slot;     // 1..3
    char Name[32]; // Big5, zero-terminated
    BYTE Gender;
    BYTE Face;
    BYTE Trait;
    BYTE Underwear;
    BYTE Skin;
    BYTE Hair;
    BYTE HairColour;
    BYTE Faction;
    BYTE WeaponType;
    BYTE Styles[5]; // clothing positions 4, 7, 3, 9, 10
};
