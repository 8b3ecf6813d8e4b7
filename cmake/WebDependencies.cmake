# The browser's libraries, under the names that the desktop's packages give them. SDL2 and its companions, FreeType,
# zlib and Bullet are built from Debian's sources by scripts/web-libraries.sh; the header-only libraries come from the
# desktop's own packages.
set(KORVEL_WEB_LIBRARIES "${PROJECT_SOURCE_DIR}/build/web-libraries/sysroot"
    CACHE PATH "Where scripts/web-libraries.sh installed the browser's libraries")
if(NOT EXISTS "${KORVEL_WEB_LIBRARIES}/.complete")
    message(FATAL_ERROR "The browser's libraries are not in ${KORVEL_WEB_LIBRARIES}: run scripts/web-libraries.sh")
endif()

# The desktop's include folder also holds its C library, which must not stand in for emscripten's: link in only the
# header-only libraries.
set(desktop_headers "${PROJECT_BINARY_DIR}/desktop-headers")
file(MAKE_DIRECTORY "${desktop_headers}")
foreach(header CLI fmt glm nlohmann spdlog tiny_gltf.h)
    file(CREATE_LINK "/usr/include/${header}" "${desktop_headers}/${header}" SYMBOLIC)
endforeach()

# An interface target `name` for the given libraries of the sysroot and include folders.
function(korvel_web_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;INCLUDES;DEFINITIONS")
    add_library(${name} INTERFACE IMPORTED)
    list(TRANSFORM arg_LIBRARIES REPLACE "(.+)" "${KORVEL_WEB_LIBRARIES}/lib/lib\\1.a")
    target_link_libraries(${name} INTERFACE ${arg_LIBRARIES})
    target_include_directories(${name} SYSTEM INTERFACE ${arg_INCLUDES})
    target_compile_definitions(${name} INTERFACE ${arg_DEFINITIONS})
endfunction()

# Archives are linked by path: emscripten reads -lSDL2_mixer as a wish for its own copy, which it would download.
korvel_web_library(PkgConfig::Sdl
    LIBRARIES SDL2_ttf freetype SDL2_image SDL2_mixer SDL2 z
    INCLUDES "${KORVEL_WEB_LIBRARIES}/include/SDL2")
korvel_web_library(PkgConfig::Bullet
    LIBRARIES BulletDynamics BulletCollision LinearMath
    INCLUDES "${KORVEL_WEB_LIBRARIES}/include/bullet")
# The browser's WebGL 2 is OpenGL ES 3.0; emscripten brings its headers and links it.
korvel_web_library(PkgConfig::Gles)
# Models carry no pictures, so tinygltf needs no image decoder. Its implementation is compiled into the engine.
korvel_web_library(PkgConfig::TinyGltf
    INCLUDES "${desktop_headers}"
    DEFINITIONS TINYGLTF_NO_STB_IMAGE TINYGLTF_NO_STB_IMAGE_WRITE TINYGLTF_NO_EXTERNAL_IMAGE)

korvel_web_library(CLI11::CLI11 INCLUDES "${desktop_headers}")
korvel_web_library(fmt::fmt INCLUDES "${desktop_headers}" DEFINITIONS FMT_HEADER_ONLY)
korvel_web_library(glm::glm INCLUDES "${desktop_headers}")
korvel_web_library(nlohmann_json::nlohmann_json INCLUDES "${desktop_headers}")
korvel_web_library(spdlog::spdlog INCLUDES "${desktop_headers}" DEFINITIONS SPDLOG_FMT_EXTERNAL)

# C++ exceptions in WebAssembly's own form, which costs nothing until one is thrown. The coroutines' resumptions are
# tail calls, which the optimiser only makes with the browser's tail-call instruction. Other calls stay calls: this
# compiler's tail calls can leave behind the stack frame that holds a by-value argument.
add_compile_options(-fwasm-exceptions -mtail-call -fno-optimize-sibling-calls)
# This toolchain's standard library has coroutines under their provisional name only, which its compiler calls
# deprecated in favour of a header it does not have.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)
