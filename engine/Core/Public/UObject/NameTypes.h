// FName: a case-insensitive name entered once in the engine's name table and compared by its index.
#pragma once

#include "CoreTypes.h"
#include "Containers/EngineString.h"

enum EName
{
	NAME_None = 0
};

enum EFindName
{
	// Gives the name only when the table holds it already, NAME_None otherwise.
	FNAME_Find,
	// Enters the text into the table when it is not there yet.
	FNAME_Add
};

class CORE_API FName
{
public:
	constexpr FName() = default;
	constexpr FName(EName) {}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);

	// The text as first entered; "None" for NAME_None.
	FString ToString() const;
	bool IsNone() const { return Index == 0; }
	int32 GetComparisonIndex() const { return Index; }

	bool operator==(const FName& Other) const { return Index == Other.Index; }
	bool operator!=(const FName& Other) const { return Index != Other.Index; }
	bool operator<(const FName& Other) const { return Index < Other.Index; }

	// Number of entries in the table, "None" included; for tests.
	static int32 GetNameTableSize();

private:
	int32 Index = 0;
};

inline std::ostream& operator<<(std::ostream& Stream, const FName& Name)
{
	return Stream << Name.ToString();
}
