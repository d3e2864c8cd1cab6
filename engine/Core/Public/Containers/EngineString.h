// FString: the engine's growable 16-bit text, with printf-style formatting whose %s takes 16-bit text.
#pragma once

#include "CoreTypes.h"
#include "Misc/CString.h"

#include <cstdarg>
#include <ostream>
#include <string>

enum class ESearchCase
{
	CaseSensitive,
	IgnoreCase
};

class CORE_API FString
{
public:
	FString() = default;
	FString(const TCHAR* Text) : Data(Text ? Text : u"") {}
	explicit FString(const ANSICHAR* Text) : Data(FromUtf8(Text)) {}
	explicit FString(std::u16string Text) : Data(std::move(Text)) {}

	// The text, zero-terminated; valid until the string changes.
	const TCHAR* operator*() const { return Data.c_str(); }
	int32 Len() const { return int32(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }

	bool Equals(const FString& Other, ESearchCase SearchCase = ESearchCase::CaseSensitive) const;
	bool operator==(const FString& Other) const { return Data == Other.Data; }
	bool operator!=(const FString& Other) const { return Data != Other.Data; }
	bool operator==(const TCHAR* Other) const { return Data == (Other ? Other : u""); }
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	FString& operator+=(const FString& Other)
	{
		Data += Other.Data;
		return *this;
	}
	FString& operator+=(const TCHAR* Other)
	{
		Data += Other;
		return *this;
	}
	friend FString operator+(FString A, const FString& B) { return A += B; }
	friend FString operator+(FString A, const TCHAR* B) { return A += B; }
	friend FString operator+(const TCHAR* A, const FString& B) { return FString(A) += B; }

	bool StartsWith(const TCHAR* Prefix, ESearchCase SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const TCHAR* Suffix, ESearchCase SearchCase = ESearchCase::IgnoreCase) const;
	FString Mid(int32 Start, int32 Count = INT32_MAX) const;

	// printf-style: %s takes 16-bit text (const TCHAR*), %hs 8-bit text; the other conversions are C's.
	static FString Printf(const TCHAR* Format, ...);
	static FString FormatV(const TCHAR* Format, va_list Args);

	std::string ToUtf8() const { return ::ToUtf8(Data); }
	const std::u16string& GetStdString() const { return Data; }

private:
	std::u16string Data;
};

inline std::ostream& operator<<(std::ostream& Stream, const FString& String)
{
	return Stream << String.ToUtf8();
}
