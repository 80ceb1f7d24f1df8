// The animation names of the player role.
#include "roles/player/PlayerAnimNames.h"

// Static storage starts out zeroed, so none of these names an animation until InitNames has run;
// it must be called before the first lookup. Tables of ten have the unarmed entry at 0 and the
// weapons at 1 to 9, in the same order as the columns of ZkPoseIndexOf.
FName FZkPlayerAnimNames::IdleNames[10];
FName FZkPlayerAnimNames::LeisureNames[10];
FName FZkPlayerAnimNames::ConfrontNames[10];
FName FZkPlayerAnimNames::HitName[10];
FName FZkPlayerAnimNames::DieNames[4];
FName FZkPlayerAnimNames::RunningNames[4];
FName FZkPlayerAnimNames::SprintNames[4];
FName FZkPlayerAnimNames::ChargeName;
FName FZkPlayerAnimNames::OrbRunningNames[4];
FName FZkPlayerAnimNames::OrbSprintNames[4];
FName FZkPlayerAnimNames::OrbChargeName;
FName FZkPlayerAnimNames::FsRunningNames[4];
FName FZkPlayerAnimNames::FsSprintNames[4];
FName FZkPlayerAnimNames::FsChargeName;
FName FZkPlayerAnimNames::DaRunningNames[4];
FName FZkPlayerAnimNames::DaSprintNames[4];
FName FZkPlayerAnimNames::DaChargeName;
// Tables of nine have no unarmed entry, so a weapon's index is one lower than in the tables of
// ten: the gun is 4 in IdleNames but 3 here.
FName FZkPlayerAnimNames::UnequipNames[9];
FName FZkPlayerAnimNames::AttackNames[9][4];
FName FZkPlayerAnimNames::UnarmedAttackName;
// Holds bone names, not animations, though it is filled and flagged in the same way.
FName FZkPlayerAnimNames::GunFireBoneNames[3];
FName FZkPlayerAnimNames::Attack2HitNames[3];
FName FZkPlayerAnimNames::ZazenNames[5][3];
FName FZkPlayerAnimNames::TrueAuraNames[5][3];
FName FZkPlayerAnimNames::DazeName;
FName FZkPlayerAnimNames::DefendNames[9];
FName FZkPlayerAnimNames::KnockBackName;
FName FZkPlayerAnimNames::KnockDownNames[4];
FName FZkPlayerAnimNames::EmotionNames[20];
FName FZkPlayerAnimNames::ShowNames[9];
FName FZkPlayerAnimNames::TauntNames[9];
FName FZkPlayerAnimNames::PickUpName;
FName FZkPlayerAnimNames::ExceptionAnimNames[2];
FName FZkPlayerAnimNames::DevilTransformNames[2];
// Guards InitNames against running twice.
bool FZkPlayerAnimNames::NameInitialized = false;

namespace
{
// The flags the player's animation names carry (native among them: they
// are never collected).
constexpr DWORD PlayerNameFlags = 0x0C000100;

// FNAME_Add enters the text in the engine's name table if it is not there yet. The flags belong to
// that shared table entry rather than to this variable, so every other FName with the same text
// carries them too.
void Fill(FName& Name, const TCHAR* Text)
{
    Name = FName(Text, FNAME_Add);
    Name.SetFlags(PlayerNameFlags);
}

// N is deduced from both the table and the list, so a list of the wrong length does not compile.
// Changing a table's size means changing its declaration, its definition and its list together.
template <size_t N> void Fill(FName (&Table)[N], const TCHAR* const (&Names)[N])
{
    for (size_t i = 0; i < N; i++)
        Fill(Table[i], Names[i]);
}

// Fills a two-dimensional table from one flat list, row by row. N and M come from the table alone,
// so the list's length is not checked the way it is above: a shorter list would compile and end in
// null texts. Keep exactly N * M names.
template <size_t N, size_t M> void Fill(FName (&Table)[N][M], const TCHAR* const (&Names)[N * M])
{
    for (size_t i = 0; i < N * M; i++)
        Fill(Table[i / M][i % M], Names[i]);
}
} // namespace

