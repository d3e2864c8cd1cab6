// The movement that the program shows: parts of fixed steps, each run on a newly spawned character of
// the game's class through the engine's movement update.
#pragma once

#include "GameFramework/CharacterMovementComponent.h"
#include "MovementCsv.h"
#include "MovementTrace.h"

#include <vector>

struct FMovementPart
{
	// Named in the CSV comment line before the part's rows.
	FString Description;
	EMovementMode MovementMode = MOVE_Falling;
	FVector StartVelocity;
	std::vector<FMovementTraceStep> Steps;
};

// The built-in scenario: a fast character strafing in the air, then one that starts at rest on the
// ground; Steps updates of DeltaSeconds each.
std::vector<FMovementPart> MakeBuiltInScenario(int32 Steps, float DeltaSeconds);

// A trace's steps, run in the air from its starting velocity (zero when it gives none).
FMovementPart MakeTracePart(const FMovementTrace& Trace, const FString& FileName);

// The first native class in "/Script/<GameName>" that derives from ACharacter, or null.
UClass* FindGameCharacterClass(const TCHAR* GameName);

// Spawns a character of CharacterClass, begins play, and runs the part's steps, one movement update and
// one tick each, writing a row with the velocity after every update.
void RunMovementPart(UClass* CharacterClass, const FMovementPart& Part, FMovementCsvWriter& Csv);
