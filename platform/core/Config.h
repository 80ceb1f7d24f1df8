// The configuration cache: ini files with the Windows profile rules. Sections
// and keys ignore case, the first match wins, values are text. A file is
// named as the game names it: null or "Main" is the main ini (GIni), "User"
// and "User.ini" the user ini, "UserSetting" its own file, and paths such as
// "..//DATA//VersionInfo.ini" go through the path mapping. A name without an
// extension gets ".ini".
#pragma once

#include "FString.h"
#include "TMap.h"

class CORE_API FConfigCacheIni
{
public:
    FConfigCacheIni();
    FConfigCacheIni(const FConfigCacheIni&) = delete;
    FConfigCacheIni& operator=(const FConfigCacheIni&) = delete;
    virtual ~FConfigCacheIni();

    // Typed getters: true when the key was found (Value is left alone if not).
    virtual UBOOL GetBool(const TCHAR* Section, const TCHAR* Key, UBOOL& Value,
                          const TCHAR* Filename = nullptr);
    virtual UBOOL GetInt(const TCHAR* Section, const TCHAR* Key, INT& Value, const TCHAR* Filename = nullptr);
    virtual UBOOL GetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT& Value,
                           const TCHAR* Filename = nullptr);
    virtual UBOOL GetString(const TCHAR* Section, const TCHAR* Key, FString& Value,
                            const TCHAR* Filename = nullptr);
    virtual UBOOL GetString(const TCHAR* Section, const TCHAR* Key, TCHAR* Value, INT Size,
                            const TCHAR* Filename = nullptr);
    // Every "Key=Value" line of a section, in file order.
    virtual UBOOL GetSection(const TCHAR* Section, TArray<FString>& Lines, const TCHAR* Filename = nullptr);
    // The names of the file's sections, in file order (none for a missing or
    // unreadable file).
    virtual void GetSectionNames(TArray<FString>& Out, const TCHAR* Filename = nullptr);

    // Setters change the cache and mark the file dirty.
    virtual void SetBool(const TCHAR* Section, const TCHAR* Key, UBOOL Value,
                         const TCHAR* Filename = nullptr);
    virtual void SetInt(const TCHAR* Section, const TCHAR* Key, INT Value, const TCHAR* Filename = nullptr);
    virtual void SetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT Value,
                          const TCHAR* Filename = nullptr);
    virtual void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value,
                           const TCHAR* Filename = nullptr);
    virtual void EmptySection(const TCHAR* Section, const TCHAR* Filename = nullptr);

    // Writes changed files back (all with null Filename), keeping their other
    // lines and their order; with Read, forgets the cached copies afterwards.
    virtual void Flush(UBOOL Read, const TCHAR* Filename = nullptr);
    // Nothing of this file is ever written back.
    virtual void Detach(const TCHAR* Filename);
    // Forgets the cached copy (changes are lost).
    virtual void UnloadFile(const TCHAR* Filename);
    // The path of the file a name stands for (after the naming rules).
    virtual FString ResolveName(const TCHAR* Filename);

    static FConfigCacheIni* Factory() { return new FConfigCacheIni(); }

private:
    struct FIniFile;
    FIniFile* Find(const TCHAR* Filename, bool CreateIfMissing);
    void Forget(FIniFile* File);
    // The loaded files by their path (they own them), and the names already
    // resolved to one of them, so that a lookup maps a path only once.
    TMap<FString, FIniFile*> Files;
    TMap<FString, FIniFile*> Names;
};

extern CORE_API FConfigCacheIni* GConfig;
