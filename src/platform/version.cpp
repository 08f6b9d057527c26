/*
 * Returns a view of a string literal, valid until the program ends.
 */
#include "platform/version.hpp"

namespace zr {

std::string_view version()
{
    return "6.2.0";
}

}  // namespace zr
