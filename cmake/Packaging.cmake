# A Debian package of the installed program: `cpack -G DEB` in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karubo-tumal)
set(CPACK_PACKAGE_VERSION 4.0.0)
set(CPACK_PACKAGE_VENDOR "Das KARUBO-Tumal-Team")
set(CPACK_PACKAGE_CONTACT "Das KARUBO-Tumal-Team <team@karubo-tumal.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Multiplizieren und Dividieren lernen und üben")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://karubo-tumal.example.org/")
# The libraries come from dpkg-shlibdeps; what the program loads or reads
# at run time is named here: Qt's platform plugins and German dialog texts,
# the sound font for the music, and the fonts its windows and printouts use.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window scale step is set through one call of Qt's private API
# (app/ScreenScale), which holds only for the Qt release built against.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, timgm6mb-soundfont, fonts-liberation2, fonts-dejavu-core, qt6-base-abi (= ${Qt6_VERSION})")
# The summary line comes from CPACK_PACKAGE_DESCRIPTION_SUMMARY.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Mit dem Kater KARUBO lernen und üben Kinder in der Grundschule das
Einmaleins und das Dividieren: Sie füttern Elefanten mit Äpfeln, verteilen
Bananen an Affen, spielen Memory, suchen Teiler im Teilerwald und rechnen
das Einmaleins auf einem Rechner. Nach einem Spiel dürfen sie einen Tresor
knacken; die acht besten Ergebnisse jedes Spiels werden gespeichert.

Lehrerinnen, Lehrer und Eltern schreiben Tests und Übungen, sehen
Arbeitsprotokolle an und drucken Arbeitsblätter mit Lösungszeilen.")
include(CPack)
