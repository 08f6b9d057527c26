// The Classes layer; its modules are added beside this file.
namespace zr::layer_classes {
int marker = 0;
}
