// The sound kit; its instruments and effects are added beside this file.
namespace zr::sound {
int marker = 0;
}
