# The app's fonts, copied from the Debian font packages into ${CMAKE_BINARY_DIR}/fonts at build time.
# Together they cover every script of the offered languages: Latin (with Vietnamese), Greek and Cyrillic in
# Roboto and Cherry Bomb, then one face each for Arabic, Devanagari, Bengali and Thai, and WenQuanYi Micro
# Hei for Chinese, Japanese kana and kanji, and Korean Hangul. The text module loads exactly these files.
set(ZIROZA_FONT_FILES
  opentype/cherrybomb/CherryBomb-Regular.otf
  truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf
  truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf
  truetype/noto/NotoSansArabic-Regular.ttf
  truetype/noto/NotoSansDevanagari-Regular.ttf
  truetype/noto/NotoSansBengali-Regular.ttf
  truetype/noto/NotoSansThai-Regular.ttf
  truetype/wqy/wqy-microhei.ttc)
set(ZIROZA_FONT_SOURCE_DIR /usr/share/fonts CACHE PATH "Where the Debian font packages install their files")

set(font_outputs)
foreach(relative IN LISTS ZIROZA_FONT_FILES)
  set(source ${ZIROZA_FONT_SOURCE_DIR}/${relative})
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "Font ${source} is missing: install fonts-roboto-unhinted fonts-noto-core "
                        "fonts-wqy-microhei fonts-cherrybomb (packages.txt)")
  endif()
  get_filename_component(name ${relative} NAME)
  set(output ${CMAKE_BINARY_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
    DEPENDS ${source}
    COMMENT "Copying font ${name}"
    VERBATIM)
  list(APPEND font_outputs ${output})
endforeach()

add_custom_target(fonts ALL DEPENDS ${font_outputs})
