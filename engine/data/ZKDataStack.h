// A last-in-first-out store of typed values (texts, bytes, words and double
// words) in one flat object, for the network module. Its layout, names and
// limits are shared with the module, so the object is fixed at 5,128 bytes.
#pragma once

#include "CoreTypes.h"

#pragma pack(push, 1)
class ENGINE_API ZKDataStack
{
public:
    enum
    {
        DataSize = 4096,
        TypesSize = 1024,
        EntrySize = 3, // type code, then the 16-bit length
        MaxEntries = TypesSize / EntrySize
    };
    // The type codes of the entries.
    enum
    {
        TYPE_Text = 0,
        TYPE_Byte = 1,
        TYPE_Word = 2,
        TYPE_DWord = 3
    };

    ZKDataStack();
    ~ZKDataStack();
    ZKDataStack(const ZKDataStack&) = default;
    ZKDataStack& operator=(const ZKDataStack&) = default;

    void Destroy();
    void Clear();

    // A value that does not fit in the data area or the entry table is
    // dropped without a word.
    void Push(unsigned char v);
    void Push(unsigned short v);
    void Push(DWORD v);
    void Push(const char* s); // without its terminator

    // Removes the top entry and copies its bytes to Dest (which must hold
    // them); 0 when nothing was popped.
    int Pop(void* Dest);
    // Removes the top entry and returns its bytes inside the data area (valid
    // until the next push), with their number in Len; null when nothing was
    // popped.
    void* PopOut(int& Len);

    int GetSize() const { return Size; }
    int GetCurTopPos() const { return CurTopPos; }
    int GetFreeSize() const { return DataSize - Size; }

private:
    int Add(unsigned char Type, unsigned short Len, const char* Src);
    int CheckTypeSpace() const;
    // Takes the top entry off; its length, or -1 when the stack refuses.
    int RemoveTop();

    WORD Size;     // bytes of Data in use
    WORD : 16;     // keeps CurTopPos where the module expects it
    INT CurTopPos; // index of the top entry, -1 when empty
    char Data[DataSize];
    BYTE Types[TypesSize];
};
#pragma pack(pop)

static_assert(sizeof(ZKDataStack) == 5128);
