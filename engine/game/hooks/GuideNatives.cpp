// The native of the new-player guide's lesson icons: the lessons offered
// and not yet closed, and the one that opens by itself.
#include "game/hooks/BaseGUIController.h"
#include "game/hooks/GUIEventRecords.h"

#include "game/manager/ZkGame.h"
#include "society/guide/XQ_RookieGuideMgr.h"

void UBaseGUIController::execGetOfferedLessons(UObject*, void* Parms)
{
    guard(UBaseGUIController::execGetOfferedLessons);
    FGUINativeOfferedLessons& P = *static_cast<FGUINativeOfferedLessons*>(Parms);
    P.ReturnValue = FString();
    P.AutoOpenLessonID = 0;
    XQ_RookieGuideMgr* Guide = ZkGame::Guide();
    if (!Guide)
        return;
    for (const XQ_RookieGuideMgr::LessonCache& Lesson : Guide->GetProcessingLesson())
        P.ReturnValue += FString::Printf(P.ReturnValue.Len() ? TEXT(" %d") : TEXT("%d"), Lesson.LessonID);
    P.AutoOpenLessonID = Guide->GetAutoOpenLessonID();
    unguard;
}

void UBaseGUIController::RegisterGuideNatives()
{
    static const FNativeBinding Natives[] = {
        {TEXT("GetOfferedLessons"), &execGetOfferedLessons},
    };
    BindNatives(Natives);
}
