/*
 * Checks how a game's name is settled in a fixed-size buffer. CopyGameName fills the buffer,
 * GetProjectNameFromPath takes a name from a path, and SettleGameName works on the buffer in place
 * and returns a result with a message. With its flag false a project file has to match the name
 * already in the buffer; with true the project's name replaces it. Either way an empty name or
 * None is refused at the end.
 */
#include "GameNameSettling.h"

#include "Misc/CString.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const FString
    MismatchMessage(TEXT("Non-agnostic games cannot load projects on cooked platforms - try running UE4Game."));
const FString InvalidNameMessage(TEXT("Could not set game name!"));

struct FGameNameBuffer
{
	TCHAR Name[GameNameBufferSize];

	explicit FGameNameBuffer(const TCHAR* Initial)
	{
		// Filling the buffer with '#' first makes every element that CopyGameName fails to write
		// show up, as memory that happened to be zero would hide it.
		for (TCHAR& Char : Name)
		{
			Char = u'#';
		}
		CopyGameName(Name, Initial);
	}
};
} // namespace

TEST(GameNameCopyTest, KeepsAtMost63CharactersAndZeroesTheRest)
{
	// Of the 70 characters, 63 land in elements 0 to 62 and element 63 holds the terminator. The
	// temporary string lives until the end of this declaration, by when the constructor has copied
	// it.
	FGameNameBuffer Buffer(std::u16string(70, u'x').c_str());
	EXPECT_EQ(std::u16string(Buffer.Name), std::u16string(63, u'x'));
	EXPECT_EQ(Buffer.Name[63], 0);

	// Exactly 63 characters is the longest name that fits uncut.
	CopyGameName(Buffer.Name, std::u16string(63, u'y').c_str());
	EXPECT_EQ(std::u16string(Buffer.Name), std::u16string(63, u'y'));

	// A shorter name leaves nothing of the longer one behind.
	CopyGameName(Buffer.Name, TEXT("ab"));
	EXPECT_EQ(std::u16string(Buffer.Name), u"ab");
	// The string comparison stops at the first zero, so leftover 'y' characters further on would
	// go unnoticed without this loop. It starts at 2, right after "ab".
	for (int32 Index = 2; Index < GameNameBufferSize; ++Index)
	{
		EXPECT_EQ(Buffer.Name[Index], 0) << "element " << Index;
	}
}

TEST(ProjectNameTest, TakesTheBaseNameWithoutExtension)
{
	// Both slashes separate folders, and only the last dot of the last part starts the extension:
	// "Game.backup.uproject" gives "Game.backup", while the dots in "dir.with.dots/Game" do not
	// count. A path ending in a slash has an empty name.
	const struct
	{
		const TCHAR* Path;
		const TCHAR* Name;
	} Cases[] = {
	    {TEXT("Tessavarin.uproject"), TEXT("Tessavarin")},
	    {TEXT("path/to/Tessavarin.uproject"), TEXT("Tessavarin")},
	    {TEXT("C:\\Games\\Tessavarin.uproject"), TEXT("Tessavarin")},
	    {TEXT("dir.with.dots/Game"), TEXT("Game")},
	    {TEXT("Game.backup.uproject"), TEXT("Game.backup")},
	    {TEXT("dir/"), TEXT("")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(Case.Path));
		EXPECT_EQ(GetProjectNameFromPath(FString(Case.Path)), FString(Case.Name));
	}
}

TEST(GameNameSettlingTest, BuiltInNameSettlesWithoutOrWithItsOwnProjectInAnyLetterCase)
{
	// A null pointer and an empty string both mean that no project was given.
	const TCHAR* Projects[] = {nullptr, TEXT(""), TEXT("tessavarin.uproject"), TEXT("TESSAVARIN.uproject"),
	                           TEXT("some/dir/TessaVarin.uproject")};
	for (const TCHAR* Project : Projects)
	{
		SCOPED_TRACE(Project ? ToUtf8(Project) : std::string("(no project file)"));
		FGameNameBuffer Buffer(TEXT("tessavarin"));
		const FGameNameResult Result = SettleGameName(Buffer.Name, false, Project);
		EXPECT_TRUE(Result.IsSettled());
		EXPECT_TRUE(Result.Error.IsEmpty());
		// An executable for one game keeps its own spelling of the name.
		EXPECT_EQ(std::u16string(Buffer.Name), u"tessavarin");
	}
}

