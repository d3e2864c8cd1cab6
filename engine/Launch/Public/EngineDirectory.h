// Finding the engine's folder from the executable's folder at start-up.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"

#include <filesystem>

struct FEngineDirectoryChoice
{
	// The engine's folder relative to the executable's folder.
	FString Directory;
	// True when no candidate held a "Binaries" folder and the default was taken.
	bool bDefaulted = false;
};

// The engine folder beside a game's binaries, relative to the executable's folder.
inline constexpr const TCHAR* DefaultEngineDirectory = TEXT("../../../Engine/");

// Chooses, relative to ExecutableDir, the first folder that holds a "Binaries" folder: the default
// DefaultEngineDirectory, then EngineDirFromBinaries when it is not null (the program passes
// GEngineDirFromBinaries). When neither does, logs the warning
// "Failed to determine engine directory: Defaulting to <default>" and returns the default.
FEngineDirectoryChoice ChooseEngineDirectory(const std::filesystem::path& ExecutableDir,
                                             const TCHAR* EngineDirFromBinaries);

// The folder of the running executable, from the system when it can tell, otherwise from Argv0.
std::filesystem::path GetExecutableDirectory(const char* Argv0);
