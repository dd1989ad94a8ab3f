# The Debian package (cpack -G DEB in the build directory): its Depends are the shared
# libraries' packages, found by dpkg-shlibdeps, and the packages of the data the app reads
# at run time from fixed paths below /usr/share.
set(CPACK_PACKAGE_NAME nocturo)
set(CPACK_PACKAGE_VENDOR "Nocturo developers")
set(CPACK_PACKAGE_CONTACT "Nocturo maintainers <maintainers@users.noreply.c-seed-8d07cc1d.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "where the moon and the sun stand in the sky")
set(CPACK_PACKAGE_DESCRIPTION
  "Nocturo shows where the moon and the sun stand in the sky for a chosen
place and moment: their azimuth and elevation, the last and the next rise
or set of each in local time, and the moon's phase with the dates of the
next full and new moon. Positions are computed from yearly coefficient
files that ship with the package, so it needs no network. The window
shows a 3D sky with a location, a map and a phase page; the nocturo sky
command prints the same sky as text or JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts and icons of the window, the Earth maps (also the offline map's picture), the star
# catalogue, the moon map, the gazetteer of the embedded place service, the zoneinfo, the
# offline map's GSHHG shorelines and the GMT defaults without which its library makes no session; and
# the libraries the programs open when first needed rather than link, so that dpkg-shlibdeps
# does not see them: libcurl at the first network request, GMT's at the first map with shorelines.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libcurl4, libgmt6, fonts-dejavu-core, fonts-material-design-icons-iconfont, xplanet-images, xplanet, openuniverse-common, libgeonames-common, tzdata, gmt-common, gmt-gshhg-low, gmt-gshhg-high")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "geoclue-2.0")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_GENERATOR DEB)
include(CPack)
