// UObject: the root of the object system. Every object knows its class, its name, its outer (the object
// that it lies in) and its flags; the object system makes objects through their class's constructor hook.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectInitializer.h"

class UPackage;
class FReferenceCollector;

// Handed to the constructors that exist only so that a class's virtual table can be read.
struct FVTableHelper
{
};

// Gathers the objects that an object refers to.
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;
	virtual void AddReferencedObject(UObject*& Object, const UObject* ReferencingObject) = 0;
};

class COREUOBJECT_API UObject
{
	DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_None,
				  TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DECLARE_CONFIG_NAME("Engine")
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UObject)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UObject)
	static void StaticRegisterNativesUObject() {}

public:
	// Takes class, name, outer and flags from the initializer and ends its sub-object set-up phase.
	UObject(const FObjectInitializer& ObjectInitializer);
	// For objects that the object system makes before it can make objects: the class objects.
	UObject(EStaticConstructor, EObjectFlags InFlags);
	UObject(FVTableHelper& Helper);
	virtual ~UObject();

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	EObjectFlags GetFlags() const { return ObjectFlags; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }

	// "Outer.Name", from the outermost object down.
	FString GetPathName() const;
	// "ClassName Outer.Name".
	FString GetFullName() const;
	// The package that the object lies in, found through its outers.
	UPackage* GetOutermost() const;

	bool IsA(const UClass* SomeBase) const;
	template <class T> bool IsA() const { return IsA(T::StaticClass()); }

	// The root's referenced-objects operation: an object of no derived class refers to nothing.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Completes the registration that the class-object factory left pending: package, own class, name.
	virtual void DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* Name);

	// Identity, set by the object system.
	EObjectFlags ObjectFlags = RF_NoFlags;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};
