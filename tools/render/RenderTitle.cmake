# Paints the title screen, the menu clock and the statistics panel with corvane-render, checks each
# PNG's size, that the title moves between ticks and the colon blinks, and that bad arguments get 2.
set(work ${CMAKE_CURRENT_BINARY_DIR}/render-title)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
include(${CMAKE_CURRENT_LIST_DIR}/RenderChecks.cmake)

function(paint name w h)
  render_png(${name} ${w} ${h} ${ARGN})
endfunction()

paint(title-0 760 500 title --tick 0)
paint(title-10 760 500 title --tick 10)
paint(title-200 760 500 title --tick 200)
expect_differ(title-0 title-10)
expect_differ(title-10 title-200)
paint(clock-dark 115 64 clock --time 09:05:00.200)
paint(clock-lit 115 64 clock --time 09:05:00.700)
expect_differ(clock-dark clock-lit)
foreach(kind 1 2 3 4 5 6 7)
  paint(panel-${kind} 115 64 panel --kind ${kind})
  paint(panel-${kind}-failed 115 64 panel --kind ${kind} --fail)
endforeach()
expect_differ(panel-2 panel-2-failed)

foreach(bad "title;--tick;x" "title;--tick" "clock;--time;25:00:00.000" "panel;--kind;8" "panel;--kind;0"
            "panel;--kind;1;--what")
  execute_process(COMMAND ${RENDER} ${bad} --out ${work}/bad.png RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "corvane-render ${bad}: exit ${rc}, expected 2")
  endif()
endforeach()
