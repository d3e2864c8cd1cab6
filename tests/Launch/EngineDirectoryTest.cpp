/*
 * Checks how the engine folder is chosen relative to the executable's folder. Each fixture test
 * lays out folders in a temporary tree, calls Choose with the folder named by the build, then
 * checks the directory, the defaulted flag and the log together. The expected order is
 * ../../../Engine/ if it holds a Binaries folder, then the build's folder on the same condition,
 * then the default again with a warning. The last test leaves the fixture aside and looks at the
 * running program itself.
 */
#include "EngineDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// A temporary tree with the executable's folder three levels below the root, as a game's binaries sit:
// <root>/Game/Binaries/Linux. The default engine folder is then <root>/Engine.
class EngineDirectoryTest : public testing::Test
{
protected:
	void SetUp() override
	{
		const testing::TestInfo* Info = testing::UnitTest::GetInstance()->current_test_info();
		// Test name and process id together keep test programs running at the same time out of
		// each other's trees.
		Root = fs::temp_directory_path() /
		       (std::string("EngineDirectoryTest-") + Info->name() + "-" + std::to_string(::getpid()));
		// A run that was cut short may have left a tree under the same name, and its folders would
		// change the choice.
		fs::remove_all(Root);
		ExecutableDir = Root / "Game" / "Binaries" / "Linux";
		fs::create_directories(ExecutableDir);
	}

	void TearDown() override { fs::remove_all(Root); }

	void MakeFolder(const fs::path& RelativeToRoot) { fs::create_directories(Root / RelativeToRoot); }

	// Chooses the folder and returns what was logged on standard error meanwhile.
	std::string Choose(const TCHAR* EngineDirFromBinaries, FEngineDirectoryChoice& OutChoice)
	{
		// GoogleTest allows one capture of standard error at a time, so each start must be paired
		// with GetCapturedStderr before the next.
		testing::internal::CaptureStderr();
		OutChoice = ChooseEngineDirectory(ExecutableDir, EngineDirFromBinaries);
		return testing::internal::GetCapturedStderr();
	}

	fs::path Root;
	fs::path ExecutableDir;
};

const std::string DefaultWarning =
    "LogInit: Warning: Failed to determine engine directory: Defaulting to ../../../Engine/\n";
} // namespace

TEST_F(EngineDirectoryTest, DefaultFolderWinsWhenItHoldsBinaries)
{
	MakeFolder("Engine/Binaries");
	// Both folders qualify, so the result shows which one takes precedence.
	MakeFolder("OtherEngine/Binaries");
	FEngineDirectoryChoice Choice;
	const std::string Log = Choose(TEXT("../../../OtherEngine/"), Choice);
	EXPECT_EQ(Choice.Directory, FString(TEXT("../../../Engine/")));
	EXPECT_FALSE(Choice.bDefaulted);
	EXPECT_EQ(Log, "");
}

TEST_F(EngineDirectoryTest, BuildFolderIsTakenWhenTheDefaultLacksBinaries)
{
	// The default folder exists but has no Binaries, so existence alone must not be enough.
	MakeFolder("Engine");
	MakeFolder("OtherEngine/Binaries");
	FEngineDirectoryChoice Choice;
	const std::string Log = Choose(TEXT("../../../OtherEngine/"), Choice);
	EXPECT_EQ(Choice.Directory, FString(TEXT("../../../OtherEngine/")));
	EXPECT_FALSE(Choice.bDefaulted);
	EXPECT_EQ(Log, "");
}

TEST_F(EngineDirectoryTest, DefaultsWithAWarningWhenNoFolderHoldsBinaries)
{
	// "Binaries" must be a folder: a file of that name does not count.
	MakeFolder("Engine");
	std::ofstream(Root / "Engine" / "Binaries") << "not a folder";
	MakeFolder("OtherEngine");

	// The build's folder exists without Binaries, does not exist, or is not given at all; the
	// outcome is the same for each.
	const TCHAR* BuildFolders[] = {TEXT("../../../OtherEngine/"), TEXT("../../../Missing/"), nullptr};
	for (const TCHAR* BuildFolder : BuildFolders)
	{
		SCOPED_TRACE(BuildFolder ? ToUtf8(BuildFolder) : std::string("(null)"));
		FEngineDirectoryChoice Choice;
		const std::string Log = Choose(BuildFolder, Choice);
		EXPECT_EQ(Choice.Directory, FString(TEXT("../../../Engine/")));
		// The directory equals the one found in the first test, so this flag is what tells an
		// assumed folder from a found one.
		EXPECT_TRUE(Choice.bDefaulted);
		EXPECT_EQ(Log, DefaultWarning);
	}
}

TEST(ExecutableDirectoryTest, IsTheFolderOfTheRunningProgram)
{
	const fs::path Directory = GetExecutableDirectory("ignored");
	EXPECT_TRUE(Directory.is_absolute());
	// The test program must keep the name LaunchTests, because that file is what identifies the
	// folder.
	EXPECT_TRUE(fs::is_regular_file(Directory / "LaunchTests")) << Directory;
}
