# The browser's backend, drawing with the window's renderer.
wallrush_layer(vosk_engine_gl
  DIRS engine/backends/gl
  INCLUDE ${CMAKE_SOURCE_DIR}/engine/include ${CMAKE_SOURCE_DIR}/engine/backends
  LINK vosk_engine)
target_include_directories(vosk_engine_gl PRIVATE ${WALLRUSH_WEB_HEADERS}/stb)
wallrush_layer(vosk_engine_web
  DIRS engine/backends/web
  INCLUDE ${CMAKE_SOURCE_DIR}/engine/include
  LINK vosk_engine_gl)
target_include_directories(vosk_engine_web PRIVATE ${CMAKE_SOURCE_DIR}/engine/backends)
