#include <cstdio>

int main()
{
    std::puts("bake: nothing to do");
    return 0;
}
