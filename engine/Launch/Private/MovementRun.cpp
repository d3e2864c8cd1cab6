/*
 * Plays movement parts on a game's character and writes the velocity after each update as CSV. A
 * part holds a start velocity, a movement mode and steps to repeat, and comes from the built-in
 * scenario or a trace. RunMovementPart sets up the character and wraps its update in a callback;
 * RunMovementSteps does the looping, checking and writing.
 */
#include "MovementRun.h"

#include "GameFramework/Character.h"
#include "MessageText.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

namespace
{
constexpr float ScenarioInputAcceleration = 2048.f;

FString FormatVector(const FVector& V)
{
	return FString::Printf(TEXT("(%g,%g,%g)"), double(V.X), double(V.Y), double(V.Z));
}

FMovementPart MakePart(const TCHAR* Name, EMovementMode Mode, const FVector& Start, const FVector& Input, int32 Steps,
					   float DeltaSeconds)
{
	FMovementPart Part;
	Part.Description = FString::Printf(TEXT("%s: start %s, input %s"), Name, *FormatVector(Start), *FormatVector(Input));
	Part.MovementMode = Mode;
	Part.StartVelocity = Start;
	Part.Steps.push_back(FMovementTraceStep{DeltaSeconds, Input});
	// The single stored step is replayed, so 120 updates need one entry, not 120.
	Part.Repeats = Steps;
	return Part;
}
} // namespace

std::vector<FMovementPart> MakeBuiltInScenario(int32 Steps, float DeltaSeconds)
{
	std::vector<FMovementPart> Parts;
	Parts.push_back(MakePart(TEXT("air strafe"), MOVE_Falling, FVector(600.f, 0.f, 0.f),
							 FVector(0.f, ScenarioInputAcceleration, 0.f), Steps, DeltaSeconds));
	Parts.push_back(MakePart(TEXT("ground start"), MOVE_Walking, FVector::ZeroVector,
							 FVector(ScenarioInputAcceleration, 0.f, 0.f), Steps, DeltaSeconds));
	return Parts;
}

FMovementPart MakeTracePart(const FMovementTrace& Trace, const std::string& FileName)
{
	FMovementPart Part;
	Part.StartVelocity = Trace.bHasStartVelocity ? Trace.StartVelocity : FVector::ZeroVector;
	// A file name can hold control or invalid bytes, and the description goes into the CSV and
	// into messages.
	const FString Name(EscapeForMessage(FileName).c_str());
	Part.Description = FString::Printf(TEXT("trace %s: start %s, in the air"), *Name, *FormatVector(Part.StartVelocity));
	Part.MovementMode = MOVE_Falling;
	Part.Steps = Trace.Steps;
	return Part;
}

UClass* FindGameCharacterClass(const TCHAR* GameName)
{
	const FString PackageName = FString(TEXT("/Script/")) + GameName;
	std::vector<UClass*> Classes;
	// Finds registered classes only, so the game module must be loaded before this call.
	GetDerivedClasses(ACharacter::StaticClass(), Classes);
	for (UClass* Class : Classes)
	{
		const UPackage* const Package = Class->GetOutermost();
		// For the game "Foo" this accepts a native class in /Script/Foo, in any letter case; the
		// first match in the list wins.
		if (Class->HasAnyClassFlags(CLASS_Native) && Package && Package->GetName().Equals(PackageName, ESearchCase::IgnoreCase))
		{
			return Class;
		}
	}
	return nullptr;
}

FMovementRunResult RunMovementSteps(const FMovementPart& Part, const FMovementUpdate& Update, FMovementCsvWriter& Csv)
{
	FMovementRunResult Run;
	if (!Csv.BeginPart(Part.Description))
	{
		Run.Result = EMovementRunResult::WriteFailed;
		return Run;
	}
	for (int64 Repeat = 0; Repeat < Part.Repeats; ++Repeat)
	{
		for (const FMovementTraceStep& Step : Part.Steps)
		{
			const FVector Velocity = Update(Step);
			// Checked before WriteRow, so such a velocity never becomes a row. The writer has not
			// counted this step yet, hence the + 1 below: a failure after four rows reports step
			// 5.
			if (!(FMath::IsFinite(Velocity.X) && FMath::IsFinite(Velocity.Y) && FMath::IsFinite(Velocity.Z)))
			{
				Run.Result = EMovementRunResult::NotFinite;
				Run.Step = Csv.GetStep() + 1;
				Run.Velocity = Velocity;
				return Run;
			}
			if (!Csv.WriteRow(Step.DeltaSeconds, Velocity.X, Velocity.Y, Velocity.Z))
			{
				Run.Result = EMovementRunResult::WriteFailed;
				return Run;
			}
		}
	}
	return Run;
}

FMovementRunResult RunMovementPart(UClass* CharacterClass, const FMovementPart& Part, FMovementCsvWriter& Csv)
{
	// A new character for each part keeps the state of one run out of the next.
	ACharacter* const Character = NewObject<ACharacter>(GetTransientPackage(), CharacterClass);
	UCharacterMovementComponent* const Movement = Character->GetCharacterMovement();
	check(Movement);
	Character->DispatchBeginPlay();
	// Set after begin play, so the part's mode and velocity replace whatever that left in place.
	Movement->SetMovementMode(Part.MovementMode);
	Movement->Velocity = Part.StartVelocity;

	return RunMovementSteps(
	    Part,
	    [Character, Movement](const FMovementTraceStep& Step)
	    {
		    // The input must be in place before the update it drives. Velocity is read after Tick,
		    // so the row includes changes made by either call.
		    Movement->Acceleration = Step.Acceleration;
		    Movement->PerformMovement(Step.DeltaSeconds);
		    Character->Tick(Step.DeltaSeconds);
		    return Movement->Velocity;
	    },
	    Csv);
}
