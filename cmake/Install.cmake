# The installed game looks for its assets in ../share/korvel/assets, so the whole prefix can be moved anywhere.
install(TARGETS korvel RUNTIME DESTINATION bin)
install(DIRECTORY assets/ "${KORVEL_ASSET_DIR}/Flags" "${KORVEL_ASSET_DIR}/Fonts" DESTINATION share/korvel/assets)
install(FILES "${KORVEL_ASSET_DIR}/LateFiles.txt" DESTINATION share/korvel/assets)
install(FILES packaging/korvel.desktop DESTINATION share/applications)
install(FILES assets/Pictures/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME korvel.png)
