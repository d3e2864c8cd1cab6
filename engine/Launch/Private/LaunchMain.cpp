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

#include <cstdio>
#include <iostream>

// The executable's linker fix-up list.
extern void InitializeLinkerFixups();

namespace
{
constexpr int BadInputExitCode = 2;
constexpr int StartupFailedExitCode = 1;

int ReportBadInput(const FString& Message)
{
	std::fprintf(stderr, "tessavarin: %s\n", Message.ToUtf8().c_str());
	return BadInputExitCode;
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
		std::fputs(GetLaunchUsage(), stdout);
		return 0;
	}

	// Every input is read before anything runs, so that a bad one leaves standard output empty.
	std::vector<FMovementPart> Parts;
	if (!Options.TraceFile.IsEmpty())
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
		return StartupFailedExitCode;
	}
	UClass* const CharacterClass = FindGameCharacterClass(GGameName);
	if (CharacterClass == nullptr)
	{
		UE_LOG(LogInit, Error, TEXT("No character class in /Script/%s"), GGameName);
		return StartupFailedExitCode;
	}
	UE_LOG(LogInit, Log, TEXT("Character class: %s"), *CharacterClass->GetFullName());

	// 4. The movement.
	FMovementCsvWriter Csv(std::cout);
	Csv.WriteHeader();
	for (const FMovementPart& Part : Parts)
	{
		RunMovementPart(CharacterClass, Part, Csv);
	}
	std::cout.flush();

	// 5. Shut-down.
	FModuleManager::Get().UnloadModulesAtShutdown();
	UE_LOG(LogInit, Log, TEXT("Exiting."));
	return 0;
}
