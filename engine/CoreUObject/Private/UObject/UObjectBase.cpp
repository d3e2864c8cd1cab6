/*
 * Collects the compiled-in classes that static initializers announce and turns them into finished
 * class objects. The announcements only fill queues in one shared registry;
 * ProcessNewlyLoadedUObjects drains them by making class objects, registering their names and
 * packages, constructing the classes and then making default objects. Any of these steps can
 * trigger more registrations, so the loops here tolerate queues that change while they run.
 */
#include "UObject/UObjectBase.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

using namespace CompiledInInspection;

namespace
{
struct FCompiledInRegistry
{
	// Registration records, in the order received.
	std::vector<FFieldCompiledInInfo*> ClassRecords;
	// Class constructions, in the order received.
	std::vector<UClass* (*)()> Constructions;
	// Class objects whose registration the factory left pending.
	std::vector<FPendingRegistration> Registrations;
	// Objects that the package loader is told to expect in compiled-in packages.
	std::vector<FPackageObjectNote> PackageNotes;
	// Dynamic classes are only noted by path; no construction is queued for them.
	std::vector<FString> DynamicClassPaths;
	int32 NumClassObjectsMade = 0;
};

// Made on first use and never destroyed, so that records can arrive from any static initializer.
FCompiledInRegistry& Registry()
{
	static FCompiledInRegistry* const Instance = new FCompiledInRegistry();
	return *Instance;
}
} // namespace

// Makes the class object and queues its registration, leaving it without name or package until
// DeferredRegister runs.
void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(),
							   uint32 InSize, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
							   UClass::ClassConstructorType InClassConstructor,
							   UClass::ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
							   UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects, UClass* (*InSuperClassFn)(),
							   UClass* (*InWithinClassFn)(), bool bIsDynamic)
{
	check(!bIsDynamic);
	check(InClassAddReferencedObjects);
	++Registry().NumClassObjectsMade;
	void* const Memory = FMemory::Malloc(sizeof(UClass));
	// ReturnClass refers to the caller's own pointer and is set before the parent and within
	// functions are called. For the root class the parent function therefore gives back this very
	// object, which the comparison below recognizes.
	ReturnClass = Memory ? new (Memory) UClass(EC_StaticConstructor, InSize, InClassFlags | CLASS_Native, InClassCastFlags,
											   InConfigName, RF_Public | RF_Standalone, InClassConstructor,
											   InClassVTableHelperCtorCaller, InClassAddReferencedObjects)
						 : nullptr;
	check(ReturnClass);

	UClass* const WithinClass = InWithinClassFn();
	UClass* const SuperClass = InSuperClassFn();
	ReturnClass->ClassWithin = WithinClass;
	// The root class names itself as its parent: it has none.
	if (SuperClass != ReturnClass)
	{
		ReturnClass->SetSuperStruct(SuperClass);
	}

	// Queued after SetSuperStruct, since DeferredRegister reads the parent to force its
	// registration and inherit its flags.
	Registry().Registrations.push_back(FPendingRegistration{ReturnClass, PackageName, Name});
	RegisterNativeFunc();
}

// Registers one object ahead of its turn. An object that is not in the queue is left alone, so
// repeated calls do no harm.
void UObjectForceRegistration(UObject* Object)
{
	std::vector<FPendingRegistration>& Pending = Registry().Registrations;
	for (auto It = Pending.begin(); It != Pending.end(); ++It)
	{
		if (It->Object == Object)
		{
			// Copied and erased before the call because DeferredRegister can come back here for
			// the parent, or queue further classes, and either would invalidate the iterator.
			// Erasing first also keeps the object from being registered twice.
			const FPendingRegistration Registration = *It;
			Pending.erase(It);
			Object->DeferredRegister(UClass::StaticClass(), Registration.PackageName, Registration.Name);
			return;
		}
	}
}

void UObjectProcessRegistrants()
{
	std::vector<FPendingRegistration>& Pending = Registry().Registrations;
	// The queue is read afresh on each pass, since one registration can remove or add others. With
	// Child queued before Parent, registering Child forces Parent out as well, and the loop ends
	// after one pass.
	while (!Pending.empty())
	{
		const FPendingRegistration Registration = Pending.front();
		Pending.erase(Pending.begin());
		Registration.Object->DeferredRegister(UClass::StaticClass(), Registration.PackageName, Registration.Name);
	}
}

