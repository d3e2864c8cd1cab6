# Configures the parent project in Parent/ in a fresh folder, checks its cache and compile flags, builds
# it (its own targets, the engine, the game module and the program) and runs both programs. GoogleTest
# and Benchmark are hidden from the configure: a parent needs neither.
# Run with -DSOURCE_DIR= -DSCRATCH= -DCOMPILER= -DGENERATOR=.
function(Fail What)
	message(FATAL_ERROR "subproject: ${What}")
endfunction()

function(Run What)
	execute_process(COMMAND ${ARGN} RESULT_VARIABLE Status OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
	if(NOT Status EQUAL 0)
		Fail("${What} failed (${Status}):\n${Out}\n${Err}")
	endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
Run("configure" ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/Parent -B ${SCRATCH} -G ${GENERATOR}
	-DCMAKE_CXX_COMPILER=${COMPILER} -DTESSAVARIN_SOURCE_DIR=${SOURCE_DIR}
	-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)

load_cache(${SCRATCH} READ_WITH_PREFIX Cached_ CMAKE_BUILD_TYPE TESSAVARIN_BUILD_TESTS TESSAVARIN_BUILD_BENCHMARKS)
if(NOT Cached_CMAKE_BUILD_TYPE STREQUAL "Debug")
	Fail("the parent's build type Debug became '${Cached_CMAKE_BUILD_TYPE}'")
endif()
foreach(Option TESSAVARIN_BUILD_TESTS TESSAVARIN_BUILD_BENCHMARKS)
	if(NOT DEFINED Cached_${Option} OR Cached_${Option})
		Fail("${Option} is '${Cached_${Option}}' under a parent project, expected OFF")
	endif()
endforeach()

# In a user's build the project's code compiles with its warnings and without contraction of floating
# point operations, but warnings are not errors.
file(READ ${SCRATCH}/compile_commands.json Commands)
string(REGEX MATCH "[^\n]*tessavarin_module[.]dir[^\n]*" ModuleCommand "${Commands}")
foreach(Flag -Wall -Wextra -ffp-contract=off)
	if(NOT ModuleCommand MATCHES " ${Flag} ")
		Fail("the module does not compile with ${Flag}: '${ModuleCommand}'")
	endif()
endforeach()
if(Commands MATCHES "-Werror")
	Fail("warnings are errors in a parent's build:\n${Commands}")
endif()

Run("build" ${CMAKE_COMMAND} --build ${SCRATCH} --parallel 4)
Run("the parent's program" ${SCRATCH}/Launch)
Run("the program" ${SCRATCH}/tessavarin/tessavarin --steps 1)
