#include "Containers/EngineString.h"

#include <cstdio>

bool FString::Equals(const FString& Other, ESearchCase SearchCase) const
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		return Data == Other.Data;
	}
	return Data.size() == Other.Data.size() && FCString::Stricmp(**this, *Other) == 0;
}

namespace
{
bool SameText(const TCHAR* A, const TCHAR* B, size_t Count, ESearchCase SearchCase)
{
	for (size_t Index = 0; Index < Count; ++Index)
	{
		const bool bSame = SearchCase == ESearchCase::CaseSensitive
							   ? A[Index] == B[Index]
							   : FCString::ToLower(A[Index]) == FCString::ToLower(B[Index]);
		if (!bSame)
		{
			return false;
		}
	}
	return true;
}

// Applies a %s conversion's flags, width and precision ("%-8.3s") to Text, counting 16-bit characters.
std::u16string PadText(std::u16string Text, const std::string& Spec)
{
	bool bLeftAlign = false;
	size_t Index = 1;
	while (Index < Spec.size() && (Spec[Index] == '-' || Spec[Index] == '+' || Spec[Index] == ' ' ||
								   Spec[Index] == '#' || Spec[Index] == '0'))
	{
		bLeftAlign = bLeftAlign || Spec[Index] == '-';
		++Index;
	}
	size_t Width = 0;
	while (Index < Spec.size() && Spec[Index] >= '0' && Spec[Index] <= '9')
	{
		Width = Width * 10 + size_t(Spec[Index++] - '0');
	}
	if (Index < Spec.size() && Spec[Index] == '.')
	{
		size_t Precision = 0;
		while (++Index < Spec.size() && Spec[Index] >= '0' && Spec[Index] <= '9')
		{
			Precision = Precision * 10 + size_t(Spec[Index] - '0');
		}
		if (Text.size() > Precision)
		{
			Text.resize(Precision);
		}
	}
	if (Text.size() < Width)
	{
		const std::u16string Padding(Width - Text.size(), u' ');
		Text = bLeftAlign ? Text + Padding : Padding + Text;
	}
	return Text;
}
} // namespace

bool FString::StartsWith(const TCHAR* Prefix, ESearchCase SearchCase) const
{
	const size_t Count = size_t(FCString::Strlen(Prefix));
	return Count <= Data.size() && SameText(Data.data(), Prefix, Count, SearchCase);
}

bool FString::EndsWith(const TCHAR* Suffix, ESearchCase SearchCase) const
{
	const size_t Count = size_t(FCString::Strlen(Suffix));
	return Count <= Data.size() && SameText(Data.data() + Data.size() - Count, Suffix, Count, SearchCase);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	if (Start < 0)
	{
		Start = 0;
	}
	if (Start >= Len() || Count <= 0)
	{
		return FString();
	}
	return FString(Data.substr(size_t(Start), size_t(Count)));
}

FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	FString Result = FormatV(Format, Args);
	va_end(Args);
	return Result;
}

FString FString::FormatV(const TCHAR* Format, va_list Args)
{
	// Each conversion is handed to the C library in 8-bit form; 16-bit text arguments are converted first.
	std::string Out;
	char Buffer[512];
	for (const TCHAR* Cursor = Format; *Cursor; ++Cursor)
	{
		if (*Cursor != u'%')
		{
			const TCHAR* RunEnd = Cursor;
			while (*RunEnd && *RunEnd != u'%')
			{
				++RunEnd;
			}
			Out += ::ToUtf8(std::u16string(Cursor, RunEnd));
			Cursor = RunEnd - 1;
			continue;
		}
		std::string Spec = "%";
		++Cursor;
		while (*Cursor == u'-' || *Cursor == u'+' || *Cursor == u' ' || *Cursor == u'#' || *Cursor == u'0')
		{
			Spec += char(*Cursor++);
		}
		auto TakeNumber = [&]() {
			if (*Cursor == u'*')
			{
				Spec += std::to_string(va_arg(Args, int));
				++Cursor;
				return;
			}
			while (*Cursor >= u'0' && *Cursor <= u'9')
			{
				Spec += char(*Cursor++);
			}
		};
		TakeNumber();
		if (*Cursor == u'.')
		{
			Spec += char(*Cursor++);
			TakeNumber();
		}
		std::string Length;
		while (*Cursor == u'h' || *Cursor == u'l' || *Cursor == u'z' || *Cursor == u'j' || *Cursor == u't' ||
			   *Cursor == u'L')
		{
			Length += char(*Cursor++);
		}
		const TCHAR Conversion = *Cursor;
		if (!Conversion)
		{
			break;
		}
		switch (Conversion)
		{
		case u'%':
			Out += '%';
			continue;
		case u's':
		{
			std::u16string Text;
			if (Length == "h")
			{
				const ANSICHAR* Arg = va_arg(Args, const ANSICHAR*);
				Text = FromUtf8(Arg ? Arg : "(null)");
			}
			else
			{
				const TCHAR* Arg = va_arg(Args, const TCHAR*);
				Text = Arg ? Arg : u"(null)";
			}
			Out += ::ToUtf8(PadText(Text, Spec));
			continue;
		}
		case u'c':
			Spec += 'c';
			std::snprintf(Buffer, sizeof(Buffer), Spec.c_str(), va_arg(Args, int));
			break;
		case u'd':
		case u'i':
		case u'u':
		case u'x':
		case u'X':
		case u'o':
			Spec += Length;
			Spec += char(Conversion);
			if (Length == "ll" || Length == "j")
			{
				std::snprintf(Buffer, sizeof(Buffer), Spec.c_str(), va_arg(Args, long long));
			}
			else if (Length == "l" || Length == "z" || Length == "t")
			{
				std::snprintf(Buffer, sizeof(Buffer), Spec.c_str(), va_arg(Args, long));
			}
			else
			{
				std::snprintf(Buffer, sizeof(Buffer), Spec.c_str(), va_arg(Args, int));
			}
			break;
		case u'f':
		case u'F':
		case u'e':
		case u'E':
		case u'g':
		case u'G':
			Spec += char(Conversion);
			std::snprintf(Buffer, sizeof(Buffer), Spec.c_str(), va_arg(Args, double));
			break;
		case u'p':
			Spec += 'p';
			std::snprintf(Buffer, sizeof(Buffer), Spec.c_str(), va_arg(Args, void*));
			break;
		default:
			// An unknown conversion is copied as it stands and consumes no argument.
			Out += Spec;
			Out += Length;
			Out += ::ToUtf8(std::u16string(1, Conversion));
			continue;
		}
		Out += Buffer;
	}
	return FString(FromUtf8(Out.c_str()));
}
