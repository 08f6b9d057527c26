// The Scenes layer; its modules are added beside this file.
namespace zr::layer_scenes {
int marker = 0;
}
