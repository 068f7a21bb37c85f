# Paints the menu with corvane-render, checks each PNG's size, that the calendar follows --date and the
# clock --time, and that bad arguments get 2.
set(work ${CMAKE_CURRENT_BINARY_DIR}/render-menu)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
include(${CMAKE_CURRENT_LIST_DIR}/RenderChecks.cmake)

function(paint name w h)
  render_png(${name} ${w} ${h} menu ${ARGN})
endfunction()

paint(small 760 500 --mode 1 --language 1 --design 1)
paint(christmas 1520 1000 --mode 5 --time 09:05:00 --date 2026-12-25)
paint(new-year 1520 1000 --mode 5 --time 09:05:00 --date 2027-01-01)
paint(later 1520 1000 --mode 5 --time 21:47:00 --date 2026-12-25)
expect_differ(christmas new-year)
expect_differ(christmas later)

foreach(bad "--mode;6" "--mode;5;--date;2026-13-01" "--mode;5;--date;tomorrow" "--mode;5;--time;25:00:00"
            "--mode;5;--design;2" "--mode;5;--language;10" "--mode;5;--what;1" "--design;1")
  execute_process(COMMAND ${RENDER} menu ${bad} --out ${work}/bad.png RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "corvane-render menu ${bad}: exit ${rc}, expected 2")
  endif()
endforeach()
execute_process(COMMAND ${RENDER} menu --mode 5 --date RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "usage: corvane-render menu")
  message(FATAL_ERROR "corvane-render menu --mode 5 --date: exit ${rc}, expected 2 with the usage: ${err}")
endif()
