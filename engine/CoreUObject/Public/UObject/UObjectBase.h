// Registration of compiled-in classes. A native class's class object is made by the factory on its first
// request and registered (package, own class, name) later; its records, static objects of the game's
// units, queue it for registration and construction at start-up.
#pragma once

#include "UObject/Class.h"

#include <map>
#include <vector>

template <class K, class V> using TMap = std::map<K, V>;

// The class-object factory behind every class-object getter. Makes the class object, stores it through
// ReturnClass, sets its within and parent classes, queues its registration and calls its native-function
// registration, in that order.
COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
											   void (*RegisterNativeFunc)(), uint32 InSize, EClassFlags InClassFlags,
											   EClassCastFlags InClassCastFlags, const TCHAR* InConfigName,
											   UClass::ClassConstructorType InClassConstructor,
											   UClass::ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
											   UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects,
											   UClass* (*InSuperClassFn)(), UClass* (*InWithinClassFn)(),
											   bool bIsDynamic = false);

// Completes the pending registration of one object, if it has one.
COREUOBJECT_API void UObjectForceRegistration(UObject* Object);
// Completes every pending registration, in the order queued.
COREUOBJECT_API void UObjectProcessRegistrants();

// A class's registration record: the object system calls Register once at start-up.
struct FFieldCompiledInInfo
{
	FFieldCompiledInInfo(SIZE_T InClassSize, uint32 InCrc) : Size(InClassSize), Crc(InCrc), OldClass(nullptr), bHasChanged(false)
	{
	}

	virtual UClass* Register() const = 0;
	virtual const TCHAR* ClassPackage() const = 0;

	SIZE_T Size;
	uint32 Crc;
	UClass* OldClass;
	bool bHasChanged;
};

// Queues a registration record. Of the values beside it only the name is used: it enters the name table.
COREUOBJECT_API void UClassCompiledInDefer(FFieldCompiledInInfo* Class, const TCHAR* Name, SIZE_T ClassSize, uint32 Crc);

template <typename TClass> struct TClassCompiledInDefer : public FFieldCompiledInInfo
{
	TClassCompiledInDefer(const TCHAR* InName, SIZE_T InClassSize, uint32 InCrc) : FFieldCompiledInInfo(InClassSize, InCrc)
	{
		UClassCompiledInDefer(this, InName, InClassSize, InCrc);
	}
	virtual UClass* Register() const override { return TClass::StaticClass(); }
	virtual const TCHAR* ClassPackage() const override { return TClass::StaticPackage(); }
};

// Queues a class construction. A non-dynamic class is announced to the package loader under its name
// without the prefix letter, with its default object beside it.
COREUOBJECT_API void UObjectCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* Name,
											const TCHAR* PackageName, bool bDynamic, const TCHAR* DynamicPathName,
											void (*InInitSearchableValues)(TMap<FName, FName>&));

// A class's construction record: it exists for the effect of its constructor.
struct FCompiledInDefer
{
	FCompiledInDefer(UClass* (*InRegister)(), UClass* (*InStaticClass)(), const TCHAR* PackageName, const TCHAR* Name,
					 bool bDynamic, const TCHAR* DynamicPackageName = nullptr, const TCHAR* DynamicPathName = nullptr,
					 void (*InInitSearchableValues)(TMap<FName, FName>&) = nullptr)
	{
		if (bDynamic)
		{
			NoteDynamicPackage(DynamicPackageName, Name);
		}
		UObjectCompiledInDefer(InRegister, InStaticClass, Name, PackageName, bDynamic, DynamicPathName, InInitSearchableValues);
	}

	COREUOBJECT_API static void NoteDynamicPackage(const TCHAR* DynamicPackageName, const TCHAR* Name);
};

// The class constructions of the object system's own classes, and its package.
COREUOBJECT_API UClass* Z_Construct_UClass_UObject();
COREUOBJECT_API UClass* Z_Construct_UClass_UPackage();
COREUOBJECT_API UPackage* Z_Construct_UPackage__Script_CoreUObject();

// Runs a construction of the object system's or the engine's own classes: the parent's construction and
// the package's first, then, unless constructed already, registration, flags, configuration name, type
// information and link.
COREUOBJECT_API UClass* ConstructNativeClass(UClass*& OuterClass, UClass* (*ParentConstruct)(),
											 UPackage* (*PackageConstruct)(), UClass* (*StaticClassFn)(), uint32 FlagMask,
											 const TCHAR* ConfigName, ICppClassTypeInfo* TypeInfo);
// Finds the package made at registration and marks it compiled in.
COREUOBJECT_API UPackage* ConstructNativePackage(UPackage*& ReturnPackage, const TCHAR* PackageName, FGuid Guid);

// What start-up processing holds; for tests.
namespace CompiledInInspection
{
struct FPendingRegistration
{
	UObject* Object;
	const TCHAR* PackageName;
	const TCHAR* Name;
};
struct FPackageObjectNote
{
	FString PackageName;
	FString ObjectName;
};
COREUOBJECT_API const std::vector<FFieldCompiledInInfo*>& PendingClassRecords();
COREUOBJECT_API const std::vector<UClass* (*)()>& PendingConstructions();
COREUOBJECT_API const std::vector<FPendingRegistration>& PendingRegistrations();
COREUOBJECT_API const std::vector<FPackageObjectNote>& PackageObjectNotes();
COREUOBJECT_API int32 NumDynamicClasses();
// How often the class-object factory has run.
COREUOBJECT_API int32 NumClassObjectsMade();
} // namespace CompiledInInspection
