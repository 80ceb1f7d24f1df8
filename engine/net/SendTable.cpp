/*
 * Turns the arguments of a send into a payload and back, both led by the slot's list of fields.
 * ZkEncodeSend appends the fields in order through FPayloadWriter; ZkDecodeSend walks the same
 * list with an FPacketReader and works out each size again. A field's Ref is the index of another
 * argument that holds its count or kind, so arguments, values and fields share one numbering. A
 * change to a field's form must be made on both sides.
 */
#include "net/SendTable.h"

#include "data/PacketReader.h"

#include <cstring>

namespace
{
// Appends to a message's payload; past the payload's 65,535 bytes nothing
// more is written and the message is marked too long.
struct FPayloadWriter
{
    FSMessagePacket& Out;
    UBOOL bTooLong = 0;

    // Null Data writes Count zeros, so a missing argument keeps its width. A negative Count is how
    // callers report a size that cannot fit.
    void Put(const void* Data, INT Count)
    {
        if (bTooLong || Count < 0 || Count > FSMessagePacket::MaxLength - Out.Length)
        {
            bTooLong = 1;
            return;
        }
        if (Data)
            std::memcpy(Out.Payload + Out.Length, Data, Count);
        else
            std::memset(Out.Payload + Out.Length, 0, Count);
        Out.Length = static_cast<WORD>(Out.Length + Count);
    }
    void Number(DWORD Value, INT Width)
    {
        // Holds four bytes, so Width must not exceed 4. The lowest byte goes first, as
        // FPacketReader::Number expects.
        BYTE Bytes[4];
        for (INT i = 0; i < Width; i++)
            Bytes[i] = static_cast<BYTE>(Value >> (8 * i));
        Put(Bytes, Width);
    }
    void Text(const void* Pointer)
    {
        const char* S = static_cast<const char*>(Pointer);
        // The length travels in one byte, so a longer text is cut to 255 bytes. A null text
        // becomes a single zero byte.
        const BYTE Count = S ? static_cast<BYTE>(strnlen(S, 255)) : 0;
        Number(Count, 1);
        Put(S, Count);
    }
};

INT NumberWidth(EWire Wire)
{
    switch (Wire)
    {
    case EWire::U8:
        return 1;
    case EWire::U16:
        return 2;
    case EWire::U32:
        return 4;
    default:
        // Zero also serves as the test for a field that is not a number.
        return 0;
    }
}

// A count argument as a number of elements (a negative INT counts nothing).
INT CountOf(const FSendArg& Arg)
{
    return static_cast<INT>(Arg.Number) < 0 ? 0 : static_cast<INT>(Arg.Number);
}

// The bytes a ByKind field takes for a kind; -1 for its Otherwise form.
INT KindSize(const FSendField& Field, DWORD Kind)
{
    if (Kind == Field.KindA)
        return Field.SizeA;
    if (Kind == Field.KindB)
        return Field.SizeB;
    return -1;
}

void EncodeField(FPayloadWriter& W, const FSendField& Field, const FSendArg& Arg, const FSendArg* Args)
{
    switch (Field.Wire)
    {
    case EWire::None:
        break;
    case EWire::U8:
    case EWire::U16:
    case EWire::U32:
        W.Number(Arg.Number, NumberWidth(Field.Wire));
        break;
    case EWire::Block:
    case EWire::TextField:
        W.Put(Arg.Pointer, Field.Size);
        break;
    case EWire::Text:
        W.Text(Arg.Pointer);
        break;
    case EWire::Array:
    {
        // Multiplied in 64 bits so that a large count cannot wrap to a small size. 20,000 elements
        // of 4 bytes make 80,000, over the limit, so Put gets -1 and marks the message.
        const long long Bytes = static_cast<long long>(CountOf(Args[Field.Ref])) * Field.Size;
        W.Put(Arg.Pointer, Bytes > FSMessagePacket::MaxLength ? -1 : static_cast<INT>(Bytes));
        break;
    }
    case EWire::Path:
    {
        const INT Count = CountOf(Args[Field.Ref]);
        // Eight bytes per point, at most 8,191 points (65,528 bytes). With a count of zero, a
        // pointer sends 4 bytes and a null sends nothing.
        if (Count > 0)
            W.Put(Arg.Pointer, Count > FSMessagePacket::MaxLength / 8 ? -1 : Count * 8);
        else if (Arg.Pointer)
            W.Put(Arg.Pointer, 4);
        break;
    }
    case EWire::ByKind:
    {
        const INT Size = KindSize(Field, Args[Field.Ref].Number);
        if (Size >= 0)
            W.Put(Arg.Pointer, Size);
        else if (Field.Otherwise == EWire::Text)
            W.Text(Arg.Pointer);
        break;
    }
    case EWire::Payload:
    {
        const FSMessagePacket* Inner = static_cast<const FSMessagePacket*>(Arg.Pointer);
        // Only the inner payload is copied, without its IDs or length, so the decoder has to find
        // its size from what remains.
        if (Inner)
            W.Put(Inner->Payload, Inner->Length);
        break;
    }
    }
}

// The bytes that the fields after Index take when they are all of fixed
// width; -1 when one of them is not.
INT FixedTail(const FSendSlot& Slot, INT Index)
{
    // A U16 and a U8 after Index give 3; None fields add nothing.
    INT Bytes = 0;
    for (INT i = Index + 1; i < Slot.FieldCount; i++)
    {
        const FSendField& F = Slot.Fields[i];
        if (F.Wire == EWire::Block || F.Wire == EWire::TextField)
            Bytes += F.Size;
        else if (NumberWidth(F.Wire))
            Bytes += NumberWidth(F.Wire);
        else if (F.Wire != EWire::None)
            return -1;
    }
    return Bytes;
}

// The bytes a field of variable width takes on the wire, from what was read
// before it (or, for a count that follows it, from the fields after it).
INT VariableBytes(const FSendSlot& Slot, INT Index, const std::vector<FSendValue>& Values, INT Remaining)
{
    const FSendField& Field = Slot.Fields[Index];
    const INT Tail = FixedTail(Slot, Index);
    // What is left for this field once the fixed fields behind it are set aside: 13 bytes
    // remaining and a U8 behind leave 12. It is -1 when the tail's size is unknown, which makes
    // the decoder refuse.
    const INT Rest = Tail < 0 ? -1 : Remaining - Tail;
    switch (Field.Wire)
    {
    case EWire::Block:
    case EWire::TextField:
        return Field.Size;
    case EWire::Array:
        // The count is known only when its field came earlier; otherwise the array takes the rest.
        if (Field.Ref < Index)
            return static_cast<INT>(Values[Field.Ref].Number) * Field.Size;
        return Rest;
    case EWire::Path:
        if (Values[Field.Ref].Number > 0)
            return static_cast<INT>(Values[Field.Ref].Number) * 8;
        // With a count of zero only the size tells the two forms apart: exactly 4 bytes left means
        // they were sent.
        return Rest == 4 ? 4 : 0;
    case EWire::ByKind:
        return KindSize(Field, Values[Field.Ref].Number);
    default:
        return Rest;
    }
}
} // namespace

