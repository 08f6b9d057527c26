// The app layer's services live beside this file.
namespace zr::layer_app {
int marker = 0;
}
