# What the corvane-render checks share: painting one picture, a PNG's size read from its header, and two
# pictures that must differ. Included by the Render*.cmake scripts, which set `work` first.

# Fails unless ${work}/<name>.png is w x h.
function(expect_png_size name w h)
  file(READ ${work}/${name}.png header LIMIT 8 OFFSET 16 HEX)
  string(SUBSTRING ${header} 0 8 hex_w)
  string(SUBSTRING ${header} 8 8 hex_h)
  math(EXPR got_w "0x${hex_w}")
  math(EXPR got_h "0x${hex_h}")
  if(NOT got_w EQUAL w OR NOT got_h EQUAL h)
    message(FATAL_ERROR "${name}.png is ${got_w} x ${got_h}, expected ${w} x ${h}")
  endif()
endfunction()

function(expect_differ a b)
  file(SHA256 ${work}/${a}.png ha)
  file(SHA256 ${work}/${b}.png hb)
  if(ha STREQUAL hb)
    message(FATAL_ERROR "${a}.png and ${b}.png are the same picture")
  endif()
endfunction()

# Runs corvane-render with the arguments in ${work}, writing ${work}/<name>.png, and checks its size.
function(render_png name w h)
  execute_process(COMMAND ${RENDER} ${ARGN} --out ${work}/${name}.png WORKING_DIRECTORY ${work}
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    string(JOIN " " arguments ${ARGN})
    message(FATAL_ERROR "corvane-render ${arguments}: exit ${rc}: ${err}")
  endif()
  expect_png_size(${name} ${w} ${h})
endfunction()
