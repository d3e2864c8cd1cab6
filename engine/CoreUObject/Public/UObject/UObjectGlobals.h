// Making and finding objects: the object initializer that a constructor receives, NewObject, object and
// package look-ups, and the start-up processing of compiled-in classes.
#pragma once

#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"

#include <vector>

class UPackage;

// Makes an object of the class in Outer (the transient package when null, unless it is a package)
// through the class's constructor hook. A name of None gives a new name "<Class>_<N>".
COREUOBJECT_API UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name = NAME_None,
														EObjectFlags SetFlags = RF_NoFlags);

template <class T> T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	check(Class && Class->IsChildOf(T::StaticClass()));
	return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags));
}
template <class T> T* NewObject(UObject* Outer = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass());
}

// The object of that name directly in InOuter (or, with null InOuter, a top-level object) whose class is
// ObjectClass or, unless bExactClass, derives from it. Stops the program while the engine serializes
// object data or collects garbage.
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* ObjectClass, UObject* InOuter, FName InName,
											  bool bExactClass = false, bool bAnyPackage = false,
											  EObjectFlags ExclusiveFlags = RF_NoFlags,
											  EInternalObjectFlags ExclusiveInternalFlags = EInternalObjectFlags::None);

// The top-level package of that name, made when there is none.
COREUOBJECT_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
// The package of objects that belong to no content, "/Engine/Transient".
COREUOBJECT_API UPackage* GetTransientPackage();

// Makes a class at run time, as loaded content does: it derives from Parent, adds no fields and takes
// its parent's constructor hook.
COREUOBJECT_API UClass* NewContentClass(UClass* Parent, UObject* Outer, FName Name);

// Registers the pending class records, completes the class objects' registration, runs the pending
// class constructions and makes the default objects of the classes they return; again while anything
// is pending.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();
