// Files: archives for reading and writing, and the file manager. Every path
// the game uses goes through one mapping: backslashes and doubled slashes
// become single slashes, and each component is matched without regard to case
// against what exists, so "..\Data\NPC_NAME_Clinet.DAT" finds
// ../Data/npc_name_clinet.dat.
#pragma once

#include "FString.h"

#include <cstdio>
#include <string>

class UObject;
class FName;

// A stream of bytes: a file, or an object-graph walk (see UObject::Serialize).
class CORE_API FArchive
{
public:
    virtual ~FArchive() = default;
    virtual void Serialize(void* /*V*/, INT /*Length*/) {}
    virtual FArchive& operator<<(UObject*& /*Obj*/) { return *this; }
    virtual FArchive& operator<<(FName& /*N*/) { return *this; }
    virtual INT Tell() { return INDEX_NONE; }
    virtual INT TotalSize() { return INDEX_NONE; }
    virtual void Seek(INT /*Pos*/) {}
    virtual bool AtEnd() { return Tell() >= TotalSize(); }
    virtual bool Close() { return !ArIsError; }
    virtual void Flush() {}

    bool IsLoading() const { return ArIsLoading; }
    bool IsSaving() const { return ArIsSaving; }
    bool IsError() const { return ArIsError; }

    friend FArchive& operator<<(FArchive& Ar, BYTE& V) { return Ar.Bytes(&V, 1); }
    friend FArchive& operator<<(FArchive& Ar, SBYTE& V) { return Ar.Bytes(&V, 1); }
    friend FArchive& operator<<(FArchive& Ar, WORD& V) { return Ar.Bytes(&V, 2); }
    friend FArchive& operator<<(FArchive& Ar, SWORD& V) { return Ar.Bytes(&V, 2); }
    friend FArchive& operator<<(FArchive& Ar, DWORD& V) { return Ar.Bytes(&V, 4); }
    friend FArchive& operator<<(FArchive& Ar, INT& V) { return Ar.Bytes(&V, 4); }
    friend FArchive& operator<<(FArchive& Ar, FLOAT& V) { return Ar.Bytes(&V, 4); }

protected:
    FArchive& Bytes(void* V, INT Len)
    {
        Serialize(V, Len);
        return *this;
    }
    bool ArIsLoading = false;
    bool ArIsSaving = false;
    bool ArIsError = false;
};

enum EFileRead
{
    FILEREAD_NoFail = 0x01, // a file that cannot be opened is a fatal error
};

enum EFileWrite
{
    FILEWRITE_NoFail = 0x01,
    FILEWRITE_NoReplaceExisting = 0x02,
    FILEWRITE_EvenIfReadOnly = 0x04,
    FILEWRITE_Unbuffered = 0x08,
    FILEWRITE_Append = 0x10,
    FILEWRITE_AllowRead = 0x20,
};

class CORE_API FFileManager
{
public:
    virtual ~FFileManager() = default;
    // Null when the file cannot be opened.
    virtual FArchive* CreateFileReader(const TCHAR* Filename, DWORD ReadFlags = 0);
    virtual FArchive* CreateFileWriter(const TCHAR* Filename, DWORD WriteFlags = 0);
    // Bytes, or -1 when the file is missing.
    virtual INT FileSize(const TCHAR* Filename);
    virtual UBOOL Delete(const TCHAR* Filename, UBOOL RequireExists = 0, UBOOL EvenReadOnly = 0);
    virtual UBOOL Copy(const TCHAR* Dest, const TCHAR* Src);
    virtual UBOOL Move(const TCHAR* Dest, const TCHAR* Src);
    virtual UBOOL MakeDirectory(const TCHAR* Path, UBOOL Tree = 0);
    virtual UBOOL DeleteDirectory(const TCHAR* Path, UBOOL RequireExists = 0, UBOOL Tree = 0);
    // Names (without folder) of the files or folders matching a wildcard path
    // ("..\Data\*.dat").
    virtual TArray<FString> FindFiles(const TCHAR* Wildcard, UBOOL Files, UBOOL Directories);
    virtual UBOOL SetDefaultDirectory(const TCHAR* Filename);
    virtual FString GetDefaultDirectory();
    // The launcher's zlib slots (compress and uncompress a buffer); 0 on success
    // as zlib reports it.
    virtual INT Compress(BYTE* Dest, DWORD& DestLen, const BYTE* Src, DWORD SrcLen);
    virtual INT Uncompress(BYTE* Dest, DWORD& DestLen, const BYTE* Src, DWORD SrcLen);
};

extern CORE_API FFileManager* GFileManager;
CORE_API FFileManager* appFileManager(); // the default one

// The one path mapping: a game path (8-bit, either slash) to the path to open
// here. Components that exist are matched ignoring case; the rest are kept.
CORE_API std::string appMapPath(const ANSICHAR* Path);
CORE_API std::string appMapPath(const TCHAR* Path);
// The C run time's fopen through the mapping ("rb", "rt", "r+t", "wt", ...;
// 't' is dropped, as text and binary are one here).
CORE_API FILE* appFopen(const ANSICHAR* Path, const ANSICHAR* Mode);
CORE_API FILE* appFopen(const TCHAR* Path, const ANSICHAR* Mode);
// The base name of a path: the part after the last backslash and after the
// last slash, cut at the first '.' ("Maps\\Town01.unr" gives "Town01").
CORE_API FString appFileName(const TCHAR* Path);
// Reads or writes a whole file.
CORE_API UBOOL appLoadFileToArray(TArray<BYTE>& Result, const TCHAR* Filename);
CORE_API UBOOL appLoadFileToString(FString& Result, const TCHAR* Filename);
CORE_API UBOOL appSaveArrayToFile(const TArray<BYTE>& Array, const TCHAR* Filename);
CORE_API UBOOL appSaveStringToFile(const FString& String, const TCHAR* Filename);
