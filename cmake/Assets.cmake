# Assets made at build time go under the build's baked/ folder, which the resource loader searches
# first: sprite atlases and the synthesised sounds.
set(BAKED_ASSET_STAMPS)

# Sounds are synthesised from recipes (JSON) under assets/SoundRecipes/, with shared instruments
# in its Instruments/ folder, into baked/AudioClips/<name>.wav ("AudioClips/<name>").
file(GLOB SOUND_RECIPES CONFIGURE_DEPENDS ${ASSET_SOURCE_DIR}/SoundRecipes/*.json)
file(GLOB SOUND_INSTRUMENTS CONFIGURE_DEPENDS ${ASSET_SOURCE_DIR}/SoundRecipes/Instruments/*.json)
set(SOUND_CLIPS)
foreach(recipe ${SOUND_RECIPES})
  get_filename_component(sound ${recipe} NAME_WE)
  list(APPEND SOUND_CLIPS ${ASSET_BAKED_DIR}/AudioClips/${sound}.wav)
endforeach()
set(SOUND_STAMP ${ASSET_BAKED_DIR}/AudioClips/.synthesised)
add_custom_command(OUTPUT ${SOUND_STAMP}
  BYPRODUCTS ${SOUND_CLIPS}
  COMMAND sound_synth --recipes ${ASSET_SOURCE_DIR}/SoundRecipes --output ${ASSET_BAKED_DIR}/AudioClips
  COMMAND ${CMAKE_COMMAND} -E touch ${SOUND_STAMP}
  DEPENDS sound_synth ${SOUND_RECIPES} ${SOUND_INSTRUMENTS}
  COMMENT "Synthesising sounds")
list(APPEND BAKED_ASSET_STAMPS ${SOUND_STAMP})

# Sprite atlases are authored as SVG under assets/SpriteAtlas/<atlas>/ and baked into PNG pages
# with an index.
file(GLOB_RECURSE ATLAS_SOURCES CONFIGURE_DEPENDS
  ${ASSET_SOURCE_DIR}/SpriteAtlas/*.svg ${ASSET_SOURCE_DIR}/SpriteAtlas/*.json)
# The folders too: removing a sprite or an atlas changes only its folder, and must bake again.
file(GLOB ATLAS_FOLDERS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${ASSET_SOURCE_DIR}/SpriteAtlas/*)
set(ATLAS_STAMP ${ASSET_BAKED_DIR}/SpriteAtlas/.baked)
add_custom_command(OUTPUT ${ATLAS_STAMP}
  COMMAND atlas_baker --source ${ASSET_SOURCE_DIR}/SpriteAtlas --output ${ASSET_BAKED_DIR}/SpriteAtlas
  COMMAND ${CMAKE_COMMAND} -E touch ${ATLAS_STAMP}
  DEPENDS atlas_baker ${ATLAS_SOURCES} ${ASSET_SOURCE_DIR}/SpriteAtlas ${ATLAS_FOLDERS}
  COMMENT "Baking sprite atlases")
list(APPEND BAKED_ASSET_STAMPS ${ATLAS_STAMP})

# The service configuration ships encrypted ("Config/config_a"), made from the committed plain
# development configuration with the game's configured password.
set(SDK_CONFIG_PLAIN ${ASSET_SOURCE_DIR}/Config/sdk_config.dev.json)
set(SDK_CONFIG_BAKED ${ASSET_BAKED_DIR}/Config/config_a.txt)
add_custom_command(OUTPUT ${SDK_CONFIG_BAKED}
  COMMAND sdk_config encrypt --in ${SDK_CONFIG_PLAIN} --out ${SDK_CONFIG_BAKED}
  DEPENDS sdk_config ${SDK_CONFIG_PLAIN}
  COMMENT "Encrypting the service configuration")
list(APPEND BAKED_ASSET_STAMPS ${SDK_CONFIG_BAKED})

add_custom_target(baked_assets ALL DEPENDS ${BAKED_ASSET_STAMPS})
