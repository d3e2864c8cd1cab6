// Settling the game's name at start-up. An executable built for one game keeps its built-in name and
// accepts only that game's project file; a game-agnostic one takes the name from the project file.
// Once settled, the program logs UE_LOG(LogInit, Log, TEXT("Running engine for game: %s"), GGameName).
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"

// Elements of the game-name buffer, its terminator included.
constexpr int32 GameNameBufferSize = 64;

// Copies at most GameNameBufferSize - 1 characters of Source into the buffer and zeroes the rest, so the
// last element is always zero.
void CopyGameName(TCHAR (&GameName)[GameNameBufferSize], const TCHAR* Source);

// The project's name in a project file path: its base name without the extension ("a/b/Game.uproject"
// gives "Game"); both '/' and '\' separate folders.
FString GetProjectNameFromPath(const FString& ProjectFilePath);

enum class EGameNameSettling
{
	Settled,
	// The executable serves one game and the project file names another; the program reports it as bad
	// input (exit status 2).
	ProjectMismatch,
	// The settled name is empty or "None"; the program stops as on a fatal error.
	InvalidName
};

struct FGameNameResult
{
	EGameNameSettling Result = EGameNameSettling::Settled;
	// The message to stop with, empty when settled.
	FString Error;

	bool IsSettled() const { return Result == EGameNameSettling::Settled; }
};

// Settles GameName (the program passes GGameName and GIsGameAgnosticExecutable). ProjectFilePath is the
// project file from the command line, null or empty when none was given.
FGameNameResult SettleGameName(TCHAR (&GameName)[GameNameBufferSize], bool bIsGameAgnosticExecutable,
                               const TCHAR* ProjectFilePath);
