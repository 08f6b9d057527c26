// The drawing kit; its brushes and figures are added beside this file.
namespace zr::kit {
int marker = 0;
}
