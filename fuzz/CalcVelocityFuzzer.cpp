// Drives the game's velocity rule with arbitrary floats (not-a-number, infinities, denormals and huge
// values included) and stops at the first input that breaks what must hold for every input.

#include "CoreMinimal.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "TessavarinCharacterParent.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

extern void InitializeLinkerFixups();

extern "C" size_t LLVMFuzzerMutate(uint8_t* Data, size_t Size, size_t MaxSize);

namespace
{
// An input is V (x, y, z), Acceleration (x, y, z) and DeltaTime as raw float bits, then a flag byte
// whose lowest bit is bUseRVOAvoidance; shorter inputs are padded with zero bytes.
constexpr size_t NumFloats = 7;
constexpr size_t FlagOffset = NumFloats * sizeof(float);
constexpr size_t InputSize = FlagOffset + 1;

// Relative and absolute slack of the speed bound, for the single-precision steps of the rule.
constexpr double SpeedRelativeSlack = 1e-5;
constexpr double SpeedAbsoluteSlack = 1e-6;
// Speed below which the rule may always raise the horizontal speed.
constexpr double FreeSpeed = 100.0;

struct FFuzzInput
{
	float Values[NumFloats];
	bool bUseRVOAvoidance;
};

// The movement component of the one character that every input reuses; its engine computation returns
// at once, so the velocity that the pawn reports is the one the input sets.
UCharacterMovementComponent* GMovement = nullptr;

FFuzzInput Decode(const uint8_t* Data, size_t Size)
{
	uint8_t Bytes[InputSize] = {};
	std::memcpy(Bytes, Data, std::min(Size, InputSize));
	FFuzzInput Input;
	std::memcpy(Input.Values, Bytes, sizeof(Input.Values));
	Input.bUseRVOAvoidance = (Bytes[FlagOffset] & 1) != 0;
	return Input;
}

bool SameBits(float A, float B)
{
	return std::memcmp(&A, &B, sizeof(float)) == 0;
}

[[noreturn]] void Fail(const char* What, const FFuzzInput& Input, const FVector& Result)
{
	const float* V = Input.Values;
	std::fprintf(stderr,
	             "CalcVelocity: %s\n"
	             "  V = (%.9g, %.9g, %.9g) = (%a, %a, %a)\n"
	             "  Acceleration = (%.9g, %.9g, %.9g) = (%a, %a, %a)\n"
	             "  DeltaTime = %.9g = %a, bUseRVOAvoidance = %d\n"
	             "  Velocity = (%.9g, %.9g, %.9g) = (%a, %a, %a)\n",
	             What, V[0], V[1], V[2], V[0], V[1], V[2], V[3], V[4], V[5], V[3], V[4], V[5], V[6], V[6],
	             int(Input.bUseRVOAvoidance), Result.X, Result.Y, Result.Z, Result.X, Result.Y, Result.Z);
	__builtin_trap();
}

// Values at the edges of the rule's arithmetic: its constants and tolerances, the ends of single
// precision, and the speeds whose squares just fit or just overflow.
const float InterestingValues[] = {
    0.f,     1.f,          1e-4f,   1e-8f,         80.f,          100.f,         700.f, 200.f,  600.f, 1.f / 60.f,
    FLT_MIN, FLT_TRUE_MIN, FLT_MAX, 1.8446743e19f, 1.3043817e19f, 9.2233720e18f, 1e19f, 1e38f,  3e38f, 1e-38f,
    1e-45f,  INFINITY,     NAN,     1e-20f,        4.2949673e9f,  5.421011e-20f, 1e30f, 1e-30f,
};

uint32_t Bits(float Value)
{
	uint32_t Result;
	std::memcpy(&Result, &Value, sizeof(Result));
	return Result;
}

float FromBits(uint32_t Value)
{
	float Result;
	std::memcpy(&Result, &Value, sizeof(Result));
	return Result;
}

// One change to one float of the input, chosen so that the edges above are reached far more often than
// byte-wise mutation reaches them.
float MutateFloat(float Value, const float* Others, std::minstd_rand& Random)
{
	const float Sign = (Random() & 1) ? -1.f : 1.f;
	switch (Random() % 6)
	{
	case 0:
		return Sign * InterestingValues[Random() % (sizeof(InterestingValues) / sizeof(InterestingValues[0]))];
	case 1:
		return std::ldexp(Value == 0.f ? 1.f : Value, int(Random() % 81) - 40);
	case 2:
	{
		const uint32_t Steps = 1 + Random() % 16;
		return FromBits((Random() & 1) ? Bits(Value) + Steps : Bits(Value) - Steps);
	}
	case 3:
		return Sign * Others[Random() % NumFloats] * std::ldexp(1.f, int(Random() % 5) - 2);
	case 4:
		return FromBits(uint32_t(Random()) ^ (uint32_t(Random()) << 16));
	default:
		return std::uniform_real_distribution<float>(-1000.f, 1000.f)(Random);
	}
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*ArgC*/, char*** /*ArgV*/)
{
	InitializeLinkerFixups();
	ProcessNewlyLoadedUObjects();
	ATessavarinCharacterParent* const Character = NewObject<ATessavarinCharacterParent>(GetTransientPackage());
	Character->Role = ROLE_SimulatedProxy;
	GMovement = Character->GetCharacterMovement();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FFuzzInput Input = Decode(Data, Size);
	const FVector V(Input.Values[0], Input.Values[1], Input.Values[2]);
	const float DeltaTime = Input.Values[6];

	GMovement->Velocity = V;
	GMovement->Acceleration = FVector(Input.Values[3], Input.Values[4], Input.Values[5]);
	GMovement->bUseRVOAvoidance = Input.bUseRVOAvoidance;
	GMovement->NumAvoidanceSteps = 0;
	UCharacterMovementComponent* const Base = GMovement;
	Base->CalcVelocity(DeltaTime, 0.f, false, 0.f);
	const FVector Result = GMovement->Velocity;

	if (!SameBits(Result.Z, V.Z))
	{
		Fail("z of Velocity is not the pawn's, bit for bit", Input, Result);
	}
	if (GMovement->NumAvoidanceSteps != (Input.bUseRVOAvoidance ? 1 : 0))
	{
		Fail("the avoidance step did not run exactly when avoidance is on", Input, Result);
	}

	const bool bFiniteInput =
	    std::all_of(std::begin(Input.Values), std::end(Input.Values), [](float Value) { return std::isfinite(Value); });
	if (!bFiniteInput)
	{
		return 0;
	}
	if (!(std::isfinite(Result.X) && std::isfinite(Result.Y) && std::isfinite(Result.Z)))
	{
		Fail("a finite input gave a non-finite Velocity", Input, Result);
	}
	const double OldSpeed = std::hypot(double(V.X), double(V.Y));
	const double Limit = std::max(OldSpeed, FreeSpeed) * (1.0 + SpeedRelativeSlack) + SpeedAbsoluteSlack;
	if (std::hypot(double(Result.X), double(Result.Y)) > Limit)
	{
		Fail("the horizontal speed rose above the larger of the pawn's and 100", Input, Result);
	}
	return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* Data, size_t Size, size_t MaxSize, unsigned int Seed)
{
	std::minstd_rand Random(Seed);
	if (MaxSize < InputSize || Random() % 4 == 0)
	{
		return LLVMFuzzerMutate(Data, Size, MaxSize);
	}
	if (Size < InputSize)
	{
		std::memset(Data + Size, 0, InputSize - Size);
		Size = InputSize;
	}
	float Values[NumFloats];
	std::memcpy(Values, Data, sizeof(Values));
	const uint32_t NumChanges = 1 + Random() % 3;
	for (uint32_t Change = 0; Change < NumChanges; ++Change)
	{
		const uint32_t Slot = Random() % (NumFloats + 1);
		if (Slot == NumFloats)
		{
			Data[FlagOffset] ^= 1;
		}
		else
		{
			Values[Slot] = MutateFloat(Values[Slot], Values, Random);
		}
	}
	std::memcpy(Data, Values, sizeof(Values));
	return Size;
}
