/*
 * Keeps the calls made on the network object in one list, in call order, and gives the list back
 * by name, as names or as the bytes sent. A request is encoded into a message and its fields are
 * then decoded from that message. A pointer argument is therefore recorded as the receiver would
 * read it, cut to its field.
 */
#include "RecordingNet.h"

#include "MessageFraming.h"

#include <iomanip>
#include <memory>
#include <ostream>

IMPLEMENT_CLASS(URecordingNet)

FNetArg FNetArg::NullPointer()
{
    // Starts as the number 0 because FNetArg has no default constructor; the leftover Value is not
    // compared for this kind.
    FNetArg Arg(0);
    Arg.Kind = Null;
    return Arg;
}

bool FNetArg::operator==(const FNetArg& Other) const
{
    // The kinds must agree first, so the number 1 differs from the real 1.0, and an empty text
    // differs from a null pointer. Two nulls are equal.
    if (Kind != Other.Kind)
        return false;
    switch (Kind)
    {
    case Number:
        return Value == Other.Value;
    case Real:
        return RealValue == Other.RealValue;
    case Bytes:
        return Data == Other.Data;
    default:
        return true;
    }
}

std::ostream& operator<<(std::ostream& Out, const FNetArg& Arg)
{
    switch (Arg.Kind)
    {
    case FNetArg::Number:
        return Out << Arg.Value;
    case FNetArg::Real:
        return Out << Arg.RealValue;
    case FNetArg::Null:
        return Out << "null";
    default:
        Out << "bytes[";
        // Read as unsigned char so that a byte such as ff prints as two digits and not as a
        // negative int; 0a and ff give "bytes[0aff]".
        for (unsigned char c : Arg.Data)
            Out << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(c) << std::dec;
        return Out << "]";
    }
}

std::ostream& operator<<(std::ostream& Out, const FNetCall& Call)
{
    Out << Call.Name << "(";
    for (size_t i = 0; i < Call.Args.size(); i++)
        Out << (i ? ", " : "") << Call.Args[i];
    return Out << ")";
}

std::vector<FNetCall> URecordingNet::CallsTo(const std::string& CallName) const
{
    std::vector<FNetCall> Result;
    for (const FNetCall& Call : Calls)
        if (Call.Name == CallName)
            Result.push_back(Call);
    return Result;
}

std::vector<std::string> URecordingNet::Names(bool bWithTicks) const
{
    std::vector<std::string> Result;
    for (const FNetCall& Call : Calls)
        if (bWithTicks || Call.Name != "Tick")
            Result.push_back(Call.Name);
    return Result;
}

void URecordingNet::Keep(const char* CallName, std::initializer_list<FNetArg> Args)
{
    Calls.push_back(FNetCall{CallName, std::vector<FNetArg>(Args)});
}

FNetArg URecordingNet::Text(const char* S)
{
    return S ? FNetArg(std::string(S)) : FNetArg::NullPointer();
}

std::string URecordingNet::SentBytes() const
{
    std::string Bytes;
    for (const FNetCall& Call : Calls)
        Bytes += Call.Wire;
    return Bytes;
}

std::vector<FSendValue> URecordingNet::Encode(const FSendSlot& Row, const FSendArg* Values, std::string& Wire)
{
    auto Packet = std::make_unique<FSMessagePacket>();
    // On failure Wire stays as the caller passed it, and the empty result makes KeepRequest hand
    // Pointed a null Read.
    if (!ZkEncodeSend(Row, Values, *Packet))
        return {};
    std::vector<char> Frame;
    ZkAppendFrame(Frame, *Packet);
    Wire.assign(Frame.begin(), Frame.end());
    std::vector<FSendValue> Fields;
    return ZkDecodeSend(Row, *Packet, Fields) ? Fields : std::vector<FSendValue>();
}

// What the pointer gave its field; a text field up to its zero. Nothing for
// a request that does not fit its message (or whose count does not fit its
// count field).
FNetArg URecordingNet::Pointed(const void* P, const FSendField& Field, const FSendValue* Read)
{
    // Tested before Read, so a null argument is recorded as null even when the request did not
    // fit.
    if (!P)
        return FNetArg::NullPointer();
    if (!Read)
        return FNetArg(std::string());
    // Without a zero, find gives npos and substr keeps the whole field.
    if (Field.Wire == EWire::TextField)
        return FNetArg(Read->Bytes.substr(0, Read->Bytes.find('\0')));
    return FNetArg(Read->Bytes);
}
