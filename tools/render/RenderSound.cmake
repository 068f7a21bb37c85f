# corvane-render sound: every built-in sound comes out as a wave file; bad arguments and unknown names are
# refused with exit code 2 and leave no file.
set(work ${CMAKE_CURRENT_BINARY_DIR}/render-sound)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})

function(expect code)
  execute_process(COMMAND ${RENDER} sound ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL code)
    message(FATAL_ERROR "corvane-render sound ${ARGN}: exit ${rc}, expected ${code}")
  endif()
endfunction()

foreach(name WTasoKo WHodsDo WDing_1 WDiPass WPlMore WKoGutX WKoBadX WKoGood WKoBads WFiBest WFiGood WFiBads
             WOpenFo WToMenK WWrongs STimerA STimerB)
  expect(0 ${name} --out ${work}/${name}.wav)
  file(READ ${work}/${name}.wav head LIMIT 44 HEX)
  # "RIFF" ... "WAVE" "fmt " with PCM, one channel, 16 bits.
  if(NOT head MATCHES "^52494646........57415645666d7420100000000100010022560000")
    message(FATAL_ERROR "${name}.wav is not a 22050 Hz mono PCM wave: ${head}")
  endif()
  file(SIZE ${work}/${name}.wav size)
  if(size LESS 1000)
    message(FATAL_ERROR "${name}.wav holds almost nothing (${size} bytes)")
  endif()
endforeach()

expect(2 WNoSuch --out ${work}/none.wav)
expect(2 ../images/Ch09 --out ${work}/none.wav)
expect(2 "" --out ${work}/none.wav)
expect(2 WTasoKo)
expect(2 WTasoKo --out)
expect(2 WTasoKo --to ${work}/none.wav)
expect(2 WTasoKo --out ${work}/none.wav extra)
expect(2)
if(EXISTS ${work}/none.wav)
  message(FATAL_ERROR "a refused command left ${work}/none.wav")
endif()
