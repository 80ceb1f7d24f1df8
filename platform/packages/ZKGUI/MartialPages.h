// The skill bar and the martial-art pages in the play log and the frame:
// - the martial-art window "ZKGUI.VORN_MartialUI": each tab of the role's
//   tree marked for what the player can learn now (its groups' counts, the
//   arts with their marks), then the pets' tree marked, and the tooltips;
// - the tooltip of each art of the skill bar, and while it cools down the
//   time left (a status-style template the page fills);
// - the book page: each martial-art book with the art it teaches and the
//   game's rule check of learning it from the book;
// - the automatic cast list: an art dropped on it and taken off again;
// - the skill shop "ZKGUI.XQ_SkillShop": the teacher it was opened for and
//   the pet trainer of the same number, with the arts they teach;
// - the skill bar itself, drawn each frame: the arts' icons with the
//   cool-down sweeps over them (the art's own by true angle, the common one
//   by eighths), and a line in the play log when an art starts cooling.
#pragma once

#include "Core.h"

#include <vector>

class UCanvas;
class UZK_GUIController;

class FMartialPages
{
public:
    static const TCHAR* const WindowPage;
    static const TCHAR* const SkillShopPage;

    // The bar's arts, in order (the autopilot's settings give them).
    std::vector<INT> BarArts;

    void PageOpened(UZK_GUIController& GUI, const FString& Page, const FString& Param1);
    void ShowWindow(UZK_GUIController& GUI);
    void ShowTooltips(UZK_GUIController& GUI);
    void ShowBooks(UZK_GUIController& GUI);
    void ShowAutoCast(UZK_GUIController& GUI, INT WogonID);
    void ShowSkillShop(UZK_GUIController& GUI, INT TeacherID);
    // Each frame, on the HUD pass.
    void DrawSkillBar(UZK_GUIController& GUI, UCanvas* Canvas);
    // The seconds the art's own cool-down still runs, 0 none.
    static FLOAT CoolingSeconds(UZK_GUIController& GUI, INT WogonID);

private:
    void ShowTree(UZK_GUIController& GUI);
    void ShowPetTree(UZK_GUIController& GUI);
    // The arts whose cool-down the log told, so each start is told once.
    std::vector<INT> CoolingArts;
};
