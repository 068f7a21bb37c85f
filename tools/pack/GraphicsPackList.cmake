# The built graphics pack holds exactly the pictures the game takes from it: its icons, the touch strip
# and the dialogs' ribbons, window and title pictures as PNG, the lilac background as JPEG.
execute_process(COMMAND ${PACK} list ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
set(titles "")
set(endTitles "")
foreach(language Chi Cze Deu Eng Fra Ita Rus Spa)
  string(APPEND titles "GFormSpeed${language}\n")
  string(APPEND endTitles "GFormEndG${language}\n")
endforeach()
set(expected "GFormEndG\n${endTitles}GFormSpeed\n${titles}GIcon48Opt\nGIcon48Speed\nGLenta280x090\nGLenta380x120\nGTouch\nBGLilu\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "corvane-pack list ${FILE}: exit ${rc}, printed\n${out}\nexpected\n${expected}")
endif()
