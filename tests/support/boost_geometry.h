// Boost.Geometry, with which tests measure shapes without the code under test. Boost 1.74 includes headers that it
// has deprecated itself, and its algorithms trip GCC's flow analysis where they are instantiated.
#pragma once

#define BOOST_ALLOW_DEPRECATED_HEADERS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#pragma GCC diagnostic pop