// Only enters the name and queues the record; the class object is made when
// ProcessNewlyLoadedUObjects calls Register on it. The record is kept by pointer and must live
// until then.
void UClassCompiledInDefer(FFieldCompiledInInfo* ClassInfo, const TCHAR* Name, SIZE_T, uint32)
{
	(void)FName(Name, FNAME_Add);
	Registry().ClassRecords.push_back(ClassInfo);
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*)(), const TCHAR* Name, const TCHAR* PackageName,
							bool bDynamic, const TCHAR* DynamicPathName, void (*)(TMap<FName, FName>&))
{
	FCompiledInRegistry& Compiled = Registry();
	if (bDynamic)
	{
		Compiled.DynamicClassPaths.push_back(FString(DynamicPathName));
		return;
	}
	// Drops the one-letter prefix of the C++ name: "UFoo" becomes "Foo", noted together with
	// "Default__Foo". The name must have at least one character.
	const FString ObjectName(Name + 1);
	Compiled.PackageNotes.push_back(FPackageObjectNote{FString(PackageName), ObjectName});
	Compiled.PackageNotes.push_back(FPackageObjectNote{FString(PackageName), FString(TEXT("Default__")) + ObjectName});
	Compiled.Constructions.push_back(InRegister);
}

void FCompiledInDefer::NoteDynamicPackage(const TCHAR* DynamicPackageName, const TCHAR* Name)
{
	(void)FName(DynamicPackageName, FNAME_Add);
	(void)FName(Name, FNAME_Add);
}

// Runs the phases in a fixed order: class objects, registration, construction, default objects.
// Registration comes before construction because ConstructNativePackage expects to find the
// package that registration creates.
void ProcessNewlyLoadedUObjects()
{
	FCompiledInRegistry& Compiled = Registry();
	// Repeats until all three queues are empty, since constructing classes or default objects can
	// queue more work.
	while (!Compiled.ClassRecords.empty() || !Compiled.Registrations.empty() || !Compiled.Constructions.empty())
	{
		// Every record asks for its class object; a record must not queue new records meanwhile.
		const SIZE_T NumRecords = Compiled.ClassRecords.size();
		for (SIZE_T Index = 0; Index < NumRecords; ++Index)
		{
			Compiled.ClassRecords[Index]->Register();
			checkf(Compiled.ClassRecords.size() == NumRecords, TEXT("Array has changed during ranged-for iteration!"));
		}
		Compiled.ClassRecords.clear();

		UObjectProcessRegistrants();

		std::vector<UClass* (*)()> Constructions;
		// Taken out of the registry first, so a construction that queues another does not disturb
		// the loop below; the new one waits for the next round.
		Constructions.swap(Compiled.Constructions);
		std::vector<UClass*> Constructed;
		for (UClass* (*Construct)() : Constructions)
		{
			Constructed.push_back(Construct());
		}
		// A separate pass, so that every class of this batch is linked before any default object's
		// constructor runs and perhaps makes objects of another class in the batch.
		for (UClass* Class : Constructed)
		{
			Class->GetDefaultObject();
		}
	}
}

namespace CompiledInInspection
{
// Gives the live queue, not a snapshot: it empties as ProcessNewlyLoadedUObjects works through it.
const std::vector<FFieldCompiledInInfo*>& PendingClassRecords()
{
	return Registry().ClassRecords;
}
const std::vector<UClass* (*)()>& PendingConstructions()
{
	return Registry().Constructions;
}
const std::vector<FPendingRegistration>& PendingRegistrations()
{
	return Registry().Registrations;
}
const std::vector<FPackageObjectNote>& PackageObjectNotes()
{
	return Registry().PackageNotes;
}
int32 NumDynamicClasses()
{
	return int32(Registry().DynamicClassPaths.size());
}
int32 NumClassObjectsMade()
{
	return Registry().NumClassObjectsMade;
}
} // namespace CompiledInInspection
