// The yes/no boxes and the text box. A caller keeps what its answer needs in
// its own state before it asks; the box page calls the stored operation of
// the player's answer.
#include "ui/FZkGUIDataMgr.h"

#include "game/hooks/BaseGUIController.h"

namespace
{
const TCHAR* const EditPage = TEXT("ZKGUI.ZK_MessageBox_Edit");

} // namespace

const TCHAR* FZkGUIDataMgr::MessageBoxPage(INT Kind)
{
    switch (Kind)
    {
    case 0:
    case 1:
    case 2:
        return TEXT("ZKGUI.ZK_YNBox");
    case 3:
        return TEXT("ZKGUI.ZK_YNBox_Wogon");
    case 4:
        return TEXT("ZKGUI.ZK_YNBox_Exit");
    case 77:
        return TEXT("ZKGUI.UI_InstanceMsgBox");
    default:
        return nullptr;
    }
}

bool FZkGUIDataMgr::OpenMessageBox(FString Text, FAnswerProc Yes, FAnswerProc No, INT Number, INT Kind,
                                   bool bRefresh)
{
    guard(FZkGUIDataMgr::OpenMessageBox);
    const TCHAR* Page = MessageBoxPage(Kind);
    if (!Page || !GGUIController)
        return false;
    if (bRefresh)
        GGUIController->UpDateUI(Page, 1);
    // The box that is showing keeps its question and its answers.
    if (ZkPageOpen(Page))
        return false;
    MsgBoxYes = nullptr;
    MsgBoxNo = nullptr;
    GGUIController->eventOpenMenu(Page, Number != 0 ? FString::Printf(TEXT("%s|%d"), *Text, Number) : Text,
                                  FString());
    MsgBoxYes = Yes;
    MsgBoxNo = No;
    return true;
    unguard;
}

// A text box opened while another waits cancels that one first.
bool FZkGUIDataMgr::OpenMessageBox_Edit(FString Text, FEditProc Ok, FEditProc Cancel, BYTE Mode)
{
    guard(FZkGUIDataMgr::OpenMessageBox_Edit);
    if (!GGUIController)
        return false;
    if (ZkPageOpen(EditPage))
    {
        if (EditBoxCancel)
            EditBoxCancel(FString());
        GGUIController->eventCloseZKMenu(EditPage);
    }
    EditBoxOk = nullptr;
    EditBoxCancel = nullptr;
    GGUIController->eventOpenMenu(EditPage, Text, FString::Printf(TEXT("%d"), Mode));
    EditBoxOk = Ok;
    EditBoxCancel = Cancel;
    return true;
    unguard;
}