const FSendSlot* ZkFindSendSlot(BYTE MainID, BYTE SubID)
{
    for (const FSendSlot& Slot : GSendTable)
        if (Slot.MainID == MainID && Slot.SubID == SubID)
            return &Slot;
    return nullptr;
}

UBOOL ZkEncodeSend(const FSendSlot& Slot, const FSendArg* Args, FSMessagePacket& Out)
{
    Out.MainID = Slot.MainID;
    Out.SubID = Slot.SubID;
    Out.Length = 0;
    FPayloadWriter W{Out};
    // Args needs one entry for each field, None fields included.
    for (INT i = 0; i < Slot.FieldCount; i++)
        EncodeField(W, Slot.Fields[i], Args[i], Args);
    // A message that did not fit is emptied, so no cut payload is left under a valid length.
    if (W.bTooLong)
        Out.Length = 0;
    return !W.bTooLong;
}

UBOOL ZkDecodeSend(const FSendSlot& Slot, const FSMessagePacket& In, std::vector<FSendValue>& Out)
{
    // Sized in full beforehand, so a Ref to a later field finds a zero value, not the end of the
    // vector.
    Out.assign(Slot.FieldCount, FSendValue());
    FPacketReader R(In);
    for (INT i = 0; i < Slot.FieldCount && R.Ok(); i++)
    {
        const FSendField& Field = Slot.Fields[i];
        FSendValue& V = Out[i];
        if (NumberWidth(Field.Wire))
        {
            V.Number = Field.Wire == EWire::U8 ? R.Byte() : Field.Wire == EWire::U16 ? R.Word() : R.Dword();
            continue;
        }
        if (Field.Wire == EWire::None)
            continue;
        INT Count = 0;
        if (Field.Wire == EWire::Text ||
            (Field.Wire == EWire::ByKind && KindSize(Field, Out[Field.Ref].Number) < 0))
        {
            // Such a kind wrote no bytes, so none are read.
            if (Field.Wire == EWire::ByKind && Field.Otherwise != EWire::Text)
                continue;
            Count = R.Byte();
        }
        else
            Count = VariableBytes(Slot, i, Out, R.Remaining());
        // Catches both the -1 of an unknown size and a count larger than the payload, before
        // anything is copied.
        if (Count < 0 || Count > R.Remaining())
            return 0;
        V.Bytes.assign(In.Payload + R.Offset(), Count);
        R.Skip(Count);
    }
    // Bytes left over mean the payload does not match the slot. On failure Out may hold the fields
    // read so far.
    return R.Ok() && R.Remaining() == 0;
}
