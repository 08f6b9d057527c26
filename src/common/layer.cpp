// The common layer; its modules are added beside this file.
namespace zr::layer_common {
int marker = 0;
}
