// Debian ships tinygltf compiled for the desktop only; the browser's build compiles its implementation here.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
