/*
 * Makes arbitrary bytes printable in messages. EscapeForMessage walks the input character by
 * character, copying printable ASCII and valid UTF-8 and escaping the rest, with
 * Utf8SequenceLength deciding what is valid. An invalid byte is consumed alone, so scanning
 * resumes at the very next byte.
 */
#include "MessageText.h"

#include <cstdio>

namespace
{
// The length of the valid UTF-8 sequence that starts Bytes, or 0 when it does not start with one.
size_t Utf8SequenceLength(std::string_view Bytes)
{
	const auto Byte = [&](size_t Index) { return static_cast<unsigned char>(Bytes[Index]); };
	// Bytes must hold at least one byte.
	const unsigned char Lead = Byte(0);
	size_t Length = 0;
	char32_t CodePoint = 0;
	if (Lead >= 0xC2 && Lead <= 0xDF)
	{
		Length = 2;
		CodePoint = Lead & 0x1F;
	}
	else if (Lead >= 0xE0 && Lead <= 0xEF)
	{
		Length = 3;
		CodePoint = Lead & 0x0F;
	}
	else if (Lead >= 0xF0 && Lead <= 0xF4)
	{
		Length = 4;
		CodePoint = Lead & 0x07;
	}
	else
	{
		return 0;
	}
	if (Bytes.size() < Length)
	{
		return 0;
	}
	for (size_t Index = 1; Index < Length; ++Index)
	{
		if ((Byte(Index) & 0xC0) != 0x80)
		{
			return 0;
		}
		// Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) |
		// 0x29 = 0xE9.
		CodePoint = (CodePoint << 6) | (Byte(Index) & 0x3F);
	}
	// Smallest code point for each length. E0 80 80 decodes to 0, below 0x800, so it is refused as
	// overlong.
	const char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
	if (CodePoint < Smallest[Length] || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
	{
		return 0;
	}
	return Length;
}

void AppendEscaped(std::string& Out, unsigned char Byte)
{
	char Escape[5];
	std::snprintf(Escape, sizeof(Escape), "\\x%02x", Byte);
	Out += Escape;
}
} // namespace

std::string EscapeForMessage(std::string_view Bytes, size_t MaxBytes)
{
	std::string Out;
	size_t Index = 0;
	while (Index < Bytes.size())
	{
		const unsigned char Byte = static_cast<unsigned char>(Bytes[Index]);
		const size_t Length = Byte < 0x80 ? 1 : Utf8SequenceLength(Bytes.substr(Index));
		// The limit counts input bytes, not escaped output. With MaxBytes 2, "a" followed by C3 A9
		// stops after "a", since 1 + 2 > 2.
		if (Index + (Length ? Length : 1) > MaxBytes)
		{
			break;
		}
		if (Byte == '\t')
		{
			Out += "\\t";
		}
		else if (Byte < 0x20 || Byte == 0x7F || Length == 0)
		{
			AppendEscaped(Out, Byte);
		}
		else if (Length == 2 && Byte == 0xC2 && static_cast<unsigned char>(Bytes[Index + 1]) < 0xA0)
		{
			// U+0080 to U+009F, the control characters that some terminals act on.
			AppendEscaped(Out, Byte);
			AppendEscaped(Out, static_cast<unsigned char>(Bytes[Index + 1]));
		}
		else
		{
			Out.append(Bytes.substr(Index, Length));
		}
		Index += Length ? Length : 1;
	}
	if (Index < Bytes.size())
	{
		Out += "...";
	}
	return Out;
}

FString QuoteForMessage(std::string_view Bytes, size_t MaxBytes)
{
	return FString(("'" + EscapeForMessage(Bytes, MaxBytes) + "'").c_str());
}
