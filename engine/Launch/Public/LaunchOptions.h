// The program's command line:
//   tessavarin [PROJECT_FILE] [--trace FILE] [--steps N] [--dt SECONDS] [--help]
// An option's value follows it as the next argument or after '=' ("--steps=10"); a later option of the
// same name replaces an earlier one. A value the program cannot use is an error with one message that
// names it; the program prints the message on standard error and exits with status 2.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"

#include <string>

// Updates of each part of the built-in scenario when --steps is not given.
constexpr int32 DefaultScenarioSteps = 120;

// Seconds of each update when --dt is not given.
constexpr float DefaultDeltaSeconds = 1.0f / 60.0f;

struct FLaunchOptions
{
	// The project file, empty when none was given.
	FString ProjectFile;
	// The movement trace file to run instead of the built-in scenario, empty when none was given: the
	// argument's bytes as given, so that a name that is not UTF-8 opens the file it names.
	std::string TraceFile;
	// Updates of each part of the built-in scenario, at least 1.
	int32 Steps = DefaultScenarioSteps;
	// Seconds of each update of the built-in scenario, greater than 0 and at most MaxMovementDeltaSeconds.
	float DeltaSeconds = DefaultDeltaSeconds;
	bool bStepsGiven = false;
	bool bDeltaSecondsGiven = false;
	// --help (or -h) was given: the program prints GetLaunchUsage() on standard output and exits with 0.
	// Arguments after it are not read.
	bool bShowHelp = false;
};

struct FLaunchOptionsResult
{
	bool bOk = false;
	FLaunchOptions Options;
	// The one message naming the value that cannot be used; empty when bOk.
	FString Error;
};

// Parses the arguments after the program name, ArgV[1] to ArgV[ArgC - 1].
FLaunchOptionsResult ParseLaunchOptions(int32 ArgC, const char* const* ArgV);

// The usage text, several lines, each ending in a newline.
const char* GetLaunchUsage();
