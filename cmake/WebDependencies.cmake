# Emscripten's sysroot has none of the desktop's headers. The header-only
# libraries the engine uses come from Debian's copies, each linked in alone,
# so no glibc header can slip in beside them.
set(WALLRUSH_WEB_HEADERS ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${WALLRUSH_WEB_HEADERS})
foreach(dir nlohmann glm stb)
  if(NOT EXISTS ${WALLRUSH_WEB_HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${WALLRUSH_WEB_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()
foreach(target nlohmann_json::nlohmann_json glm::glm)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${WALLRUSH_WEB_HEADERS})
endforeach()
# nlohmann-json reports bad records by throwing; the loaders catch them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Debian's Emscripten (clang 14 with its libc++) lacks two C++20 pieces the
# game uses; these stand in for them in this build only.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-compat)
# clang 14 warns that the stand-in coroutine types above are going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)
