#include "platform/version.hpp"

#include <cstdio>

int main()
{
    std::printf("{\"scene\":\"\",\"ms\":0}\n");
    return 0;
}
