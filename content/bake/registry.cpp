/*
 * Builds the one shared registry on first use, even across threads.
 */
#include "bake/recipe.hpp"

namespace zr::bake {

Registry& Registry::instance()
{
    static Registry registry;
    return registry;
}

}  // namespace zr::bake
