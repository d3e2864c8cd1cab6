#include "UObject/NameTypes.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace
{
// The table is made on first use so that names can be made during static initialization, in any unit.
struct FNameTable
{
	std::mutex Lock;
	std::vector<std::u16string> Entries{u"None"};
	std::unordered_map<std::u16string, int32> IndexByFoldedText{{u"none", 0}};
};

FNameTable& GetNameTable()
{
	static FNameTable* Table = new FNameTable();
	return *Table;
}

std::u16string Fold(const TCHAR* Text)
{
	std::u16string Folded;
	for (; *Text; ++Text)
	{
		Folded += FCString::ToLower(*Text);
	}
	return Folded;
}

int32 FindOrAdd(const TCHAR* Text, EFindName FindType)
{
	if (!Text || !*Text)
	{
		return 0;
	}
	FNameTable& Table = GetNameTable();
	const std::u16string Folded = Fold(Text);
	std::lock_guard<std::mutex> Guard(Table.Lock);
	const auto Found = Table.IndexByFoldedText.find(Folded);
	if (Found != Table.IndexByFoldedText.end())
	{
		return Found->second;
	}
	if (FindType == FNAME_Find)
	{
		return 0;
	}
	const int32 NewIndex = int32(Table.Entries.size());
	Table.Entries.emplace_back(Text);
	Table.IndexByFoldedText.emplace(Folded, NewIndex);
	return NewIndex;
}
} // namespace

FName::FName(const TCHAR* Name, EFindName FindType) : Index(FindOrAdd(Name, FindType)) {}

FName::FName(const ANSICHAR* Name, EFindName FindType) : Index(FindOrAdd(FromUtf8(Name).c_str(), FindType)) {}

FString FName::ToString() const
{
	FNameTable& Table = GetNameTable();
	std::lock_guard<std::mutex> Guard(Table.Lock);
	return FString(Table.Entries[size_t(Index)]);
}

int32 FName::GetNameTableSize()
{
	FNameTable& Table = GetNameTable();
	std::lock_guard<std::mutex> Guard(Table.Lock);
	return int32(Table.Entries.size());
}
