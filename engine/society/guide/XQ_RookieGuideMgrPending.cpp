// The new-player guide's operations that the attribute messages call before
// the guide code brings them; each does the least.
#include "society/guide/XQ_RookieGuideMgr.h"

// The lesson marks come with the guide's lessons: nothing is kept.
void XQ_RookieGuideMgr::ClearRookieGuideLessonMark() {}
void XQ_RookieGuideMgr::SetRookieGuideLessonMarkByBYTE(INT, BYTE) {}
void XQ_RookieGuideMgr::FillLessonDataToCacheArray() {}
