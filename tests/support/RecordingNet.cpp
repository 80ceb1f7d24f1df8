#include "RecordingNet.h"

#include <iomanip>
#include <ostream>

IMPLEMENT_CLASS(URecordingNet)

FNetArg FNetArg::NullPointer()
{
    FNetArg Arg(0);
    Arg.Kind = Null;
    return Arg;
}

bool FNetArg::operator==(const FNetArg& Other) const
{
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

std::vector<FNetCall> URecordingNet::CallsTo(const std::string& Name) const
{
    std::vector<FNetCall> Result;
    for (const FNetCall& Call : Calls)
        if (Call.Name == Name)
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

void URecordingNet::Keep(const char* Name, std::initializer_list<FNetArg> Args)
{
    Calls.push_back(FNetCall{Name, std::vector<FNetArg>(Args)});
}

FNetArg URecordingNet::Text(const char* S)
{
    return S ? FNetArg(std::string(S)) : FNetArg::NullPointer();
}

FNetArg URecordingNet::Bytes(const void* P, INT Count)
{
    if (!P)
        return FNetArg::NullPointer();
    return FNetArg(std::string(static_cast<const char*>(P), Count > 0 ? Count : 0));
}

FNetArg URecordingNet::Payload(const FSMessagePacket* P)
{
    return P ? Bytes(P->Payload, P->Length) : FNetArg::NullPointer();
}

FNetArg URecordingNet::MovePoints(INT PointCount, const void* Points)
{
    return Bytes(Points, PointCount > 0 ? PointCount * 8 : 4);
}

FNetArg URecordingNet::Address(const void* P)
{
    return P ? FNetArg(reinterpret_cast<long long>(P)) : FNetArg::NullPointer();
}
