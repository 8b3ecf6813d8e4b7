# Assembles the folder `assets` beside the programs: links to our own folders, so that an edited file needs no
# rebuild, plus the typeface and the flags, which come from the system's packages.
set(KORVEL_ASSET_DIR "${PROJECT_BINARY_DIR}/assets")
file(MAKE_DIRECTORY "${KORVEL_ASSET_DIR}")

file(GLOB own_folders CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_SOURCE_DIR}/assets/*")
foreach(folder IN LISTS own_folders)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets/${folder}" "${KORVEL_ASSET_DIR}/${folder}" SYMBOLIC)
endforeach()

foreach(style Regular Medium Bold BoldItalic)
    # The system's own folders, even where a cross-compiler looks for files below its own root.
    find_file(KORVEL_FONT_${style} RobotoCondensed-${style}.ttf REQUIRED NO_CMAKE_FIND_ROOT_PATH
              PATHS /usr/share/fonts/truetype/roboto/unhinted)
    file(COPY "${KORVEL_FONT_${style}}" DESTINATION "${KORVEL_ASSET_DIR}/Fonts")
endforeach()

# The flags of the profile's list, which takes in every national team's. Those that the package lacks are our own.
find_program(KORVEL_RSVG_CONVERT rsvg-convert REQUIRED)
set(flag_list "${PROJECT_SOURCE_DIR}/assets/Singletons/CountryFlags.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${flag_list}")
file(READ "${flag_list}" countries)
string(JSON country_count LENGTH "${countries}")
math(EXPR last_country "${country_count} - 1")
file(MAKE_DIRECTORY "${KORVEL_ASSET_DIR}/Flags")
foreach(index RANGE ${last_country})
    string(JSON code MEMBER "${countries}" ${index})
    # Not cached, so that a drawing which moves is found where it is now.
    unset(drawing)
    find_file(drawing NAMES ${code}.svg _${code}.svg REQUIRED NO_CACHE NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
              PATHS "${PROJECT_SOURCE_DIR}/tools/art/flags" /usr/share/iso-flags-svg/country-4x3)
    set(picture "${KORVEL_ASSET_DIR}/Flags/${code}.png")
    add_custom_command(OUTPUT "${picture}" DEPENDS "${drawing}" COMMENT "Rasterising flag ${code}"
                       COMMAND "${KORVEL_RSVG_CONVERT}" -w 320 -h 240 -o "${picture}" "${drawing}")
    list(APPEND flags "${picture}")
endforeach()

# GPU-compressed copies of the pictures that a match draws, for the drivers that keep ETC2 or ASTC compressed. Not
# the interface's: its crisp edges and flat colours are what the formats blur.
set(compressed_pictures Stadium/Adverts Stadium/Crowd Stadium/Grass Stadium/Wear Footballer/Details Footballer/Hair
                        Balls/Classic Balls/Ribbon Balls/Winter)
foreach(kit Checks Halves Hoops Plain Referee Sash Sleeves Stripes)
    list(APPEND compressed_pictures Kits/${kit})
endforeach()
# Debian's own Python, which has the packages' numpy and Pillow, even where another one comes first on the PATH.
find_program(KORVEL_SYSTEM_PYTHON python3 REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH PATHS /usr/bin)
find_program(KORVEL_ASTCENC astcenc REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(compressor "${PROJECT_SOURCE_DIR}/tools/textures/compress.py")
foreach(name IN LISTS compressed_pictures)
    set(source "${PROJECT_SOURCE_DIR}/assets/Pictures/${name}.png")
    set(etc2 "${KORVEL_ASSET_DIR}/Compressed/ETC2/Pictures/${name}.ktx")
    set(astc "${KORVEL_ASSET_DIR}/Compressed/ASTC/Pictures/${name}.ktx")
    get_filename_component(etc2_folder "${etc2}" DIRECTORY)
    get_filename_component(astc_folder "${astc}" DIRECTORY)
    add_custom_command(OUTPUT "${etc2}" "${astc}" COMMENT "Compressing ${name}"
                       DEPENDS "${source}" "${compressor}" "${PROJECT_SOURCE_DIR}/tools/textures/etc2.py"
                       COMMAND "${CMAKE_COMMAND}" -E make_directory "${etc2_folder}" "${astc_folder}"
                       COMMAND "${KORVEL_SYSTEM_PYTHON}" "${compressor}" "${source}" "${etc2}" "${astc}" "${KORVEL_ASTCENC}")
    list(APPEND compressed "${etc2}" "${astc}")
endforeach()

add_custom_target(korvel_assets ALL DEPENDS ${flags} ${compressed})

# The list of every asset, which the game checks its copy against at start-up.
file(GLOB_RECURSE asset_paths CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_SOURCE_DIR}/assets/*")
string(REPLACE "${KORVEL_ASSET_DIR}/" "" built_paths "${flags};${compressed}")
list(APPEND asset_paths ${built_paths})
list(JOIN asset_paths "\",\n\"" quoted_paths)
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/asset_paths.inc" CONTENT "\"@quoted_paths@\"\n" @ONLY)
