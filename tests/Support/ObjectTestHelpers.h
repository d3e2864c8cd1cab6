// Checks that several suites make of the module's classes.
#pragma once

#include "CoreUObject.h"

#include <gtest/gtest.h>

// Destroys Object through Destroy and expects its memory freed once, from the object's start, nothing
// allocated meanwhile, and the object gone from the object system.
template <class T> void ExpectDestroyedOnceFromStart(T* Object, void (*Destroy)(T*))
{
	const void* const Start = Object;
	const FMemoryStats Before = FMemory::GetStats();
	const int32 NumObjects = GetNumObjects();

	Destroy(Object);

	const FMemoryStats After = FMemory::GetStats();
	EXPECT_EQ(After.Frees, Before.Frees + 1);
	EXPECT_EQ(After.LastFreed, Start);
	EXPECT_EQ(After.Allocations, Before.Allocations);
	// The root destructor has run: the object system no longer knows the object.
	EXPECT_EQ(GetNumObjects(), NumObjects - 1);
}

// Calls the class's constructor hook with an initializer that names no object and expects nothing
// touched: no allocation or free, no object, no name, no sub-object choice.
inline void ExpectConstructorHookWithoutObjectTouchesNothing(UClass* Class)
{
	const FObjectInitializer Initializer(nullptr, Class, GetTransientPackage(), NAME_None, RF_NoFlags);
	const FMemoryStats Before = FMemory::GetStats();
	const int32 NumObjects = GetNumObjects();
	const int32 NumNames = FName::GetNameTableSize();

	Class->ClassConstructor(Initializer);

	const FMemoryStats After = FMemory::GetStats();
	EXPECT_EQ(After.Allocations, Before.Allocations);
	EXPECT_EQ(After.Frees, Before.Frees);
	EXPECT_EQ(GetNumObjects(), NumObjects);
	EXPECT_EQ(FName::GetNameTableSize(), NumNames);
	// A constructor that ran would have chosen sub-object classes first.
	EXPECT_TRUE(Initializer.GetSubobjectOverrides().GetEntries().empty());
}
