/*
 * Checks how a movement trace is read from text into a starting velocity and steps, and what is
 * said when it is refused. Most tests pass a string through ParseText to ParseMovementTrace, which
 * reads any stream and uses the given name in its messages. The file tests go through
 * LoadMovementTrace, whose messages start with the path instead. Except where only a prefix is
 * compared, error messages are compared whole, so their wording, line number and quoted text are
 * all fixed here.
 */
#include "MovementTrace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
FMovementTraceResult ParseText(const std::string& Text)
{
	std::istringstream Input(Text);
	// No file of this name is opened; it is just the prefix the expected messages start with.
	return ParseMovementTrace(Input, FString(TEXT("trace.csv")));
}

std::string Escaped(const std::string& Text)
{
	std::string Out;
	for (const char Char : Text)
	{
		// Line ends become visible so that a case's label stays on one line; other characters pass
		// unchanged.
		Out += Char == '\n' ? std::string("\\n") : Char == '\r' ? std::string("\\r") : std::string(1, Char);
	}
	return Out;
}
} // namespace

TEST(MovementTraceTest, ReadsStepsAndTheStartingVelocity)
{
	// The velocity line is optional. Blank lines, indented comments, blanks around numbers, CRLF
	// line ends, a leading UTF-8 byte order mark and a last line without a line end are all
	// accepted. The longest comment is '#' and 4095 more characters, 4096 bytes in all; the
	// carriage return after it does not count towards the limit. 1e-45 rounds to the smallest
	// positive float, so it still passes as a dt above zero.
	const struct
	{
		std::string Text;
		bool bHasStartVelocity;
		FVector StartVelocity;
		std::vector<FMovementTraceStep> Steps;
	} Cases[] = {
	    {"0.016,0,2048,0\n", false, FVector(), {{0.016f, FVector(0, 2048, 0)}}},
	    {"# dt,ax,ay,az\n\n  \t# indented comment\nvelocity,600,0,-1.5\n0.5,1,2,3\n\n0.25,-1,-2e1,-3\n",
	     true,
	     FVector(600, 0, -1.5f),
	     {{0.5f, FVector(1, 2, 3)}, {0.25f, FVector(-1, -20, -3)}}},
	    {"velocity,1,2,3\r\n0.1,0,0,0\r\n\r\n# done\r\n", true, FVector(1, 2, 3), {{0.1f, FVector()}}},
	    {" 0.1 , 1 ,\t2, 3 \n", false, FVector(), {{0.1f, FVector(1, 2, 3)}}},
	    {"0.1,0,0,7", false, FVector(), {{0.1f, FVector(0, 0, 7)}}},
	    {"\xEF\xBB\xBF# written by a spreadsheet\n+0.1,0,0,0\n", false, FVector(), {{0.1f, FVector()}}},
	    // Every number at its limit, and a comment line of the longest length.
	    {"velocity,1e7,-1e7,10000000\n#" + std::string(4095, 'x') + "\r\n1,-1e7,1e7,1e7\n1e-45,0,0,-10000000\n",
	     true,
	     FVector(1e7f, -1e7f, 1e7f),
	     {{1.0f, FVector(-1e7f, 1e7f, 1e7f)}, {1e-45f, FVector(0, 0, -1e7f)}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Escaped(Case.Text));
		const FMovementTraceResult Result = ParseText(Case.Text);
		ASSERT_TRUE(Result.bOk) << Result.Error;
		EXPECT_TRUE(Result.Error.IsEmpty());
		EXPECT_EQ(Result.Trace.bHasStartVelocity, Case.bHasStartVelocity);
		EXPECT_EQ(Result.Trace.StartVelocity, Case.StartVelocity);
		// The loop below indexes the parsed steps by the expected count, so a shorter result has
		// to end the test here.
		ASSERT_EQ(Result.Trace.Steps.size(), Case.Steps.size());
		for (size_t Index = 0; Index < Case.Steps.size(); ++Index)
		{
			EXPECT_FLOAT_EQ(Result.Trace.Steps[Index].DeltaSeconds, Case.Steps[Index].DeltaSeconds) << Index;
			EXPECT_EQ(Result.Trace.Steps[Index].Acceleration, Case.Steps[Index].Acceleration) << Index;
		}
	}
}

TEST(MovementTraceTest, BadInputNamesFileLineAndWhatWasExpected)
{
	const struct
	{
		// The text with a zero byte is built with its length, 23, since the constructor would
		// otherwise stop at that byte.
		std::string Text;
		// Quotes are cut after 64 bytes: "0.1,0,0," is 8, so 56 sevens follow before the dots.
		// Control characters and invalid UTF-8 are escaped, including the two-byte control
		// character c2 9b, while the valid letter c3 a9 stays. A trace without steps has no line
		// number, as no single line is at fault, and a velocity line does not count as a step.
		std::string Message;
	} Cases[] = {
	    {"0.1,0,0\n", "trace.csv:1: expected dt,ax,ay,az with four numbers, got '0.1,0,0'"},
	    {"# c\n\n0.1,0,0,0\n1,2\n", "trace.csv:4: expected dt,ax,ay,az with four numbers, got '1,2'"},
	    {"0.1,0,0,0\r\n0.1,x,0,0\r\n", "trace.csv:2: expected dt,ax,ay,az with four numbers, got '0.1,x,0,0'"},
	    {"0.1,0,0,0,\n", "trace.csv:1: expected dt,ax,ay,az with four numbers, got '0.1,0,0,0,'"},
	    {"0.1;0;0;0\n", "trace.csv:1: expected dt,ax,ay,az with four numbers, got '0.1;0;0;0'"},
	    {"0.1,0,0,1e3x\n", "trace.csv:1: expected dt,ax,ay,az with four numbers, got '0.1,0,0,1e3x'"},
	    {"0.1,,0,0\n", "trace.csv:1: expected dt,ax,ay,az with four numbers, got '0.1,,0,0'"},
	    {"Velocity,1,2,3\n", "trace.csv:1: expected dt,ax,ay,az with four numbers, got 'Velocity,1,2,3'"},
	    {"0,0,0,0\n", "trace.csv:1: dt must be finite and greater than 0, got '0'"},
	    {"0.1,0,0,0\n-0.5,0,0,0\n", "trace.csv:2: dt must be finite and greater than 0, got '-0.5'"},
	    {"nan,0,0,0\n", "trace.csv:1: dt must be finite and greater than 0, got 'nan'"},
	    {"inf,0,0,0\n", "trace.csv:1: dt must be finite and greater than 0, got 'inf'"},
	    {"0.1,0,nan,0\n", "trace.csv:1: acceleration must be finite, got 'nan'"},
	    {"0.1,0,0,-inf\n", "trace.csv:1: acceleration must be finite, got '-inf'"},
	    {"0.1,0,0,0\nvelocity,1,2,3\n",
	     "trace.csv:2: a velocity line can only be the first line of the trace, got 'velocity,1,2,3'"},
	    {"velocity,1,2,3\nvelocity,1,2,3\n",
	     "trace.csv:2: a velocity line can only be the first line of the trace, got 'velocity,1,2,3'"},
	    {"velocity,1,2\n0.1,0,0,0\n", "trace.csv:1: expected velocity,vx,vy,vz with three numbers, got 'velocity,1,2'"},
	    {"velocity,inf,0,0\n", "trace.csv:1: velocity must be finite, got 'inf'"},
	    // Numbers a float cannot hold: the field, its text and that it is out of range.
	    {"0.016,1e39,0,0\n", "trace.csv:1: ax is out of range, got '1e39'"},
	    {"0.1,0,0,0\n1e-50,0,0,0\n", "trace.csv:2: dt is out of range, got '1e-50'"},
	    {"0.1,0,0,-1e40\n", "trace.csv:1: az is out of range, got '-1e40'"},
	    {"velocity,0,1e39,0\n0.1,0,0,0\n", "trace.csv:1: vy is out of range, got '1e39'"},
	    {"0.1,1e39,0,x\n", "trace.csv:1: expected dt,ax,ay,az with four numbers, got '0.1,1e39,0,x'"},
	    // Numbers beyond the limits that keep every update finite.
	    {"1e16,0,2048,0\n", "trace.csv:1: dt must be at most 1, got '1e16'"},
	    {"1.0000001,0,0,0\n", "trace.csv:1: dt must be at most 1, got '1.0000001'"},
	    {"0.016,3e38,3e38,0\n", "trace.csv:1: ax must be between -10000000 and 10000000, got '3e38'"},
	    {"0.016,0,0,-10000001\n", "trace.csv:1: az must be between -10000000 and 10000000, got '-10000001'"},
	    {"velocity,0,0,2e7\n0.1,0,0,0\n", "trace.csv:1: vz must be between -10000000 and 10000000, got '2e7'"},
	    // A bad line is quoted escaped, and cut short when long.
	    {std::string("0.1,\x1b[31m,\x00,\xe9,\t0,\xc2\x9b,\xc3\xa9\n", 23),
	     "trace.csv:1: expected dt,ax,ay,az with four numbers, got '0.1,\\x1b[31m,\\x00,\\xe9,\\t0,\\xc2\\x9b,\xc3\xa9'"},
	    {"0.1,0,0," + std::string(100, '7') + "x\n",
	     "trace.csv:1: expected dt,ax,ay,az with four numbers, got '0.1,0,0," + std::string(56, '7') + "...'"},
	    {"0.1,0,0,0\n#" + std::string(4096, 'x') + "\n",
	     "trace.csv:2: the line is longer than 4096 bytes, starting '#" + std::string(63, 'x') + "...'"},
	    {"", "trace.csv: the trace has no steps (expected lines dt,ax,ay,az)"},
	    {"# only comments\n\r\n   \nvelocity,1,0,0\n",
	     "trace.csv: the trace has no steps (expected lines dt,ax,ay,az)"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Escaped(Case.Text));
		const FMovementTraceResult Result = ParseText(Case.Text);
		EXPECT_FALSE(Result.bOk);
		EXPECT_EQ(Result.Error.ToUtf8(), Case.Message);
	}
}

// An input of one endless line.
class FEndlessLine : public std::streambuf
{
public:
	// Counts the bytes handed to the stream in whole chunks, whether or not the parser has used
	// them.
	int64 Given = 0;

protected:
	int_type underflow() override
	{
		Given += int64(sizeof(Chunk));
		// The stream calls underflow when its read area is used up, and this offers the same chunk
		// again. End of input is never reported, so a reader that waits for a line end would not
		// return.
		setg(Chunk, Chunk, Chunk + sizeof(Chunk));
		return traits_type::to_int_type(Chunk[0]);
	}

private:
	// The chunk holds zero bytes and no line end; they show up as \x00 in the expected message.
	char Chunk[1024] = {};
};

TEST(MovementTraceTest, ALongLineIsRefusedBeforeItIsReadWhole)
{
	FEndlessLine Endless;
	std::istream Input(&Endless);
	const FMovementTraceResult Result = ParseMovementTrace(Input, FString(TEXT("endless.csv")));
	EXPECT_FALSE(Result.bOk);
	EXPECT_EQ(Result.Error.ToUtf8().rfind("endless.csv:1: the line is longer than 4096 bytes, starting '\\x00", 0), 0u)
	    << Result.Error.ToUtf8();
	// Passing the limit of 4096 bytes takes five chunks, 5120 bytes. The bound of 8192 leaves room
	// for some reading ahead but not for unlimited buffering.
	EXPECT_LE(Endless.Given, 8192);
}

TEST(MovementTraceTest, LineNumbersCountBeyond32Bits)
{
	// The third argument is the number of the first line. The faulty line comes two later, after a
	// good and a blank one, so starting at 2147483647 gives 2147483649, which no longer fits in an
	// int32.
	for (const int64 First : {int64(2147483647), int64(1) << 40})
	{
		std::istringstream Input("0.1,0,0,0\n\n0.1,0,0\n");
		const FMovementTraceResult Result = ParseMovementTrace(Input, FString(TEXT("trace.csv")), First);
		EXPECT_EQ(Result.Error.ToUtf8(),
		          "trace.csv:" + std::to_string(First + 2) + ": expected dt,ax,ay,az with four numbers, got '0.1,0,0'");
	}
}

class MovementTraceFileTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// The process id keeps simultaneous runs apart. Tests within one process share the name,
		// which works because they run in turn and TearDown removes the folder each time.
		Folder = fs::temp_directory_path() / ("MovementTraceFileTest-" + std::to_string(::getpid()));
		fs::create_directories(Folder);
	}
	void TearDown() override { fs::remove_all(Folder); }

	fs::path Folder;
};

