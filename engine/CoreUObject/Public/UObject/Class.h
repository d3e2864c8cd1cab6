// UStruct and UClass: the reflected description of a native type. A class object holds the values that
// its class-object getter handed to the factory, its parent and within classes, and the hooks by which
// objects of the class are made.
#pragma once

#include "UObject/Object.h"

class FArchive;

// What the object system learns of a class from its declaration in code.
struct ICppClassTypeInfo
{
	virtual bool IsAbstract() const = 0;
};

template <class CPPCLASS> struct TCppClassTypeTraits
{
	enum
	{
		IsAbstract = __is_abstract(CPPCLASS)
	};
};

template <typename TTraits> struct TCppClassTypeInfo : ICppClassTypeInfo
{
	virtual bool IsAbstract() const override { return TTraits::IsAbstract; }
};

class COREUOBJECT_API UStruct : public UObject
{
	DECLARE_CLASS(UStruct, UObject, CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"),
				  COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UStruct)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UStruct)
	static void StaticRegisterNativesUStruct() {}

public:
	UStruct(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
	UStruct(EStaticConstructor, int32 InSize, EObjectFlags InFlags);
	UStruct(FVTableHelper& Helper) : UObject(Helper) {}

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	bool IsChildOf(const UStruct* SomeBase) const;
	int32 GetPropertiesSize() const { return PropertiesSize; }

	// Lays out the struct's properties after those of its parent.
	virtual void Link(FArchive& Ar, bool bRelinkExistingProperties);
	// Links with a temporary archive.
	void StaticLink(bool bRelinkExistingProperties = false);

	UStruct* SuperStruct = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	// How often the struct has been linked; the object system links a native class once.
	int32 LinkCount = 0;
};

class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Native | CLASS_Intrinsic, CASTCLASS_UClass, TEXT("/Script/CoreUObject"),
				  COREUOBJECT_API)
	DECLARE_WITHIN(UObject)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UClass)
	DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(UClass)
	static void StaticRegisterNativesUClass() {}

public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);
	typedef UObject* (*ClassVTableHelperCtorCallerType)(FVTableHelper& Helper);
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);

	UClass(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer) {}
	// A native class object, as the class-object factory makes it.
	UClass(EStaticConstructor, uint32 InSize, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
		   const TCHAR* InConfigName, EObjectFlags InFlags, ClassConstructorType InClassConstructor,
		   ClassVTableHelperCtorCallerType InClassVTableHelperCtorCaller,
		   ClassAddReferencedObjectsType InClassAddReferencedObjects);
	UClass(FVTableHelper& Helper) : UStruct(Helper) {}

	UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	FName GetConfigName() const { return ClassConfigName; }

	// Stores the class's type information; it must not be null.
	void SetCppTypeInfo(ICppClassTypeInfo* InCppTypeInfo);
	ICppClassTypeInfo* GetCppTypeInfo() const { return CppTypeInfo; }

	// The class default object "Default__<Name>", made on the first request when asked to.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	UObject* GetDefaultObjectIfExists() const { return ClassDefaultObject; }

	// Also takes the parent's inheritable class flags, its cast flags and the configuration name.
	virtual void DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* Name) override;

	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	FName ClassConfigName;
	// The text of the configuration name until the class is registered.
	const TCHAR* ClassConfigNameText = nullptr;
	ClassConstructorType ClassConstructor = nullptr;
	ClassVTableHelperCtorCallerType ClassVTableHelperCtorCaller = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	UClass* ClassWithin = nullptr;
	UObject* ClassDefaultObject = nullptr;
	ICppClassTypeInfo* CppTypeInfo = nullptr;
	// Numbers the objects made without a name.
	int32 ClassUnique = 0;
};
