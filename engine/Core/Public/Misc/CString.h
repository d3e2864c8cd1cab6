// Plain operations on zero-terminated 16-bit text and its conversion to and from 8-bit UTF-8.
#pragma once

#include "CoreTypes.h"

#include <string>

struct CORE_API FCString
{
	static int32 Strlen(const TCHAR* String);
	static int32 Strcmp(const TCHAR* A, const TCHAR* B);
	// Compares without regard to the letter case of the ASCII letters.
	static int32 Stricmp(const TCHAR* A, const TCHAR* B);
	// Copies at most DestCount - 1 characters and always terminates the destination.
	static TCHAR* Strncpy(TCHAR* Dest, const TCHAR* Src, int32 DestCount);
	static TCHAR ToLower(TCHAR Char) { return (Char >= u'A' && Char <= u'Z') ? TCHAR(Char + (u'a' - u'A')) : Char; }
};

// UTF-16 to UTF-8 and back; unpaired surrogates and malformed bytes become U+FFFD.
CORE_API std::string ToUtf8(const TCHAR* String);
CORE_API std::string ToUtf8(const std::u16string& String);
CORE_API std::u16string FromUtf8(const ANSICHAR* String);
