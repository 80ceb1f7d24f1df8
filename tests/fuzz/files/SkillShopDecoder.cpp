// The skill shops' two files as the UI data model reads them at
// construction, then unscrambled and looked up as the teaching windows do.
#include "DecoderFamily.h"
#include "UiDataInstall.h"

namespace SkillShopDecoderLocal
{
volatile unsigned GSink;

using ZkFuzz::InstallData;
using ZkFuzz::UiData;

const WORD Probes[] = {0, 1, 2, 7, 255, 1000, 0x6B2D, 0x39A7, 65535};

void DecodeTeachers(const uint8_t* Bytes, size_t Size)
{
    InstallData("npcteacher.dat", Bytes, Size);
    GSink = UiData().ReadSkillShop();
    UiData().XorTeacherData();
    UiData().XorTeacherData();
    for (WORD ID : Probes)
        if (const TIlvo_LearnWugon* Found = UiData().GetOneTeacher(ID))
            GSink = Found->Words[41];
}

void DecodeTrainers(const uint8_t* Bytes, size_t Size)
{
    InstallData("Trainer.dat", Bytes, Size);
    GSink = UiData().ReadPetSkillShop();
    UiData().XorPetTeacherData();
    for (WORD ID : Probes)
        if (const PTIlvo_LearnWugon* Found = UiData().GetOnePetTeacher(ID))
            GSink = Found->Words[11];
}

ZK_FUZZ_DECODER(files, "npcteacher.dat", DecodeTeachers)
ZK_FUZZ_DECODER(files, "Trainer.dat", DecodeTrainers)
} // namespace SkillShopDecoderLocal