void FZkPlayerAnimNames::InitNames()
{
    // Later calls return at once, so any user of the names may call this without tracking whether
    // it has been done.
    if (NameInitialized)
        return;
    Fill(IdleNames,
         {TEXT("Unarmed_Idle"), TEXT("Blade_Idle"), TEXT("Sword_Idle"), TEXT("Fist_Idle"), TEXT("Gun_Idle"),
          TEXT("Leg_Idle"), TEXT("Orb_Idle"), TEXT("Stick_Idle"), TEXT("Es_Idle"), TEXT("Dagger_Idle")});
    Fill(LeisureNames, {TEXT("Unarmed_Leisure"), TEXT("Blade_Leisure"), TEXT("Sword_Leisure"),
                        TEXT("Fist_Leisure"), TEXT("Gun_Leisure"), TEXT("Leg_Leisure"), TEXT("Orb_Leisure"),
                        TEXT("Stick_Leisure"), TEXT("Es_Leisure"), TEXT("Dagger_Leisure")});
    Fill(ConfrontNames,
         {TEXT("Unarmed_Idle_001"), TEXT("Blade_Idle_001"), TEXT("Sword_Idle_001"), TEXT("Fist_Idle_001"),
          TEXT("Gun_Idle_001"), TEXT("Leg_Idle_001"), TEXT("Orb_Idle_001"), TEXT("Stick_Idle_001"),
          TEXT("Es_Idle_001"), TEXT("Dagger_Idle_001")});
    // Seven slots repeat the shared "Hit" and resolve to the same name; only the orb, Es and
    // dagger slots have their own. The repeats keep the table indexable like IdleNames.
    Fill(HitName, {TEXT("Hit"), TEXT("Hit"), TEXT("Hit"), TEXT("Hit"), TEXT("Hit"), TEXT("Hit"),
                   TEXT("Or_Hit"), TEXT("Hit"), TEXT("Es_Hit"), TEXT("Da_Hit")});
    // The second death animation is at index 3, after the idle and the revive, not next to
    // "Die01".
    Fill(DieNames, {TEXT("Die01"), TEXT("Die_Idle"), TEXT("Die_Revive"), TEXT("Die02")});
    // The plain name comes first, then the _K, _L and _R variants; the sprint tables and the orb,
    // Fs and Da sets keep this order, so one index serves them all.
    Fill(RunningNames, {TEXT("Run"), TEXT("Run_K"), TEXT("Run_L"), TEXT("Run_R")});
    Fill(SprintNames, {TEXT("Sprint"), TEXT("Sprint_K"), TEXT("Sprint_L"), TEXT("Sprint_R")});
    Fill(ChargeName, TEXT("Charge"));
    Fill(OrbRunningNames, {TEXT("Orb_Run"), TEXT("Orb_Run_K"), TEXT("Orb_Run_L"), TEXT("Orb_Run_R")});
    Fill(OrbSprintNames,
         {TEXT("Orb_Sprint"), TEXT("Orb_Sprint_K"), TEXT("Orb_Sprint_L"), TEXT("Orb_Sprint_R")});
    Fill(OrbChargeName, TEXT("Orb_Charge"));
    // The Fs tables hold the "ES_" animations, the weapon listed as "Es_" elsewhere; Unreal names
    // compare without case, so the two spellings of the prefix are equivalent.
    Fill(FsRunningNames, {TEXT("ES_Run"), TEXT("ES_Run_K"), TEXT("ES_Run_L"), TEXT("ES_Run_R")});
    Fill(FsSprintNames, {TEXT("ES_Sprint"), TEXT("ES_Sprint_K"), TEXT("ES_Sprint_L"), TEXT("ES_Sprint_R")});
    Fill(FsChargeName, TEXT("ES_Charge"));
    Fill(DaRunningNames, {TEXT("Da_Run"), TEXT("Da_Run_K"), TEXT("Da_Run_L"), TEXT("Da_Run_R")});
    Fill(DaSprintNames, {TEXT("Da_Sprint"), TEXT("Da_Sprint_K"), TEXT("Da_Sprint_L"), TEXT("Da_Sprint_R")});
    Fill(DaChargeName, TEXT("Da_Charge"));
    // The sword has no animation of its own here and shares the blade's, which is why the first
    // two entries are equal.
    Fill(UnequipNames, {TEXT("Blade_Unequip"), TEXT("Blade_Unequip"), TEXT("Fist_Unequip"),
                        TEXT("Gun_Unequip"), TEXT("Leg_Unequip"), TEXT("Orb_Unequip"), TEXT("Stick_Unequip"),
                        TEXT("Es_Unequip"), TEXT("Dagger_Unequip")});
    // Four attacks for each weapon, one weapon after another. The leading 'y' is meaningful:
    // ZkIsWholeBodyName tests for it, so adding or dropping it changes how an attack is
    // classified, and within one weapon the attacks may differ, as "yBl_Ak02" and "Bl_Ak03" do.
    Fill(AttackNames,
         {TEXT("yBl_Ak01"), TEXT("yBl_Ak02"), TEXT("Bl_Ak03"),  TEXT("Bl_Ak04"),  TEXT("Sw_Ak01"),
          TEXT("ySw_Ak02"), TEXT("ySw_Ak03"), TEXT("Sw_Ak04"),  TEXT("Fi_Ak01"),  TEXT("Fi_Ak02"),
          TEXT("Fi_Ak03"),  TEXT("Fi_Ak04"),  TEXT("Gu_Ak01"),  TEXT("yGu_Ak02"), TEXT("yGu_Ak03"),
          TEXT("Gu_Ak04"),  TEXT("yLe_Ak01"), TEXT("yLe_Ak02"), TEXT("yLe_Ak03"), TEXT("yLe_Ak04"),
          TEXT("Or_Ak01"),  TEXT("Or_Ak02"),  TEXT("Or_Ak03"),  TEXT("Or_Ak04"),  TEXT("St_Ak01"),
          TEXT("St_Ak02"),  TEXT("ySt_Ak03"), TEXT("ySt_Ak04"), TEXT("yES_Ak01"), TEXT("yES_Ak02"),
          TEXT("yES_Ak03"), TEXT("yES_Ak04"), TEXT("yDa_Ak01"), TEXT("yDa_Ak02"), TEXT("yDa_Ak03"),
          TEXT("yDa_Ak04")});
    Fill(UnarmedAttackName, TEXT("Unarmed_Atk_001"));
    Fill(GunFireBoneNames, {TEXT("b.fire01"), TEXT("b.fire02"), TEXT("b.fire03")});
    // Not indexed by weapon like the tables of nine: the leg is entry 2 here but row 4 in
    // AttackNames.
    Fill(Attack2HitNames, {TEXT("Bl_2Hit"), TEXT("Sw_2Hit"), TEXT("yLe_2Hit")});
    // Five styles of three animations each. "Tiger_Rest_2" is flat index 10, so it becomes
    // ZazenNames[3][1]. TrueAuraNames below lists its styles in the same order, so a style's row
    // fits both.
    Fill(ZazenNames,
         {TEXT("Chinese_Rest_1"), TEXT("Chinese_Rest_2"), TEXT("Chinese_Rest_3"), TEXT("Dragon_Rest_1"),
          TEXT("Dragon_Rest_2"), TEXT("Dragon_Rest_3"), TEXT("Inferno_Rest_1"), TEXT("Inferno_Rest_2"),
          TEXT("Inferno_Rest_3"), TEXT("Tiger_Rest_1"), TEXT("Tiger_Rest_2"), TEXT("Tiger_Rest_3"),
          TEXT("Budda_Rest_1"), TEXT("Budda_Rest_2"), TEXT("Budda_Rest_3")});
    Fill(TrueAuraNames,
         {TEXT("Ch_Bust_1"), TEXT("Ch_Bust_2"), TEXT("Ch_Bust_3"), TEXT("Dr_Bust_1"), TEXT("Dr_Bust_2"),
          TEXT("Dr_Bust_3"), TEXT("In_Bust_1"), TEXT("In_Bust_2"), TEXT("In_Bust_3"), TEXT("Ti_Bust_1"),
          TEXT("Ti_Bust_2"), TEXT("Ti_Bust_3"), TEXT("Bu_Bust_1"), TEXT("Bu_Bust_2"), TEXT("Bu_Bust_3")});
    Fill(DazeName, TEXT("dizzy01"));
    // In ZkPoseIndexOf's prefix order and without a leading 'y', so each entry's aim column is its
    // index plus one: "Gu_Def" at 3 gives 4.
    Fill(DefendNames, {TEXT("Bl_Def"), TEXT("Sw_Def"), TEXT("Fi_Def"), TEXT("Gu_Def"), TEXT("Le_Def"),
                       TEXT("Or_Def"), TEXT("St_Def"), TEXT("Es_Def"), TEXT("Da_Def")});
    Fill(KnockBackName, TEXT("shock01"));
    Fill(KnockDownNames, {TEXT("down01"), TEXT("lie01"), TEXT("up01"), TEXT("liehit01")});
    // The position is the only link between an index and its emotion, so reordering the list would
    // change which animation an index plays.
    Fill(EmotionNames,
         {TEXT("wave"),     TEXT("salute"),      TEXT("kowtow"),   TEXT("regret"),   TEXT("beg"),
          TEXT("helpless"), TEXT("laugh"),       TEXT("defeat"),   TEXT("dizzy"),    TEXT("fall"),
          TEXT("hail"),     TEXT("seven_photo"), TEXT("dance_01"), TEXT("dance_02"), TEXT("dance_03"),
          TEXT("joyful"),   TEXT("angry"),       TEXT("grief"),    TEXT("abashed"),  TEXT("talk")});
    Fill(ShowNames,
         {TEXT("show_blade"), TEXT("show_sword"), TEXT("show_fist"), TEXT("show_gun"), TEXT("show_leg"),
          TEXT("show_orb"), TEXT("show_Stick"), TEXT("show_es"), TEXT("show_dagger")});
    Fill(TauntNames,
         {TEXT("taunt_blade"), TEXT("taunt_sword"), TEXT("taunt_fist"), TEXT("taunt_gun"), TEXT("taunt_leg"),
          TEXT("taunt_orb"), TEXT("taunt_Stick"), TEXT("taunt_es"), TEXT("taunt_dagger")});
    Fill(PickUpName, TEXT("pick_up"));
    Fill(ExceptionAnimNames, {TEXT("yLe_Sk11"), TEXT("yLe_Sk12")});
    Fill(DevilTransformNames, {TEXT("change_1"), TEXT("change_2")});
    // Set last, once every table is filled, so the flag never announces a half-filled set.
    NameInitialized = true;
}
