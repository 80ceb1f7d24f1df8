// The content a player's body is built of, as lines of the content
// catalogue: the bone-only skeleton "BodyBone" of "motionm" (male) and
// "motiong" (female) with the bones and sequences the player code uses, the
// default body parts with every material variant the sample looks rewrite
// their names to, and the meshes of the sample items (SampleItems.h). The
// sample installation and the tests' scratch installations both carry it;
// the bone and sequence lists are the one place to add to.
#pragma once

#include "SamplePlayerFightContent.h"

#include <string>
#include <vector>

namespace ZkSamplePlayerContent
{
// A bone of the skeleton: its name and its offset from the pawn's origin.
struct FBone
{
    const char* Name;
    float X, Y, Z;
};

inline const std::vector<FBone>& BodyBones()
{
    static const std::vector<FBone> Bones = {
        {"Bip01", 0, 0, 0},
        {"Bip01 Pelvis", 0, 0, 2},
        {"Bip01 Spine", 0, 0, 8},
        {"Bip01 Spine1", 0, 0, 16},
        {"Bip01 Neck", 0, 0, 28},
        {"Bip01 Head", 0, 0, 32},
        {"Bip01 HeadNub", 0, 0, 40},
        {"Bip01 R Clavicle", 0, -4, 27},
        {"Bip01 L Clavicle", 0, 4, 27},
        {"Bip01 R ForeArm", 0, -14, 18},
        {"Bip01 L ForeArm", 0, 14, 18},
        {"Bip01 R Hand", 0, -16, 8},
        {"Bip01 L Hand", 0, 16, 8},
        {"wr01", 2, -16, 7},
        {"wl01", 2, 16, 7},
        {"Bip01RCalf", 0, -5, -20},
        {"Bip01LCalf", 0, 5, -20},
        {"Bip01RFoot", 0, -5, -36},
        {"Bip01LFoot", 0, 5, -36},
        {"Bip01 R Foot", 0, -5, -36},
        {"Bip01 L Foot", 0, 5, -36},
        {"Bip01 R Toe0Nub", 6, -5, -39},
        {"Bip01 L Toe0Nub", 6, 5, -39},
    };
    return Bones;
}

// The sequences of the skeleton: every animation the player's tables name,
// the seats, and what the rider plays on a mount.
inline const std::vector<std::string>& BodySequences()
{
    static const std::vector<std::string> Names = []
    {
        std::vector<std::string> N;
        const char* const Weapons[] = {"Unarmed", "Blade", "Sword", "Fist", "Gun",
                                       "Leg",     "Orb",   "Stick", "Es",   "Dagger"};
        for (const char* W : Weapons)
            for (const char* Suffix : {"_Idle", "_Leisure", "_Idle_001"})
                N.push_back(std::string(W) + Suffix);
        for (const char* W : {"Blade", "Fist", "Gun", "Leg", "Orb", "Stick", "Es", "Dagger"})
            N.push_back(std::string(W) + "_Unequip");
        for (const char* Prefix : {"", "Orb_", "ES_", "Da_"})
        {
            for (const char* Move : {"Run", "Sprint"})
                for (const char* Side : {"", "_K", "_L", "_R"})
                    N.push_back(std::string(Prefix) + Move + Side);
            N.push_back(std::string(Prefix) + "Charge");
        }
        for (const char* School : {"Chinese", "Dragon", "Inferno", "Tiger", "Budda"})
            for (const char* Step : {"_Rest_1", "_Rest_2", "_Rest_3"})
                N.push_back(std::string(School) + Step);
        for (const char* Other :
             {"Hit",     "Or_Hit",  "Es_Hit", "Da_Hit",   "Die01",    "Die_Idle", "Die_Revive", "Die02",
              "dizzy01", "shock01", "down01", "lie01",    "up01",     "liehit01", "pick_up",    "a029",
              "a039",    "a041",    "fr001",  "change_1", "change_2", "wave",     "c001"})
            N.push_back(Other);
        for (const char* W : {"Bl", "Sw", "Fi", "Gu", "Le", "Or", "St", "Es", "Da"})
            N.push_back(std::string(W) + "_Def");
        // The seats, flying and the emotions.
        for (const char* Other :
             {"a011",   "a013",   "a035",   "a037",        "a017",     "a021",     "fly01",
              "salute", "kowtow", "regret", "beg",         "helpless", "laugh",    "defeat",
              "dizzy",  "fall",   "hail",   "seven_photo", "dance_01", "dance_02", "dance_03",
              "joyful", "angry",  "grief",  "abashed",     "talk"})
            N.push_back(Other);
        for (const char* W : {"blade", "sword", "fist", "gun", "leg", "orb", "Stick", "es", "dagger"})
            for (const char* Kind : {"show_", "taunt_"})
                N.push_back(std::string(Kind) + W);
        return N;
    }();
    return Names;
}

// "Package.Name" lists of a key, comma-separated.
inline std::string List(const std::vector<std::string>& Items)
{
    std::string Out;
    for (const std::string& Item : Items)
        Out += (Out.empty() ? "" : ",") + Item;
    return Out;
}

inline std::string Skeleton(const char* Package)
{
    std::vector<std::string> Bones, Anims;
    for (const FBone& B : BodyBones())
        Bones.push_back(std::string(B.Name) + ":" + std::to_string(B.X) + ":" + std::to_string(B.Y) + ":" +
                        std::to_string(B.Z));
    for (const std::string& A : BodySequences())
        Anims.push_back(A + ":30:30");
    for (const std::string& A : ZkSamplePlayerFightContent::Sequences())
        Anims.push_back(A + ":30:30");
    return std::string("SkeletalMesh ") + Package + ".BodyBone \"Bones=" + List(Bones) +
           "\" \"Anims=" + List(Anims) + "\" \"Notifies=" + ZkSamplePlayerFightContent::Notifies() +
           "\" \"Tracks=" + ZkSamplePlayerFightContent::Tracks() + "\"\n";
}

// A part mesh listing its materials (of its own package) and the materials
// with the names the looks rewrite them to.
inline std::string Part(const std::string& Package, const std::string& Mesh,
                        const std::vector<std::string>& Listed, const std::vector<std::string>& Variants)
{
    std::vector<std::string> Paths;
    for (const std::string& M : Listed)
        Paths.push_back(Package + "." + M);
    std::string Text = "SkeletalMesh " + Package + "." + Mesh + " Materials=" + List(Paths) + "\n";
    for (const std::string& V : Variants)
        Text += "Material " + Package + "." + V + "\n";
    return Text;
}

// The skin of a body place ('u' upper, 'd' lower, 'f' face) in the sample
// skin colours, with no tattoo ('a').
inline std::vector<std::string> Skins(char Place)
{
    std::vector<std::string> Out;
    for (char Colour : {'1', '2', '3'})
        Out.push_back(std::string("sk00") + Place + "s" + Colour + "a_k");
    return Out;
}

inline std::vector<std::string> Join(std::vector<std::string> A, const std::vector<std::string>& B)
{
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

// One gender's default body: garments, gloves, shoes, three faces, three
// hair styles in every hair colour, and the traits.
inline std::string Body(const std::string& Up, const std::string& Down, const std::string& Head)
{
    std::string Text;
    Text += Part(Up, "cu000_k", {"cu000x1_k", "sk00us1a_k"}, Join({"cu000x1_k"}, Skins('u')));
    Text += Part(Up, "cu001_k", {"cu001x1_k", "sk00us1a_k"}, {"cu001x1_k", "cu001xb_k"});
    Text += Part(Up, "gl000_k", {"gl000x1_k", "sk00us1a_k"}, {"gl000x1_k"});
    Text += Part(Down, "cd000_k", {"cd000x1_k", "sk00ds1a_k", "un00du1_k"},
                 Join({"cd000x1_k", "un00du1_k", "un00du2_k", "un00du3_k"}, Skins('d')));
    Text += Part(Down, "ss000_k", {"ss000x1_k", "sk00ds1a_k"}, {"ss000x1_k"});
    std::vector<std::string> Eyes;
    for (char Colour : {'1', '2', '3'})
        for (char State : {'o', 'c'})
            Eyes.push_back(std::string("ey00fe") + Colour + State + "_k");
    for (int i = 1; i <= 3; i++)
    {
        const std::string N = "00" + std::to_string(i);
        Text += Part(Head, "fa" + N + "_k", {"sk00fs1a_k", "ey00fe1o_k"},
                     i == 1 ? Join(Eyes, Skins('f')) : std::vector<std::string>{});
        std::vector<std::string> Hair;
        for (char Colour : std::string("123456789ab"))
            Hair.push_back("ha" + N + "h" + Colour + "_k");
        Text += Part(Head, "ha" + N + "_k", {"ha" + N + "h1_k"}, Hair);
        Text += Part(Head, "tr" + N + "_k", {"tr" + N + "x1_k"}, {"tr" + N + "x1_k", "tr" + N + "x2_k"});
    }
    return Text;
}

// The catalogue lines of the players' bodies and the sample items' meshes.
inline std::string CatalogueText()
{
    std::string Text = "\n; The players' skeletons and bodies.\n";
    Text += Skeleton("motionm");
    Text += Skeleton("motiong");
    Text += Body("boupm_k", "bodwm_k", "headm_k");
    Text += Body("boupg_k", "bodwg_k", "headg_k");
    Text += "\n; The sample items' meshes.\n";
    Text += "SkeletalMesh weapon_k.sw001_k Materials=weapon_k.sw001x1_k \"Bones=b.Weapon02:0:0:10,"
            "b.Weapon03:0:0:40\"\n"
            "Material weapon_k.sw001x1_k\nMaterial weapon_k.sw001xa_k\n";
    Text += "SkeletalMesh mount_k.mo001_k Figure=Animal Materials=mount_k.mo001x1_k "
            "\"Bones=Bip01:0:0:0,mountpoint:0:0:30,"
            "mountpoint2:-20:0:30\" Anims=idle01:30:30,idle02:30:30,change:30:30,return:30:30,run01:30:30,"
            "run02:30:30,walk01:30:30,walk02:30:30\n"
            "Material mount_k.mo001x1_k\nMaterial mount_k.mo001xa_k\n";
    return Text;
}
} // namespace ZkSamplePlayerContent
