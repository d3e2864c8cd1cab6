// Globals that the engine reads from the game's side of the executable, and the engine's own log categories.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogMacros.h"

// The game's name; the primary game module defines it with the built-in name.
extern TCHAR GGameName[64];

// False when the executable serves the one game named in GGameName.
extern bool GIsGameAgnosticExecutable;

// The engine's folder relative to the game's binaries folder, or null when the build gave none.
extern const TCHAR* GEngineDirFromBinaries;

// Set while the engine serializes object data or collects garbage; object look-ups are refused then.
extern CORE_API bool GIsSavingPackage;
extern CORE_API bool GIsGarbageCollecting;

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogCasts, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
