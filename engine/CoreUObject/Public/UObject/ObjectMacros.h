// Flags of objects, classes and packages, and the macros by which a native class declares itself to the
// object system. A class header uses UCLASS() and GENERATED_BODY(); its .generated.h spells the body out
// with DECLARE_CLASS and the constructor macros below, and its .gen.cpp defines the class object with
// IMPLEMENT_CLASS.
#pragma once

#include "CoreTypes.h"

// Class flags: a 32-bit set held in UClass::ClassFlags.
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	// Objects of the class read configured values.
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	// Defined in code, never loaded from a package.
	CLASS_Native = 0x00000080u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_Interface = 0x00004000u,
	CLASS_Const = 0x00010000u,
	CLASS_RequiredAPI = 0x00100000u,
	// References to objects of the class are instanced even where the reference does not ask for it.
	CLASS_DefaultToInstanced = 0x00200000u,
	// Objects of the class own sub-objects that are instanced when an object is made.
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Deprecated = 0x02000000u,
	// Made by a native class-object getter rather than loaded.
	CLASS_Intrinsic = 0x10000000u,
	// The class construction has run.
	CLASS_Constructed = 0x20000000u,

	// Flags that a class takes from its parent when it is registered.
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_NotPlaceable |
		CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced,
};

constexpr inline EClassFlags operator|(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) | uint32(B)); }
inline EClassFlags& operator|=(EClassFlags& A, EClassFlags B) { return A = A | B; }
constexpr inline EClassFlags operator&(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) & uint32(B)); }
inline EClassFlags& operator&=(EClassFlags& A, EClassFlags B) { return A = A & B; }
constexpr inline EClassFlags operator~(EClassFlags A) { return EClassFlags(~uint32(A)); }

// Cast flags: a 64-bit set that lets a cast to an engine class test one bit.
typedef uint64 EClassCastFlags;
enum : uint64
{
	CASTCLASS_None = 0x0000000000000000ull,
	CASTCLASS_UClass = 0x0000000000000001ull,
	CASTCLASS_UPackage = 0x0000000000000002ull,
	CASTCLASS_AActor = 0x0000000000000004ull,
	CASTCLASS_APawn = 0x0000000000000008ull,
	CASTCLASS_UActorComponent = 0x0000000000000010ull,
	CASTCLASS_USceneComponent = 0x0000000000000020ull,
	CASTCLASS_UPrimitiveComponent = 0x0000000000000040ull,
	CASTCLASS_UMovementComponent = 0x0000000000000080ull,
};

// Object flags.
enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000u,
	RF_Public = 0x00000001u,
	RF_Standalone = 0x00000002u,
	RF_Transient = 0x00000008u,
	RF_ClassDefaultObject = 0x00000010u,
	RF_ArchetypeObject = 0x00000020u,
	RF_DefaultSubObject = 0x00040000u,
};

constexpr inline EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }
constexpr inline EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) & uint32(B)); }

// Flags that the object system keeps about an object besides its own flags.
enum class EInternalObjectFlags : uint32
{
	None = 0,
	Native = 1u << 25,
	PendingKill = 1u << 29,
};

// Package flags: a 32-bit set held by UPackage.
enum EPackageFlags : uint32
{
	PKG_None = 0x00000000u,
	PKG_NewlyCreated = 0x00000001u,
	PKG_ClientOptional = 0x00000002u,
	PKG_ServerSideOnly = 0x00000004u,
	// The package's objects are compiled into the program.
	PKG_CompiledIn = 0x00000010u,
	PKG_EditorOnly = 0x00000040u,
};

enum EStaticConstructor
{
	EC_StaticConstructor
};

// Reflection markers; the header tool reads them, the compiler sees nothing.
#define UCLASS(...)
#define UINTERFACE(...)
#define UPROPERTY(...)
#define UFUNCTION(...)

#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
// Expands to the body that the class's .generated.h defines for this file and line.
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()

