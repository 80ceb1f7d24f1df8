// The movement animation names of players, by weapon: the running, sprint
// and charge animations that the path follower chooses between.
#include "roles/player/FZkPlayer.h"

// The four names fill the pawn's movement slots in this order. WriteAnims compares slot 0 alone to
// decide whether to rewrite them, so the first name must differ from table to table; tables
// sharing it would not replace each other.
const TCHAR* const FZkPlayer::RunningNames[4] = {TEXT("Run"), TEXT("Run_K"), TEXT("Run_L"), TEXT("Run_R")};
const TCHAR* const FZkPlayer::SprintNames[4] = {TEXT("Sprint"), TEXT("Sprint_K"), TEXT("Sprint_L"),
                                                TEXT("Sprint_R")};
const TCHAR* const FZkPlayer::OrbRunningNames[4] = {TEXT("Orb_Run"), TEXT("Orb_Run_K"), TEXT("Orb_Run_L"),
                                                    TEXT("Orb_Run_R")};
const TCHAR* const FZkPlayer::OrbSprintNames[4] = {TEXT("Orb_Sprint"), TEXT("Orb_Sprint_K"),
                                                   TEXT("Orb_Sprint_L"), TEXT("Orb_Sprint_R")};
// Weapon type 8 picks the Fs tables, whose names begin with ES_, so the text's prefix differs from
// the member's.
const TCHAR* const FZkPlayer::FsRunningNames[4] = {TEXT("ES_Run"), TEXT("ES_Run_K"), TEXT("ES_Run_L"),
                                                   TEXT("ES_Run_R")};
const TCHAR* const FZkPlayer::FsSprintNames[4] = {TEXT("ES_Sprint"), TEXT("ES_Sprint_K"), TEXT("ES_Sprint_L"),
                                                  TEXT("ES_Sprint_R")};
const TCHAR* const FZkPlayer::DaRunningNames[4] = {TEXT("Da_Run"), TEXT("Da_Run_K"), TEXT("Da_Run_L"),
                                                   TEXT("Da_Run_R")};
const TCHAR* const FZkPlayer::DaSprintNames[4] = {TEXT("Da_Sprint"), TEXT("Da_Sprint_K"), TEXT("Da_Sprint_L"),
                                                  TEXT("Da_Sprint_R")};
// From speed 1160 up one name fills all four slots; FootRate gives about 1.0 at that speed.
const TCHAR* const FZkPlayer::ChargeName = TEXT("Charge");
const TCHAR* const FZkPlayer::OrbChargeName = TEXT("Orb_Charge");
const TCHAR* const FZkPlayer::FsChargeName = TEXT("ES_Charge");
const TCHAR* const FZkPlayer::DaChargeName = TEXT("Da_Charge");
// Knocked-back pets use this name too. When the mesh lacks it, the pawn keeps its earlier
// animation rate.
const TCHAR* const FZkPlayer::KnockBackName = TEXT("shock01");
const TCHAR* const FZkPlayer::DazeName = TEXT("dizzy01");
