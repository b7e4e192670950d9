# Sprite atlases are authored as SVG under assets/SpriteAtlas/<atlas>/ and baked into PNG pages
# with an index under the build's baked/ folder, which the resource loader searches first.
file(GLOB_RECURSE ATLAS_SOURCES CONFIGURE_DEPENDS
  ${ASSET_SOURCE_DIR}/SpriteAtlas/*.svg ${ASSET_SOURCE_DIR}/SpriteAtlas/*.json)
if(NOT TARGET atlas_baker)  # TEMP-LEAD until the baker lands
  add_custom_target(baked_assets)
  return()
endif()
set(ATLAS_STAMP ${ASSET_BAKED_DIR}/SpriteAtlas/.baked)
add_custom_command(OUTPUT ${ATLAS_STAMP}
  COMMAND atlas_baker --source ${ASSET_SOURCE_DIR}/SpriteAtlas --output ${ASSET_BAKED_DIR}/SpriteAtlas
  COMMAND ${CMAKE_COMMAND} -E touch ${ATLAS_STAMP}
  DEPENDS atlas_baker ${ATLAS_SOURCES}
  COMMENT "Baking sprite atlases")
add_custom_target(baked_assets ALL DEPENDS ${ATLAS_STAMP})
