// What the game's velocity rule costs: the bare arithmetic as the floor, the override on a component,
// the engine's own computation, and a frame of movement updates for many characters.

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HAL/EngineMemory.h"
#include "TessavarinCharacterParent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

extern void InitializeLinkerFixups();

namespace
{
// One call's inputs: the pawn's velocity, the input acceleration and the step.
struct FRuleInput
{
	FVector Velocity;
	FVector Acceleration;
	float DeltaTime;
};

// Inputs cycle through a small table, so that no call's result can be folded at compile time.
constexpr size_t NumInputs = 64;
constexpr int32 NumFrameCharacters = 10000;
constexpr float FrameDeltaTime = 1.f / 60.f;

// Speeds up to 900 in every direction, inputs of every direction (and some none), four step lengths:
// every branch of the rule is taken.
std::array<FRuleInput, NumInputs> MakeInputs()
{
	std::minstd_rand Random(20170);
	std::uniform_real_distribution<float> Angle(0.f, 6.2831853f);
	std::uniform_real_distribution<float> Speed(0.f, 900.f);
	const float Steps[] = {1.f / 30.f, 1.f / 60.f, 1.f / 120.f, 1.f / 240.f};
	std::array<FRuleInput, NumInputs> Inputs;
	for (size_t Index = 0; Index < NumInputs; ++Index)
	{
		const float VelocityAngle = Angle(Random);
		const float VelocitySpeed = Speed(Random);
		const float InputAngle = Angle(Random);
		const float InputSize = (Index % 8 == 7) ? 0.f : 2048.f;
		Inputs[Index].Velocity = FVector(VelocitySpeed * std::cos(VelocityAngle),
		                                 VelocitySpeed * std::sin(VelocityAngle), -100.f * float(Index % 5));
		Inputs[Index].Acceleration = FVector(InputSize * std::cos(InputAngle), InputSize * std::sin(InputAngle), 0.f);
		Inputs[Index].DeltaTime = Steps[Index % 4];
	}
	return Inputs;
}

const std::array<FRuleInput, NumInputs>& Inputs()
{
	static const std::array<FRuleInput, NumInputs> Table = MakeInputs();
	return Table;
}

// The rule's arithmetic on plain floats, with no object around it, in the override's order of
// operations (its guard against overflowing sums included), so that its results are the override's.
inline void AirAccelerate(float VX, float VY, float AX, float AY, float DeltaTime, float& OutX, float& OutY)
{
	float DX = AX;
	float DY = AY;
	const float InputSquared = AX * AX + AY * AY;
	if (InputSquared > 1e-8f)
	{
		const float Scale = FMath::InvSqrt(InputSquared);
		DX *= Scale;
		DY *= Scale;
	}
	const float WX = 700.f * DX;
	const float WY = 700.f * DY;
	const float WishSpeed = FMath::Sqrt(WX * WX + WY * WY);
	const float AddSpeed = FMath::Min(WishSpeed, 80.f) - (VX * DX + VY * DY);
	if (!(AddSpeed > 0.f))
	{
		OutX = VX;
		OutY = VY;
		return;
	}
	float Gain = (WishSpeed * DeltaTime) * 10.f;
	Gain = FMath::Min(Gain, AddSpeed);
	Gain = FMath::Max(Gain, 0.f);
	const float OldSpeed = FMath::Sqrt(VX * VX + VY * VY);
	float NX = VX + DX * Gain;
	float NY = VY + DY * Gain;
	const float NewSpeedSquared = NX * NX + NY * NY;
	if (FMath::Sqrt(NewSpeedSquared) > OldSpeed && NewSpeedSquared > 10000.f)
	{
		const float Scale = FMath::InvSqrt(NewSpeedSquared);
		NX = (NX * Scale) * OldSpeed;
		NY = (NY * Scale) * OldSpeed;
	}
	if (!(FMath::IsFinite(NX) && FMath::IsFinite(NY)))
	{
		NX = VX;
		NY = VY;
	}
	OutX = NX;
	OutY = NY;
}

// A character of the game's class whose engine computation returns at once, so the override's own cost
// shows.
UCharacterMovementComponent* GameSimulatedProxyMovement()
{
	static UCharacterMovementComponent* const Movement = []
	{
		ATessavarinCharacterParent* const Character = NewObject<ATessavarinCharacterParent>(GetTransientPackage());
		Character->Role = ROLE_SimulatedProxy;
		return Character->GetCharacterMovement();
	}();
	return Movement;
}

// A plain engine character, with authority: the engine's own computation runs in full.
UCharacterMovementComponent* EngineAuthorityMovement()
{
	static UCharacterMovementComponent* const Movement = []
	{
		ACharacter* const Character = NewObject<ACharacter>(GetTransientPackage());
		Character->Role = ROLE_Authority;
		return Character->GetCharacterMovement();
	}();
	return Movement;
}

void SetAllocationsPerCall(benchmark::State& State, const FMemoryStats& Before, double CallsPerIteration)
{
	const FMemoryStats After = FMemory::GetStats();
	const double Calls = double(State.iterations()) * CallsPerIteration;
	State.counters["allocs_per_call"] = Calls > 0.0 ? double(After.Allocations - Before.Allocations) / Calls : 0.0;
}

void BM_Kernel(benchmark::State& State)
{
	const std::array<FRuleInput, NumInputs>& Table = Inputs();
	size_t Index = 0;
	const FMemoryStats Before = FMemory::GetStats();
	for (auto _ : State)
	{
		const FRuleInput& Input = Table[Index];
		Index = (Index + 1) % NumInputs;
		float X;
		float Y;
		AirAccelerate(Input.Velocity.X, Input.Velocity.Y, Input.Acceleration.X, Input.Acceleration.Y, Input.DeltaTime,
		              X, Y);
		benchmark::DoNotOptimize(X);
		benchmark::DoNotOptimize(Y);
	}
	SetAllocationsPerCall(State, Before, 1.0);
}

// CalcVelocity through the engine's base class, as the engine's movement modes call it.
void RunCalcVelocity(benchmark::State& State, UCharacterMovementComponent* Movement, float Friction,
                     float BrakingDeceleration)
{
	const std::array<FRuleInput, NumInputs>& Table = Inputs();
	benchmark::DoNotOptimize(Movement);
	size_t Index = 0;
	const FMemoryStats Before = FMemory::GetStats();
	for (auto _ : State)
	{
		const FRuleInput& Input = Table[Index];
		Index = (Index + 1) % NumInputs;
		Movement->Velocity = Input.Velocity;
		Movement->Acceleration = Input.Acceleration;
		Movement->CalcVelocity(Input.DeltaTime, Friction, false, BrakingDeceleration);
		benchmark::DoNotOptimize(Movement->Velocity);
	}
	SetAllocationsPerCall(State, Before, 1.0);
}

void BM_Override(benchmark::State& State)
{
	RunCalcVelocity(State, GameSimulatedProxyMovement(), 0.f, 0.f);
}

void BM_EngineCalcVelocity(benchmark::State& State)
{
	UCharacterMovementComponent* const Movement = EngineAuthorityMovement();
	RunCalcVelocity(State, Movement, Movement->GroundFriction, Movement->BrakingDecelerationWalking);
}

// One movement update for each of many characters of the game's class, walking with authority: the
// engine's computation and the rule together, as a frame runs them.
void BM_Frame(benchmark::State& State)
{
	static std::vector<UCharacterMovementComponent*> Movements;
	const std::array<FRuleInput, NumInputs>& Table = Inputs();
	if (Movements.empty())
	{
		for (int32 Index = 0; Index < NumFrameCharacters; ++Index)
		{
			ATessavarinCharacterParent* const Character = NewObject<ATessavarinCharacterParent>(GetTransientPackage());
			UCharacterMovementComponent* const Movement = Character->GetCharacterMovement();
			Movement->SetMovementMode(MOVE_Walking);
			Movement->Velocity = Table[size_t(Index) % NumInputs].Velocity;
			Movements.push_back(Movement);
		}
	}
	size_t Frame = 0;
	const FMemoryStats Before = FMemory::GetStats();
	for (auto _ : State)
	{
		for (size_t Index = 0; Index < Movements.size(); ++Index)
		{
			UCharacterMovementComponent* const Movement = Movements[Index];
			Movement->Acceleration = Table[(Index + Frame) % NumInputs].Acceleration;
			Movement->PerformMovement(FrameDeltaTime);
		}
		benchmark::DoNotOptimize(Movements.back()->Velocity);
		++Frame;
	}
	SetAllocationsPerCall(State, Before, double(NumFrameCharacters));
	const double Characters = double(State.iterations()) * double(NumFrameCharacters);
	State.SetItemsProcessed(int64_t(Characters));
	// Time per character: the inverse of the rate of characters updated.
	State.counters["time_per_character"] =
	    benchmark::Counter(Characters, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Kernel);
BENCHMARK(BM_Override);
BENCHMARK(BM_EngineCalcVelocity);
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

bool SameBits(float A, float B)
{
	return std::memcmp(&A, &B, sizeof(float)) == 0;
}

// The floor is only a floor if it computes what the override computes: every input of the table must
// give the same bits.
bool KernelMatchesOverride()
{
	UCharacterMovementComponent* const Movement = GameSimulatedProxyMovement();
	for (const FRuleInput& Input : Inputs())
	{
		float X;
		float Y;
		AirAccelerate(Input.Velocity.X, Input.Velocity.Y, Input.Acceleration.X, Input.Acceleration.Y, Input.DeltaTime,
		              X, Y);
		Movement->Velocity = Input.Velocity;
		Movement->Acceleration = Input.Acceleration;
		Movement->CalcVelocity(Input.DeltaTime, 0.f, false, 0.f);
		if (!SameBits(X, Movement->Velocity.X) || !SameBits(Y, Movement->Velocity.Y))
		{
			std::fprintf(stderr, "tessavarin_bench: the kernel gives (%.9g, %.9g), the override (%.9g, %.9g)\n",
			             double(X), double(Y), double(Movement->Velocity.X), double(Movement->Velocity.Y));
			return false;
		}
	}
	return true;
}
} // namespace

int main(int ArgC, char** ArgV)
{
	InitializeLinkerFixups();
	ProcessNewlyLoadedUObjects();
	if (!KernelMatchesOverride())
	{
		return 1;
	}
	benchmark::Initialize(&ArgC, ArgV);
	if (benchmark::ReportUnrecognizedArguments(ArgC, ArgV))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
