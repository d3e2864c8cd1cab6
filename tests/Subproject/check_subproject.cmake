# Configures the parent project in Parent/ in a fresh folder, builds it (its own targets, the engine, the
# game module and the program) and runs its program. GoogleTest and Benchmark are hidden from the
# configure: a parent needs neither. Run with -DSOURCE_DIR= -DSCRATCH= -DCOMPILER= -DGENERATOR=.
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
	-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)

load_cache(${SCRATCH} READ_WITH_PREFIX Cached_ CMAKE_BUILD_TYPE TESSAVARIN_BUILD_TESTS TESSAVARIN_BUILD_BENCHMARKS)
if(NOT Cached_CMAKE_BUILD_TYPE STREQUAL "Debug")
	Fail("the parent's build type Debug became '${Cached_CMAKE_BUILD_TYPE}'")
endif()
foreach(Option TESSAVARIN_BUILD_TESTS TESSAVARIN_BUILD_BENCHMARKS)
	if(NOT DEFINED Cached_${Option} OR Cached_${Option})
		Fail("${Option} is '${Cached_${Option}}' under a parent project, expected OFF")
	endif()
endforeach()

Run("build" ${CMAKE_COMMAND} --build ${SCRATCH} --parallel 4)
Run("the parent's program" ${SCRATCH}/Launch)
Run("the program" ${SCRATCH}/tessavarin/tessavarin --steps 1)
