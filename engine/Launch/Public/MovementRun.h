// The movement that the program shows: parts of fixed steps, each run on a newly spawned character of
// the game's class through the engine's movement update.
#pragma once

#include "GameFramework/CharacterMovementComponent.h"
#include "MovementCsv.h"
#include "MovementTrace.h"

#include <functional>
#include <vector>

struct FMovementPart
{
	// Named in the CSV comment line before the part's rows.
	FString Description;
	EMovementMode MovementMode = MOVE_Falling;
	FVector StartVelocity;
	// The part's updates: Steps in order, Repeats times over, so that a long run of one step takes no
	// memory for each update.
	std::vector<FMovementTraceStep> Steps;
	int64 Repeats = 1;
};

enum class EMovementRunResult
{
	Completed,
	// A write to the output failed; the rest of the part was not run.
	WriteFailed,
	// An update gave a velocity that is not finite; its row was not written.
	NotFinite
};

struct FMovementRunResult
{
	EMovementRunResult Result = EMovementRunResult::Completed;
	// For NotFinite: the update's step in the part, counted from 1, and the velocity it gave.
	int64 Step = 0;
	FVector Velocity;
};

// One movement update of a part: takes the step, returns the velocity after it.
using FMovementUpdate = std::function<FVector(const FMovementTraceStep&)>;

// The built-in scenario: a fast character strafing in the air, then one that starts at rest on the
// ground; Steps updates of DeltaSeconds each.
std::vector<FMovementPart> MakeBuiltInScenario(int32 Steps, float DeltaSeconds);

// A trace's steps, run in the air from its starting velocity (zero when it gives none); FileName is the
// file name's bytes, shown escaped in the description.
FMovementPart MakeTracePart(const FMovementTrace& Trace, const std::string& FileName);

// The first native class in "/Script/<GameName>" that derives from ACharacter, or null.
UClass* FindGameCharacterClass(const TCHAR* GameName);

// Writes the part's comment line, then runs Update for each of its steps and writes each row as soon as
// it is computed; stops at the first failed write or velocity that is not finite.
FMovementRunResult RunMovementSteps(const FMovementPart& Part, const FMovementUpdate& Update, FMovementCsvWriter& Csv);

// Spawns a character of CharacterClass, begins play, and runs the part's steps through RunMovementSteps,
// one movement update and one tick each.
FMovementRunResult RunMovementPart(UClass* CharacterClass, const FMovementPart& Part, FMovementCsvWriter& Csv);