// Native classes handed to the class-object factory carry CLASS_Intrinsic besides their own flags.
#define COMPILED_IN_FLAGS(TStaticFlags) (TStaticFlags | CLASS_Intrinsic)

class UObject;
class UClass;
class FObjectInitializer;
struct FVTableHelper;

// The members by which a class is known to the object system: its parent, its class object and the
// values that the class-object getter hands to the factory.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI) \
private: \
	TClass& operator=(TClass&&); \
	TClass& operator=(const TClass&); \
	TRequiredAPI static UClass* GetPrivateStaticClass(const TCHAR* Package); \
\
public: \
	/* Flags handed to the class-object factory. */ \
	static constexpr uint32 StaticClassFlags = uint32(TStaticFlags); \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	/* The class object, made on the first request. */ \
	inline static UClass* StaticClass() { return GetPrivateStaticClass(TPackage); } \
	inline static const TCHAR* StaticPackage() { return TPackage; } \
	inline static EClassCastFlags StaticClassCastFlags() { return TStaticCastFlags; }

// The class whose objects may be outers of objects of this class.
#define DECLARE_WITHIN(TWithinClass) \
public: \
	typedef TWithinClass WithinClass;

// The configuration name of a class that names one; others inherit their parent's.
#define DECLARE_CONFIG_NAME(TConfigName) \
public: \
	inline static const TCHAR* StaticConfigName() { return TEXT(TConfigName); }

// The constructor hook: builds the class in place in the object that the initializer names, and does
// nothing when it names none.
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& X) \
	{ \
		UObject* const Memory = X.GetObj(); \
		if (Memory == nullptr) \
		{ \
			return; \
		} \
		new ((void*)Memory) TClass(X); \
	}

// The constructor used only to read a class's virtual table, and the hook that would call it. This
// build never needs the table that way, so the hook builds nothing.
#define DECLARE_VTABLE_PTR_HELPER_CTOR(API, TClass) API TClass(FVTableHelper& Helper);
#define DEFINE_VTABLE_PTR_HELPER_CTOR(TClass) \
	TClass::TClass(FVTableHelper& Helper) : Super(Helper) {}
#define DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER_DUMMY() \
	static UObject* __VTableCtorCaller(FVTableHelper& Helper) \
	{ \
		(void)Helper; \
		return nullptr; \
	}
#define DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER(TClass) DEFINE_VTABLE_PTR_HELPER_CTOR_CALLER_DUMMY()

template <class T> void InternalConstructor(const FObjectInitializer& X) { T::__DefaultConstructor(X); }
template <class T> UObject* InternalVTableHelperCtorCaller(FVTableHelper& Helper)
{
	return T::__VTableCtorCaller(Helper);
}

// The class-object getter of a class: on the first request it has the factory make the class object.
#define IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass) \
	UClass* TClass::GetPrivateStaticClass(const TCHAR* Package) \
	{ \
		(void)Package; \
		static UClass* PrivateStaticClass = nullptr; \
		if (!PrivateStaticClass) \
		{ \
			/* The class name is handed over without its prefix letter. */ \
			GetPrivateStaticClassBody(StaticPackage(), (TCHAR*)TEXT(#TClass) + 1, PrivateStaticClass, \
									  StaticRegisterNatives##TClass, sizeof(TClass), EClassFlags(TClass::StaticClassFlags), \
									  TClass::StaticClassCastFlags(), TClass::StaticConfigName(), \
									  (UClass::ClassConstructorType)InternalConstructor<TClass>, \
									  (UClass::ClassVTableHelperCtorCallerType)InternalVTableHelperCtorCaller<TClass>, \
									  &TClass::AddReferencedObjects, &TClass::Super::StaticClass, \
									  &TClass::WithinClass::StaticClass, false); \
		} \
		return PrivateStaticClass; \
	}

// The class-object getter and the record that queues the class for registration at start-up.
#define IMPLEMENT_CLASS(TClass, TClassCrc) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), TClassCrc); \
	IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(TClass)
