#include "MovementRun.h"

#include "GameFramework/Character.h"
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
	Part.Steps.assign(size_t(Steps), FMovementTraceStep{DeltaSeconds, Input});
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

FMovementPart MakeTracePart(const FMovementTrace& Trace, const FString& FileName)
{
	FMovementPart Part;
	Part.StartVelocity = Trace.bHasStartVelocity ? Trace.StartVelocity : FVector::ZeroVector;
	Part.Description = FString::Printf(TEXT("trace %s: start %s, in the air"), *FileName, *FormatVector(Part.StartVelocity));
	Part.MovementMode = MOVE_Falling;
	Part.Steps = Trace.Steps;
	return Part;
}

UClass* FindGameCharacterClass(const TCHAR* GameName)
{
	const FString PackageName = FString(TEXT("/Script/")) + GameName;
	std::vector<UClass*> Classes;
	GetDerivedClasses(ACharacter::StaticClass(), Classes);
	for (UClass* Class : Classes)
	{
		const UPackage* const Package = Class->GetOutermost();
		if (Class->HasAnyClassFlags(CLASS_Native) && Package && Package->GetName().Equals(PackageName, ESearchCase::IgnoreCase))
		{
			return Class;
		}
	}
	return nullptr;
}

void RunMovementPart(UClass* CharacterClass, const FMovementPart& Part, FMovementCsvWriter& Csv)
{
	ACharacter* const Character = NewObject<ACharacter>(GetTransientPackage(), CharacterClass);
	UCharacterMovementComponent* const Movement = Character->GetCharacterMovement();
	check(Movement);
	Character->DispatchBeginPlay();
	Movement->SetMovementMode(Part.MovementMode);
	Movement->Velocity = Part.StartVelocity;

	Csv.BeginPart(Part.Description);
	for (const FMovementTraceStep& Step : Part.Steps)
	{
		Movement->Acceleration = Step.Acceleration;
		Movement->PerformMovement(Step.DeltaSeconds);
		Character->Tick(Step.DeltaSeconds);
		Csv.WriteRow(Step.DeltaSeconds, Movement->Velocity.X, Movement->Velocity.Y, Movement->Velocity.Z);
	}
}
