// Reflection code of the module's script package "/Script/tessavarin", as the engine's header tool
// writes it.

#include "UObject/GeneratedCppIncludes.h"

void EmptyLinkFunctionForGeneratedCodetessavarin_init() {}
	UPackage* Z_Construct_UPackage__Script_tessavarin()
	{
		static UPackage* ReturnPackage = nullptr;
		if (!ReturnPackage)
		{
			ReturnPackage = CastChecked<UPackage>(StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(TEXT("/Script/tessavarin"), FNAME_Add), false, false, RF_NoFlags, EInternalObjectFlags::None));
			ReturnPackage->SetPackageFlags(PKG_CompiledIn);
			FGuid Guid;
			Guid.A = 0xA479E39B;
			Guid.B = 0x10BC3DA9;
			Guid.C = 0x00000000;
			Guid.D = 0x00000000;
			ReturnPackage->SetGuid(Guid);
		}
		return ReturnPackage;
	}
