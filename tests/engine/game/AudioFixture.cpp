#include "AudioFixture.h"

#include <algorithm>
#include <filesystem>

namespace AudioTest
{
namespace
{
void PutLE(std::string& To, unsigned long long V, int Bytes)
{
    for (int i = 0; i < Bytes; i++)
        To.push_back(static_cast<char>((V >> (8 * i)) & 0xFF));
}

// An Ogg page of one short packet (the checksum is left 0: nothing checks it).
std::string Page(unsigned char Type, unsigned long long Granule, const std::string& Packet)
{
    std::string P = "OggS";
    P.push_back('\0');
    P.push_back(static_cast<char>(Type));
    PutLE(P, Granule, 8);
    PutLE(P, 1, 4);
    PutLE(P, 0, 4);
    PutLE(P, 0, 4);
    P.push_back('\1');
    P.push_back(static_cast<char>(Packet.size()));
    return P + Packet;
}
} // namespace

std::string OggBytes(double Seconds)
{
    std::string Id = "\1vorbis";
    PutLE(Id, 0, 4);
    Id.push_back('\1');
    PutLE(Id, 22050, 4);
    for (int i = 0; i < 3; i++)
        PutLE(Id, 0, 4); // bit rates
    Id += "\xB8\1";
    return Page(2, 0, Id) + Page(4, static_cast<unsigned long long>(Seconds * 22050), std::string(1, '\0'));
}

void WriteSoundFile(const char* Folder, const std::string& Name, double Seconds)
{
    ZkTest::WriteFile(ZkTest::InstallRoot() + "/" + Folder + "/" + Name + ".ogg", OggBytes(Seconds));
}

void RemoveSoundFile(const char* Folder, const std::string& Name)
{
    std::filesystem::remove(ZkTest::InstallRoot() + "/" + Folder + "/" + Name + ".ogg");
}
} // namespace AudioTest

void AudioFixture::SetUp()
{
    WorldFixture::SetUp();
    Mgr = new FZkGameMgr();
    GZkGameMgr = Mgr;
    Client = ConstructObject<UClient>();
    Engine->Client = Client;
    Viewport = ConstructObject<UViewport>(UViewport::StaticClass(), Client);
    Client->Viewports.AddItem(Viewport);
    Controller = Spawn<APlayerController>();
    Viewport->Actor = Controller;
    Audio = ConstructObject<UAudioSubsystem>();
    Audio->Init();
    Audio->MusicVolume = 0.8f;
    Audio->SoundVolume = 0.1f;
    Audio->SetViewport(Viewport);
    Engine->Audio = Audio;
    Mgr->m_SceneAttr = &Scene;
    Mgr->m_SceneNo = 7;
}

void AudioFixture::TearDown()
{
    Mgr->m_SceneAttr = nullptr;
    delete Mgr;
    GZkGameMgr = nullptr;
    Engine->Audio = nullptr;
    Audio->ConditionalDestroy();
    Engine->Client = nullptr;
    WorldFixture::TearDown();
}

void AudioFixture::SetScene(const char* const (&Songs)[5], const char* Environ, BYTE FightMusic)
{
    Scene = SceneAttrRecord{};
    // Fields of 12 bytes hold names of up to 11 (the record pads with zeros).
    for (int i = 0; i < 5; i++)
        std::memcpy(Scene.MapMusic[i], Songs[i],
                    std::min(std::strlen(Songs[i]), sizeof(Scene.MapMusic[i]) - 1));
    std::memcpy(Scene.EnvMusic, Environ, std::min(std::strlen(Environ), sizeof(Scene.EnvMusic) - 1));
    Scene.FightMusic = FightMusic;
}

void AudioFixture::Run(FLOAT Seconds)
{
    for (FLOAT T = 0.f; T < Seconds - 1e-4f; T += 0.1f)
        Audio->Update(0.1f);
}

FString AudioFixture::SongPath(const std::string& Song)
{
    return FString(TEXT("../Music\\")) + FString(appFromUtf8(Song.c_str()).c_str()) + TEXT(".ogg");
}

INT AudioFixture::PlayingSong(const std::string& Song) const
{
    INT Count = 0;
    for (FSoundSource* S : Audio->Sources)
        Count += S->bPlaying && S->Sound && S->Sound->FileName == SongPath(Song);
    return Count;
}

FString AudioFixture::LastPlayedFile() const
{
    return Audio->Played.Num() && Audio->Played.Last().Sound ? Audio->Played.Last().Sound->FileName
                                                             : FString();
}
