// A network object for tests: it keeps every call of the send interface the
// client makes, in order, with its arguments and, for a request, the bytes
// the network package puts on the wire for it; it answers GetConnectState
// with ConnectState. Make it with ConstructObject<URecordingNet>().
#pragma once

#include "data/ZKNet.h"
#include "net/SendTable.h"

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// One argument as the call passed it: a number, the bytes of a text (without
// its terminator) or of what a pointer argument pointed at as far as its wire
// form reaches, or a null pointer.
struct FNetArg
{
    enum EKind
    {
        Number,
        Real,
        Bytes,
        Null
    };

    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    FNetArg(T V) : Kind(Number), Value(static_cast<long long>(V))
    {
    }
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FNetArg(T V) : Kind(Real), RealValue(static_cast<double>(V))
    {
    }
    FNetArg(std::string InData) : Kind(Bytes), Data(std::move(InData)) {}
    static FNetArg NullPointer();

    bool operator==(const FNetArg& Other) const;

    EKind Kind;
    long long Value = 0;
    double RealValue = 0;
    std::string Data;
};
std::ostream& operator<<(std::ostream& Out, const FNetArg& Arg);

struct FNetCall
{
    std::string Name;
    std::vector<FNetArg> Args;
    // A request's message as it travels (header and payload); empty for the
    // other calls and for a request too long for its message, which the
    // package drops. Not compared.
    std::string Wire = {};

    bool operator==(const FNetCall& Other) const { return Name == Other.Name && Args == Other.Args; }
};
std::ostream& operator<<(std::ostream& Out, const FNetCall& Call);

class URecordingNet : public UZKNet
{
    DECLARE_CLASS(URecordingNet, UZKNet, ZkTest)

public:
    std::vector<FNetCall> Calls;
    // What GetConnectState answers (the state query itself is not kept).
    BYTE ConnectState = 0;

    // The calls of that name, in order.
    std::vector<FNetCall> CallsTo(const std::string& CallName) const;
    // Every kept call's name, in order (Tick left out when asked).
    std::vector<std::string> Names(bool bWithTicks = false) const;
    // Every request's message in order: the bytes the server would receive.
    std::string SentBytes() const;

    BYTE GetConnectState() override { return ConnectState; }

    void Tick(FLOAT DeltaTime) override { Keep("Tick", {DeltaTime}); }
    void Init() override { Keep("Init", {}); }
    void Connect(const char* Address, INT Port) override { Keep("Connect", {Text(Address), Port}); }
    void ConnectShiftIP(const char* Address, INT Port) override
    {
        Keep("ConnectShiftIP", {Text(Address), Port});
    }
    void Disconnect() override { Keep("Disconnect", {}); }
#define ZK_NET_SEND(Number, Name, MainID, SubID, ...)                                                        \
    void Send_##Name(ZK_NET_EACH(ZK_NET_PARAM, __VA_ARGS__)) override                                        \
    {                                                                                                        \
        KeepRequest<ESendSlot::Name>(ZK_NET_EACH(ZK_NET_NAME, __VA_ARGS__));                                 \
    }
#include "data/ZKNetSlots.inc"

private:
    void Keep(const char* CallName, std::initializer_list<FNetArg> Args);
    static FNetArg Text(const char* S);

    // A request: its message by its table row, and each argument, a number
    // as the call typed it and a pointer by the field it fills.
    template <ESendSlot Slot, class... TArgs> void KeepRequest(TArgs... Args)
    {
        KeepRequest<Slot>(std::index_sequence_for<TArgs...>(), Args...);
    }
    template <ESendSlot Slot, size_t... Index, class... TArgs>
    void KeepRequest(std::index_sequence<Index...>, TArgs... Args)
    {
        const FSendSlot& Row = ZkSendSlot(Slot);
        const FSendArg Values[sizeof...(TArgs) + 1] = {FSendArg(Args)..., FSendArg(0)};
        FNetCall Call{Row.Name, {}};
        const std::vector<FSendValue> Fields = Encode(Row, Values, Call.Wire);
        const FSendValue* Read = Fields.empty() ? nullptr : Fields.data();
        Call.Args = {Recorded(Args, Row.Fields[Index], Read ? Read + Index : nullptr)...};
        Calls.push_back(std::move(Call));
    }
    // Frames the request into Wire; its fields as the server reads them
    // back, none when it does not fit its message.
    static std::vector<FSendValue> Encode(const FSendSlot& Row, const FSendArg* Values, std::string& Wire);
    template <class T> static FNetArg Recorded(T Value, const FSendField& Field, const FSendValue* Read)
    {
        if constexpr (std::is_pointer_v<T>)
            return Pointed(Value, Field, Read);
        else
            return FNetArg(Value);
    }
    static FNetArg Pointed(const void* P, const FSendField& Field, const FSendValue* Read);
};
