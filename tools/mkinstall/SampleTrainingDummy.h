// The training dummy of the sample installation: the monster's mesh with
// the sequences of a fight, two plain attacks whose hit notifies land their
// hits (the second in two frames), the hit reaction and both deaths.
#pragma once

#include <string>

namespace ZkSampleTrainingDummy
{
// The content catalogue's lines of the dummy's mesh and skins.
inline std::string CatalogueText()
{
    const std::string Hit = ":Engine.ZkAnimNotify_HitEffectSound:bHitFlag";
    return "\n; The training dummy (the sample monster) and its fight.\n"
           "SkeletalMesh NpcMon.mon001 Figure=Person Materials=NpcMon.mon_bda \"Bones=Bip01 "
           "Spine1:0:0:40,wr01:12:0:30\" "
           "Anims=idle01:30:30,ready01:30:30,walk01:30:30,run01:30:30,atk01:30:30,atk02:30:30,Hit01:15:30,"
           "die01:30:30,die02:45:30 \"Notifies=atk01:0.6" +
           Hit + ":HitCount=1:bLastHit,atk02:0.4" + Hit + ":HitCount=2,atk02:0.7" + Hit +
           ":HitCount=2:bLastHit\"\n"
           "Texture NpcMon.mon_bda\nTexture NpcMon.mon_bdb\n";
}
} // namespace ZkSampleTrainingDummy
