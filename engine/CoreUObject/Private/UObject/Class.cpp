/*
 * Gives reflected types their place in the inheritance chain, their inherited flags and their
 * default objects. The static constructors only store values; DeferredRegister later supplies
 * name, package and inherited flags, and StaticLink then checks the layout against the parent.
 * Each of these steps relies on the parent having gone through it first.
 */
#include "UObject/Class.h"

#include "Serialization/Archive.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"

UStruct::UStruct(EStaticConstructor, int32 InSize, EObjectFlags InFlags)
	: UObject(EC_StaticConstructor, InFlags), PropertiesSize(InSize)
{
}

// A type counts as a child of itself. A null SomeBase gives false, since the loop ends before it
// would compare null.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* Struct = this; Struct != nullptr; Struct = Struct->SuperStruct)
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

void UStruct::Link(FArchive&, bool)
{
	// Native types declare no reflected properties here: the layout is the parent's, within the size
	// that the compiler gave the type.
	if (SuperStruct != nullptr)
	{
		MinAlignment = SuperStruct->MinAlignment;
		// A derived type contains its parent, so a parent of 64 bytes rules out a child of 48.
		check(PropertiesSize >= SuperStruct->PropertiesSize);
	}
	++LinkCount;
}

void UStruct::StaticLink(bool bRelinkExistingProperties)
{
	FArchive ArDummy;
	Link(ArDummy, bRelinkExistingProperties);
}

UClass::UClass(EStaticConstructor, uint32 InSize, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
			   const TCHAR* InConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor,
			   ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
			   ClassAddReferencedObjectsType InClassAddReferencedObjects)
	: UStruct(EC_StaticConstructor, int32(InSize), InFlags), ClassFlags(InClassFlags), ClassCastFlags(InClassCastFlags),
	  ClassConfigNameText(InConfigName), ClassConstructor(InClassConstructor),
	  ClassVTableHelperCtorCaller(InClassVTableHelperCtorCaller), ClassAddReferencedObjects(InClassAddReferencedObjects)
{
}

void UClass::SetCppTypeInfo(ICppClassTypeInfo* InCppTypeInfo)
{
	check(InCppTypeInfo);
	CppTypeInfo = InCppTypeInfo;
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (ClassDefaultObject == nullptr && bCreateIfNeeded)
	{
		// A default object is made after its parent's.
		UClass* const Parent = GetSuperClass();
		// The call recurses up to the root, so with A above B above C, asking C for its default
		// object makes those of A, B and C in that order.
		if (Parent != nullptr)
		{
			Parent->GetDefaultObject();
		}
		// A class named Foo gets "Default__Foo", the same name that UObjectCompiledInDefer notes
		// for the package loader.
		const FString DefaultName = FString(TEXT("Default__")) + GetName();
		ClassDefaultObject = StaticConstructObject_Internal(this, GetOuter(), FName(*DefaultName),
															RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
	}
	return ClassDefaultObject;
}

void UClass::DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* Name)
{
	UClass* const Parent = GetSuperClass();
	if (Parent != nullptr)
	{
		// The parent must have merged its own parent's flags before they are copied below;
		// otherwise flags from further up the chain would be lost. Does nothing if the parent is
		// no longer pending.
		UObjectForceRegistration(Parent);
	}
	Super::DeferredRegister(UClassStaticClass, PackageName, Name);
	if (Parent != nullptr)
	{
		// Class flags pass down only through the CLASS_Inherit mask, cast flags in full, so a
		// class carries the cast bits of all its ancestors.
		ClassFlags |= Parent->ClassFlags & CLASS_Inherit;
		ClassCastFlags |= Parent->ClassCastFlags;
	}
	ClassConfigName = FName(ClassConfigNameText ? ClassConfigNameText : TEXT("None"), FNAME_Add);
}
