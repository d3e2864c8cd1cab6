// The game's character class in use: begin-play, tick and input set-up hand on to the engine's, the
// navigation-agent interface is the engine's, and the object is as large as and destroyed as an ACharacter.

#include "Components/CapsuleComponent.h"
#include "Components/InputComponent.h"
#include "CoreUObject.h"
#include "GameFramework/Character.h"
#include "TessavarinCharacterParent.h"

#include "ObjectTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// What a character's begin-play, tick and input set-up leave behind.
struct FCharacterTraces
{
	int32 NumBeginPlayCalls;
	int32 NumTicks;
	float LastTickDeltaSeconds;
	int32 NumPlayerInputSetups;
	// Kept as a yes or no rather than a pointer, since each run makes its own input component and
	// the pointers of two runs could not be compared.
	bool bSetUpWithTheGivenComponent;
	int32 NumBindings;
};

// Calls through an ACharacter pointer, so virtual dispatch picks the game's overrides for a game
// character and the engine's own functions for a plain one.
FCharacterTraces RunThroughCharacterPointer(ACharacter* Character)
{
	UInputComponent* const Input = NewObject<UInputComponent>(Character);
	Character->DispatchBeginPlay();
	Character->Tick(0.25f);
	Character->SetupPlayerInputComponent(Input);
	// The fields are filled by position, so this list must follow the declaration order of
	// FCharacterTraces; two swapped int32 counts would still compile.
	return FCharacterTraces{Character->NumBeginPlayCalls,
	                        Character->NumTicks,
	                        Character->LastTickDeltaSeconds,
	                        Character->NumPlayerInputSetups,
	                        Character->LastPlayerInputComponent == Input,
	                        Input->NumBindings};
}

TEST(CharacterClassTest, BeginPlayTickAndInputSetUpGiveTheEnginesResults)
{
	const FCharacterTraces Engine = RunThroughCharacterPointer(NewObject<ACharacter>(GetTransientPackage()));
	const FCharacterTraces Game =
	    RunThroughCharacterPointer(NewObject<ATessavarinCharacterParent>(GetTransientPackage()));

	// The fixed count and the comparison are both needed: if neither class counted, 0 would equal
	// 0. An override that dropped its Super call would give 0, and one that called it twice would
	// give 2.
	EXPECT_EQ(Game.NumBeginPlayCalls, 1);
	EXPECT_EQ(Game.NumBeginPlayCalls, Engine.NumBeginPlayCalls);
	EXPECT_EQ(Game.NumTicks, 1);
	EXPECT_EQ(Game.NumTicks, Engine.NumTicks);
	// Exact equality works because 0.25 is a power of two, which a float holds without rounding.
	EXPECT_EQ(Game.LastTickDeltaSeconds, 0.25f);
	EXPECT_EQ(Game.LastTickDeltaSeconds, Engine.LastTickDeltaSeconds);
	EXPECT_EQ(Game.NumPlayerInputSetups, 1);
	EXPECT_EQ(Game.NumPlayerInputSetups, Engine.NumPlayerInputSetups);
	EXPECT_TRUE(Game.bSetUpWithTheGivenComponent);
	EXPECT_TRUE(Engine.bSetUpWithTheGivenComponent);
	// Compared only with the engine's count, so a binding added in the game's native set-up would
	// show here.
	EXPECT_EQ(Game.NumBindings, Engine.NumBindings);
}

TEST(CharacterClassTest, NavigationAgentOperationsAreTheEngines)
{
	ACharacter* const Engine = NewObject<ACharacter>(GetTransientPackage());
	ACharacter* const Game = NewObject<ATessavarinCharacterParent>(GetTransientPackage());
	for (ACharacter* Character : {Engine, Game})
	{
		// Both capsules get the same location, whose three components differ, so a swapped or
		// dropped component would be noticed.
		Character->GetCapsuleComponent()->RelativeLocation = FVector(12.f, -3.f, 88.f);
	}
	const INavAgentInterface* const EngineAgent = Engine;
	const INavAgentInterface* const GameAgent = Game;
	EXPECT_EQ(GameAgent->GetNavAgentLocation(), FVector(12.f, -3.f, 88.f));
	EXPECT_EQ(GameAgent->GetNavAgentLocation(), EngineAgent->GetNavAgentLocation());
	EXPECT_EQ(GameAgent->IsFollowingAPath(), EngineAgent->IsFollowingAPath());
}

TEST(CharacterClassDeathTest, InputSetUpWithoutAComponentFailsTheEnginesAssertion)
{
	ACharacter* const Character = NewObject<ATessavarinCharacterParent>(GetTransientPackage());
	// The statement runs in a child process, so its exit with code 3 does not end the test
	// program. The pattern accepts any line number, so edits to Character.cpp do not break it.
	EXPECT_EXIT(
	    Character->SetupPlayerInputComponent(nullptr), testing::ExitedWithCode(3),
	    "Fatal error: Assertion failed: PlayerInputComponent \\[File:[^]]*/Character\\.cpp\\] \\[Line: [0-9]+\\]");
}

TEST(CharacterClassTest, SizeIsTheEnginesAndTheClassObjectRegistersIt)
{
	// Holds only while the game's class adds no data members; a new field that enlarges the object
	// fails both checks.
	EXPECT_EQ(sizeof(ATessavarinCharacterParent), sizeof(ACharacter));
	EXPECT_EQ(ATessavarinCharacterParent::StaticClass()->GetPropertiesSize(), int32(sizeof(ACharacter)));
}

struct FDestructionCase
{
	const char* Name;
	void (*Destroy)(ATessavarinCharacterParent* Object);
};

TEST(CharacterClassTest, DestructionThroughAnyBaseFreesTheWholeObjectOnce)
{
	const FDestructionCase Cases[] = {
	    {"UObject", [](ATessavarinCharacterParent* Object) { delete static_cast<UObject*>(Object); }},
	    {"ACharacter", [](ATessavarinCharacterParent* Object) { delete static_cast<ACharacter*>(Object); }},
	    {"INavAgentInterface",
	     [](ATessavarinCharacterParent* Object) { delete static_cast<INavAgentInterface*>(Object); }},
	};
	for (const FDestructionCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Each case destroys its object, so each needs a new one.
		ExpectDestroyedOnceFromStart(NewObject<ATessavarinCharacterParent>(GetTransientPackage()), Case.Destroy);
	}
}
} // namespace
