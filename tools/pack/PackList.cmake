# Builds a small pack with corvane-pack and checks that `list` prints its names, PNG first, one a line;
# a missing or damaged pack and a wrong argument count are refused.
include(${CMAKE_CURRENT_LIST_DIR}/PackChecks.cmake)
set(work ${CMAKE_CURRENT_BINARY_DIR}/pack-list)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/src)
file(WRITE ${work}/src/GTouch.png "png bytes")
file(WRITE ${work}/src/Ch09.png "png bytes")
file(WRITE ${work}/src/BGLilu.jpg "jpeg bytes")
file(WRITE ${work}/src/notes.txt "skipped")
file(WRITE ${work}/damaged.dll "qres and nothing else")

build_sample(${work}/src ${work}/pack.dll)
execute_process(COMMAND ${PACK} list ${work}/pack.dll RESULT_VARIABLE rc OUTPUT_VARIABLE out)
set(expected "Ch09\nGTouch\nBGLilu\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "corvane-pack list: exit ${rc}, printed\n${out}\nexpected\n${expected}")
endif()

# As expect, and a refusal must also print no listing.
function(expect_no_listing code)
  execute_process(COMMAND ${PACK} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT rc EQUAL code OR NOT out STREQUAL "")
    message(FATAL_ERROR "corvane-pack ${ARGN}: exit ${rc}, expected ${code} and no listing; printed ${out}")
  endif()
endfunction()

expect_no_listing(1 list ${work}/missing.dll)
expect_no_listing(1 list ${work}/damaged.dll)
expect_no_listing(1 list ${work}/src)
expect_no_listing(2 list)
expect_no_listing(2 list ${work}/pack.dll extra)
