#include "UObject/UObjectHash.h"

#include "UObjectHashInternal.h"

#include <algorithm>
#include <unordered_map>

namespace
{
struct FObjectRegistry
{
	std::vector<UObject*> All;
	std::unordered_map<int32, std::vector<UObject*>> ByName;
};

// Made on first use and never destroyed: objects can be made and freed during static initialization
// and exit.
FObjectRegistry& Registry()
{
	static FObjectRegistry* const Instance = new FObjectRegistry();
	return *Instance;
}

void Remove(std::vector<UObject*>& Objects, UObject* Object)
{
	const auto Found = std::find(Objects.rbegin(), Objects.rend(), Object);
	if (Found != Objects.rend())
	{
		Objects.erase(std::next(Found).base());
	}
}
} // namespace

void HashObject(UObject* Object)
{
	FObjectRegistry& Objects = Registry();
	Objects.All.push_back(Object);
	Objects.ByName[Object->GetFName().GetComparisonIndex()].push_back(Object);
}

void UnhashObject(UObject* Object)
{
	FObjectRegistry& Objects = Registry();
	Remove(Objects.All, Object);
	// Objects that lay in it outlive it as top-level objects rather than point to freed memory.
	for (UObject* Inner : Objects.All)
	{
		if (Inner->OuterPrivate == Object)
		{
			Inner->OuterPrivate = nullptr;
		}
	}
	const auto Named = Objects.ByName.find(Object->GetFName().GetComparisonIndex());
	if (Named != Objects.ByName.end())
	{
		Remove(Named->second, Object);
	}
}

const std::vector<UObject*>* FindObjectsNamed(FName Name)
{
	const FObjectRegistry& Objects = Registry();
	const auto Named = Objects.ByName.find(Name.GetComparisonIndex());
	return Named == Objects.ByName.end() ? nullptr : &Named->second;
}

void GetObjectsWithOuter(const UObject* Outer, std::vector<UObject*>& Results)
{
	for (UObject* Object : Registry().All)
	{
		if (Object->GetOuter() == Outer)
		{
			Results.push_back(Object);
		}
	}
}

UObject* FindObjectWithOuter(const UObject* Outer, const UClass* ClassToLookFor)
{
	for (UObject* Object : Registry().All)
	{
		if (Object->GetOuter() == Outer && Object->IsA(ClassToLookFor))
		{
			return Object;
		}
	}
	return nullptr;
}

void GetDerivedClasses(const UClass* Base, std::vector<UClass*>& Results)
{
	for (UObject* Object : Registry().All)
	{
		UClass* const Class = Object->IsA(UClass::StaticClass()) ? static_cast<UClass*>(Object) : nullptr;
		if (Class && Class != Base && Class->IsChildOf(Base))
		{
			Results.push_back(Class);
		}
	}
}

int32 GetNumObjects()
{
	return int32(Registry().All.size());
}
