# The menu's tune: the temporary file it is written to and its FluidSynth player. Included from the
# presentation folder after its main library, which it joins.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)

add_library(corvane_music_player STATIC
  sound/MusicPlayerFile.cpp
  sound/MusicPlayerFluid.cpp
  sound/MusicPlayerRender.cpp
  sound/MusicPlayerSynth.cpp
)
target_include_directories(corvane_music_player PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(corvane_music_player PUBLIC corvane_storage corvane_music PkgConfig::FLUIDSYNTH)
target_link_libraries(corvane_presentation PUBLIC corvane_music_player)
