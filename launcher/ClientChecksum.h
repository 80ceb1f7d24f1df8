// The checksum of three client files that the engine's connection code
// reports to the server: CRC-16/MCRF4XX over the files one after the other,
// stored in GMD5 bytes 1 (low) and 2 (high).
#pragma once

#include "Core.h"

constexpr WORD CRC16_MCRF4XX_INIT = 0xFFFF;

// Continues a CRC-16/MCRF4XX (reflected polynomial 0x8408, no final xor).
WORD appCrc16Mcrf4xx(WORD Crc, const BYTE* Data, INT Count);

// The three file names, assembled from their stored pieces.
struct FChecksumFiles
{
    FString Names[3];
};
FChecksumFiles PrepareChecksumFileNames();

// The running CRC over the files, as the file manager reads them.
WORD ComputeClientFileChecksum(const FChecksumFiles& Files);
void StoreClientChecksum(WORD Crc);
