#include "Misc/CString.h"

int32 FCString::Strlen(const TCHAR* String)
{
	int32 Length = 0;
	while (String[Length])
	{
		++Length;
	}
	return Length;
}

int32 FCString::Strcmp(const TCHAR* A, const TCHAR* B)
{
	for (;; ++A, ++B)
	{
		if (*A != *B || !*A)
		{
			return int32(*A) - int32(*B);
		}
	}
}

int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
	for (;; ++A, ++B)
	{
		const TCHAR LowerA = ToLower(*A);
		const TCHAR LowerB = ToLower(*B);
		if (LowerA != LowerB || !LowerA)
		{
			return int32(LowerA) - int32(LowerB);
		}
	}
}

TCHAR* FCString::Strncpy(TCHAR* Dest, const TCHAR* Src, int32 DestCount)
{
	if (DestCount <= 0)
	{
		return Dest;
	}
	int32 Index = 0;
	for (; Index < DestCount - 1 && Src[Index]; ++Index)
	{
		Dest[Index] = Src[Index];
	}
	for (; Index < DestCount; ++Index)
	{
		Dest[Index] = 0;
	}
	return Dest;
}

namespace
{
void AppendUtf8(std::string& Out, uint32 CodePoint)
{
	if (CodePoint < 0x80)
	{
		Out += char(CodePoint);
	}
	else if (CodePoint < 0x800)
	{
		Out += char(0xC0 | (CodePoint >> 6));
		Out += char(0x80 | (CodePoint & 0x3F));
	}
	else if (CodePoint < 0x10000)
	{
		Out += char(0xE0 | (CodePoint >> 12));
		Out += char(0x80 | ((CodePoint >> 6) & 0x3F));
		Out += char(0x80 | (CodePoint & 0x3F));
	}
	else
	{
		Out += char(0xF0 | (CodePoint >> 18));
		Out += char(0x80 | ((CodePoint >> 12) & 0x3F));
		Out += char(0x80 | ((CodePoint >> 6) & 0x3F));
		Out += char(0x80 | (CodePoint & 0x3F));
	}
}

void AppendUtf16(std::u16string& Out, uint32 CodePoint)
{
	if (CodePoint < 0x10000)
	{
		Out += char16_t(CodePoint);
	}
	else
	{
		CodePoint -= 0x10000;
		Out += char16_t(0xD800 | (CodePoint >> 10));
		Out += char16_t(0xDC00 | (CodePoint & 0x3FF));
	}
}

std::string Utf16ToUtf8(const TCHAR* String, size_t Length)
{
	std::string Out;
	Out.reserve(Length);
	for (size_t Index = 0; Index < Length; ++Index)
	{
		const uint32 Unit = String[Index];
		if (Unit >= 0xD800 && Unit < 0xDC00 && Index + 1 < Length && String[Index + 1] >= 0xDC00 &&
			String[Index + 1] < 0xE000)
		{
			AppendUtf8(Out, 0x10000 + ((Unit - 0xD800) << 10) + (String[Index + 1] - 0xDC00));
			++Index;
		}
		else if (Unit >= 0xD800 && Unit < 0xE000)
		{
			AppendUtf8(Out, 0xFFFD);
		}
		else
		{
			AppendUtf8(Out, Unit);
		}
	}
	return Out;
}
} // namespace

std::string ToUtf8(const TCHAR* String)
{
	return String ? Utf16ToUtf8(String, size_t(FCString::Strlen(String))) : std::string();
}

std::string ToUtf8(const std::u16string& String)
{
	return Utf16ToUtf8(String.data(), String.size());
}

std::u16string FromUtf8(const ANSICHAR* String)
{
	std::u16string Out;
	if (!String)
	{
		return Out;
	}
	const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(String);
	while (*Bytes)
	{
		const unsigned char Lead = *Bytes;
		int32 Extra = Lead < 0x80 ? 0 : (Lead >> 5) == 0x6 ? 1 : (Lead >> 4) == 0xE ? 2 : (Lead >> 3) == 0x1E ? 3 : -1;
		if (Extra < 0)
		{
			AppendUtf16(Out, 0xFFFD);
			++Bytes;
			continue;
		}
		uint32 CodePoint = Extra == 0 ? Lead : Lead & (0x3F >> Extra);
		int32 Taken = 1;
		for (; Taken <= Extra; ++Taken)
		{
			if ((Bytes[Taken] & 0xC0) != 0x80)
			{
				break;
			}
			CodePoint = (CodePoint << 6) | (Bytes[Taken] & 0x3F);
		}
		if (Taken <= Extra || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint < 0xE000))
		{
			CodePoint = 0xFFFD;
		}
		AppendUtf16(Out, CodePoint);
		Bytes += Taken;
	}
	return Out;
}
