# The browser's backend, drawing with the window's renderer: every GL-only
# part of the SDL backend is shared, none of its SDL parts are.
wallrush_layer(vosk_engine_web
  DIRS engine/backends/web
  INCLUDE ${CMAKE_SOURCE_DIR}/engine/include
  LINK vosk_engine)
foreach(part BakedGlyphSource Canvas2DRenderer FrameTarget GlProgram GlShaderSources GlTextureCache
             GlyphAtlas PngWriter SceneRenderer SpriteBatch)
  target_sources(vosk_engine_web PRIVATE ${CMAKE_SOURCE_DIR}/engine/backends/sdl/${part}.cpp)
endforeach()
target_include_directories(vosk_engine_web PRIVATE ${CMAKE_SOURCE_DIR}/engine/backends ${WALLRUSH_WEB_HEADERS}/stb)
