#include "platform/version.hpp"

#include <cstdio>

int main()
{
    std::printf("ziroza %s\n", zr::version().data());
    return 0;
}
