// The order of two characters as the lists sort names: by their Big5 bytes,
// lead byte first, so that characters sort by their double-byte code.
#include "ui/FZkGUIDataMgr.h"

#include "CodePage.h"

namespace
{
// The first two Big5 bytes of one character; a single-byte character has 0
// as its second. Only the one character is converted: the argument is a
// single character, not a text, so nothing past it is read.
void Big5Bytes(TCHAR Char, BYTE (&Bytes)[2])
{
    const TCHAR Text[2] = {Char, 0};
    ANSICHAR Big5[4]{};
    winToANSI(Big5, Text, sizeof(Big5));
    Bytes[0] = static_cast<BYTE>(Big5[0]);
    Bytes[1] = static_cast<BYTE>(Big5[1]);
}
} // namespace

INT FZkGUIDataMgr::CompareTCHAR(const TCHAR& A, const TCHAR& B)
{
    BYTE First[2], Second[2];
    Big5Bytes(A, First);
    Big5Bytes(B, Second);
    if (First[0] != Second[0])
        return INT(First[0]) - INT(Second[0]);
    return INT(First[1]) - INT(Second[1]);
}
