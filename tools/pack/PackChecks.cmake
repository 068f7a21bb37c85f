# What the corvane-pack checks share: an exit-code check and a sample pack built from a folder.

# Runs corvane-pack with the arguments and fails unless it exits with code.
function(expect code)
  execute_process(COMMAND ${PACK} ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL code)
    message(FATAL_ERROR "corvane-pack ${ARGN}: exit ${rc}, expected ${code}")
  endif()
endfunction()

# Packs the folder into the file, or fails.
function(build_sample folder file)
  execute_process(COMMAND ${PACK} ${folder} ${file} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "corvane-pack could not build the sample: exit ${rc}")
  endif()
endfunction()
