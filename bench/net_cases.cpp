// quorvel-net-cases KIND SHAPES: writes the net of net_union_bench.cpp, one polygon a line as "x y x y ...", so that
// another library can unite the same polygons.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/net_lattice.h"

int main(int argc, char** argv) {
    using quorvel::bench::NetKind;
    const std::string_view kind = argc == 3 ? argv[1] : "";
    if (kind != "tree" && kind != "loops") {
        std::fprintf(stderr, "usage: quorvel-net-cases tree|loops SHAPES\n");
        return 2;
    }
    const int shapes = std::atoi(argv[2]);
    for (const quorvel::ClipperPolygon& polygon :
         quorvel::bench::RoutedNet(shapes, kind == "tree" ? NetKind::kWithoutLoops : NetKind::kWithLoops)) {
        for (const quorvel::ClipperPoint& point : polygon) {
            std::printf("%lld %lld ", static_cast<long long>(point.X), static_cast<long long>(point.Y));
        }
        std::printf("\n");
    }
    return 0;
}
