/*
 * Holds what every object has in common: its flags, class, name and outer, and its entry in the
 * object hash. Ordinary objects get these from the FObjectInitializer and are hashed in the
 * constructor; class objects made by the static constructor get them later, in DeferredRegister.
 * Paths and the outermost package come from following the chain of outers.
 */
#include "UObject/Object.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectHashInternal.h"

UObject::UObject(const FObjectInitializer& ObjectInitializer)
	: ObjectFlags(ObjectInitializer.GetFlags()), ClassPrivate(ObjectInitializer.GetClass()),
	  NamePrivate(ObjectInitializer.GetName()), OuterPrivate(ObjectInitializer.GetOuter())
{
	// Hashed before the derived constructors run, so lookups by name already find the object while
	// those create sub-objects in it.
	HashObject(this);
	// The root constructor's body runs before those of every derived constructor: from here on the
	// sub-object classes are settled.
	ObjectInitializer.EndSubobjectSetup();
}

UObject::UObject(EStaticConstructor, EObjectFlags InFlags) : ObjectFlags(InFlags)
{
}

UObject::UObject(FVTableHelper&)
{
}

UObject::~UObject()
{
	// An object without a class was never hashed, such as a class object still waiting for
	// registration.
	if (ClassPrivate != nullptr)
	{
		UnhashObject(this);
	}
}

FString UObject::GetPathName() const
{
	if (OuterPrivate == nullptr)
	{
		return GetName();
	}
	// An object Foo in the package /Script/Bar gives "/Script/Bar.Foo"; GetFullName puts the class
	// name and a space before it.
	return OuterPrivate->GetPathName() + TEXT(".") + GetName();
}

FString UObject::GetFullName() const
{
	return (ClassPrivate ? ClassPrivate->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName();
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->OuterPrivate != nullptr)
	{
		Top = Top->OuterPrivate;
	}
	// Null when the chain does not end in a package, as for a class object that is not registered
	// yet.
	return Top->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(const_cast<UObject*>(Top)) : nullptr;
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return ClassPrivate != nullptr && ClassPrivate->IsChildOf(SomeBase);
}

void UObject::AddReferencedObjects(UObject*, FReferenceCollector&)
{
}

void UObject::DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* Name)
{
	// Returns the package if it exists, so all classes registered under one package name share one
	// object.
	UPackage* const Package = CreatePackage(nullptr, PackageName);
	Package->SetPackageFlags(PKG_CompiledIn);
	OuterPrivate = Package;
	ClassPrivate = UClassStaticClass;
	NamePrivate = FName(Name, FNAME_Add);
	// Last, because the object is looked up by name and matched by outer, and both are set just
	// above.
	HashObject(this);
}
