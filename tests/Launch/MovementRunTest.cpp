#include "MovementRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace
{
// An output that takes Capacity bytes and then fails, as a full disk or a closed pipe does.
class FLimitedOutput : public std::streambuf
{
public:
	explicit FLimitedOutput(size_t InCapacity) : Capacity(InCapacity) {}
	size_t Written = 0;

protected:
	int_type overflow(int_type Char) override
	{
		if (Written == Capacity)
		{
			return traits_type::eof();
		}
		++Written;
		return traits_type::not_eof(Char);
	}

private:
	size_t Capacity;
};
} // namespace

TEST(MovementRunTest, AVelocityThatIsNotFiniteStopsThePartBeforeItsRow)
{
	FMovementPart Part;
	Part.Description = FString(TEXT("part"));
	Part.Steps = {{0.5f, FVector()}};
	Part.Repeats = 5;
	for (const float Bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
	{
		std::ostringstream Out;
		FMovementCsvWriter Csv(Out);
		int Updates = 0;
		const FMovementRunResult Run = RunMovementSteps(
		    Part,
		    [&](const FMovementTraceStep&)
		    {
			    ++Updates;
			    return Updates == 3 ? FVector(1.0f, 2.0f, -Bad) : FVector(1.0f, 2.0f, 3.0f);
		    },
		    Csv);
		EXPECT_EQ(Run.Result, EMovementRunResult::NotFinite);
		EXPECT_EQ(Run.Step, 3);
		EXPECT_FALSE(std::isfinite(Run.Velocity.Z));
		EXPECT_EQ(Updates, 3);
		EXPECT_EQ(Out.str(), "# part\n1,0.5000,1.0000,2.0000,3.0000,2.2361\n2,1.0000,1.0000,2.0000,3.0000,2.2361\n");
	}
}

TEST(MovementRunTest, RowsGoOutAsTheyComeAndAFailedWriteStopsTheRun)
{
	// The longest built-in scenario holds one step per part, not one per update.
	const std::vector<FMovementPart> Parts = MakeBuiltInScenario(2147483647, 1.0f / 60.0f);
	ASSERT_EQ(Parts.size(), 2u);
	for (const FMovementPart& Part : Parts)
	{
		EXPECT_EQ(Part.Steps.size(), 1u);
		EXPECT_EQ(Part.Repeats, 2147483647);
	}

	FLimitedOutput Limited(4096);
	std::ostream Out(&Limited);
	FMovementCsvWriter Csv(Out);
	int64 Updates = 0;
	size_t WrittenBefore = 0;
	const FMovementRunResult Run = RunMovementSteps(
	    Parts[0],
	    [&](const FMovementTraceStep&)
	    {
		    // The comment line, then the row of every earlier update, is out before the next update runs.
		    EXPECT_GT(Limited.Written, WrittenBefore) << "update " << Updates;
		    WrittenBefore = Limited.Written;
		    ++Updates;
		    return FVector(594.72f, 79.4242f, -16.3333f);
	    },
	    Csv);
	EXPECT_EQ(Run.Result, EMovementRunResult::WriteFailed);
	// Rows of at least 40 bytes: the run stops at the first row that does not fit.
	EXPECT_EQ(Limited.Written, 4096u);
	EXPECT_LE(Updates, 4096 / 40 + 1);
	EXPECT_EQ(Csv.GetStep(), Updates);
}
