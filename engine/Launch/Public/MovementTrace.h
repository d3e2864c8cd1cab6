// Movement traces: the updates a character runs, read from a CSV file given with --trace.
//   # a comment                 lines starting with '#' (after spaces or tabs) and blank lines are skipped
//   velocity,vx,vy,vz           optional, before the first step: the starting velocity
//   dt,ax,ay,az                 one update: its time step in seconds and its input acceleration
// Fields may be padded with spaces or tabs; lines may end in CRLF. dt is finite, greater than 0 and at
// most MaxMovementDeltaSeconds; every other number is at most MaxMovementComponent in magnitude. A trace
// without steps, or with a line longer than MaxTraceLineBytes, is an error.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"
#include "Math/Vector.h"

#include <istream>
#include <string>
#include <vector>

// The longest line a trace may have, its line end not counted: four numbers need far less.
inline constexpr size_t MaxTraceLineBytes = 4096;

struct FMovementTraceStep
{
	float DeltaSeconds = 0.0f;
	FVector Acceleration;
};

struct FMovementTrace
{
	bool bHasStartVelocity = false;
	// Zero unless the trace gives a velocity line.
	FVector StartVelocity;
	std::vector<FMovementTraceStep> Steps;
};

struct FMovementTraceResult
{
	bool bOk = false;
	FMovementTrace Trace;
	// One message naming the file, the line number when a line is at fault, and what was expected,
	// as in "trace.csv:3: expected dt,ax,ay,az with four numbers, got '1,2'"; the line is quoted escaped,
	// and cut short when long. Empty when bOk.
	FString Error;
};

// Reads a trace from Input; FileName only names the source in messages, and FirstLineNumber is the number
// that messages give Input's first line.
FMovementTraceResult ParseMovementTrace(std::istream& Input, const FString& FileName, int64 FirstLineNumber = 1);

// Reads the trace file at Path, a file name's bytes as given; messages show it escaped.
FMovementTraceResult LoadMovementTrace(const std::string& Path);
