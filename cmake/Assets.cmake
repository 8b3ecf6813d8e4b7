# Assembles the folder `assets` beside the programs: links to our own folders, so that an edited file needs no
# rebuild, plus the typeface and the flags, which come from the system's packages.
set(KORVEL_ASSET_DIR "${PROJECT_BINARY_DIR}/assets")
file(MAKE_DIRECTORY "${KORVEL_ASSET_DIR}")

file(GLOB own_folders CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_SOURCE_DIR}/assets/*")
foreach(folder IN LISTS own_folders)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets/${folder}" "${KORVEL_ASSET_DIR}/${folder}" SYMBOLIC)
endforeach()

foreach(style Regular Medium Bold BoldItalic)
    find_file(KORVEL_FONT_${style} RobotoCondensed-${style}.ttf REQUIRED
              PATHS /usr/share/fonts/truetype/roboto/unhinted)
    file(COPY "${KORVEL_FONT_${style}}" DESTINATION "${KORVEL_ASSET_DIR}/Fonts")
endforeach()

add_custom_target(korvel_assets ALL)
