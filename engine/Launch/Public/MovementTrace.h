// Movement traces: the updates a character runs, read from a CSV file given with --trace.
//   # a comment                 lines starting with '#' (after spaces or tabs) and blank lines are skipped
//   velocity,vx,vy,vz           optional, before the first step: the starting velocity
//   dt,ax,ay,az                 one update: its time step in seconds and its input acceleration
// Fields may be padded with spaces or tabs; lines may end in CRLF. dt is finite and greater than 0 and
// every other number is finite. A trace without steps is an error.
#pragma once

#include "Containers/EngineString.h"
#include "CoreTypes.h"
#include "Math/Vector.h"

#include <istream>
#include <vector>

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
	// as in "trace.csv:3: expected dt,ax,ay,az with four numbers, got '1,2'". Empty when bOk.
	FString Error;
};

// Reads a trace from Input; FileName only names the source in messages.
FMovementTraceResult ParseMovementTrace(std::istream& Input, const FString& FileName);

// Reads the trace file at Path.
FMovementTraceResult LoadMovementTrace(const FString& Path);