TEST(GameNameSettlingTest, OtherProjectIsRejectedWithTheExactMessage)
{
	// One character more and one fewer than the built-in name rule out a comparison by prefix. In
	// the last path the folder matches but the base name does not, and the base name decides.
	const TCHAR* Projects[] = {TEXT("Other.uproject"), TEXT("tessavarin2.uproject"), TEXT("tessavari.uproject"),
	                           TEXT("tessavarin/Other.uproject")};
	for (const TCHAR* Project : Projects)
	{
		SCOPED_TRACE(ToUtf8(Project));
		FGameNameBuffer Buffer(TEXT("tessavarin"));
		const FGameNameResult Result = SettleGameName(Buffer.Name, false, Project);
		EXPECT_EQ(Result.Result, EGameNameSettling::ProjectMismatch);
		EXPECT_EQ(Result.Error, MismatchMessage);
		// A refusal leaves the name in the buffer as it was.
		EXPECT_EQ(std::u16string(Buffer.Name), u"tessavarin");
	}
}

TEST(GameNameSettlingTest, EmptyOrNoneNameCannotBeSettled)
{
	// None counts as no name in any letter case and gets the same result as an empty string.
	const TCHAR* Names[] = {TEXT(""), TEXT("None"), TEXT("nOnE"), TEXT("NONE")};
	for (const TCHAR* Name : Names)
	{
		SCOPED_TRACE("name '" + ToUtf8(Name) + "'");
		FGameNameBuffer Buffer(Name);
		const FGameNameResult Result = SettleGameName(Buffer.Name, false, nullptr);
		EXPECT_EQ(Result.Result, EGameNameSettling::InvalidName);
		EXPECT_EQ(Result.Error, InvalidNameMessage);
	}
	// Names that merely contain "None" are fine.
	FGameNameBuffer Buffer(TEXT("Nonexistent"));
	EXPECT_TRUE(SettleGameName(Buffer.Name, false, nullptr).IsSettled());
}

TEST(GameNameSettlingTest, AgnosticExecutableTakesTheProjectName)
{
	FGameNameBuffer Buffer(TEXT("None"));
	// The buffer's None would be refused by itself, so success here shows that the project's name
	// is copied in before the name is checked.
	const FGameNameResult Result = SettleGameName(Buffer.Name, true, TEXT("games/OtherGame.uproject"));
	EXPECT_TRUE(Result.IsSettled());
	EXPECT_EQ(std::u16string(Buffer.Name), u"OtherGame");

	// A project name longer than the buffer is cut at 63 characters.
	const std::u16string LongPath = u"dir/" + std::u16string(70, u'L') + u".uproject";
	// The buffer still holds OtherGame from the first call and must be overwritten. The cut
	// applies to the base name of 70 characters, after folder and extension are gone.
	const FGameNameResult LongResult = SettleGameName(Buffer.Name, true, LongPath.c_str());
	EXPECT_TRUE(LongResult.IsSettled());
	EXPECT_EQ(std::u16string(Buffer.Name), std::u16string(63, u'L'));
	EXPECT_EQ(Buffer.Name[63], 0);
}

TEST(GameNameSettlingTest, AgnosticExecutableStillRejectsEmptyOrNoneNames)
{
	// The check is on the final name. Without a project None stays in the buffer; "none.uproject"
	// replaces a good name with a bad one; ".uproject" has nothing before its extension and gives
	// an empty name.
	const struct
	{
		const TCHAR* Initial;
		const TCHAR* Project;
	} Cases[] = {
	    {TEXT("None"), nullptr},
	    {TEXT("tessavarin"), TEXT("none.uproject")},
	    {TEXT("tessavarin"), TEXT("dir/.uproject")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Project ? ToUtf8(Case.Project) : std::string("(no project file)"));
		FGameNameBuffer Buffer(Case.Initial);
		const FGameNameResult Result = SettleGameName(Buffer.Name, true, Case.Project);
		EXPECT_EQ(Result.Result, EGameNameSettling::InvalidName);
		EXPECT_EQ(Result.Error, InvalidNameMessage);
	}
}
