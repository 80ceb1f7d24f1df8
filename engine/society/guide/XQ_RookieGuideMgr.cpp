#include "society/guide/XQ_RookieGuideMgr.h"

XQ_RookieGuideMgr::XQ_RookieGuideMgr() {}

XQ_RookieGuideMgr::~XQ_RookieGuideMgr() {}

void XQ_RookieGuideMgr::Tick(FLOAT)
{
    // The lessons' timers come with the guide code.
}

void XQ_RookieGuideMgr::TriggerLesson(ERookieGuideCheckType)
{
    // The lessons and their conditions come with the guide code; with none
    // loaded there is nothing to open.
}