TEST_F(MovementTraceFileTest, LoadsAFileAndNamesItInMessages)
{
	const fs::path Good = Folder / "good.csv";
	// The temporary stream is closed at the end of the statement, so the whole text is in the file
	// before it is loaded.
	std::ofstream(Good, std::ios::binary) << "velocity,600,0,0\r\n0.5,0,2048,0\r\n0.5,0,2048,0\r\n";
	const FMovementTraceResult Loaded = LoadMovementTrace(Good.string());
	ASSERT_TRUE(Loaded.bOk) << Loaded.Error;
	EXPECT_EQ(Loaded.Trace.StartVelocity, FVector(600, 0, 0));
	EXPECT_EQ(Loaded.Trace.Steps.size(), 2u);

	const fs::path Bad = Folder / "bad.csv";
	std::ofstream(Bad) << "0.5,0,0,0\n\n0.5,0\n";
	EXPECT_EQ(LoadMovementTrace(Bad.string()).Error.ToUtf8(),
	          Bad.string() + ":3: expected dt,ax,ay,az with four numbers, got '0.5,0'");
}

TEST_F(MovementTraceFileTest, ANameThatIsNotUtf8OpensItsBytesAndShowsEscaped)
{
	// A lone \xe9 is not valid UTF-8, but it is a legal byte in a Linux file name.
	const std::string Name = (Folder / "lat1\xe9.csv").string();
	std::ofstream(Name, std::ios::binary) << "0.5,0,0,0\n0.5,0\n";
	EXPECT_EQ(LoadMovementTrace(Name).Error.ToUtf8(),
	          (Folder / "lat1\\xe9.csv").string() + ":2: expected dt,ax,ay,az with four numbers, got '0.5,0'");
	// The added byte names a file that does not exist, so the escaping is also checked where
	// opening fails.
	EXPECT_EQ(LoadMovementTrace(Name + "\x01").Error.ToUtf8(),
	          (Folder / "lat1\\xe9.csv\\x01").string() + ": cannot read the trace file: No such file or directory");
}

TEST_F(MovementTraceFileTest, UnreadableFileIsAnError)
{
	// A folder exists and so needs a reason of its own, apart from the system's text for a missing
	// file. Neither message has a line number, because no line was read.
	const struct
	{
		fs::path Path;
		std::string Reason;
	} Cases[] = {
	    {Folder / "missing.csv", "No such file or directory"},
	    {Folder, "it is a directory"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Path.string());
		const FMovementTraceResult Result = LoadMovementTrace(Case.Path.string());
		EXPECT_FALSE(Result.bOk);
		EXPECT_EQ(Result.Error.ToUtf8(), Case.Path.string() + ": cannot read the trace file: " + Case.Reason);
	}
}
