# The committed credits must be what corvane-deck-art says about the decks it renders: a deck or back
# taken from another source without a credit fails here.
execute_process(COMMAND ${ART} credits RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
file(READ ${FILE} committed)
if(NOT rc EQUAL 0 OR NOT out STREQUAL committed)
  message(FATAL_ERROR "resources/CREDITS.txt differs from `corvane-deck-art credits` (exit ${rc}); "
                      "write it anew with: corvane-deck-art credits > resources/CREDITS.txt")
endif()
