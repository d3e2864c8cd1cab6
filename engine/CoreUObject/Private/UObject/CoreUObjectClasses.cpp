// The object system's own classes and package, and the construction steps shared by the engine's classes.
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/Casts.h"

IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UObject)
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UStruct)
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UClass)
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UPackage)

UClass* ConstructNativeClass(UClass*& OuterClass, UClass* (*ParentConstruct)(), UPackage* (*PackageConstruct)(),
							 UClass* (*StaticClassFn)(), uint32 FlagMask, const TCHAR* ConfigName, ICppClassTypeInfo* TypeInfo)
{
	// OuterClass refers to the caller's static pointer, which serves as the cache: later calls go
	// straight to the check at the end.
	if (!OuterClass)
	{
		if (ParentConstruct != nullptr)
		{
			// The parent is completed first because StaticLink below reads the parent's alignment
			// and size.
			ParentConstruct();
		}
		PackageConstruct();
		OuterClass = StaticClassFn();
		// The callers pass CLASS_Constructed within FlagMask, so this block marks its own work as
		// done and runs once per class object.
		if (!(OuterClass->ClassFlags & CLASS_Constructed))
		{
			// Must precede the config name: registration sets ClassConfigName from the class's
			// stored text and would overwrite the name given here.
			UObjectForceRegistration(OuterClass);
			OuterClass->ClassFlags |= EClassFlags(FlagMask);
			if (ConfigName != nullptr)
			{
				OuterClass->ClassConfigName = FName(ConfigName, FNAME_Add);
			}
			OuterClass->SetCppTypeInfo(TypeInfo);
			OuterClass->StaticLink();
		}
	}
	// The class pointer of a class object is filled in by its registration, so null here means it
	// was never registered.
	check(OuterClass->GetClass());
	return OuterClass;
}

UPackage* ConstructNativePackage(UPackage*& ReturnPackage, const TCHAR* PackageName, FGuid Guid)
{
	if (!ReturnPackage)
	{
		// A lookup, not a creation: the package comes into being when DeferredRegister of a class
		// in it calls CreatePackage, so that has to happen before this call.
		ReturnPackage = CastChecked<UPackage>(StaticFindObjectFast(UPackage::StaticClass(), nullptr,
																   FName(PackageName, FNAME_Add), false, false,
																   RF_NoFlags, EInternalObjectFlags::None));
		ReturnPackage->SetPackageFlags(PKG_CompiledIn);
		ReturnPackage->SetGuid(Guid);
	}
	return ReturnPackage;
}

UPackage* Z_Construct_UPackage__Script_CoreUObject()
{
	static UPackage* ReturnPackage = nullptr;
	return ConstructNativePackage(ReturnPackage, TEXT("/Script/CoreUObject"), FGuid(0x2A3B4C5Du, 0x6E7F8091u, 0, 0));
}

UClass* Z_Construct_UClass_UObject()
{
	static UClass* OuterClass = nullptr;
	// Static because the class object keeps a pointer to it after this function returns.
	static TCppClassTypeInfo<TCppClassTypeTraits<UObject>> StaticCppClassTypeInfo;
	// The root of the hierarchy has no parent to construct, hence the null.
	return ConstructNativeClass(OuterClass, nullptr, Z_Construct_UPackage__Script_CoreUObject, &UObject::StaticClass,
								CLASS_Constructed | CLASS_Abstract | CLASS_Native, nullptr, &StaticCppClassTypeInfo);
}

UClass* Z_Construct_UClass_UPackage()
{
	static UClass* OuterClass = nullptr;
	static TCppClassTypeInfo<TCppClassTypeTraits<UPackage>> StaticCppClassTypeInfo;
	return ConstructNativeClass(OuterClass, Z_Construct_UClass_UObject, Z_Construct_UPackage__Script_CoreUObject,
								&UPackage::StaticClass, CLASS_Constructed | CLASS_Native, nullptr, &StaticCppClassTypeInfo);
}
