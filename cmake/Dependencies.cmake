# Outside libraries. Each is a Debian package listed in packages.txt.

find_package(PkgConfig REQUIRED)

find_package(fmt REQUIRED)
pkg_check_modules(Clipper REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
find_path(HERSHEY_FOLDER futural.jhf PATHS /usr/share/hershey-fonts REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
