# The Debian package: cpack --preset deb (or cpack -G DEB in a build folder).
set(CPACK_PACKAGE_NAME jixing)
set(CPACK_PACKAGE_VENDOR "${JX_PUBLISHER_NAME}")
set(CPACK_PACKAGE_CONTACT "${JX_PUBLISHER_NAME} <${JX_PUBLISHER_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese almanac, lunar calendar and day selection")
set(CPACK_PACKAGE_DESCRIPTION [=[
吉星择日通 (Jixing) shows what the traditional Chinese almanac (黄历) says of a
day: the cyclic names, the fetal god, the clashing animal, the Peng Zu taboos,
the auspicious and evil spirits, what suits and does not suit the day and its
auspicious double-hours. Around it: a perpetual lunar calendar for 1901-2050
with festivals and solar terms, number, mobile-number and nickname readings,
the zodiac pairing, folk omens by double-hour and a baby-sex chart.
The package holds the desktop program and the terminal tool jixing-cli. The
texts are in Chinese.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${JX_PUBLISHER_HOME_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows and the almanac are Chinese text; without a CJK font they show boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
# Qt's own dialog buttons in the Traditional scripts; the program runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
