// FObjectInitializer: what the object system hands to every constructor of an object class.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include <vector>

// What a constructor is given: the memory to build in, the object's class, outer, name and flags, and
// the overrides of default sub-object classes that more derived constructors have asked for.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);

	// The memory that the constructor builds in; null when there is none.
	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	FName GetName() const { return Name; }
	EObjectFlags GetFlags() const { return Flags; }

	// Stops the program when sub-object classes can no longer be chosen: once the root constructor has run.
	void AssertIfSubobjectSetupIsNotAllowed(const TCHAR* SubobjectName) const;

	// Has the default sub-object of that name made as T, unless a more derived class chose first.
	template <class T> const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		AssertIfSubobjectSetupIsNotAllowed(*SubobjectName.ToString());
		UClass* const SubobjectClass = T::StaticClass();
		SubobjectOverrides.Add(SubobjectName, SubobjectClass);
		return *this;
	}
	// Has the default sub-object of that name not made at all, unless a more derived class chose first.
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const
	{
		AssertIfSubobjectSetupIsNotAllowed(*SubobjectName.ToString());
		SubobjectOverrides.Add(SubobjectName, nullptr);
		return *this;
	}

	// Makes the default sub-object of that name in Outer, as the class that the overrides give for the
	// name, or as TReturnType; null when a derived class asked for none.
	template <class TReturnType> TReturnType* CreateDefaultSubobject(UObject* InOuter, FName SubobjectName) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(InOuter, SubobjectName, TReturnType::StaticClass()));
	}
	UObject* CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType) const;

	// Ends the sub-object set-up phase; the root constructor calls it.
	void EndSubobjectSetup() const { bSubobjectClassInitializationAllowed = false; }

	// The overrides by sub-object name, at most one entry per name.
	class COREUOBJECT_API FOverrides
	{
	public:
		struct FOverride
		{
			FName Name;
			// Null: the sub-object is not made.
			UClass* Class;
		};
		// Appends the pair, or leaves an earlier entry of the name as it is; an earlier class must
		// derive from the new one.
		void Add(FName InComponentName, UClass* InComponentClass);
		// The entry of the name, or null.
		const FOverride* Find(FName InComponentName) const;
		const std::vector<FOverride>& GetEntries() const { return Overrides; }

	private:
		std::vector<FOverride> Overrides;
	};
	const FOverrides& GetSubobjectOverrides() const { return SubobjectOverrides; }

private:
	UObject* Obj;
	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	mutable FOverrides SubobjectOverrides;
	mutable bool bSubobjectClassInitializationAllowed = true;
};

