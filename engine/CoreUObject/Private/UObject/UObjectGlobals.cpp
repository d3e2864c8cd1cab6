/*
 * Creates and finds objects. StaticConstructObject_Internal settles outer and name, allocates
 * zeroed memory and runs the class's constructor with an FObjectInitializer, which also carries
 * the sub-object class choices made by derived constructors. Lookups go through the hash by name
 * and then filter by outer, class and flags. Packages and content classes are built on the same
 * pieces, except that a content class is filled in and hashed directly instead of waiting in the
 * registration queue.
 */
#include "UObject/UObjectGlobals.h"

#include "Templates/Casts.h"
#include "UObject/Package.h"
#include "UObject/UObjectBase.h"
#include "UObjectHashInternal.h"

DEFINE_LOG_CATEGORY(LogUObjectGlobals);

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
	: Obj(InObj), Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags)
{
}

void FObjectInitializer::AssertIfSubobjectSetupIsNotAllowed(const TCHAR* SubobjectName) const
{
	if (!bSubobjectClassInitializationAllowed)
	{
		UE_LOG(LogUObjectGlobals, Fatal,
			   TEXT("%s.%s: Subobject class setup is only allowed in base class constructor call (in the initialization list)"),
			   Obj ? *Obj->GetFullName() : TEXT("NULL"), SubobjectName);
	}
}

// The first entry for a name wins, because a derived constructor evaluates its initializer
// argument before the base constructor's body or initializers run. If the derived class chose D
// for a component and the base then asks for B, D stays, provided it derives from B.
void FObjectInitializer::FOverrides::Add(FName InComponentName, UClass* InComponentClass)
{
	for (const FOverride& Existing : Overrides)
	{
		if (Existing.Name == InComponentName)
		{
			// A more derived constructor chose first; its class must still be one of ours.
			if (Existing.Class && InComponentClass && !Existing.Class->IsChildOf(InComponentClass))
			{
				UE_LOG(LogUObjectGlobals, Fatal, TEXT("%s is not a legal override for component %s because it does not derive from %s."),
					   *Existing.Class->GetFullName(), *InComponentName.ToString(), *InComponentClass->GetFullName());
			}
			return;
		}
	}
	// A null class is stored as well: it makes CreateDefaultSubobject return null, which leaves
	// the sub-object out.
	Overrides.push_back(FOverride{InComponentName, InComponentClass});
}

const FObjectInitializer::FOverrides::FOverride* FObjectInitializer::FOverrides::Find(FName InComponentName) const
{
	for (const FOverride& Existing : Overrides)
	{
		if (Existing.Name == InComponentName)
		{
			return &Existing;
		}
	}
	return nullptr;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType) const
{
	const FOverrides::FOverride* const Override = SubobjectOverrides.Find(SubobjectName);
	// No entry means the default type; an entry with a null class means no sub-object. The two
	// must not be merged.
	UClass* const OverrideClass = Override ? Override->Class : ReturnType;
	if (OverrideClass == nullptr)
	{
		return nullptr;
	}
	check(OverrideClass->IsChildOf(ReturnType));
	// Sub-objects of a default object or archetype become archetypes themselves, but never class
	// default objects: that flag is not passed on.
	const EObjectFlags InheritedFlags = InOuter->GetFlags() & (RF_ClassDefaultObject | RF_ArchetypeObject);
	return StaticConstructObject_Internal(OverrideClass, InOuter, SubobjectName,
										  RF_DefaultSubObject | (InheritedFlags ? RF_ArchetypeObject : RF_NoFlags));
}

UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags)
{
	check(Class && Class->ClassConstructor);
	// Only packages lie in nothing; other objects without an outer lie in the transient package.
	if (InOuter == nullptr && !Class->IsChildOf(UPackage::StaticClass()))
	{
		// This cannot recurse without end: the transient package is itself created through this
		// function, but as a UPackage it skips this branch.
		InOuter = GetTransientPackage();
	}
	if (InOuter != nullptr && Class->ClassWithin != nullptr)
	{
		checkf(InOuter->IsA(Class->ClassWithin), TEXT("Object %s of class %s cannot lie in %s"), *Name.ToString(),
			   *Class->GetName(), *InOuter->GetFullName());
	}
	// Objects without a name of their own get "<Class>_<N>", with an N that no object in the outer has.
	while (Name.IsNone())
	{
		// The counter belongs to the class and advances even when a name is taken: at 4, Foo_4 is
		// tried first, then Foo_5.
		const FName Candidate(*FString::Printf(TEXT("%s_%d"), *Class->GetName(), Class->ClassUnique++));
		// The null class matches objects of any class, since a name must be free across all
		// classes in the outer.
		if (StaticFindObjectFast(nullptr, InOuter, Candidate) == nullptr)
		{
			Name = Candidate;
		}
	}
	void* const Memory = FMemory::Malloc(SIZE_T(Class->GetPropertiesSize()));
	check(Memory);
	// Fields that no constructor sets therefore start as zero or null.
	FMemory::Memzero(Memory, SIZE_T(Class->GetPropertiesSize()));
	UObject* const Object = static_cast<UObject*>(Memory);
	// Lives only for this call, so constructors must not keep a reference to it. Until
	// ClassConstructor has run, the object it points to is just zeroed memory.
	const FObjectInitializer Initializer(Object, Class, InOuter, Name, SetFlags);
	Class->ClassConstructor(Initializer);
	return Object;
}

