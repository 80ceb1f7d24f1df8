// The pure parts of the hardware checks: the card comparison and the chip
// classification.
#include "HardwareDetection.h"

#include <gtest/gtest.h>

TEST(HardwareChecksTest, CardChangeComparesTheCurrentDescriptionsLength)
{
    struct FCase
    {
        const TCHAR* Recorded;
        const TCHAR* Description;
        bool bChanged;
    };
    const FCase Cases[] = {
        {TEXT("RADEON 9600"), TEXT("RADEON 9600"), false},
        {TEXT("RADEON 9600 SE"), TEXT("RADEON 9600"), false}, // a longer recorded text still matches
        {TEXT("RADEON"), TEXT("RADEON 9600"), true},          // a shorter one does not
        {TEXT(""), TEXT("RADEON 9600"), true},
        {TEXT("radeon 9600"), TEXT("RADEON 9600"), true}, // case counts
        {TEXT("anything"), TEXT(""), false},              // an empty description is never a change
    };
    for (const FCase& C : Cases)
        EXPECT_EQ(IsGraphicsCardChanged(C.Recorded, C.Description), C.bChanged)
            << appToUtf8(C.Recorded) << " / " << appToUtf8(C.Description);
}

TEST(HardwareChecksTest, WeakChipsByDescription)
{
    struct FCase
    {
        const char* Description;
        BYTE bWeak, bSiS;
    };
    const FCase Cases[] = {
        {"Intel(R) 82852/82855 GM/GME Graphics Controller", 1, 0},
        {"Intel(R) 82852/82855 GM/GME Graphics Controller ", 0, 0}, // exactly that text only
        {"S3 VIA/S3G UniChrome", 1, 0},
        {"SiS 661FX", 1, 1},
        {"Mirage SiS Graphics", 1, 1},
        {"sis 661", 0, 0}, // case-sensitive
        {"NVIDIA GeForce4 MX 440", 0, 0},
        {"", 0, 0},
    };
    for (const FCase& C : Cases)
    {
        FGraphicsChipFlags Flags = ClassifyGraphicsChip(C.Description);
        EXPECT_EQ(Flags.bWeakChip, C.bWeak) << C.Description;
        EXPECT_EQ(Flags.bSiSChip, C.bSiS) << C.Description;
    }
}
