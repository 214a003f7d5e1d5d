# lumora_room(<room> SOURCES <files...> [PUBLIC <targets...>] [PRIVATE <targets...>])
#
# One library per folder, lumora_<room>. A room's headers are reached as
# "<room>/file.h" through a folder of the build tree that holds that room
# alone, so a file sees another room's headers only where its library links
# that room: an include against the direction of the dependencies fails to
# build instead of compiling by accident.
function(lumora_room room)
  cmake_parse_arguments(R "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(lumora_${room} STATIC ${R_SOURCES})
  set(root ${PROJECT_BINARY_DIR}/rooms/${room})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${room} SYMBOLIC)
  target_include_directories(lumora_${room} PUBLIC ${root})
  target_link_libraries(lumora_${room} PUBLIC ${R_PUBLIC} PRIVATE ${R_PRIVATE})
endfunction()
