# The browser's build: the page, its script, the wasm and the packed assets, with an icon and a manifest so that a phone
# can put the game on its home screen. Everything lands in KORVEL_WEB_FOLDER, which holds nothing else.
set(KORVEL_WEB_FOLDER "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the browser's build is written")
set(page_sources "${PROJECT_SOURCE_DIR}/packaging/web")

set_target_properties(korvel PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY "${KORVEL_WEB_FOLDER}")
# Debian's emscripten finds its JavaScript modules in Debian's node folder, where another node does not look.
set_target_properties(korvel PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")

# A phone downloads the typeface with the game. Only the alphabets that a text or a typed name can use are kept
# (Latin with its accents, Greek, Cyrillic, punctuation and currency), and none of the layout tables, which only a text
# shaper reads and the browser's SDL_ttf is built without: the four styles weigh a quarter of what they did.
find_program(KORVEL_FONT_SUBSETTER pyftsubset REQUIRED)
set(KORVEL_WEB_FONTS "${PROJECT_BINARY_DIR}/web-fonts")
set(kept_characters "U+0020-007E,U+00A0-024F,U+0300-036F,U+0370-03FF,U+0400-04FF,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F")
set(web_fonts "")
foreach(style Regular Medium Bold BoldItalic)
    set(font "${KORVEL_WEB_FONTS}/RobotoCondensed-${style}.ttf")
    add_custom_command(OUTPUT "${font}" DEPENDS "${KORVEL_FONT_${style}}" COMMENT "Subsetting the ${style} typeface"
                       COMMAND "${KORVEL_FONT_SUBSETTER}" "${KORVEL_FONT_${style}}" "--unicodes=${kept_characters}"
                               --layout-features= --drop-tables+=GSUB,GPOS,GDEF "--output-file=${font}")
    list(APPEND web_fonts "${font}")
endforeach()
add_custom_target(korvel_web_fonts DEPENDS ${web_fonts})

# The packer would skip the links of the assets folder, so the folders go in one by one.
file(GLOB asset_folders CONFIGURE_DEPENDS LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/assets/*")
set(packed_assets "")
foreach(folder IN LISTS asset_folders)
    get_filename_component(name "${folder}" NAME)
    list(APPEND packed_assets "SHELL:--preload-file ${folder}@/assets/${name}")
endforeach()
# (SHELL: keeps CMake from merging the repeated option.)
list(APPEND packed_assets "SHELL:--preload-file ${KORVEL_WEB_FONTS}@/assets/Fonts"
     "SHELL:--preload-file ${KORVEL_ASSET_DIR}/Flags@/assets/Flags"
     "SHELL:--preload-file ${KORVEL_ASSET_DIR}/LateFiles.txt@/assets/LateFiles.txt")
korvel_web_late_files()
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")

# What only a match reads goes into a package of its own, match.data with its loader match.js, which the page fetches
# once the home screen is up (see page.js); a match that starts before it has arrived waits for it.
set(match_folders Animation Models Materials/Stadium Sounds/Match Pictures/Stadium Pictures/Balls)
find_program(KORVEL_FILE_PACKAGER file_packager PATHS "${EMSCRIPTEN_ROOT_PATH}/tools" /usr/share/emscripten/tools REQUIRED)
set(match_packed "")
set(match_files "")
foreach(folder IN LISTS match_folders)
    list(APPEND packed_assets "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/${folder}")
    list(APPEND match_packed "${PROJECT_SOURCE_DIR}/assets/${folder}@/assets/${folder}")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/${folder}/*")
    list(APPEND match_files ${files})
endforeach()
# The front end's sounds that home does not play at once: what it plays in a match goes with the match's files, and
# the menu music, which starts when it arrives, in a package of its own that comes first.
set(match_front_end_sounds goal_1 goal_2 goal_kick long_pass_1 long_pass_2 long_pass_3 match_crowd save_1 save_2 save_3
                           throw_in)
foreach(sound IN LISTS match_front_end_sounds)
    set(file "Sounds/Frontend/${sound}.ogg")
    list(APPEND packed_assets "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/${file}")
    list(APPEND match_packed "${PROJECT_SOURCE_DIR}/assets/${file}@/assets/${file}")
    list(APPEND match_files "${PROJECT_SOURCE_DIR}/assets/${file}")
endforeach()
set(menu_music "Sounds/Frontend/menu_music.ogg")
list(APPEND packed_assets "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/${menu_music}")
# Writes the package NAME.data, with its loader NAME.js, into the web folder: the FOLDERS, each given as
# "folder@where the game finds it", but for the EXCLUDED files, packed again when one of the FILES changes. Written from the web folder, so that
# the loader names its package by the name that the page is served it under.
function(korvel_web_package name)
    cmake_parse_arguments(PARSE_ARGV 1 package "" "" "FOLDERS;FILES;EXCLUDED")
    set(excluded "")
    if(package_EXCLUDED)
        set(excluded --exclude ${package_EXCLUDED})
    endif()
    add_custom_command(OUTPUT "${KORVEL_WEB_FOLDER}/${name}.data" "${KORVEL_WEB_FOLDER}/${name}.js"
                       DEPENDS ${package_FILES}
                       COMMAND "${CMAKE_COMMAND}" -E make_directory "${KORVEL_WEB_FOLDER}"
                       COMMAND "${CMAKE_COMMAND}" -E chdir "${KORVEL_WEB_FOLDER}" "${CMAKE_COMMAND}" -E env
                               NODE_PATH=/usr/share/nodejs "${KORVEL_FILE_PACKAGER}" ${name}.data --preload
                               ${package_FOLDERS} ${excluded} --js-output=${name}.js
                       COMMENT "Packing ${name}.data")
    set_property(GLOBAL APPEND PROPERTY KORVEL_WEB_PACKAGES "${KORVEL_WEB_FOLDER}/${name}.data"
                                                           "${KORVEL_WEB_FOLDER}/${name}.js")
endfunction()

# The PNGs of the pictures that also come GPU-compressed are a package of their own, which the page fetches only where
# the browser offers neither format: elsewhere they would be downloaded, and held in memory, never to be drawn. Not the
# kits', which the team pickers check are there when they read the teams, before the match's files may have arrived.
set(png_packed "")
set(png_files "")
set(png_fallbacks "${compressed_pictures}")
list(FILTER png_fallbacks EXCLUDE REGEX "^Kits/")
foreach(name IN LISTS png_fallbacks)
    set(file "${PROJECT_SOURCE_DIR}/assets/Pictures/${name}.png")
    list(APPEND packed_assets "SHELL:--exclude-file ${file}")
    list(APPEND png_packed "${file}@/assets/Pictures/${name}.png")
    list(APPEND png_files "${file}")
endforeach()
korvel_web_package(textures-png FOLDERS ${png_packed} FILES ${png_files})
korvel_web_package(match FOLDERS ${match_packed} FILES ${match_files} EXCLUDED ${png_files})
korvel_web_package(music FOLDERS "${PROJECT_SOURCE_DIR}/assets/${menu_music}@/assets/${menu_music}"
                   FILES "${PROJECT_SOURCE_DIR}/assets/${menu_music}")
# The match's GPU-compressed pictures, one package for each format; the page fetches the one its browser draws from.
foreach(format ETC2 ASTC)
    string(TOLOWER "${format}" package)
    set(compressed_for_format "${compressed}")
    list(FILTER compressed_for_format INCLUDE REGEX "/Compressed/${format}/")
    korvel_web_package(textures-${package} FOLDERS "${KORVEL_ASSET_DIR}/Compressed/${format}@/assets/Compressed/${format}"
                       FILES ${compressed_for_format})
endforeach()
get_property(web_packages GLOBAL PROPERTY KORVEL_WEB_PACKAGES)
add_custom_target(korvel_web_match_files DEPENDS ${web_packages})

target_link_options(korvel PRIVATE
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    # The heap grows to what the game needs, some 60 MB in a match: a page never gives memory back.
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    # SDL's audio needs helpers of emscripten's whose names start with a dollar sign, which a command line cannot
    # carry through CMake: a file of options can.
    "@${page_sources}/link-options.txt"
    -sEXPORTED_FUNCTIONS=_main,_htons,_ntohs
    # Debian's emscripten cannot minify the page it writes.
    -sMINIFY_HTML=0
    "--pre-js=${page_sources}/page.js"
    "--pre-js=${page_sources}/storage.js"
    "--shell-file=${page_sources}/shell.html"
    ${packed_assets})
set_property(TARGET korvel APPEND PROPERTY LINK_DEPENDS
             "${page_sources}/page.js" "${page_sources}/storage.js" "${page_sources}/shell.html" "${page_sources}/link-options.txt" ${asset_files} ${web_fonts})
add_dependencies(korvel korvel_assets korvel_web_fonts)

add_custom_target(korvel_web_page ALL
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${page_sources}/manifest.webmanifest"
            "${PROJECT_SOURCE_DIR}/assets/Pictures/Icon.png" "${page_sources}/Icon-192.png" "${page_sources}/Icon-512.png"
            "${KORVEL_WEB_FOLDER}"
    COMMENT "Copying the web page's manifest and icon")

# What the page downloads. The service worker keeps all of it for play with no network.
set(web_files index.html index.js index.wasm index.data match.data match.js textures-etc2.data textures-etc2.js
              textures-astc.data textures-astc.js manifest.webmanifest Icon.png Icon-192.png Icon-512.png
              ${web_late_files})
list(APPEND web_files music.data music.js textures-png.data textures-png.js)
list(JOIN web_files "|" web_file_list)
add_custom_target(korvel_web_offline ALL DEPENDS korvel korvel_web_page korvel_web_match_files korvel_web_late_files
    COMMAND "${CMAKE_COMMAND}" "-Dfolder=${KORVEL_WEB_FOLDER}" "-Dtemplate=${page_sources}/service-worker.js"
            "-Dfiles=${web_file_list}" -P "${PROJECT_SOURCE_DIR}/cmake/ServiceWorker.cmake"
    COMMENT "Listing the build's files for its service worker" VERBATIM)

# Each file that compresses is also served already compressed, by brotli and by gzip at their best, so that the server
# spends nothing on it: brotli sends the wasm at 29 % of its size, gzip at 37 %. The pictures and sounds inside the
# packages are compressed already, but their tables and models are not.
find_program(KORVEL_BROTLI brotli REQUIRED)
find_program(KORVEL_GZIP gzip REQUIRED)
set(compressed_files "")
foreach(file IN LISTS web_files)
    if(file MATCHES "[.]png$")
        continue()
    endif()
    set(original "${KORVEL_WEB_FOLDER}/${file}")
    add_custom_command(OUTPUT "${original}.br" "${original}.gz"
                       DEPENDS korvel korvel_web_page ${web_packages}
                       COMMENT "Compressing ${file} for the web server"
                       COMMAND "${KORVEL_BROTLI}" --force --keep --best "${original}"
                       COMMAND "${KORVEL_GZIP}" --force --keep --best "${original}")
    list(APPEND compressed_files "${original}.br" "${original}.gz")
endforeach()
add_custom_target(korvel_web_compressed ALL DEPENDS ${compressed_files})
