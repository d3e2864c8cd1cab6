// The program: the engine's start-up with the game module linked in, a character's movement, shut-down.
// Movement rows go to standard output as CSV; log lines and errors go to standard error.

#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "EngineDirectory.h"
#include "GameNameSettling.h"
#include "LaunchOptions.h"
#include "Modules/ModuleManager.h"
#include "MovementCsv.h"
#include "MovementRun.h"
#include "MovementTrace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

// The executable's linker fix-up list.
extern void InitializeLinkerFixups();

namespace
{
constexpr int BadInputExitCode = 2;
// Start-up failed, the output could not be written, or an update gave a velocity that is not finite.
constexpr int RunFailedExitCode = 1;

// Prints the program's message on standard error and returns the exit code it ends with.
int Report(const FString& Message, int ExitCode)
{
	std::fprintf(stderr, "tessavarin: %s\n", Message.ToUtf8().c_str());
	return ExitCode;
}

int ReportBadInput(const FString& Message)
{
	return Report(Message, BadInputExitCode);
}

// Reports a failed write to standard output, with the reason that the failed write left in errno.
int ReportWriteError()
{
	const int WriteError = errno;
	return Report(TEXT("cannot write to standard output: ") +
	                  FString(WriteError ? std::strerror(WriteError) : "the write failed"),
	              RunFailedExitCode);
}
} // namespace

int main(int ArgC, char** ArgV)
{
	InitializeLinkerFixups();

	const FLaunchOptionsResult Parsed = ParseLaunchOptions(ArgC, ArgV);
	if (!Parsed.bOk)
	{
		return ReportBadInput(Parsed.Error);
	}
	const FLaunchOptions& Options = Parsed.Options;
	if (Options.bShowHelp)
	{
		errno = 0;
		if (std::fputs(GetLaunchUsage(), stdout) < 0 || std::fflush(stdout) != 0)
		{
			return ReportWriteError();
		}
		return 0;
	}

	// Every input is read before anything runs, so that a bad one leaves standard output empty.
	std::vector<FMovementPart> Parts;
	if (!Options.TraceFile.empty())
	{
		// A trace gives every step's time itself.
		if (Options.bStepsGiven || Options.bDeltaSecondsGiven)
		{
			return ReportBadInput(FString(Options.bStepsGiven ? TEXT("--steps") : TEXT("--dt")) +
								  TEXT(" applies to the built-in scenario only, not to --trace"));
		}
		const FMovementTraceResult Trace = LoadMovementTrace(Options.TraceFile);
		if (!Trace.bOk)
		{
			return ReportBadInput(Trace.Error);
		}
		Parts.push_back(MakeTracePart(Trace.Trace, Options.TraceFile));
	}
	else
	{
		Parts = MakeBuiltInScenario(Options.Steps, Options.DeltaSeconds);
	}

	// 1. The game name.
	const FGameNameResult GameName =
		SettleGameName(GGameName, GIsGameAgnosticExecutable, Options.ProjectFile.IsEmpty() ? nullptr : *Options.ProjectFile);
	if (GameName.Result == EGameNameSettling::ProjectMismatch)
	{
		return ReportBadInput(GameName.Error);
	}
	if (GameName.Result == EGameNameSettling::InvalidName)
	{
		UE_LOG(LogInit, Fatal, TEXT("%s"), *GameName.Error);
	}
	UE_LOG(LogInit, Log, TEXT("Running engine for game: %s"), GGameName);

	// 2. The engine's folder, relative to the executable's.
	const FEngineDirectoryChoice EngineDir = ChooseEngineDirectory(GetExecutableDirectory(ArgV[0]), GEngineDirFromBinaries);
	UE_LOG(LogInit, Log, TEXT("Engine directory: %s"), *EngineDir.Directory);

	// 3. Compiled-in classes, then the game module.
	ProcessNewlyLoadedUObjects();
	const FName GameModuleName(GGameName, FNAME_Add);
	if (FModuleManager::Get().LoadModule(GameModuleName) == nullptr)
	{
		UE_LOG(LogInit, Error, TEXT("The game module '%s' could not be found. Please ensure that this module exists and that it is compiled."),
			   GGameName);
		return RunFailedExitCode;
	}
	UClass* const CharacterClass = FindGameCharacterClass(GGameName);
	if (CharacterClass == nullptr)
	{
		UE_LOG(LogInit, Error, TEXT("No character class in /Script/%s"), GGameName);
		return RunFailedExitCode;
	}
	UE_LOG(LogInit, Log, TEXT("Character class: %s"), *CharacterClass->GetFullName());

	// 4. The movement, each row written as it is computed.
	errno = 0;
	FMovementCsvWriter Csv(std::cout);
	if (!Csv.WriteHeader())
	{
		return ReportWriteError();
	}
	for (const FMovementPart& Part : Parts)
	{
		const FMovementRunResult Run = RunMovementPart(CharacterClass, Part, Csv);
		if (Run.Result == EMovementRunResult::WriteFailed)
		{
			return ReportWriteError();
		}
		if (Run.Result == EMovementRunResult::NotFinite)
		{
			return Report(FString::Printf(TEXT("%s: step %lld: the velocity after the update is not finite (%g,%g,%g)"),
			                              *Part.Description, static_cast<long long>(Run.Step), double(Run.Velocity.X),
			                              double(Run.Velocity.Y), double(Run.Velocity.Z)),
			              RunFailedExitCode);
		}
	}
	if (!std::cout.flush())
	{
		return ReportWriteError();
	}

	// 5. Shut-down.
	FModuleManager::Get().UnloadModulesAtShutdown();
	UE_LOG(LogInit, Log, TEXT("Exiting."));
	return 0;
}
