// The receive target's mutator and cross-over for libFuzzer: they change an
// input message by message and keep its framing valid, so that the fuzzer's
// work goes into the handlers rather than into streams the assembler only
// waits on. A mutation changes one message's payload (with libFuzzer's own
// byte mutations, its length following), its sub id or its family, repeats,
// drops, moves or isolates a message, adds one of a family the dispatcher
// binds, or changes the mode; a cross-over joins the head of one stream to
// the tail of another, or puts a message of one into the other. Only the
// libFuzzer program has them (the corpus replay needs none).
#ifdef ZK_LIBFUZZER

#include "ReceiveInput.h"

#include "net/NetDispatch.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* Data, size_t Size, size_t MaxSize);

namespace
{
struct FMessage
{
    uint8_t Main, Sub;
    std::string Payload;
};

struct FStream
{
    uint8_t Mode = 0;
    std::vector<FMessage> Messages;
    std::string Rest; // a message still to come
};

FStream Parse(const uint8_t* Data, size_t Size)
{
    FStream S;
    if (Size == 0)
        return S;
    S.Mode = Data[0];
    size_t At = 1;
    while (Size - At >= 4)
    {
        const size_t Length = Data[At + 2] | (Data[At + 3] << 8);
        if (Size - At - 4 < Length)
            break;
        S.Messages.push_back(
            {Data[At], Data[At + 1], std::string(reinterpret_cast<const char*>(Data + At + 4), Length)});
        At += 4 + Length;
    }
    S.Rest.assign(reinterpret_cast<const char*>(Data + At), Size - At);
    return S;
}

std::string Join(const FStream& S)
{
    std::vector<std::string> Messages;
    for (const FMessage& M : S.Messages)
        Messages.push_back(std::string{static_cast<char>(M.Main), static_cast<char>(M.Sub)} + M.Payload);
    return ZkFuzz::ReceiveInput(S.Mode, Messages) + S.Rest;
}

// Writes S into Data, dropping messages from the end while it is too long.
size_t Store(FStream& S, uint8_t* Data, size_t MaxSize)
{
    std::string Bytes = Join(S);
    while (Bytes.size() > MaxSize && (!S.Rest.empty() || !S.Messages.empty()))
    {
        if (!S.Rest.empty())
            S.Rest.clear();
        else
            S.Messages.pop_back();
        Bytes = Join(S);
    }
    const size_t Size = std::min(Bytes.size(), MaxSize);
    std::memcpy(Data, Bytes.data(), Size);
    return Size;
}

const std::vector<uint8_t>& Families()
{
    static const std::vector<uint8_t> Bound = []
    {
        std::vector<uint8_t> Out;
        for (int Main = 0; Main < 256; Main++)
            if (ZkNetHandles(static_cast<BYTE>(Main)))
                Out.push_back(static_cast<uint8_t>(Main));
        return Out;
    }();
    return Bound;
}

// A message of a bound family: a low sub id (where the handlers' ids are)
// and a short payload of zeros or random bytes.
FMessage NewMessage(std::minstd_rand& Rng)
{
    FMessage M{Families()[Rng() % Families().size()], static_cast<uint8_t>(Rng() % 64), {}};
    M.Payload.resize(Rng() % 48);
    if (Rng() % 2)
        for (char& C : M.Payload)
            C = static_cast<char>(Rng());
    return M;
}

void MutatePayload(std::string& Payload, std::minstd_rand& Rng)
{
    const size_t Room = std::min<size_t>(std::max<size_t>(Payload.size() * 2, Payload.size() + 64),
                                         FSMessagePacket::MaxLength);
    std::string Buffer = Payload;
    Buffer.resize(Room);
    const size_t Size = Payload.empty() ? (Rng() % 8) : Payload.size();
    const size_t NewSize = LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(Buffer.data()), Size, Room);
    Payload.assign(Buffer.data(), std::min(NewSize, Room));
}

void Mutate(FStream& S, std::minstd_rand& Rng)
{
    if (S.Messages.empty())
    {
        S.Messages.push_back(NewMessage(Rng));
        return;
    }
    const size_t N = S.Messages.size();
    const size_t I = Rng() % N, J = Rng() % N;
    FMessage& M = S.Messages[I];
    switch (Rng() % 12)
    {
    case 0:
    case 1:
    case 2:
    case 3:
        MutatePayload(M.Payload, Rng);
        break;
    case 4:
        M.Sub = Rng() % 2 ? static_cast<uint8_t>(M.Sub + (Rng() % 2 ? 1 : -1)) : static_cast<uint8_t>(Rng());
        break;
    case 5:
        M.Main = Families()[Rng() % Families().size()];
        break;
    case 6:
        S.Messages.insert(S.Messages.begin() + J, FMessage(M));
        break;
    case 7:
        if (N > 1)
            S.Messages.erase(S.Messages.begin() + I);
        else
            MutatePayload(M.Payload, Rng);
        break;
    case 8:
        std::swap(S.Messages[I], S.Messages[J]);
        break;
    case 9:
    {
        const FMessage Alone = M;
        S.Messages.assign(1, Alone);
        S.Rest.clear();
        break;
    }
    case 10:
        S.Messages.insert(S.Messages.begin() + J, NewMessage(Rng));
        break;
    default:
        S.Mode = Rng() % 2 ? static_cast<uint8_t>(S.Mode ^ (1u << (Rng() % 8))) : static_cast<uint8_t>(Rng());
        break;
    }
}
} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* Data, size_t Size, size_t MaxSize, unsigned int Seed)
{
    std::minstd_rand Rng(Seed);
    FStream S = Parse(Data, Size);
    // One to three changes at a time.
    for (unsigned k = 0, Count = 1 + Rng() % 3; k < Count; k++)
        Mutate(S, Rng);
    return Store(S, Data, MaxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* Data1, size_t Size1, const uint8_t* Data2,
                                            size_t Size2, uint8_t* Out, size_t MaxOutSize, unsigned int Seed)
{
    std::minstd_rand Rng(Seed);
    FStream A = Parse(Data1, Size1);
    const FStream B = Parse(Data2, Size2);
    if (!B.Messages.empty())
    {
        if (Rng() % 2)
        {
            // A's head, B's tail.
            A.Messages.resize(A.Messages.empty() ? 0 : Rng() % (A.Messages.size() + 1));
            const size_t From = Rng() % B.Messages.size();
            A.Messages.insert(A.Messages.end(), B.Messages.begin() + From, B.Messages.end());
            A.Rest = B.Rest;
        }
        else
        {
            const FMessage& M = B.Messages[Rng() % B.Messages.size()];
            A.Messages.insert(A.Messages.begin() + Rng() % (A.Messages.size() + 1), M);
        }
    }
    return Store(A, Out, MaxOutSize);
}

#endif
