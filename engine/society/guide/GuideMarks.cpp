// The lesson marks: one bit per lesson mark (1-255) in 32 bytes, kept by
// the server; a mark set here is sent to it.
#include "society/guide/XQ_RookieGuideMgr.h"

#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"

#include <cstring>

void XQ_RookieGuideMgr::SetRookieGuideLessonMarkByBYTE(INT ByteIndex, BYTE Value)
{
    if (ByteIndex >= 0 && ByteIndex < MARK_BYTES)
        LessonMarks[ByteIndex] = Value;
}

void XQ_RookieGuideMgr::ClearRookieGuideLessonMark()
{
    std::memset(LessonMarks, 0, sizeof(LessonMarks));
}

// Mark 0 counts as done: such a lesson never triggers.
bool XQ_RookieGuideMgr::IsRookieGuideLessonMarked(BYTE Mark) const
{
    if (Mark == 0)
        return true;
    const INT Bit = Mark - 1;
    return (LessonMarks[Bit / 8] >> (Bit % 8)) & 1;
}

void XQ_RookieGuideMgr::SetRookieGuideLessonMark(BYTE Mark)
{
    if (IsRookieGuideLessonMarked(Mark))
        return;
    const INT Bit = Mark - 1;
    LessonMarks[Bit / 8] |= BYTE(1 << (Bit % 8));
    if (UZKNet* Net = ZkGame::Net())
        Net->Send_RookieGuideLessonMark(Mark);
}