UObject* StaticFindObjectFast(UClass* ObjectClass, UObject* InOuter, FName InName, bool bExactClass, bool bAnyPackage,
							  EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	// Lookups are refused while saving or collecting garbage, and creation falls under the same
	// rule where it searches for a free name or an existing package.
	if (GIsSavingPackage || GIsGarbageCollecting)
	{
		UE_LOG(LogUObjectGlobals, Fatal,
			   TEXT("Illegal call to StaticFindObjectFast() while serializing object data or garbage collecting!"));
	}
	(void)ExclusiveInternalFlags;
	const std::vector<UObject*>* const Named = FindObjectsNamed(InName);
	// NAME_None never matches. It is also what FNAME_Find yields for text missing from the name
	// table, so such a search ends here.
	if (Named == nullptr || InName.IsNone())
	{
		return nullptr;
	}
	for (UObject* Object : *Named)
	{
		// With bAnyPackage false, a null InOuter matches just the objects that have no outer; it
		// does not mean any outer.
		const bool bOuterMatches = bAnyPackage || Object->GetOuter() == InOuter;
		const bool bClassMatches = ObjectClass == nullptr ||
			(bExactClass ? Object->GetClass() == ObjectClass : Object->IsA(ObjectClass));
		if (bOuterMatches && bClassMatches && !Object->HasAnyFlags(ExclusiveFlags))
		{
			return Object;
		}
	}
	return nullptr;
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	// FNAME_Find keeps a failed search from adding its text to the name table. The cast holds
	// because the lookup filters by the UPackage class.
	return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(PackageName, FNAME_Find)));
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	UPackage* const Existing = FindPackage(InOuter, PackageName);
	if (Existing != nullptr)
	{
		return Existing;
	}
	return static_cast<UPackage*>(
		StaticConstructObject_Internal(UPackage::StaticClass(), InOuter, FName(PackageName, FNAME_Add), RF_Public));
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (TransientPackage == nullptr)
	{
		TransientPackage = CreatePackage(nullptr, TEXT("/Engine/Transient"));
	}
	return TransientPackage;
}

UClass* NewContentClass(UClass* Parent, UObject* Outer, FName Name)
{
	check(Parent && Outer);
	// Settles the parent's inherited flags and ClassConfigName, which are copied below.
	UObjectForceRegistration(Parent);
	void* const Memory = FMemory::Malloc(sizeof(UClass));
	check(Memory);
	// Takes the parent's size and constructor, so instances are built by the parent's C++ code and
	// have its native layout.
	UClass* const Class = new (Memory) UClass(EC_StaticConstructor, uint32(Parent->GetPropertiesSize()),
											  Parent->ClassFlags & CLASS_Inherit, Parent->ClassCastFlags,
											  Parent->ClassConfigNameText, RF_Public, Parent->ClassConstructor,
											  Parent->ClassVTableHelperCtorCaller, Parent->ClassAddReferencedObjects);
	Class->SetSuperStruct(Parent);
	Class->ClassWithin = Parent->ClassWithin;
	Class->CppTypeInfo = Parent->CppTypeInfo;
	Class->ClassConfigName = Parent->ClassConfigName;
	// Registered at once, in the outer that the content gives it.
	Class->ClassPrivate = UClass::StaticClass();
	Class->OuterPrivate = Outer;
	Class->NamePrivate = Name;
	// Follows the name and outer set above, by which lookups find the class.
	HashObject(Class);
	Class->ClassFlags |= CLASS_Constructed;
	// Needs the parent set above, from which it takes the alignment; the size check passes because
	// both sizes are equal.
	Class->StaticLink();
	return Class;
}

// Reports a failed cast and does not return. Object may be null and is then printed as "nullptr";
// Class must not be null.
void CastLogError(const UObject* Object, const UClass* Class)
{
	// The class's own name is settled by its registration.
	UObjectForceRegistration(const_cast<UClass*>(Class));
	UE_LOG(LogCasts, Fatal, TEXT("Cast of %s to %s failed"), Object ? *Object->GetFullName() : TEXT("nullptr"),
		   *Class->GetName());
	// UE_LOG at fatal level does not return.
	FDebug::AssertFailed("", __FILE__, __LINE__);
}
