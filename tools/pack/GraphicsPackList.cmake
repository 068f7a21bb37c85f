# The built graphics pack holds exactly the pictures the game takes from it: its icon and the touch
# strip as PNG, the lilac background as JPEG.
execute_process(COMMAND ${PACK} list ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
set(expected "GIcon48Opt\nGTouch\nBGLilu\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "corvane-pack list ${FILE}: exit ${rc}, printed\n${out}\nexpected\n${expected}")
endif()
