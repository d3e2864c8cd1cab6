// Reflection code of ATessavarinCharacterParent, as the engine's header tool writes it for
// TessavarinCharacterParent.h:
// - the class-object getter (IMPLEMENT_CLASS) hands the class's name, package, size, flags and hooks to
//   the engine's class-object factory on the first request;
// - the class construction builds the parent class and the package first, then completes the class
//   object's registration, adds the class's flags, gives it its type information and links it;
// - the registration record and the construction record queue both for the engine's start-up.
// The game's content derives its characters from this class; their class objects, made when the
// content loads, take this class's constructor hook.

#include "UObject/GeneratedCppIncludes.h"
#include "TessavarinCharacterParent.h"
#ifdef _MSC_VER
#pragma warning (push)
#pragma warning (disable : 4883)
#endif
PRAGMA_DISABLE_DEPRECATION_WARNINGS
void EmptyLinkFunctionForGeneratedCodeTessavarinCharacterParent() {}
// Cross Module References
	TESSAVARIN_API UClass* Z_Construct_UClass_ATessavarinCharacterParent_NoRegister();
	TESSAVARIN_API UClass* Z_Construct_UClass_ATessavarinCharacterParent();
	ENGINE_API UClass* Z_Construct_UClass_ACharacter();
	UPackage* Z_Construct_UPackage__Script_tessavarin();
// End Cross Module References
	void ATessavarinCharacterParent::StaticRegisterNativesATessavarinCharacterParent()
	{
	}
	UClass* Z_Construct_UClass_ATessavarinCharacterParent_NoRegister()
	{
		return ATessavarinCharacterParent::StaticClass();
	}
	UClass* Z_Construct_UClass_ATessavarinCharacterParent()
	{
		static UClass* OuterClass = nullptr;
		if (!OuterClass)
		{
			Z_Construct_UClass_ACharacter();
			Z_Construct_UPackage__Script_tessavarin();
			OuterClass = ATessavarinCharacterParent::StaticClass();
			if (!(OuterClass->ClassFlags & CLASS_Constructed))
			{
				UObjectForceRegistration(OuterClass);
				OuterClass->ClassFlags |= (EClassFlags)0x20900080u;
				static TCppClassTypeInfo<TCppClassTypeTraits<ATessavarinCharacterParent> > StaticCppClassTypeInfo;
				OuterClass->SetCppTypeInfo(&StaticCppClassTypeInfo);
				OuterClass->StaticLink();
#if WITH_METADATA
				UMetaData* MetaData = OuterClass->GetOutermost()->GetMetaData();
				MetaData->SetValue(OuterClass, TEXT("HideCategories"), TEXT("Navigation"));
				MetaData->SetValue(OuterClass, TEXT("IncludePath"), TEXT("TessavarinCharacterParent.h"));
				MetaData->SetValue(OuterClass, TEXT("ModuleRelativePath"), TEXT("TessavarinCharacterParent.h"));
#endif
			}
		}
		check(OuterClass->GetClass());
		return OuterClass;
	}
	IMPLEMENT_CLASS(ATessavarinCharacterParent, 1702599711);
	static FCompiledInDefer Z_CompiledInDefer_UClass_ATessavarinCharacterParent(Z_Construct_UClass_ATessavarinCharacterParent, &ATessavarinCharacterParent::StaticClass, TEXT("/Script/tessavarin"), TEXT("ATessavarinCharacterParent"), false, nullptr, nullptr, nullptr);
	DEFINE_VTABLE_PTR_HELPER_CTOR(ATessavarinCharacterParent);
PRAGMA_ENABLE_DEPRECATION_WARNINGS
#ifdef _MSC_VER
#pragma warning (pop)
#endif
