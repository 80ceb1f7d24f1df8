/*
 * Reads the two fields that need more than a plain copy, names and counted colour lists, leaving
 * success or failure in the reader's shared state.
 */
#include "world/scene/LightFileReader.h"

#include "world/FileBytesLeft.h"
#include "world/scene/SceneLightData.h"

unsigned long long FLightFileReader::Remaining(FILE* File)
{
    return File ? FileBytesLeft(File) : 0;
}

bool FLightFileReader::Name(FString& Out)
{
    // The extra zero byte ends the text even when the name fills its whole field.
    char Raw[LIGHT_NAME_BYTES + 1] = {};
    if (!Bytes(Raw, LIGHT_NAME_BYTES))
        return false;
    Out = FString(appFromAnsi(Raw).c_str());
    return true;
}

bool FLightFileReader::Colours(TArray<FColor>& Out)
{
    DWORD Count = 0;
    // Checking the count first keeps a damaged one from causing a huge allocation; Out is then
    // still unchanged.
    if (!Get(Count) || !Fits(Count, sizeof(FColor)))
        return false;
    Out.Empty();
    Out.Add(INT(Count));
    return Bytes(Out.GetData(), Count * sizeof(FColor));
}
