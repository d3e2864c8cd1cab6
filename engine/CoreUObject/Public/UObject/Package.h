// UPackage: the top-level object that holds a module's classes, such as "/Script/Engine".
#pragma once

#include "UObject/Object.h"

class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UPackage, TEXT("/Script/CoreUObject"),
				  COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPackage)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UPackage)
	static void StaticRegisterNativesUPackage() {}

public:
	UPackage(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
	UPackage(FVTableHelper& Helper) : UObject(Helper) {}

	uint32 GetPackageFlags() const { return PackageFlags; }
	void SetPackageFlags(uint32 NewFlags) { PackageFlags |= NewFlags; }
	void ClearPackageFlags(uint32 NewFlags) { PackageFlags &= ~NewFlags; }
	bool HasAnyPackageFlags(uint32 Flags) const { return (PackageFlags & Flags) != 0; }
	FGuid GetGuid() const { return Guid; }
	void SetGuid(FGuid NewGuid) { Guid = NewGuid; }

	uint32 PackageFlags = PKG_None;
	FGuid Guid;
};
