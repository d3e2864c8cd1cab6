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
#include <map>
#include <random>
#include <string>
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

// One step of a character's successive updates: its velocity is what the step before left.
struct FRuleStep
{
	FVector Acceleration;
	float DeltaTime;
};

// Which way one call of the rule went.
enum class ERulePath
{
	Kept,
	Gained,
	ScaledBack,
};

constexpr float Pi = 3.14159265f;

// Inputs of the small table cycle, so that no call's result can be folded at compile time.
constexpr size_t NumInputs = 64;
// Long streams: far more branches in one pass than any predictor's history holds.
constexpr size_t NumStreamInputs = 32768;
constexpr float FrameDeltaTime = 1.f / 60.f;
// Characters in one frame: from a few to more than any cache holds.
constexpr int64_t FrameSizes[] = {1000, 10000, 100000, 1000000};
// The input a key gives: the engine's default top acceleration.
constexpr float KeyInput = 2048.f;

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
// Always inlined: a call around it would not be the floor.
FORCEINLINE void AirAccelerate(float VX, float VY, float AX, float AY, float DeltaTime, float& OutX, float& OutY,
                          ERulePath& OutPath)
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
	OutPath = ERulePath::Kept;
	if (!(AddSpeed > 0.f))
	{
		OutX = VX;
		OutY = VY;
		return;
	}
	OutPath = ERulePath::Gained;
	float Gain = (WishSpeed * DeltaTime) * 10.f;
	Gain = FMath::Min(Gain, AddSpeed);
	Gain = FMath::Max(Gain, 0.f);
	const float OldSpeed = FMath::Sqrt(VX * VX + VY * VY);
	float NX = VX + DX * Gain;
	float NY = VY + DY * Gain;
	const float NewSpeedSquared = NX * NX + NY * NY;
	if (FMath::Sqrt(NewSpeedSquared) > OldSpeed && NewSpeedSquared > 10000.f)
	{
		OutPath = ERulePath::ScaledBack;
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

ERulePath PathOf(const FVector& Velocity, const FVector& Acceleration, float DeltaTime)
{
	float X;
	float Y;
	ERulePath Path;
	AirAccelerate(Velocity.X, Velocity.Y, Acceleration.X, Acceleration.Y, DeltaTime, X, Y, Path);
	return Path;
}

FVector Horizontal(float Size, float Angle, float Z)
{
	return FVector(Size * std::cos(Angle), Size * std::sin(Angle), Z);
}

// The input of a player who steers a fast character by strafing: the wish direction lies nearly across
// the motion, so that the velocity's part along it (Along) stays below the add speed's cap and the rule
// turns the velocity.
FVector StrafeInput(float VelocityAngle, float Speed, float Along, bool bLeft, float InputSize)
{
	const float Across = std::acos(FMath::Clamp(Along / Speed, -1.f, 1.f));
	return Horizontal(InputSize, VelocityAngle + (bLeft ? Across : -Across), 0.f);
}

// Step lengths of a frame rate that varies around the common rates.
float FrameStep(std::mt19937& Random)
{
	const float Rates[] = {30.f, 60.f, 60.f, 60.f, 120.f, 144.f, 240.f};
	const float Rate = Rates[Random() % (sizeof(Rates) / sizeof(Rates[0]))];
	return std::uniform_real_distribution<float>(0.9f, 1.1f)(Random) / Rate;
}

// What a moving player gives the rule, update after update: mostly fast, mostly with input; most of
// that input strafes across the motion (the path that scales back), some runs with the motion or against
// it, some comes from a stick half pushed; some updates have no input at all, on the ground or in the
// air.
std::vector<FRuleInput> MakeMovingPlayerStream(size_t Count, uint32 Seed)
{
	std::mt19937 Random(Seed);
	std::uniform_real_distribution<float> Unit(0.f, 1.f);
	std::uniform_real_distribution<float> Angle(0.f, 2.f * Pi);
	std::vector<FRuleInput> Stream(Count);
	for (FRuleInput& Input : Stream)
	{
		const bool bSlow = Unit(Random) < 0.08f;
		const float Speed = bSlow ? 100.f * Unit(Random) : 100.f + 900.f * Unit(Random);
		const float VelocityAngle = Angle(Random);
		const float Z = Unit(Random) < 0.5f ? 0.f : -800.f + 1200.f * Unit(Random);
		const float InputSize = Unit(Random) < 0.7f ? KeyInput : KeyInput * (0.2f + 0.8f * Unit(Random));
		Input.Velocity = Horizontal(Speed, VelocityAngle, Z);
		Input.DeltaTime = FrameStep(Random);
		const float Kind = Unit(Random);
		if (Kind < 0.12f)
		{
			Input.Acceleration = FVector::ZeroVector;
		}
		else if (Kind < 0.67f && !bSlow)
		{
			Input.Acceleration =
			    StrafeInput(VelocityAngle, Speed, -30.f + 109.9f * Unit(Random), Unit(Random) < 0.5f, InputSize);
		}
		else if (Kind < 0.87f)
		{
			Input.Acceleration = Horizontal(InputSize, VelocityAngle + (Unit(Random) - 0.5f) * 0.5f * Pi, 0.f);
		}
		else
		{
			Input.Acceleration = Horizontal(InputSize, Angle(Random), 0.f);
		}
	}
	return Stream;
}

const std::vector<FRuleInput>& MovingPlayerStream()
{
	static const std::vector<FRuleInput> Stream = MakeMovingPlayerStream(NumStreamInputs, 1001);
	return Stream;
}

// The moving player's inputs that take the scale-back path, and only those.
const std::vector<FRuleInput>& ScaleBackStream()
{
	static const std::vector<FRuleInput> Stream = []
	{
		std::vector<FRuleInput> Kept;
		uint32 Seed = 2002;
		while (Kept.size() < NumStreamInputs)
		{
			for (const FRuleInput& Input : MakeMovingPlayerStream(NumStreamInputs, Seed++))
			{
				if (Kept.size() < NumStreamInputs && PathOf(Input.Velocity, Input.Acceleration, Input.DeltaTime) ==
				                                         ERulePath::ScaledBack)
				{
					Kept.push_back(Input);
				}
			}
		}
		return Kept;
	}();
	return Stream;
}

// One character's successive updates, each from the velocity the one before left: a strafing player who
// mostly turns, sometimes runs with the motion, sometimes lets go, and brakes when faster than 500.
struct FTrajectory
{
	FVector Start;
	std::vector<FRuleStep> Steps;
};

FTrajectory MakeStrafingTrajectory(size_t Count, uint32 Seed)
{
	std::mt19937 Random(Seed);
	std::uniform_real_distribution<float> Unit(0.f, 1.f);
	FTrajectory Trajectory;
	Trajectory.Start = FVector(650.f, 0.f, -150.f);
	Trajectory.Steps.resize(Count);
	float VX = Trajectory.Start.X;
	float VY = Trajectory.Start.Y;
	for (FRuleStep& Step : Trajectory.Steps)
	{
		const float Speed = std::sqrt(VX * VX + VY * VY);
		const float VelocityAngle = std::atan2(VY, VX);
		const float Kind = Unit(Random);
		Step.DeltaTime = FrameStep(Random);
		if (Kind < 0.1f)
		{
			Step.Acceleration = FVector::ZeroVector;
		}
		else if (Kind < 0.7f && Speed > 100.f)
		{
			Step.Acceleration = StrafeInput(VelocityAngle, Speed, -30.f + 109.9f * Unit(Random), Unit(Random) < 0.5f,
			                                KeyInput);
		}
		else if (Speed > 500.f && Kind > 0.9f)
		{
			Step.Acceleration = Horizontal(KeyInput, VelocityAngle + Pi + (Unit(Random) - 0.5f) * 0.5f * Pi, 0.f);
		}
		else
		{
			Step.Acceleration = Horizontal(KeyInput, VelocityAngle + (Unit(Random) - 0.5f) * 0.5f * Pi, 0.f);
		}
		ERulePath Path;
		AirAccelerate(VX, VY, Step.Acceleration.X, Step.Acceleration.Y, Step.DeltaTime, VX, VY, Path);
	}
	return Trajectory;
}

const FTrajectory& StrafingTrajectory()
{
	static const FTrajectory Trajectory = MakeStrafingTrajectory(NumStreamInputs, 3003);
	return Trajectory;
}

// The movement component of one character of class TCharacter with the given role, made on first use.
template <class TCharacter, ENetRole Role> UCharacterMovementComponent* MovementOfCharacter()
{
	static UCharacterMovementComponent* const Movement = []
	{
		TCharacter* const Character = NewObject<TCharacter>(GetTransientPackage());
		Character->Role = Role;
		return Character->GetCharacterMovement();
	}();
	return Movement;
}

// A character of the game's class whose engine computation returns at once, so the override's own cost
// shows.
UCharacterMovementComponent* GameSimulatedProxyMovement()
{
	return MovementOfCharacter<ATessavarinCharacterParent, ROLE_SimulatedProxy>();
}

// A plain engine character, with authority: the engine's own computation runs in full.
UCharacterMovementComponent* EngineAuthorityMovement()
{
	return MovementOfCharacter<ACharacter, ROLE_Authority>();
}

void SetAllocationsPerCall(benchmark::State& State, const FMemoryStats& Before, double CallsPerIteration)
{
	const FMemoryStats After = FMemory::GetStats();
	const double Calls = double(State.iterations()) * CallsPerIteration;
	State.counters["allocs_per_call"] = Calls > 0.0 ? double(After.Allocations - Before.Allocations) / Calls : 0.0;
}

// The kernel on independent inputs, one after another through Inputs.
template <class TInputs> void RunKernel(benchmark::State& State, const TInputs& Inputs)
{
	const size_t Count = Inputs.size();
	size_t Index = 0;
	const FMemoryStats Before = FMemory::GetStats();
	for (auto _ : State)
	{
		const FRuleInput& Input = Inputs[Index];
		Index = Index + 1 == Count ? 0 : Index + 1;
		float X;
		float Y;
		ERulePath Path;
		AirAccelerate(Input.Velocity.X, Input.Velocity.Y, Input.Acceleration.X, Input.Acceleration.Y, Input.DeltaTime,
		              X, Y, Path);
		benchmark::DoNotOptimize(X);
		benchmark::DoNotOptimize(Y);
	}
	SetAllocationsPerCall(State, Before, 1.0);
}

// CalcVelocity through the engine's base class, as the engine's movement modes call it, on independent
// inputs one after another through Inputs.
template <class TInputs>
void RunCalcVelocity(benchmark::State& State, UCharacterMovementComponent* Movement, float Friction,
                     float BrakingDeceleration, const TInputs& Inputs)
{
	benchmark::DoNotOptimize(Movement);
	const size_t Count = Inputs.size();
	size_t Index = 0;
	const FMemoryStats Before = FMemory::GetStats();
	for (auto _ : State)
	{
		const FRuleInput& Input = Inputs[Index];
		Index = Index + 1 == Count ? 0 : Index + 1;
		Movement->Velocity = Input.Velocity;
		Movement->Acceleration = Input.Acceleration;
		Movement->CalcVelocity(Input.DeltaTime, Friction, false, BrakingDeceleration);
		benchmark::DoNotOptimize(Movement->Velocity);
	}
	SetAllocationsPerCall(State, Before, 1.0);
}

void BM_Kernel(benchmark::State& State)
{
	RunKernel(State, Inputs());
}

void BM_Override(benchmark::State& State)
{
	RunCalcVelocity(State, GameSimulatedProxyMovement(), 0.f, 0.f, Inputs());
}

void BM_KernelStream(benchmark::State& State)
{
	RunKernel(State, MovingPlayerStream());
}

void BM_OverrideStream(benchmark::State& State)
{
	RunCalcVelocity(State, GameSimulatedProxyMovement(), 0.f, 0.f, MovingPlayerStream());
}

void BM_KernelScaleBack(benchmark::State& State)
{
	RunKernel(State, ScaleBackStream());
}

void BM_OverrideScaleBack(benchmark::State& State)
{
	RunCalcVelocity(State, GameSimulatedProxyMovement(), 0.f, 0.f, ScaleBackStream());
}

// One character's updates, each waiting for the one before: the time of a call is its latency. At the
// end of the trajectory the character starts it again.
void BM_KernelLatency(benchmark::State& State)
{
	const FTrajectory& Trajectory = StrafingTrajectory();
	const size_t Count = Trajectory.Steps.size();
	float VX = Trajectory.Start.X;
	float VY = Trajectory.Start.Y;
	size_t Index = 0;
	const FMemoryStats Before = FMemory::GetStats();
	for (auto _ : State)
	{
		const FRuleStep& Step = Trajectory.Steps[Index];
		ERulePath Path;
		AirAccelerate(VX, VY, Step.Acceleration.X, Step.Acceleration.Y, Step.DeltaTime, VX, VY, Path);
		if (++Index == Count)
		{
			Index = 0;
			VX = Trajectory.Start.X;
			VY = Trajectory.Start.Y;
		}
	}
	benchmark::DoNotOptimize(VX);
	benchmark::DoNotOptimize(VY);
	SetAllocationsPerCall(State, Before, 1.0);
}

void BM_OverrideLatency(benchmark::State& State)
{
	const FTrajectory& Trajectory = StrafingTrajectory();
	UCharacterMovementComponent* const Movement = GameSimulatedProxyMovement();
	benchmark::DoNotOptimize(Movement);
	const size_t Count = Trajectory.Steps.size();
	Movement->Velocity = Trajectory.Start;
	size_t Index = 0;
	const FMemoryStats Before = FMemory::GetStats();
	for (auto _ : State)
	{
		const FRuleStep& Step = Trajectory.Steps[Index];
		Movement->Acceleration = Step.Acceleration;
		Movement->CalcVelocity(Step.DeltaTime, 0.f, false, 0.f);
		if (++Index == Count)
		{
			Index = 0;
			Movement->Velocity = Trajectory.Start;
		}
	}
	benchmark::DoNotOptimize(Movement->Velocity);
	SetAllocationsPerCall(State, Before, 1.0);
}

void BM_EngineCalcVelocity(benchmark::State& State)
{
	UCharacterMovementComponent* const Movement = EngineAuthorityMovement();
	RunCalcVelocity(State, Movement, Movement->GroundFriction, Movement->BrakingDecelerationWalking, Inputs());
}

// The movement components of the frame's characters; a larger frame adds characters to those already
// made.
std::vector<UCharacterMovementComponent*>& FrameMovements(size_t Count)
{
	static std::vector<UCharacterMovementComponent*> Movements;
	const std::vector<FRuleInput>& Stream = MovingPlayerStream();
	while (Movements.size() < Count)
	{
		ATessavarinCharacterParent* const Character = NewObject<ATessavarinCharacterParent>(GetTransientPackage());
		UCharacterMovementComponent* const Movement = Character->GetCharacterMovement();
		Movement->SetMovementMode(MOVE_Walking);
		Movement->Velocity = Stream[Movements.size() % Stream.size()].Velocity;
		Movements.push_back(Movement);
	}
	return Movements;
}

// One movement update for each of State.range(0) characters of the game's class, walking with authority,
// their inputs from the moving player's stream: the engine's computation and the rule together, as a
// frame runs them.
void BM_Frame(benchmark::State& State)
{
	const size_t NumCharacters = size_t(State.range(0));
	const std::vector<UCharacterMovementComponent*>& Movements = FrameMovements(NumCharacters);
	const std::vector<FRuleInput>& Stream = MovingPlayerStream();
	size_t Frame = 0;
	const FMemoryStats Before = FMemory::GetStats();
	for (auto _ : State)
	{
		for (size_t Index = 0; Index < NumCharacters; ++Index)
		{
			UCharacterMovementComponent* const Movement = Movements[Index];
			Movement->Acceleration = Stream[(Index + Frame) % Stream.size()].Acceleration;
			Movement->PerformMovement(FrameDeltaTime);
		}
		benchmark::DoNotOptimize(Movements[NumCharacters - 1]->Velocity);
		++Frame;
	}
	SetAllocationsPerCall(State, Before, double(NumCharacters));
	const double Characters = double(State.iterations()) * double(NumCharacters);
	State.SetItemsProcessed(int64_t(Characters));
	// Time per character: the inverse of the rate of characters updated.
	State.counters["time_per_character"] =
	    benchmark::Counter(Characters, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Each kernel beside its override.
BENCHMARK(BM_Kernel);
BENCHMARK(BM_Override);
BENCHMARK(BM_KernelStream);
BENCHMARK(BM_OverrideStream);
BENCHMARK(BM_KernelScaleBack);
BENCHMARK(BM_OverrideScaleBack);
BENCHMARK(BM_KernelLatency);
BENCHMARK(BM_OverrideLatency);
BENCHMARK(BM_EngineCalcVelocity);
BENCHMARK(BM_Frame)
    ->Apply([](benchmark::internal::Benchmark* Frame)
            {
	            for (const int64_t NumCharacters : FrameSizes)
	            {
		            Frame->Arg(NumCharacters);
	            }
            })
    ->Unit(benchmark::kMicrosecond);

// The console's table, then a summary in a fixed order (the runs may come interleaved): each case's
// CPU time, from the medians when the run has repetitions, and the override's time over its kernel's.
class FSummaryReporter : public benchmark::ConsoleReporter
{
public:
	FSummaryReporter() : ConsoleReporter(OO_None) {}

	void ReportRuns(const std::vector<Run>& Runs) override
	{
		ConsoleReporter::ReportRuns(Runs);
		for (const Run& Result : Runs)
		{
			const bool bMedian = Result.run_type == Run::RT_Aggregate && Result.aggregate_name == "median";
			if (Result.run_type != Run::RT_Iteration && !bMedian)
			{
				continue;
			}
			FCase& Case = (bMedian ? Medians : Singles)[Result.run_name.str()];
			Case.Time = Result.GetAdjustedCPUTime();
			Case.Unit = benchmark::GetTimeUnitString(Result.time_unit);
			const auto PerCharacter = Result.counters.find("time_per_character");
			Case.NanosecondsPerCharacter = PerCharacter == Result.counters.end() ? 0.0 : 1e9 * PerCharacter->second.value;
		}
	}

	void Finalize() override
	{
		std::ostream& Out = GetOutputStream();
		const std::map<std::string, FCase>& Cases = Medians.empty() ? Singles : Medians;
		Out << "Summary, CPU time" << (Medians.empty() ? "" : ", medians") << ":\n";
		char Line[160];
		for (const auto& Pair : Pairs)
		{
			const FCase* const Kernel = Find(Cases, Pair.Kernel);
			const FCase* const Override = Find(Cases, Pair.Override);
			if (Kernel != nullptr && Override != nullptr && Kernel->Time > 0.0)
			{
				std::snprintf(Line, sizeof(Line), "  %-12s kernel %8.2f %s   override %8.2f %s   override / kernel %.2f\n",
				              Pair.What, Kernel->Time, Kernel->Unit.c_str(), Override->Time, Override->Unit.c_str(),
				              Override->Time / Kernel->Time);
				Out << Line;
			}
		}
		if (const FCase* const Engine = Find(Cases, "BM_EngineCalcVelocity"))
		{
			std::snprintf(Line, sizeof(Line), "  %-12s %8.2f %s\n", "engine", Engine->Time, Engine->Unit.c_str());
			Out << Line;
		}
		for (const int64_t NumCharacters : FrameSizes)
		{
			if (const FCase* const Frame = Find(Cases, "BM_Frame/" + std::to_string(NumCharacters)))
			{
				std::snprintf(Line, sizeof(Line), "  frame %-7lld %10.2f %s   per character %6.2f ns\n",
				              static_cast<long long>(NumCharacters), Frame->Time, Frame->Unit.c_str(),
				              Frame->NanosecondsPerCharacter);
				Out << Line;
			}
		}
		ConsoleReporter::Finalize();
	}

	struct FPair
	{
		const char* What;
		const char* Kernel;
		const char* Override;
	};
	static constexpr FPair Pairs[] = {
	    {"table", "BM_Kernel", "BM_Override"},
	    {"stream", "BM_KernelStream", "BM_OverrideStream"},
	    {"scale-back", "BM_KernelScaleBack", "BM_OverrideScaleBack"},
	    {"latency", "BM_KernelLatency", "BM_OverrideLatency"},
	};

private:
	struct FCase
	{
		double Time = 0.0;
		std::string Unit;
		double NanosecondsPerCharacter = 0.0;
	};

	static const FCase* Find(const std::map<std::string, FCase>& Cases, const std::string& Name)
	{
		const auto Found = Cases.find(Name);
		return Found == Cases.end() ? nullptr : &Found->second;
	}

	std::map<std::string, FCase> Singles;
	std::map<std::string, FCase> Medians;
};

bool SameBits(float A, float B)
{
	return std::memcmp(&A, &B, sizeof(float)) == 0;
}

bool ReportMismatch(const char* What, size_t Index, float KernelX, float KernelY, const FVector& Velocity)
{
	if (SameBits(KernelX, Velocity.X) && SameBits(KernelY, Velocity.Y))
	{
		return false;
	}
	std::fprintf(stderr,
	             "tessavarin_bench: the override's result differs from the kernel's on input %zu of the %s: the "
	             "kernel gives (%.9g, %.9g), the override (%.9g, %.9g); nothing is measured\n",
	             Index, What, double(KernelX), double(KernelY), double(Velocity.X), double(Velocity.Y));
	return true;
}

// The floor is only a floor if it computes what the override computes: every input of the table and of
// both streams, and every step of the trajectory, must give the same bits.
template <class TInputs> bool KernelMatchesOverride(const char* What, const TInputs& Inputs)
{
	UCharacterMovementComponent* const Movement = GameSimulatedProxyMovement();
	for (size_t Index = 0; Index < Inputs.size(); ++Index)
	{
		const FRuleInput& Input = Inputs[Index];
		float X;
		float Y;
		ERulePath Path;
		AirAccelerate(Input.Velocity.X, Input.Velocity.Y, Input.Acceleration.X, Input.Acceleration.Y, Input.DeltaTime,
		              X, Y, Path);
		Movement->Velocity = Input.Velocity;
		Movement->Acceleration = Input.Acceleration;
		Movement->CalcVelocity(Input.DeltaTime, 0.f, false, 0.f);
		if (ReportMismatch(What, Index, X, Y, Movement->Velocity))
		{
			return false;
		}
	}
	return true;
}

bool KernelMatchesOverrideAlongTrajectory()
{
	const FTrajectory& Trajectory = StrafingTrajectory();
	UCharacterMovementComponent* const Movement = GameSimulatedProxyMovement();
	Movement->Velocity = Trajectory.Start;
	float VX = Trajectory.Start.X;
	float VY = Trajectory.Start.Y;
	for (size_t Index = 0; Index < Trajectory.Steps.size(); ++Index)
	{
		const FRuleStep& Step = Trajectory.Steps[Index];
		ERulePath Path;
		AirAccelerate(VX, VY, Step.Acceleration.X, Step.Acceleration.Y, Step.DeltaTime, VX, VY, Path);
		Movement->Acceleration = Step.Acceleration;
		Movement->CalcVelocity(Step.DeltaTime, 0.f, false, 0.f);
		if (ReportMismatch("trajectory", Index, VX, VY, Movement->Velocity))
		{
			return false;
		}
	}
	return true;
}

bool KernelMatchesOverride()
{
	return KernelMatchesOverride("table", Inputs()) && KernelMatchesOverride("stream", MovingPlayerStream()) &&
	       KernelMatchesOverride("scale-back stream", ScaleBackStream()) && KernelMatchesOverrideAlongTrajectory();
}

// How the moving player's stream and the trajectory divide among the rule's paths.
void PrintShares(const char* What, const std::vector<ERulePath>& Paths, size_t NumWithInput)
{
	size_t Counts[3] = {};
	for (ERulePath Path : Paths)
	{
		++Counts[int(Path)];
	}
	const double Total = double(Paths.size());
	std::printf("%s: %zu inputs, %.0f%% with input; kept %.0f%%, gained %.0f%%, scaled back %.0f%%\n", What,
	            Paths.size(), 100.0 * double(NumWithInput) / Total, 100.0 * double(Counts[0]) / Total,
	            100.0 * double(Counts[1]) / Total, 100.0 * double(Counts[2]) / Total);
}

void PrintStreamShares()
{
	std::vector<ERulePath> Paths;
	size_t NumWithInput = 0;
	for (const FRuleInput& Input : MovingPlayerStream())
	{
		Paths.push_back(PathOf(Input.Velocity, Input.Acceleration, Input.DeltaTime));
		NumWithInput += Input.Acceleration.IsZero() ? 0 : 1;
	}
	PrintShares("stream", Paths, NumWithInput);

	const FTrajectory& Trajectory = StrafingTrajectory();
	Paths.clear();
	NumWithInput = 0;
	float VX = Trajectory.Start.X;
	float VY = Trajectory.Start.Y;
	for (const FRuleStep& Step : Trajectory.Steps)
	{
		ERulePath Path;
		AirAccelerate(VX, VY, Step.Acceleration.X, Step.Acceleration.Y, Step.DeltaTime, VX, VY, Path);
		Paths.push_back(Path);
		NumWithInput += Step.Acceleration.IsZero() ? 0 : 1;
	}
	PrintShares("trajectory", Paths, NumWithInput);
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
	PrintStreamShares();
	std::fflush(stdout);
	FSummaryReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	benchmark::Shutdown();
	return 0;
}
