# The pictures that the game does not start with: the teams' crests and flags and the kits' previews, which a picker,
# the bracket or a badge shows one team at a time. The profile's own flag until the player picks one, the world's, stays
# with the rest. The game fetches each when it is first drawn (engine/assets/late_files.h): a browser from beside the
# page, the desktop from disk. Listed in LateFiles.txt, beside the other assets.
file(GLOB KORVEL_LATE_FILES CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets"
     "${PROJECT_SOURCE_DIR}/assets/Pictures/Crests/*.png" "${PROJECT_SOURCE_DIR}/assets/Pictures/Kits/*Preview.png")
foreach(flag IN LISTS flags)
    get_filename_component(name "${flag}" NAME)
    if(NOT name STREQUAL "world.png")
        list(APPEND KORVEL_LATE_FILES "Flags/${name}")
    endif()
endforeach()
list(SORT KORVEL_LATE_FILES)
# Where the build finds each: the flags are made from the system's own, the rest are ours.
set(KORVEL_LATE_FILE_SOURCES "")
foreach(path IN LISTS KORVEL_LATE_FILES)
    if(path MATCHES "^Flags/")
        list(APPEND KORVEL_LATE_FILE_SOURCES "${KORVEL_ASSET_DIR}/${path}")
    else()
        list(APPEND KORVEL_LATE_FILE_SOURCES "${PROJECT_SOURCE_DIR}/assets/${path}")
    endif()
endforeach()
list(JOIN KORVEL_LATE_FILES "\n" late_file_lines)
file(CONFIGURE OUTPUT "${KORVEL_ASSET_DIR}/LateFiles.txt" CONTENT "@late_file_lines@\n" @ONLY)

# For the browser: leaves the late files out of the first package (adding to `packed_assets`) and copies them beside
# the page, under assets/ (target korvel_web_late_files), where the game fetches them; `web_late_files` names them
# as the page is served them.
function(korvel_web_late_files)
    set(copies "")
    set(names "")
    foreach(path source IN ZIP_LISTS KORVEL_LATE_FILES KORVEL_LATE_FILE_SOURCES)
        list(APPEND packed_assets "SHELL:--exclude-file ${source}")
        set(copy "${KORVEL_WEB_FOLDER}/assets/${path}")
        add_custom_command(OUTPUT "${copy}" DEPENDS "${source}" COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${copy}")
        list(APPEND copies "${copy}")
        list(APPEND names "assets/${path}")
    endforeach()
    add_custom_target(korvel_web_late_files ALL DEPENDS ${copies} COMMENT "Putting the late pictures beside the page")
    set(packed_assets "${packed_assets}" PARENT_SCOPE)
    set(web_late_files "${names}" PARENT_SCOPE)
endfunction()
